/*
 * Ties an interactive control's state to key focus and keeps at most one tracking area on it.
 * Focus changes go through the virtual `setState`, so whatever a subclass does on a state change
 * happens for the keyboard too.
 */
#include "NuvriUIKit/foundation/controls/NRUKInteractiveControl.h"

namespace NuvriUIKit {

NRUKInteractiveControl::NRUKInteractiveControl(CGRect frame) : NRUKFocusableControl(frame) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setAccessibilityElement(true);
}

void NRUKInteractiveControl::setSelected(bool selected) {
    isSelected_ = selected;
    setNeedsDisplay();
}

bool NRUKInteractiveControl::becomeFirstResponder() {
    if (!NRUKFocusableControl::becomeFirstResponder())
        return false;
    showFocus(true);
    return true;
}

bool NRUKInteractiveControl::resignFirstResponder() {
    if (!NRUKFocusableControl::resignFirstResponder())
        return false;
    showFocus(false);
    return true;
}

void NRUKInteractiveControl::showFocus(bool focused) {
    // A press or a disabled state outranks focus: gaining focus while `pressed` leaves `pressed`
    // in place.
    if (state_ == States::pressed || state_ == States::disabled)
        return;
    setNeedsDisplay();
    setState(focused ? States::hover : States::normal);
}

void NRUKInteractiveControl::startTracking(NSTrackingArea::Option activity) {
    using enum NSTrackingArea::Option;
    // Once `trackingArea_` is overwritten, nothing here could remove the old area.
    stopTracking();
    trackingArea_ = make<NSTrackingArea>(
        bounds(), NSTrackingArea::Options{mouseEnteredAndExited, enabledDuringMouseDrag, activity});
    addTrackingArea(trackingArea_);
}

void NRUKInteractiveControl::stopTracking() {
    // The member is cleared before the removal, and the local reference keeps the area alive until
    // that is done.
    if (const Ref<NSTrackingArea> area = std::exchange(trackingArea_, nullptr))
        removeTrackingArea(*area);
}

}  // namespace NuvriUIKit
