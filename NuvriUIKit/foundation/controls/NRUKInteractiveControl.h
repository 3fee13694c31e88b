#pragma once

#include "NuvriUIKit/foundation/controls/NRUKCursorResponder.h"
#include "NuvriUIKit/foundation/keys/NRUKFocusableView.h"
#include "platform/controls/NSControl.h"
#include "platform/views/events/NSTrackingArea.h"

namespace NuvriUIKit {

/// What `NRUKStatefulView` and `NRUKTriggerView` have in common: an interaction state in which key focus counts as
/// hover, a selection flag and one tracking area. It is laid out by constraints and is an accessibility element.
class NRUKInteractiveControl : public NRUKFocusableControl<NSControl>, public NRUKCursorResponder {
public:
    using States = NRUKStatefulViewStates;

    /// The state that the control shows: the one it is in, unless a subclass knows better.
    virtual States state() const { return state_; }

    /// Where a subclass restyles itself. Calling it shows the look of a state without entering it.
    void stateChanged(States) override { setNeedsDisplay(); }

    virtual bool isSelected() const { return isSelected_; }
    virtual void setSelected(bool selected);

    /// A subclass's own response to the user, which comes before the target and the action block hear of it.
    virtual void performAction() {}

    bool isEnabled() const override { return state_ != States::disabled; }
    bool wantsUpdateLayer() const override { return true; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

protected:
    explicit NRUKInteractiveControl(CGRect frame);

    States storedState() const { return state_; }

    /// The one way in which the state changes. The base only stores it.
    virtual void setState(States state) { state_ = state; }

    /// `hover` or `normal`, by where the pointer is.
    States restingState() const { return isPointerInside(*this) ? States::hover : States::normal; }

    /// Replaces the tracking area by one over the bounds, which reports during drags too.
    void startTracking(NSTrackingArea::Option activity);
    void stopTracking();

private:
    void showFocus(bool focused);

    CompactRef<NSTrackingArea> trackingArea_;
    States state_ = States::normal;
    bool isSelected_ = false;
};

}  // namespace NuvriUIKit
