#include "NuvriUIKit/buttons/NRUKImageButton.h"
#include "NuvriUIKit/fields/text/NRUKInputTextField.h"
#include "NuvriUIKit/fields/text/NRUKNamedTextField.h"
#include "NuvriUIKit/fields/text/NRUKTextField.h"
#include "NuvriUIKit/fields/text/internal/TypingArea.h"
#include "NuvriUIKit/foundation/animation/NRUKAnimate.h"
#include "platform/text/Unicode.h"

namespace NuvriUIKit {
namespace {

constexpr NSTimeInterval floatingDuration = 0.25;

}  // namespace

std::string NRUKNamedTextField::stringValue() const {
    return inputField_->stringValue();
}

void NRUKNamedTextField::setStringValue(std::string_view text) {
    setInputText(text);
}

void NRUKNamedTextField::setName(std::string name) {
    name_ = std::move(name);
    const std::string shown = isNameFieldAnimatedUp_ && uppercaseName_ ? unicode::uppercased(name_) : name_;
    nameField_->setStringValue(shown);
    setAccessibilityTitle(shown);

    // It is the input that a screen reader finds focused.
    inputField_->setAccessibilityTitle(shown);
}

void NRUKNamedTextField::setEnableAnimationOnFocus(bool enable) {
    enableAnimationOnFocus_ = enable;
    updateNameField(false);
}

std::optional<std::string> NRUKNamedTextField::placeholderString() const {
    return attributedPlaceholder_ ? std::optional(attributedPlaceholder_->string()) : std::nullopt;
}

void NRUKNamedTextField::setPlaceholderString(std::optional<std::string_view> placeholder) {
    if (!placeholder)
        return attributedPlaceholder_.reset();
    const CGFloat size = style_->inputFontSettings_.normal().size;
    attributedPlaceholder_.emplace(*placeholder,
                                   style_->nameFontSettings_.normal().with({.size = size}).fontAttributes());
}

bool NRUKNamedTextField::isEnabled() const {
    return inputField_->isEnabled();
}

void NRUKNamedTextField::setEnabled(bool enabled) {
    const Ref keep = this;
    TypingArea::setEnabled(*inputField_, *deleteButton_, enabled);
    applyStyle();
}

void NRUKNamedTextField::setUsesSingleLineMode(bool isSingleLine) {
    usesSingleLineMode_ = isSingleLine;
    TypingArea::setSingleLine(*inputField_, isSingleLine);
}

bool NRUKNamedTextField::passwordMode() const {
    return inputField_->passwordMode();
}

void NRUKNamedTextField::setPasswordMode(bool masks) {
    inputField_->setPasswordMode(masks);
}

void NRUKNamedTextField::setAccessoryButtonType(AccessoryButtonType type) {
    if (std::exchange(accessoryButtonType_, type) != type)
        updateAccessoryButton();
}

bool NRUKNamedTextField::isEmpty() const {
    return inputField_->cell().stringValue().empty();
}

NRUKStatefulViewStates NRUKNamedTextField::state() const {
    using enum NRUKStatefulViewStates;
    if (!isEnabled())
        return disabled;
    if (errorText_)
        return pressed;
    return hasFocus_ && !isEmpty() ? hover : normal;
}

void NRUKNamedTextField::setHasFocus(bool hasFocus) {
    hasFocus_ = hasFocus;
    updateNameField(true);
    updateValidation();
}

// Cleaning keeps the length of the text, and with it the caret and any composition.
void NRUKNamedTextField::setInputText(std::string_view text) {
    inputField_->setStringValue(unicode::newlinesAsSpaces(text));
    updateNameField(false);
    updateValidation();
}

void NRUKNamedTextField::updateNameField(bool animated) {
    updatePlaceholder();
    if (!rows_.showName)
        return;
    if (!enableAnimationOnFocus_)
        return placeName(true);

    const bool isUp = hasFocus_ || !isEmpty();
    const bool isLaidOut = borderView_->frame().height() > 0 && inputField_->frame().height() > 0;
    if (!isLaidOut)
        return;
    if (!animated)
        placeName(isUp);
    else if (isUp != isNameFieldAnimatedUp_)
        NRUKAnimate(floatingDuration, CAMediaTimingFunctions::easeOut, [&] { placeName(isUp); });
}

void NRUKNamedTextField::placeName(bool isUp) {
    isNameFieldAnimatedUp_ = isUp;
    const Style::Fonts& fonts = isUp ? style_->nameFontSettings_ : style_->inputFontSettings_;
    nameField_->setAnimatableFontSize(fonts[state()].size);
    nameFieldFocusLayout_.deactivateAll();
    nameFieldFocusLayout_.activate(isUp);
    layoutSubtreeIfNeeded();
}

void NRUKNamedTextField::updatePlaceholder() {
    if (!isEmpty())
        return;
    if (!hasFocus_ && enableAnimationOnFocus_)
        inputField_->setPlaceholderAttributedString(std::nullopt);
    else if (!inputField_->placeholderAttributedString())
        inputField_->setPlaceholderAttributedString(attributedPlaceholder_);
}

void NRUKNamedTextField::updateValidation(bool force) {
    const Ref keep = this;
    const bool validates = force || (continuousValidation_ && !isEmpty());
    errorText_ = validates ? validation_(stringValue()) : std::nullopt;
    errorField_->setStringValue(errorText_.value_or(""));
    applyStyle();
    deleteButton_->setHidden(isEmpty());
}

bool NRUKNamedTextField::validate() {
    const Ref keep = this;
    updateValidation(true);
    if (errorText_)
        NRUKAccessibility::announce(*errorText_);
    return !errorText_;
}

void NRUKNamedTextField::performAccessoryAction() {
    if (accessoryButtonType_ == AccessoryButtonType::toggleVisibility) {
        setPasswordMode(!passwordMode());
        return updateAccessoryButton();
    }
    inputField_->setStringValue({});
    updateNameField(true);
    updateValidation();
    tell(&NRUKNamedTextFieldDelegate::namedTextFieldDidChange);
}

void NRUKNamedTextField::tell(void (NRUKNamedTextFieldDelegate::*notice)(NRUKNamedTextField&)) {
    if (const Ref delegate = delegate_.lock())
        (*delegate.*notice)(*this);
}

void NRUKNamedTextField::controlTextDidBeginEditing(NSTextField&) {
    if (!hasFocus_)
        setHasFocus(true);
    tell(&NRUKNamedTextFieldDelegate::namedTextFieldDidBeginEditing);
}

void NRUKNamedTextField::controlTextDidChange(NSTextField&) {
    if (!hasFocus_)
        setHasFocus(true);
    setInputText(stringValue());
    tell(&NRUKNamedTextFieldDelegate::namedTextFieldDidChange);
}

void NRUKNamedTextField::controlTextDidEndEditing(NSTextField&) {
    setHasFocus(false);
    tell(&NRUKNamedTextFieldDelegate::namedTextFieldDidEndEditing);
}

bool NRUKNamedTextField::control(NSTextField&, NSTextView&, NSTextCommand command) {
    if (command != NSTextCommand::insertNewline)
        return false;
    if (const Ref delegate = submitDelegate_.lock())
        delegate->namedTextFieldDidSubmit(*this);
    return true;
}

// The name finds its place here once the field has been laid out.
void NRUKNamedTextField::updateTrackingAreas() {
    const Ref keep = this;
    updateNameField(false);
    if (!errorText_)
        updateValidation();
    NSView::updateTrackingAreas();
}

}  // namespace NuvriUIKit
