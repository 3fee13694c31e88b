/*
 * Turns pointer, keyboard and accessibility input into state changes and actions. Pointer events
 * pass through `moveToState`, which shields a disabled control, to `setState`, which stores the
 * state, tells the delegates and then restyles. Changes of window, visibility or enabled state
 * rebuild the tracking area or end the interaction, which also closes the tooltip. Delegates and
 * action code may release the control, so methods that call out and then go on using it hold a
 * reference to it.
 */
#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"

#include "NuvriUIKit/foundation/shapes/NRUKCALayer+Styling.h"
#include "NuvriUIKit/foundation/shapes/NRUKShapeLayer.h"
#include "platform/core/NSCoder.h"
#include "platform/views/NSWindow.h"

namespace NuvriUIKit {

NRUKStatefulView::NRUKStatefulView(CGRect frame) : NRUKInteractiveControl(frame) {}

void NRUKStatefulView::initWithCoder(NSCoder& coder) {
    NRUKInteractiveControl::initWithCoder(coder);
    // A missing key leaves the selection as it is. The call is virtual, so an override of
    // `setSelected` takes part in decoding.
    if (const auto selected = coder.decodeBool("isSelected"))
        setSelected(*selected);
}

void NRUKStatefulView::setState(States newState) {
    // Setting the same state again tells nobody, so `updateTrackingAreas` can report the resting
    // state as often as it likes.
    if (newState == storedState())
        return;
    const Ref keep = this;
    NRUKInteractiveControl::setState(newState);

    // A delegate may change the state again, and nobody is to be left with an old one.
    if (delegates_)
        delegates_->invoke(
            [this](NRUKStatefulViewDelegate& delegate) { delegate.stateDidChange(storedState(), *this); });
    // This reads the state afresh: if a delegate turned `hover` into `disabled`, the look applied
    // last is that of `disabled`.
    stateChanged(storedState());
}

void NRUKStatefulView::moveToState(States newState) {
    // This asks the virtual `state()`, so a subclass that reports itself disabled ignores the
    // pointer whatever is stored.
    if (state() == States::disabled)
        return;
    setNeedsDisplay();
    setState(newState);
}

MulticastDelegate<NRUKStatefulViewDelegate>& NRUKStatefulView::delegates() {
    if (!delegates_)
        delegates_ = make<MulticastDelegate<NRUKStatefulViewDelegate>>();
    return *delegates_;
}

void NRUKStatefulView::setActionBlock(ActionBlock block) {
    const Ref keep = this;  // The old block may be the last to hold the control.
    actionBlock_ = std::move(block);
    actionDidChange();
}

void NRUKStatefulView::setTarget(NSObject* target) {
    NSControl::setTarget(target);
    actionDidChange();
}

void NRUKStatefulView::setAction(Selector action) {
    NSControl::setAction(std::move(action));
    actionDidChange();
}

void NRUKStatefulView::actionDidChange() {
    // A target without an action, or an action without a target, does not count.
    setRegisterStateWhenWindowInactive((target() && action()) || actionBlock_);
}

void NRUKStatefulView::setRegisterStateWhenWindowInactive(bool registers) {
    // The activity option is fixed when an area is made, so a changed flag needs a new area.
    if (std::exchange(registerStateWhenWindowInactive_, registers) != registers)
        updateTrackingAreas();
}

bool NRUKStatefulView::performUserAction() {
    return isEnabled() && shouldUserEventPerformAction() && performUserActionUnasked();
}

// Checks `isEnabled` itself, because subclasses may call it without going through
// `performUserAction`.
bool NRUKStatefulView::performUserActionUnasked() {
    if (!isEnabled())
        return false;
    const Ref keep = this;
    // The selection flips first, so `performAction`, the target and the block all find the new
    // value.
    if (shouldUserEventChangeSelection())
        setSelected(!isSelected());
    performAction();
    sendAction();
    actionBlock_(*this);
    return true;
}

NRUKTooltipDisplayer& NRUKStatefulView::displayer() {
    if (!displayer_) {
        displayer_ = make<NRUKTooltipDisplayer>();
        displayer_->setAttachedView(this);
    }
    return *displayer_;
}

const NRUKTooltipDisplayer::TooltipDisplayContext& NRUKStatefulView::toolTipDisplayContext() {
    return displayer().toolTipDisplayContext();
}

void NRUKStatefulView::setToolTipDisplayContext(NRUKTooltipDisplayer::TooltipDisplayContext context) {
    displayer().setToolTipDisplayContext(std::move(context));
}

void NRUKStatefulView::setToolTipCreationContext(Ref<NRUKTooltipCreationContext> context) {
    displayer().setToolTipCreationContext(std::move(context));
}

void NRUKStatefulView::closeTooltip() {
    // Asks the member and not `displayer()`, which would create a displayer just to close nothing.
    if (displayer_)
        displayer_->closeAttachedWindow();
}

// Creates the layer on the first call, at the bounds of that moment. The member is set before the
// layer is placed, so an override of `addShapeLayerIntoView` may call `shapeLayer()` without
// starting over.
NRUKShapeLayer& NRUKStatefulView::shapeLayer() {
    if (!shapeLayer_) {
        shapeLayer_ = NRUKShapeLayer::covering(bounds());
        addShapeLayerIntoView(shapeLayer_);
    }
    return *shapeLayer_;
}

void NRUKStatefulView::addShapeLayerIntoView(Ref<NRUKShapeLayer> shapeLayer) {
    layer().addSublayer(shapeLayer);
}

NRUKShape& NRUKStatefulView::shape() {
    return shapeLayer().shape();
}

NRUKShape* NRUKStatefulView::_shape() const {
    return shapeLayer_ ? &shapeLayer_->shape() : nullptr;
}

void NRUKStatefulView::updateLayer() {
    NRUKShapeLayer::setNeedsDisplayInTree(layer());
}

CGPath NRUKStatefulView::focusRingOutline() const {
    if (!shapeLayer_)
        return NRUKInteractiveControl::focusRingOutline();
    // A shape layer without a path yet gives the outline of its bounds.
    return shapeLayer_->path() ? *shapeLayer_->path() : boundsPath(*shapeLayer_);
}

void NRUKStatefulView::setEnabled(bool enabled) {
    if (enabled == isEnabled())
        return;
    const Ref keep = this;
    // The state comes first because `followsPointer` depends on it. A disabled control keeps its
    // tracking area only if its tooltip is to show on a disabled view; otherwise the area goes and
    // the tooltip closes.
    setState(enabled ? States::normal : States::disabled);
    if (followsPointer())
        updateTrackingAreas();
    else
        endInteraction();
    NSControl::setEnabled(enabled);
}

void NRUKStatefulView::setHidden(bool hidden) {
    const Ref keep = this;
    NSControl::setHidden(hidden);
    if (hidden)
        endInteraction();
    else
        updateTrackingAreas();
}

void NRUKStatefulView::viewDidMoveToWindow() {
    if (window())
        updateTrackingAreas();
    else
        endInteraction();
}

// A disabled control keeps an eye on the pointer for the sake of its tooltip alone.
bool NRUKStatefulView::followsPointer() const {
    return state() != States::disabled || (displayer_ && displayer_->toolTipDisplayContext().showOnDisabledView);
}

void NRUKStatefulView::endInteraction() {
    stopTracking();
    closeTooltip();
}

// Starts afresh: closes the tooltip, replaces the area and takes the state from where the pointer
// is now, since a new area may appear under a pointer that never crosses its edge. A pressed
// control therefore leaves `pressed` here.
void NRUKStatefulView::updateTrackingAreas() {
    using enum NSTrackingArea::Option;
    const Ref keep = this;
    closeTooltip();
    if (!window() || !followsPointer())
        return;
    startTracking(registerStateWhenWindowInactive_ ? activeAlways : activeInKeyWindow);
    // An area kept only for the tooltip must not bring a disabled control back to `hover` or
    // `normal`.
    if (state() != States::disabled)
        setState(restingState());
}

// In a window that is not key, a hit on a plain subview is redirected to this control. A nested
// `NRUKStatefulView` that registers in inactive windows itself keeps its hit.
NSView* NRUKStatefulView::hitTest(CGPoint point) {
    NSView* hit = NSControl::hitTest(point);
    if (!hit || !registerStateWhenWindowInactive_ || !window() || window()->isKeyWindow())
        return hit;

    // Any other subview would refuse the first click, which is meant for this control.
    const auto* control = as<NRUKStatefulView>(hit);
    return control && control->registerStateWhenWindowInactive_ ? hit : this;
}

// Hit-tests from the window's content view down, so a view lying on top wins. A hit on one of the
// control's own subviews counts as a hit on the control.
bool NRUKStatefulView::isHitByPointer() const {
    const NSView* hit =
        window() ? window()->contentView()->hitTest(window()->mouseLocationOutsideOfEventStream()) : nullptr;
    return hit && hit->isDescendantOf(*this);
}

void NRUKStatefulView::mouseEntered(const NSEvent&) {
    // An entry during a press must not replace `pressed` with `hover`.
    if (state() == States::pressed || !(changeStateWhenNotHittable_ || isHitByPointer()))
        return;
    if (displayer_ && !displayer_->toolTipCreationContext())
        displayer_->mouseExitedAttachedView();
    else if (displayer_ && followsPointer())
        displayer_->delayShowPopup();
    // For a disabled control this does nothing, though the tooltip above may still have been
    // scheduled.
    moveToState(States::hover);
}

void NRUKStatefulView::mouseExited(const NSEvent&) {
    if (displayer_)
        displayer_->mouseExitedAttachedView();
    moveToState(States::normal);
}

void NRUKStatefulView::mouseDown(const NSEvent&) {
    if (isPointerInside(*this))
        moveToState(States::pressed);
}

// Asks where the pointer is, not whether the state is `pressed`. Dragging out gives `normal` and
// dragging back gives `hover`, yet a release there still performs the action.
void NRUKStatefulView::mouseUp(const NSEvent&) {
    if (state() == States::disabled)
        return;
    const bool isInside = isPointerInside(*this);
    if (isInside)
        performUserAction();
    // The action may have disabled the control, and `moveToState` then leaves it so.
    moveToState(isInside ? States::hover : States::normal);
}

void NRUKStatefulView::keyDown(const NSEvent& event) {
    if (event.keyCode == KeyCode::space)
        performUserAction();
    else
        NSControl::keyDown(event);
}

}  // namespace NuvriUIKit
