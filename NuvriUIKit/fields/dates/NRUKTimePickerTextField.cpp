/*
 * Pairs a field for hours and minutes with a stepper, as whose delegate the field acts. Typed
 * edits arrive through `timeChanged` and stepper clicks through `step`, and both report the
 * picker's resulting date to the same callback.
 */
#include "NuvriUIKit/fields/dates/NRUKTimePickerTextField.h"

namespace NuvriUIKit {
namespace {

constexpr NSTimeInterval minute = 60;
constexpr CGSize stepperSize{12, 24};

}  // namespace

NRUKTimePickerTextField::NRUKTimePickerTextField(CGRect frame)
    : NRUKPickerTextField(frame), stepper_(make<NRUKStepper>()) {}

void NRUKTimePickerTextField::didConstruct() {
    NRUKPickerTextField::didConstruct();
    setupTimeField();
}

void NRUKTimePickerTextField::setupTimeField() {
    stepper_->setDelegate(this);

    // The keyboard and assistive tools work the text, whose segments step as well.
    stepper_->focus().setEnableFullKeyboardFocus(false);
    stepper_->setAccessibilityElement(false);
    setAccessibilityRole(NSAccessibilityRole::group);
    // Naming the picker as the sole child leaves the stepper out of what assistive tools find in
    // the group.
    setAccessibilityChildren({&picker()});

    setupField(NSDatePicker::Element::hourMinute, &NRUKTimePickerTextField::timeChanged,
               NRUKStackContentWrapper::view(stepper_, stepperSize));
}

void NRUKTimePickerTextField::tintAccessory(const Ref<NSColor>& color) {
    stepper_->setButtonColor(color);
}

void NRUKTimePickerTextField::stepperDidIncrease(NRUKStepper&) {
    step(minute);
}

void NRUKTimePickerTextField::stepperDidDecrease(NRUKStepper&) {
    step(-minute);
}

void NRUKTimePickerTextField::step(NSTimeInterval interval) {
    // Works on the full date, not on the minute segment: 23:59:30 plus 60 seconds becomes 00:00:30
    // of the next day.
    picker().setDateValue(picker().dateValue().addingTimeInterval(interval));
    // Setting the picker's date in code sends no action, so a step has to report itself.
    selectedTimeChangedCallback_(picker().dateValue());
}

void NRUKTimePickerTextField::timeChanged() {
    selectedTimeChangedCallback_(picker().dateValue());
}

}  // namespace NuvriUIKit
