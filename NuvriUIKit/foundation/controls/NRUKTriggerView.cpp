/*
 * Repeats an action for as long as the mouse button or Space is down. `beginHold` creates a
 * `Hold`, fires once and schedules a single delayed timer, whose callback fires again and starts
 * the repeating one. `hold_` is the only lasting reference to the `Hold`, so clearing it stops the
 * repetition. An action can end the hold or release the view, so the hold is checked again after
 * the early fires and before each later tick.
 */
#include "NuvriUIKit/foundation/controls/NRUKTriggerView.h"

#include "platform/core/NotificationCenter.h"
#include "platform/views/NSWindow.h"

namespace NuvriUIKit {

/// One repetition, which stops when it is released.
class NRUKTriggerView::Hold final : public NSObject {
public:
    explicit Hold(HeldBy input) : input(input) {}
    ~Hold() override {
        // The run loop keeps a scheduled timer alive, so dropping the reference would not stop it.
        if (actionTimer)
            actionTimer->invalidate();
    }

    HeldBy input;
    Ref<NSTimer> actionTimer;
    Ref<NSObservation> keyWindowLoss;
};

NRUKTriggerView::NRUKTriggerView(CGRect frame) : NRUKInteractiveControl(frame) {}

void NRUKTriggerView::setState(States newState) {
    NRUKInteractiveControl::setState(newState);
    // Runs after the state is stored, so an override of `stateChanged` finds the new value in
    // `storedState`.
    stateChanged(newState);
}

bool NRUKTriggerView::interactive() const {
    return isEnabled() && window() && !isHidden();
}

bool NRUKTriggerView::performUserAction() {
    const Ref keep = this;
    performAction();
    sendAction();
    actionBlock_(*this);
    return true;
}

bool NRUKTriggerView::simulateUserAction() {
    // The qualified call fires directly, without going through a subclass's override of
    // `performUserAction`.
    return interactive() && NRUKTriggerView::performUserAction();
}

void NRUKTriggerView::beginHold(HeldBy input) {
    // Space repeats `keyDown` while it is held; the existing hold swallows those repeats, so the
    // timers alone set the pace.
    if (hold_ || !window())
        return;
    hold_ = make<Hold>(input);

    // Once the keyboard is elsewhere, the key's release goes there too.
    if (input == HeldBy::key)
        hold_->keyWindowLoss = NotificationCenter::default_().addObserver(
            NSWindowDidResignKeyNotification, window(),
            weakly(this, [](NRUKTriggerView& self, const NSNotification&) { self.endHold(); }));
    // With the default delays, the action fires at 0 s here, at 0.4 s in `beginFireUserActions`,
    // and then at about 0.47 s, 0.54 s and so on. If the first fire ends the hold, no timer is
    // made.
    if (fireAndRemainHeld())
        hold_->actionTimer = NSTimer::scheduled({.interval = delayAfterFirstTick_},
                                                weakly(this, &NRUKTriggerView::beginFireUserActions));
}

void NRUKTriggerView::beginFireUserActions() {
    const auto tick = [](NRUKTriggerView& self) {
        if (self.isStillHeld())
            self.performActionTick();
    };
    if (isStillHeld() && fireAndRemainHeld())
        hold_->actionTimer = NSTimer::scheduled({.interval = delayBetweenTicks_, .repeats = true}, weakly(this, tick));
}

// An action may handle events in a loop of its own, in which this hold ends and even another begins.
bool NRUKTriggerView::fireAndRemainHeld() {
    // The weak reference empties when this very hold ends, even if `hold_` already points to a new
    // one. It is tested before any member is touched, because the view may have gone with it.
    const Weak hold = hold_;
    simulateUserAction();
    return hold && isStillHeld();
}

// A release that a monitor or a tracking loop has taken never arrives as `mouseUp`.
bool NRUKTriggerView::isStillHeld() {
    // Needs a current hold, and for a pointer hold a window too. A key hold counts as held until
    // its release, a loss of focus or the window's loss of key status ends it.
    if (hold_->input == HeldBy::key || window()->isMouseDown())
        return true;
    endPress(restingState());
    return false;
}

void NRUKTriggerView::endPress(States next) {
    endHold();
    // A state that has moved on from `pressed`, such as `disabled`, is kept.
    if (state() == States::pressed)
        setState(next);
}

void NRUKTriggerView::setEnabled(bool enabled) {
    if (enabled == isEnabled())
        return;
    const Ref keep = this;
    NSControl::setEnabled(enabled);
    setState(enabled ? States::normal : States::disabled);
    updateTrackingAreas();
}

void NRUKTriggerView::setHidden(bool hidden) {
    if (hidden == isHidden())
        return;
    const Ref keep = this;
    NSControl::setHidden(hidden);
    updateTrackingAreas();
}

void NRUKTriggerView::viewWillMoveToWindow(NSWindow*) {
    // The hold must end while the view is still in its old window, as `isStillHeld` asks the
    // window about the mouse button.
    endPress(States::normal);
}

void NRUKTriggerView::updateTrackingAreas() {
    if (!interactive())
        return stopTracking();
    startTracking(NSTrackingArea::Option::activeInActiveApp);
    setState(restingState());
}

void NRUKTriggerView::mouseEntered(const NSEvent&) {
    if (state() != States::pressed && isEnabled())
        setState(States::hover);
}

void NRUKTriggerView::mouseExited(const NSEvent&) {
    // Leaving ends the repetition for good: coming back with the button down gives `hover`, not a
    // new hold.
    endHold();
    if (isEnabled())
        setState(States::normal);
}

void NRUKTriggerView::mouseDown(const NSEvent&) {
    if (!interactive())
        return;
    setState(States::pressed);
    beginHold(HeldBy::pointer);
}

void NRUKTriggerView::mouseUp(const NSEvent&) {
    endHold();
    if (!interactive())
        return;
    if (isPointerInside(*this))
        setSelected(!isSelected());
    // Asked again because an overridden `setSelected` may have disabled the view.
    if (isEnabled())
        setState(restingState());
}

void NRUKTriggerView::keyDown(const NSEvent& event) {
    if (event.keyCode == KeyCode::space)
        beginHold(HeldBy::key);
    else
        NSControl::keyDown(event);
}

void NRUKTriggerView::keyUp(const NSEvent& event) {
    if (event.keyCode == KeyCode::space)
        endHold();
    else
        NSControl::keyUp(event);
}

bool NRUKTriggerView::resignFirstResponder() {
    // Only a Space hold depends on focus; a pointer hold goes on.
    if (hold_ && hold_->input == HeldBy::key)
        endHold();
    return NRUKInteractiveControl::resignFirstResponder();
}

}  // namespace NuvriUIKit
