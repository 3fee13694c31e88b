#include "platform/controls/text/NSTextFieldCell.h"

#include "platform/controls/text/NSTextField.h"
#include "platform/controls/text/NSTextView.h"
#include "platform/graphics/NSColor.h"
#include "platform/graphics/NSGraphicsContext.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Unicode.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

constexpr CGSize bezelInsets{5, 3};
constexpr CGSize borderInsets{3, 2};

/// Changes the attributes of each run of a text by itself.
template <class Function> void changeRuns(NSAttributedString& text, Function change) {
    const NSAttributedString original = text;
    for (const NSAttributedString::Run& run : original.runs()) {
        NSTextAttributes attributes = run.attributes;
        change(attributes);
        text.addAttributes(attributes, run.range);
    }
}

NSAttributedString withDefaults(NSAttributedString text, const NSTextAttributes& defaults) {
    text.addMissingAttributes(defaults);
    return text;
}

/// What is left of a side between its insets. No limit stays no limit, and a limit never turns into none.
CGFloat inner(CGFloat side, CGFloat inset) {
    return side > 0 ? std::max(side - 2 * inset, 1.0) : 0;
}

}  // namespace

NSTextFieldCell::NSTextFieldCell(std::string_view text) : value_(text) {}

NSTextFieldCell::~NSTextFieldCell() = default;

template <class T> void NSTextFieldCell::update(T& setting, T value, Change change) {
    if (setting != value) {
        setting = std::move(value);
        didChange(change);
    }
}

template <class T> void NSTextFieldCell::updateParagraphs(T NSParagraphStyle::*member, T value) {
    NSAttributedString text = value_;
    changeRuns(text, [&](NSTextAttributes& attributes) {
        if (attributes.paragraphStyle)
            *attributes.paragraphStyle.*member = value;
    });
    update(value_, std::move(text), Change::size);
    update(settings_.paragraphStyle.*member, value, Change::size);
}

void NSTextFieldCell::didChange(Change change) {
    shownText_.reset();
    if (value_.isEmpty())
        layout_.reset();
    if (const Ref field = controlView_.lock())
        field->cellDidChange(change == Change::size);
}

void NSTextFieldCell::copySettings(const NSTextFieldCell& other) {
    settings_ = other.settings_;
    didChange(Change::size);
}

void NSTextFieldCell::setStringValue(std::string_view text) {
    setAttributedStringValue(NSAttributedString(text));
}

NSAttributedString NSTextFieldCell::attributedStringValue() const {
    return withDefaults(value_, {.font = font(), .foregroundColor = textColor(), .paragraphStyle = paragraphStyle()});
}

void NSTextFieldCell::setAttributedStringValue(const NSAttributedString& text) {
    if (text == value_)
        return;
    const std::size_t oldLength = std::exchange(value_, text).length();
    didChange(Change::size);
    if (NSTextView* fieldEditor = editor())
        fieldEditor->textWasReplaced(oldLength);
    if (NSTextField* field = controlView())
        field->announceValue();
}

void NSTextFieldCell::setPlaceholderAttributedString(std::optional<NSAttributedString> placeholder) {
    update(settings_.placeholder, std::move(placeholder), Change::size);
}

void NSTextFieldCell::setFont(Ref<NSFont> font) {
    if (isEqual(font, settings_.font))
        return;
    changeRuns(value_, [&](NSTextAttributes& attributes) {
        if (isEqual(attributes.font, settings_.font))
            attributes.font = font;
    });
    update(settings_.font, std::move(font), Change::size);
}

Ref<NSColor> NSTextFieldCell::textColor() const {
    return settings_.textColor ? Ref<NSColor>(settings_.textColor) : NSColor::textColor();
}

void NSTextFieldCell::setTextColor(Ref<NSColor> color) {
    if (isEqual(color, settings_.textColor))
        return;
    const Ref<NSColor> old = textColor();
    settings_.textColor = std::move(color);
    changeRuns(value_, [&](NSTextAttributes& attributes) {
        if (isEqual(attributes.foregroundColor, old))
            attributes.foregroundColor = textColor();
    });
    didChange(Change::look);
}

void NSTextFieldCell::setAlignment(NSTextAlignment alignment) {
    updateParagraphs(&NSParagraphStyle::alignment, alignment);
}

void NSTextFieldCell::setLineBreakMode(NSLineBreakMode mode) {
    updateParagraphs(&NSParagraphStyle::lineBreakMode, mode);
    if (wraps())
        setScrollable(false);
}

void NSTextFieldCell::setWraps(bool wraps) {
    if (wraps != this->wraps())
        setLineBreakMode(wraps ? NSLineBreakMode::byWordWrapping : NSLineBreakMode::byClipping);
}

void NSTextFieldCell::setScrollable(bool scrollable) {
    if (scrollable)
        setWraps(false);
    update(settings_.isScrollable, scrollable, Change::size);
}

void NSTextFieldCell::setMaximumNumberOfLines(std::size_t count) {
    update(settings_.maximumNumberOfLines, count, Change::size);
}

void NSTextFieldCell::setEditable(bool editable) {
    update(settings_.access, editable ? Access::editable : std::min(settings_.access, Access::selectable),
           Change::size);
}

void NSTextFieldCell::setSelectable(bool selectable) {
    update(settings_.access, selectable ? std::max(settings_.access, Access::selectable) : Access::none, Change::size);
}

void NSTextFieldCell::setBorder(Border border, bool isOn) {
    if (isOn || settings_.border == border)
        update(settings_.border, isOn ? border : Border::none, Change::size);
}

