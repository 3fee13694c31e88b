/*
 * Shows the title of one option out of a list and steps through the list. The stepper reports to
 * this class as its delegate, and each report becomes a call of advance, which moves the index and
 * then tells the callback. The up and down keys are forwarded to the stepper and so take the same
 * path as its arrows. setOptions and setSelectedOption go straight to select, which leaves the
 * callback out.
 */
#include "NuvriUIKit/buttons/steppers/NRUKOptionSelectorWithStepper.h"

#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+Control.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Fields.h"
#include "platform/views/events/NSEvent.h"

#include <algorithm>

namespace NuvriUIKit {
namespace {

constexpr CGSize stepperSize{12, 24};
constexpr NSTimeInterval repeatDelay = 0.35;

}  // namespace

void NRUKOptionSelectorWithStepper::Style::apply(NRUKStatefulLabel::Fonts font) {
    // The style may outlive its selector or have none yet, so both the selector and its label are
    // checked.
    const Ref selector = component();
    if (auto* label = selector ? selector->firstTitleLabel() : nullptr)
        label->style().apply(std::move(font));
}

NRUKOptionSelectorWithStepper::NRUKOptionSelectorWithStepper(CGRect frame) : NRUKStackButton(frame) {
    style_->setComponent(this);
    applyTitledButtonStyle(Control::Style::secondary, Control::Size::medium);
    stackStyle().apply({.corner = NRUKStyleGuide::FieldComponent::corner()});
    applyFieldSize(Control::Size::large);

    NSView& title = insert(NRUKStackContentWrapper::label(""), InsertMode::append, NSStackView::Gravity::leading);
    // A low resistance lets a long title give way in a narrow field, before the stepper does.
    title.setContentCompressionResistancePriority(NSLayoutPriorities::defaultLow, NSLayoutOrientation::horizontal);
    setupStepper();
}

void NRUKOptionSelectorWithStepper::setupStepper() {
    insert(NRUKStackContentWrapper::view(stepper_, stepperSize), InsertMode::append, NSStackView::Gravity::trailing);
    // The field takes the keys itself and passes them on in keyDown, so the stepper needs no
    // keyboard focus of its own.
    stepper_->focus().setEnableFullKeyboardFocus(false);
    stepper_->setDelegate(this);
    stepper_->setEnabled(false);
    stepper_->setDelayAfterFirstTick(repeatDelay);
    stepper_->setDelayBetweenTicks(repeatDelay);
}

void NRUKOptionSelectorWithStepper::setOptions(Options options) {
    const Ref keep = this;
    options_ = std::move(options);
    // Must follow the assignment, because the title is read from the new list, and an old index of
    // 4 would lie outside a new list of 3. An empty list is fine: selectedOption gives null and
    // the title becomes empty.
    select(0);
    setEnabled(!options_.empty());
}

NRUKOptionSelectorWithStepper::Option* NRUKOptionSelectorWithStepper::selectedOption() const {
    return options_.empty() ? nullptr : options_[selectedOptionIndex_].get();
}

void NRUKOptionSelectorWithStepper::setSelectedOption(const Option& option) {
    // Compares identifiers and not objects, so an equal option from elsewhere will do; among
    // duplicates the first one is selected.
    const auto found = std::ranges::find(options_, option.identifier(), &Option::identifier);
    if (found != options_.end())
        select(static_cast<std::size_t>(found - options_.begin()));
}

void NRUKOptionSelectorWithStepper::advance(std::size_t steps) {
    // Also catches a decrease on an empty list, for which size() - 1 has wrapped round to a huge
    // step count, and keeps the modulo below from dividing by zero.
    if (options_.empty() || !isEnabled())
        return;
    // A step back is size - 1 steps forward, which keeps the unsigned index from going below zero.
    // With 3 options, a decrease at 0 gives (0 + 2) % 3 = 2, and an increase at 2 gives (2 + 1) %
    // 3 = 0.
    select((selectedOptionIndex_ + steps) % options_.size());

    // The callback may replace the options, among them the one it is given.
    const Ref option = selectedOption();
    selectedOptionChangedCallback_(*option);
}

void NRUKOptionSelectorWithStepper::select(std::size_t index) {
    selectedOptionIndex_ = index;
    const Option* option = selectedOption();
    setTitle(option ? option->title() : "");
}

void NRUKOptionSelectorWithStepper::setEnabled(bool enabled) {
    const Ref keep = this;
    NRUKStackButton::setEnabled(enabled);
    // Enabling the selector while its list is empty still leaves the stepper disabled.
    stepper_->setEnabled(isEnabled() && !options_.empty());
}

void NRUKOptionSelectorWithStepper::stateChanged(States state) {
    NRUKStackButton::stateChanged(state);
    stepper_->setButtonColor(NRUKComponentTypeSettings::Stepper::buttonsForeground(Control::Style::secondary)[state]);
}

void NRUKOptionSelectorWithStepper::keyDown(const NSEvent& event) {
    if (event.keyCode == KeyCode::upArrow || event.keyCode == KeyCode::downArrow)
        stepper_->keyDown(event);
    else
        NRUKStackButton::keyDown(event);
}

}  // namespace NuvriUIKit
