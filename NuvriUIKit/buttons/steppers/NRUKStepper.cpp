/*
 * Stacks two arrow buttons and turns clicks, held arrows and arrow keys into calls on the
 * delegate. Both the buttons' actions and the keys end in report, which takes a pointer to the
 * delegate method to call, so the checks for a live delegate and an enabled stepper sit in one
 * place. Colours, delays and the enabled state are set on both buttons alike.
 */
#include "NuvriUIKit/buttons/steppers/NRUKStepper.h"

#include "NuvriUIKit/buttons/NRUKAccessoriesArrowView.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+Control.h"
#include "platform/views/events/NSEvent.h"

namespace NuvriUIKit {
namespace {

using ControlStyle = NRUKComponentType::Control::Style;

NRUKStatefulSettings<NSColor> foreground(ControlStyle style) {
    return NRUKComponentTypeSettings::Control::foreground(style, NRUKThemeColorBase::background);
}

}  // namespace

NRUKStepperButton::NRUKStepperButton(CGRect frame)
    : NRUKTriggerView(frame),
      arrowView_(make<NRUKAccessoriesArrowView>(nullptr, foreground(ControlStyle::plain), NRUKRotation::zero())) {
    emplaceContentView(*this, arrowView_);
}

void NRUKStepperButton::stateChanged(States state) {
    setNeedsDisplay();
    // The arrow is handed the button's state, so its tint follows the button as a whole.
    arrowView_->stateChanged(state);
}

NRUKStepper::NRUKStepper(CGRect frame) : NRUKStatefulView(frame), buttonColor_(foreground(ControlStyle::secondary)) {}

// The setup waits until construction is over because setupStepper is virtual: called from the
// constructor, it would not reach an override in a subclass.
void NRUKStepper::didConstruct() {
    NRUKStatefulView::didConstruct();
    setupStepper();
}

void NRUKStepper::setupStepper() {
    using enum NSLayoutAttribute;
    const auto addButton = [this](NRUKStepperButton& button, NRUKRotation rotation, NSLayoutAttribute edge, Step step) {
        button.focus().setEnableFullKeyboardFocus(false);
        button.arrowView().setRotation(rotation);
        // The stepper owns the button and the button keeps this block, so a strong reference to
        // the stepper would form a cycle and neither would be freed.
        button.setActionBlock(weakly(this, [step](NRUKStepper& self, NRUKTriggerView&) { self.report(step); }));
        emplaceContentViewPinningAnchors(*this, &button, {leading, trailing, edge});
    };
    setAccessibilityRole(NSAccessibilityRole::incrementor);
    addButton(*increaseButton_, NRUKRotation::up(), top, &NRUKStepperDelegate::stepperDidIncrease);
    addButton(*decreaseButton_, NRUKRotation::down(), bottom, &NRUKStepperDelegate::stepperDidDecrease);
    // Each button is pinned to its own outer edge; these two constraints join them in the middle
    // and split the height evenly. A stepper 24 high gets two arrows of 12.
    addConstraints({increaseButton_->bottomAnchor().constraintEqualTo(decreaseButton_->topAnchor()),
                    increaseButton_->heightAnchor().constraintEqualTo(decreaseButton_->heightAnchor())});
}

void NRUKStepper::setButtonColor(NRUKStatefulSettings<NSColor> colors) {
    buttonColor_ = std::move(colors);
    applyButtonColor();
}

void NRUKStepper::applyButtonColor() {
    increaseButton_->arrowView().imageView().style().apply(buttonColor_);
    decreaseButton_->arrowView().imageView().style().apply(buttonColor_);
}

// The getters read the increase button alone, so both buttons must be given the same delay.
void NRUKStepper::setDelayAfterFirstTick(NSTimeInterval delay) {
    increaseButton_->setDelayAfterFirstTick(delay);
    decreaseButton_->setDelayAfterFirstTick(delay);
}

void NRUKStepper::setDelayBetweenTicks(NSTimeInterval delay) {
    increaseButton_->setDelayBetweenTicks(delay);
    decreaseButton_->setDelayBetweenTicks(delay);
}

void NRUKStepper::setEnabled(bool enabled) {
    // Keeps the stepper alive to the end of the method, should a reaction to the change drop the
    // last other reference.
    const Ref keep = this;
    NRUKStatefulView::setEnabled(enabled);
    // The buttons follow the state that the base class has settled on, not the argument, so this
    // comes after the base call.
    increaseButton_->setEnabled(isEnabled());
    decreaseButton_->setEnabled(isEnabled());
}

void NRUKStepper::keyDown(const NSEvent& event) {
    if (event.keyCode == KeyCode::upArrow)
        report(&NRUKStepperDelegate::stepperDidIncrease);
    else if (event.keyCode == KeyCode::downArrow)
        report(&NRUKStepperDelegate::stepperDidDecrease);
    else
        NRUKStatefulView::keyDown(event);
}

// The locked reference keeps the delegate alive during the call, even if its handler lets go of
// the last other one. A step without a live delegate is dropped.
void NRUKStepper::report(Step step) {
    // A control that is disabled while it has the focus still gets the keys.
    if (const Ref delegate = delegate_.lock(); delegate && isEnabled())
        (*delegate.*step)(*this);
}

}  // namespace NuvriUIKit
