/*
 * Changes and measures attributed strings without keeping state between calls. The functions for
 * colour, font, underline and paragraph build a set of attributes that ends up in `add`, directly
 * or by way of `setAttributes`, which looks up the substring first. The preferences looks are
 * fixed arguments for `setFont`. Where two calls write the same attribute, the later one wins, so
 * their order matters.
 */
#include "NuvriUIKit/text/NRUKNSAttributedString+Extensions.h"
#include "platform/graphics/NSColor.h"
#include "platform/text/Unicode.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace NuvriUIKit {
namespace {

using FontTypes = NRUKFontManager::FontTypes;

constexpr CGFloat unbounded = std::numeric_limits<CGFloat>::max();
constexpr CGFloat preferencesTextSize = 13;
constexpr CGFloat preferencesLoadingTextSize = 14;
constexpr CGFloat preferencesTitleSize = 16;

// A missing range means the whole text here, unlike the result of `getRangeForSubstring`, where it
// means that nothing was found.
NSAttributedString& add(NSAttributedString& text, const NSTextAttributes& attributes,
                        std::optional<NSRange> range = {}) {
    text.addAttributes(attributes, range.value_or(text.fullRange()));
    return text;
}

// The initializers must follow the order in which `NRUKTextFont` declares its fields.
NSAttributedString& setCentredFont(NSAttributedString& text, Ref<NSColor> color, FontTypes type, CGFloat size) {
    return setFont(text, {.size = size, .type = type, .color = std::move(color), .alignment = NSTextAlignment::center});
}

}  // namespace

// For "cat" in "a cat, a cat" this is the range at 2 with length 3. With no substring it is the
// full range, and with one that does not occur it is empty.
std::optional<NSRange> getRangeForSubstring(const NSAttributedString& text, std::optional<std::string_view> substring) {
    return substring ? unicode::find(text.string(), *substring) : text.fullRange();
}

CGFloat heightWithConstrainedWidth(const NSAttributedString& text, CGFloat width) {
    // Without this option the text would be measured as a single line, and the width would not
    // break it.
    return text.boundingRect({width, unbounded}, NSStringDrawingOption::usesLineFragmentOrigin).height();
}

// With no bound on the width, only the breaks in the text itself end a line, so the longest line
// decides.
CGFloat widthWithConstrainedHeight(const NSAttributedString& text, CGFloat height) {
    return text.boundingRect({unbounded, height}, NSStringDrawingOption::usesLineFragmentOrigin).width();
}

NSAttributedString& setString(NSAttributedString& text, std::string_view string) {
    text.replaceCharacters(text.fullRange(), string);
    return text;
}

NSAttributedString& setAttributes(NSAttributedString& text, const NSTextAttributes& attributes,
                                  std::optional<std::string_view> substring) {
    const auto range = getRangeForSubstring(text, substring);
    // The check must stay: handed on to `add`, a missing range would style the whole text instead
    // of nothing.
    return range ? add(text, attributes, range) : text;
}

NSAttributedString& setColor(NSAttributedString& text, Ref<NSColor> color, std::optional<NSRange> range) {
    return add(text, {.foregroundColor = std::move(color)}, range);
}

// A call without a third argument goes to the overload with a range, since the substring has no
// default here.
NSAttributedString& setColor(NSAttributedString& text, Ref<NSColor> color, std::string_view substring) {
    return setAttributes(text, {.foregroundColor = std::move(color)}, substring);
}

NSAttributedString& setBackgroundColor(NSAttributedString& text, Ref<NSColor> color, std::optional<NSRange> range) {
    return add(text, {.backgroundColor = std::move(color)}, range);
}

NSAttributedString& setFont(NSAttributedString& text, const NRUKTextFont& font,
                            std::optional<std::string_view> substring) {
    const auto attributes =
        NRUKFontManager::FontAttributes(font.type, font.size, font.color, font.alignment, font.letterSpacing);
    return setAttributes(text, attributes, substring);
}

NSAttributedString& setUnderline(NSAttributedString& text, NSUnderlineStyle style, Ref<NSColor> color) {
    return add(text, {.underlineStyle = style, .underlineColor = std::move(color)});
}

// Takes the first run that has a paragraph style, even if runs without one come before it. If the
// runs have no style, line spacing 4 and line spacing 8, centring the text gives all three spacing
// 4, and the 8 is lost.
NSAttributedString& setParagraph(NSAttributedString& text, NSTextAlignment alignment,
                                 std::optional<CGFloat> lineSpacing, std::optional<NSLineBreakMode> lineBreakMode) {
    const auto runs = text.runs();
    const auto styled =
        std::ranges::find_if(runs, [](auto& run) { return run.attributes->paragraphStyle.has_value(); });
    // This is a copy, so the text can be changed below while the style is in use. Text without a
    // paragraph style starts from the default one.
    NSParagraphStyle paragraph = styled == runs.end() ? NSParagraphStyle() : *styled->attributes->paragraphStyle;
    paragraph.alignment = alignment;
    // A value that was not given keeps what the found style has, whereas the alignment is replaced
    // in every case.
    paragraph.lineSpacing = lineSpacing.value_or(paragraph.lineSpacing);
    paragraph.lineBreakMode = lineBreakMode.value_or(paragraph.lineBreakMode);
    return add(text, {.paragraphStyle = paragraph});
}

NSAttributedString& stylePreferencesText(NSAttributedString& text, bool bold, std::optional<std::string_view> substring,
                                         Ref<NSColor> color, NSTextAlignment alignment) {
    const FontTypes type = bold ? FontTypes::bold : FontTypes::regular;
    // Filled by position, so this depends on the field order of `NRUKTextFont`: size, type,
    // colour, alignment. The letter spacing stays unset.
    return setFont(text, {preferencesTextSize, type, std::move(color), alignment}, substring);
}

NSAttributedString& stylePreferencesErrorText(NSAttributedString& text) {
    return setCentredFont(text, NSColor::red(), FontTypes::regular, preferencesTextSize);
}

NSAttributedString& stylePreferencesErrorTitle(NSAttributedString& text) {
    return setCentredFont(text, NSColor::red(), FontTypes::bold, preferencesTitleSize);
}

// One point larger than the checkbox text, which otherwise has the same look.
NSAttributedString& stylePreferencesLoadingText(NSAttributedString& text) {
    return setCentredFont(text, NSColor::black(), FontTypes::regular, preferencesLoadingTextSize);
}

NSAttributedString& stylePreferencesLoadingTitle(NSAttributedString& text) {
    return setCentredFont(text, NSColor::black(), FontTypes::bold, preferencesTitleSize);
}

NSAttributedString& stylePreferencesCheckbox(NSAttributedString& text) {
    return setCentredFont(text, NSColor::black(), FontTypes::regular, preferencesTextSize);
}

// Shares the look of the loading title, 16 points and bold, so a change there shows in section
// titles too.
NSAttributedString& stylePreferencesSectionTitle(NSAttributedString& text) {
    return stylePreferencesLoadingTitle(text);
}

}  // namespace NuvriUIKit
