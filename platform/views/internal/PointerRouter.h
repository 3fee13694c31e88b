#pragma once

#include "platform/views/events/NSEvent.h"
#include "platform/views/events/NSTrackingArea.h"

#include <optional>
#include <vector>

namespace NuvriUIKit {

class NSView;

/// Brings the pointer's events to the views of one window: clicks and drags to the view that was hit, and entering,
/// moving and leaving to the tracking areas.
class PointerRouter {
public:
    explicit PointerRouter(NSWindow& window) : window_(window) {}

    /// None while the pointer is elsewhere, or the window takes no input.
    std::optional<CGPoint> location() const;

    /// Notes where an event has put the pointer, whether or not the event goes on to be routed.
    void follow(const NSEvent& event);
    void leave();
    bool isDragging() const { return isDragging_; }
    void endDrag();

    void route(const NSEvent& event);

    /// Says that the pointer may be in other areas now, although it has not moved.
    void invalidate() { isStale_ = true; }

    /// Runs `updateTrackingAreas` of the marked views in sight, then tells views what has become of the pointer.
    void update();

private:
    struct Presence {
        Weak<NSView> view;
        Ref<NSTrackingArea> area;
    };

    void press(const NSEvent& event);
    NSView* viewAt(CGPoint location) const;

    void updateTrackingAreas(NSView& view, const CGRect& visibleInSuperview, bool ancestorChanged);
    static std::vector<Ref<NSView>> takeMarkedSubviews(NSView& view, bool inOrder);
    void presumeEntered(NSView& view);
    void findAreas(NSView& view, CGPoint pointInSuperview, std::vector<Presence>& found) const;
    bool isActive(const NSTrackingArea& area) const;
    void track();
    NSEvent trackingEvent(NSEvent::Type type) const;

    NSWindow& window_;
    std::optional<CGPoint> onScreen_;
    Weak<NSView> draggedView_;
    std::vector<Presence> presences_;
    bool isDragging_ = false;
    bool isStale_ = false;
};

}  // namespace NuvriUIKit
