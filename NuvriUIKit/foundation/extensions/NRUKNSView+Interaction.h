#pragma once

#include "platform/core/NSRunLoop.h"
#include "platform/views/events/NSTrackingArea.h"

namespace NuvriUIKit {

class NSView;
struct NSEvent;

/// Whether the pointer is within the view's bounds right now, covered or not. False outside a window.
bool isPointerInside(const NSView& view);

/// Replaces all of the view's tracking areas by one over its bounds.
void trackBounds(NSView& view, NSTrackingArea::Options options);

/// Centres the view vertically in each enclosing scroll view, from the inside out. It stops, with false, at the first
/// one that already shows as much of the view as it can.
bool scrollToBeVisible(NSView& view, NSTimeInterval duration);

/// Moves the view's window with the pointer until the button comes up. Where the window is movable by its background
/// anyway, the event is passed up the responder chain instead.
void dragWindow(NSView& view, const NSEvent& initialDragEvent);

}  // namespace NuvriUIKit
