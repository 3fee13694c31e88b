#pragma once

#include "NuvriUIKit/buttons/steppers/NRUKStepper.h"
#include "NuvriUIKit/fields/dates/NRUKPickerTextField.h"

#include <utility>

namespace NuvriUIKit {

/// A field for a time of day, which the user types, or moves by the minute with a stepper. The seconds are kept, and a
/// step across midnight leads into the neighbouring day.
class NRUKTimePickerTextField : public NRUKPickerTextField, public NRUKStepperDelegate {
public:
    explicit NRUKTimePickerTextField(CGRect frame = {});

    /// Called after each change by the user.
    const DateCallback& selectedTimeChangedCallback() const { return selectedTimeChangedCallback_; }
    virtual void setSelectedTimeChangedCallback(DateCallback callback) {
        selectedTimeChangedCallback_ = std::move(callback);
    }

    void stepperDidIncrease(NRUKStepper& stepper) override;
    void stepperDidDecrease(NRUKStepper& stepper) override;

protected:
    void didConstruct() override;
    void tintAccessory(const Ref<NSColor>& color) override;

    virtual void setupTimeField();
    virtual void timeChanged();

private:
    void step(NSTimeInterval interval);

    Ref<NRUKStepper> stepper_;
    DateCallback selectedTimeChangedCallback_;
};

}  // namespace NuvriUIKit
