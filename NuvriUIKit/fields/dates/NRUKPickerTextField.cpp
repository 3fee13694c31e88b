/*
 * Builds the shared body of the picker fields: a stack button that holds an unadorned date picker
 * at its leading end and an accessory at its trailing end. A subclass calls `setupField` once it
 * is constructed, and from then on changes of enablement, state and style all pass their text
 * colour through `showTextColor`, which keeps picker and accessory alike.
 */
#include "NuvriUIKit/fields/dates/NRUKPickerTextField.h"

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Fields.h"

#include <utility>

namespace NuvriUIKit {
namespace {

namespace Tokens = NRUKStyleGuide::FieldComponent;

constexpr CGFloat contentSpacing = 8;
constexpr CGFloat textDrop = 1;

}  // namespace

NRUKPickerTextField::NRUKPickerTextField(CGRect frame)
    : NRUKStackButton(frame), picker_(make<NSDatePicker>()), fieldStyle_(make<Style>()) {
    fieldStyle_->setComponent(this);
}

// Ends in the pure virtual `tintAccessory`, so it has to run after construction, when the
// subclass's override can be reached and its accessory exists.
void NRUKPickerTextField::setupField(NSDatePicker::ElementFlags elements, Selector action,
                                     const NRUKStackContentWrapper& accessory) {
    apply({.style = Control::Style::secondary});
    stackStyle().apply({.background = fieldStyle_->background_, .corner = Tokens::corner()});
    stackStyle().apply({.contentSpacing = contentSpacing});
    applyFieldSize(Control::Size::large);
    focus().setEnableFullKeyboardFocus(false);

    picker_->setTarget(this);
    picker_->setAction(std::move(action));
    picker_->setDatePickerElements(elements);
    picker_->setBordered(false);
    picker_->setDrawsBackground(false);

    const auto container = make<NSView>();
    // The two insets cancel out: 1 at the top and -1 at the bottom move the text by one point and
    // leave its height unchanged.
    emplaceContentView(*container, picker_, {.insets = {.top = textDrop, .bottom = -textDrop}});
    insert(container, InsertMode::append, NSStackView::Gravity::leading);
    // Stays null when the inserted view is not a control, which is why `setEnabled` checks it.
    accessory_ = as<NSControl>(&insert(accessory, InsertMode::append, NSStackView::Gravity::trailing));
    updateFieldStyle();
}

void NRUKPickerTextField::setEnabled(bool enabled) {
    const Ref keep = this;
    NRUKStackButton::setEnabled(enabled);
    // Asks the base class for the outcome instead of passing the argument on, so that picker and
    // accessory match what the field itself reports.
    picker_->setEnabled(isEnabled());
    if (accessory_)
        accessory_->setEnabled(isEnabled());
    updateFieldStyle();
}

void NRUKPickerTextField::stateChanged(States state) {
    NRUKStackButton::stateChanged(state);
    showTextColor(fieldStyle_->fontSettings_[state].color);
}

void NRUKPickerTextField::updateFieldStyle() {
    const NRUKFontSettings& text = fieldStyle_->fontSettings_[isEnabled() ? States::normal : States::disabled];
    picker_->setFont(text.font());
    showTextColor(text.color);
    setNeedsDisplay();
}

void NRUKPickerTextField::showTextColor(const Ref<NSColor>& color) {
    picker_->setTextColor(color);
    tintAccessory(color);
}

NRUKPickerTextField::Style::Style()
    : fontSettings_(Tokens::font(Control::Size::medium, NRUKThemeColorBase::background)),
      background_(Tokens::background(Control::Size::medium, NRUKThemeColorBase::background)) {}

void NRUKPickerTextField::Style::apply(const Changes& changes) {
    // The new values are stored first because `updateFieldStyle` reads them below. They are kept
    // even when there is no component to show them on.
    fontSettings_ = changes.fontSettings.value_or(fontSettings_);
    background_ = changes.backgroundSettings.value_or(background_);
    if (const Ref field = component()) {
        // Corner and border go straight to the stack's style and are not stored here.
        field->stackStyle().apply(
            {.background = background_, .corner = changes.cornerSettings, .border = changes.borderSettings});
        field->updateFieldStyle();
    }
}

}  // namespace NuvriUIKit
