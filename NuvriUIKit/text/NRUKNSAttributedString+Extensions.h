#pragma once

#include "NuvriUIKit/style/fonts/NRUKFontManager.h"
#include "platform/text/NSAttributedString.h"

#include <optional>
#include <string_view>

// The functions that change a text return it, so that calls can nest. They replace the attributes they are given and
// keep the others. A range is clamped to the text. A substring stands for its first occurrence, and one that does not
// occur changes nothing. Without a range or a substring, the whole text is meant.
namespace NuvriUIKit {

/// The arguments of `NRUKFontManager::FontAttributes`.
struct NRUKTextFont {
    CGFloat size = NRUKFontManager::defaultFontSize;
    NRUKFontManager::FontTypes type = NRUKFontManager::FontTypes::regular;
    Ref<NSColor> color{};
    NSTextAlignment alignment = NSTextAlignment::natural;
    std::optional<CGFloat> letterSpacing{};
};

inline NSAttributedString attributed(std::string_view text) {
    return NSAttributedString(text);
}

inline NSAttributedString mutableTypeCopy(const NSAttributedString& text) {
    return text;
}

std::optional<NSRange> getRangeForSubstring(const NSAttributedString& text, std::optional<std::string_view> substring);

/// Neither is rounded.
CGFloat heightWithConstrainedWidth(const NSAttributedString& text, CGFloat width);
CGFloat widthWithConstrainedHeight(const NSAttributedString& text, CGFloat height);

/// The new characters look like the first of the old ones.
NSAttributedString& setString(NSAttributedString& text, std::string_view string);

NSAttributedString& setAttributes(NSAttributedString& text, const NSTextAttributes& attributes,
                                  std::optional<std::string_view> substring);
NSAttributedString& setColor(NSAttributedString& text, Ref<NSColor> color, std::optional<NSRange> range = {});
NSAttributedString& setColor(NSAttributedString& text, Ref<NSColor> color, std::string_view substring);
NSAttributedString& setBackgroundColor(NSAttributedString& text, Ref<NSColor> color, std::optional<NSRange> range = {});
NSAttributedString& setFont(NSAttributedString& text, const NRUKTextFont& font,
                            std::optional<std::string_view> substring = {});
NSAttributedString& setUnderline(NSAttributedString& text, NSUnderlineStyle style = NSUnderlineStyle::single,
                                 Ref<NSColor> color = nullptr);

/// Gives the whole text one paragraph style: the first that it has, with the given values in it.
NSAttributedString& setParagraph(NSAttributedString& text, NSTextAlignment alignment,
                                 std::optional<CGFloat> lineSpacing = {},
                                 std::optional<NSLineBreakMode> lineBreakMode = {});

/// The text of a preferences window, at 13 points.
NSAttributedString& stylePreferencesText(NSAttributedString& text, bool bold, std::optional<std::string_view> substring,
                                         Ref<NSColor> color, NSTextAlignment alignment);

/// Its fixed looks, all centred: red for errors, else black.
NSAttributedString& stylePreferencesErrorText(NSAttributedString& text);
NSAttributedString& stylePreferencesErrorTitle(NSAttributedString& text);
NSAttributedString& stylePreferencesLoadingText(NSAttributedString& text);
NSAttributedString& stylePreferencesLoadingTitle(NSAttributedString& text);
NSAttributedString& stylePreferencesCheckbox(NSAttributedString& text);
NSAttributedString& stylePreferencesSectionTitle(NSAttributedString& text);

}  // namespace NuvriUIKit
