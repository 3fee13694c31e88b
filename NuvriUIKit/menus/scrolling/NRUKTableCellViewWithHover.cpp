/*
 * Keeps a table cell's hover state in step with the pointer, by means of a tracking area, and can
 * end the hover when the enclosing scroll view moves. The pointer events, the renewal of the
 * tracking area and the scroll notification all lead to `setState`, which redraws only on a real
 * change but tells the subclass each time. Scrolling is observed from the first time the pointer
 * enters with that option on.
 */
#include "NuvriUIKit/menus/scrolling/NRUKTableCellViewWithHover.h"

#include "platform/controls/scroll/NSScrollView.h"
#include "platform/views/NSWindow.h"
#include "platform/views/events/NSTrackingArea.h"

#include <utility>

namespace NuvriUIKit {

void NRUKTableCellViewWithHover::setState(States state) {
    if (std::exchange(state_, state) != state)
        setNeedsDisplay();
    stateDidChange(state);
}

void NRUKTableCellViewWithHover::stopTracking() {
    if (const Ref area = std::exchange(trackingArea_, nullptr))
        removeTrackingArea(*area);
}

void NRUKTableCellViewWithHover::updateTrackingAreas() {
    using enum NSTrackingArea::Option;
    // The area covers just what was visible when it was made. An old one left in place would go on
    // sending events for a stale rectangle.
    stopTracking();
    trackingArea_ = make<NSTrackingArea>(
        visibleRect(), NSTrackingArea::Options{mouseEnteredAndExited, activeInActiveApp, enabledDuringMouseDrag});
    addTrackingArea(trackingArea_);
    // The cell may have moved under a resting pointer, so the state is worked out from the
    // pointer's position instead of waiting for an event.
    if (window()) {
        const CGPoint pointer = convertFrom(window()->mouseLocationOutsideOfEventStream(), nullptr);
        setState(NSMouseInRect(pointer, visibleRect(), isFlipped()) ? States::hover : States::normal);
    }
    NSTableCellView::updateTrackingAreas();
}

void NRUKTableCellViewWithHover::viewDidMoveToWindow() {
    if (window())
        updateTrackingAreas();
    else
        stopTracking();
}

void NRUKTableCellViewWithHover::mouseEntered(const NSEvent&) {
    setState(States::hover);
    registerScrollEvent();
}

void NRUKTableCellViewWithHover::mouseExited(const NSEvent&) {
    setState(States::normal);
}

void NRUKTableCellViewWithHover::registerScrollEvent() {
    auto* scrollView = enclosing<NSScrollView>();
    // One observation is enough, so later entries stop here. Switching the option off afterwards
    // leaves it in place, and `onScrolled` then ignores it.
    if (!disableHoverOnScroll_ || scrollObservation_ || !scrollView)
        return;
    // Scrolling shows as a change of the clip view's bounds, which is announced only while this is
    // on.
    scrollView->contentView().setPostsBoundsChangedNotifications(true);
    scrollObservation_ =
        NotificationCenter::default_().addObserver(NSViewBoundsDidChangeNotification, &scrollView->contentView(),
                                                   weakly(this, &NRUKTableCellViewWithHover::onScrolled));
}

void NRUKTableCellViewWithHover::onScrolled(const NSNotification&) {
    if (state_ == States::hover && disableHoverOnScroll_)
        setState(States::normal);
}

}  // namespace NuvriUIKit
