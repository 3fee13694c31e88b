#pragma once

#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"
#include "NuvriUIKit/foundation/controls/NRUKTriggerView.h"
#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "NuvriUIKit/style/values/NRUKStatefulSettings.h"

#include <utility>

namespace NuvriUIKit {

class NRUKAccessoriesArrowView;
class NRUKStepper;

/// Owns the value that a stepper changes, and its limits.
class NRUKStepperDelegate {
public:
    virtual ~NRUKStepperDelegate() = default;

    virtual void stepperDidIncrease(NRUKStepper& stepper) = 0;
    virtual void stepperDidDecrease(NRUKStepper& stepper) = 0;
};

/// One arrow of a stepper, which fires for as long as it is held.
class NRUKStepperButton : public NRUKTriggerView {
public:
    explicit NRUKStepperButton(CGRect frame = {});

    NRUKAccessoriesArrowView& arrowView() const { return *arrowView_; }

    void stateChanged(States state) override;

private:
    Ref<NRUKAccessoriesArrowView> arrowView_;
};

/// An up arrow over a down arrow. It holds no value: it tells its delegate of each step that the user asks for, by a
/// click, by holding an arrow or by the up and down keys.
class NRUKStepper : public NRUKStatefulView, public Styleable {
public:
    explicit NRUKStepper(CGRect frame = {});

    /// Held weakly.
    NRUKStepperDelegate* delegate() const { return delegate_.get(); }
    virtual void setDelegate(Weak<NRUKStepperDelegate> delegate) { delegate_ = std::move(delegate); }

    /// The tint of an arrow in each of its states. Until it is first set, the arrows are tinted as in a plain button.
    const NRUKStatefulSettings<NSColor>& buttonColor() const { return buttonColor_; }
    virtual void setButtonColor(NRUKStatefulSettings<NSColor> colors);

    /// How long a held arrow waits before its second step, and before each one after that.
    NSTimeInterval delayAfterFirstTick() const { return increaseButton_->delayAfterFirstTick(); }
    virtual void setDelayAfterFirstTick(NSTimeInterval delay);
    NSTimeInterval delayBetweenTicks() const { return increaseButton_->delayBetweenTicks(); }
    virtual void setDelayBetweenTicks(NSTimeInterval delay);

    void setEnabled(bool enabled) override;
    void keyDown(const NSEvent& event) override;

    NRUKStepperButton* accessibilityIncrementButton() const override { return increaseButton_.get(); }
    NRUKStepperButton* accessibilityDecrementButton() const override { return decreaseButton_.get(); }

protected:
    void didConstruct() override;
    virtual void setupStepper();

private:
    using Step = void (NRUKStepperDelegate::*)(NRUKStepper&);

    void applyButtonColor();
    void report(Step step);

    NRUKStatefulSettings<NSColor> buttonColor_;
    Ref<NRUKStepperButton> increaseButton_ = make<NRUKStepperButton>();
    Ref<NRUKStepperButton> decreaseButton_ = make<NRUKStepperButton>();
    Weak<NRUKStepperDelegate> delegate_;
};

}  // namespace NuvriUIKit