void NSTextFieldCell::setDrawsBackground(bool draws) {
    update(settings_.drawsBackground, draws, Change::look);
}

Ref<NSColor> NSTextFieldCell::backgroundColor() const {
    return settings_.backgroundColor ? Ref<NSColor>(settings_.backgroundColor) : NSColor::textBackgroundColor();
}

void NSTextFieldCell::setBackgroundColor(Ref<NSColor> color) {
    update(settings_.backgroundColor, CompactRef<NSColor>(std::move(color)), Change::look);
}

NSTextView* NSTextFieldCell::editor() const {
    return controlView_ ? controlView_.get()->currentEditor() : nullptr;
}

NSTextAttributes NSTextFieldCell::defaultAttributes() const {
    const bool isDimmed = !settings_.textColor && controlView_ && !controlView_.get()->isEnabled();
    return {.font = font(),
            .foregroundColor = isDimmed ? NSColor::disabledControlTextColor() : textColor(),
            .paragraphStyle = paragraphStyle()};
}

// The cell decides whether text wraps, whatever style the text brings, and an editor must be able to reach all of it.
NSAttributedString NSTextFieldCell::fitted(const NSAttributedString& text, const NSTextAttributes& defaults) const {
    NSAttributedString result = withDefaults(text, defaults);
    changeRuns(result, [&](NSTextAttributes& attributes) {
        NSParagraphStyle& style =
            attributes.paragraphStyle.emplace(attributes.paragraphStyle.value_or(paragraphStyle()));
        if (editor() && !wraps())
            style.lineBreakMode = NSLineBreakMode::byClipping;
        else if (editor() || (style.wraps() && !wraps()))
            style.lineBreakMode = paragraphStyle().lineBreakMode;
    });
    return result;
}

const NSAttributedString& NSTextFieldCell::shownText() const {
    if (!shownText_)
        shownText_ = fitted(isMasked() ? maskedText() : value_, defaultAttributes());
    return *shownText_;
}

NSAttributedString NSTextFieldCell::maskedText() const {
    std::string bullets;
    bulletOffsets_ = {0};
    for (const std::string_view character : unicode::characters(stringValue())) {
        bullets += "•";
        bulletOffsets_.push_back(bulletOffsets_.back() + unicode::utf16Length(character));
    }
    return NSAttributedString(bullets, value_.attributesAt(0));
}

std::span<const std::size_t> NSTextFieldCell::bulletOffsets() const {
    shownText();
    return bulletOffsets_;
}

NSAttributedString NSTextFieldCell::shownPlaceholder() const {
    if (!value_.isEmpty() || !settings_.placeholder)
        return {};
    return fitted(*settings_.placeholder, {.font = font(), .foregroundColor = NSColor::placeholderTextColor()});
}

CGSize NSTextFieldCell::insets() const {
    return isBezeled() ? bezelInsets : isBordered() ? borderInsets : CGSize();
}

CGRect NSTextFieldCell::textRect(const CGRect& frame) const {
    return frame.insetBy(insets().width, insets().height);
}

TextLayout::Options NSTextFieldCell::layoutOptions(CGSize frameSize) const {
    return {.size = {inner(frameSize.width, insets().width), inner(frameSize.height, insets().height)},
            .maximumNumberOfLines = editor() ? 0 : maximumNumberOfLines(),
            .isSingleLine = isScrollable()};
}

TextLayout NSTextFieldCell::layOut(const NSAttributedString& text, CGSize frameSize) const {
    return TextLayout(text, layoutOptions(frameSize), defaultAttributes());
}

const TextLayout& NSTextFieldCell::textLayout(CGSize frameSize) const {
    if (!layout_ || !layout_->isCurrent(shownText(), layoutOptions(frameSize)))
        layout_ = std::make_unique<TextLayout>(layOut(shownText(), frameSize));
    return *layout_;
}

CGSize NSTextFieldCell::cellSizeForBounds(const CGRect& bounds) const {
    CGSize size = layOut(shownText(), bounds.size).usedRect().size;
    if (const NSAttributedString placeholder = shownPlaceholder(); !placeholder.isEmpty())
        size.width = layOut(placeholder, bounds.size).usedRect().width();
    return {std::ceil(size.width) + 2 * insets().width, std::ceil(size.height) + 2 * insets().height};
}

void NSTextFieldCell::drawWithFrame(const CGRect& frame, NSView&) {
    CGContext* context = NSGraphicsContext::currentCGContext();
    if (!context)
        return;
    const CGContext::SavedState saved(*context);
    drawBorderAndBackground(*context, frame);

    const CGRect text = textRect(frame);
    if (settings_.border != Border::none)
        context->clip(text);
    if (const NSAttributedString placeholder = shownPlaceholder(); !placeholder.isEmpty())
        layOut(placeholder, frame.size).draw(*context, text.origin);
    if (NSTextView* fieldEditor = editor())
        fieldEditor->drawText(*context, frame);
    else
        textLayout(frame.size).draw(*context, text.origin);
}

void NSTextFieldCell::drawBorderAndBackground(CGContext& context, const CGRect& frame) const {
    if (drawsBackground()) {
        context.setFillColor(backgroundColor()->cgColor());
        context.fill(CGPath::roundedRect(frame, cornerRadius()));
    }
    if (settings_.border != Border::none) {
        context.setStrokeColor((isBezeled() ? NSColor::separatorColor() : NSColor::gray())->cgColor());
        context.setLineWidth(1);
        context.stroke(CGPath::roundedRect(frame.insetBy(0.5, 0.5), std::max(cornerRadius() - 0.5, 0.0)));
    }
}

}  // namespace NuvriUIKit
