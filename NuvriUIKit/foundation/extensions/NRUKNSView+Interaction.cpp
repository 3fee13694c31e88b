/*
 * Helpers that relate a view to its pointer, its scroll views and its window. Each works from the
 * geometry at the time of the call and keeps nothing.
 */
#include "NuvriUIKit/foundation/animation/NRUKAnimate.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Interaction.h"
#include "platform/controls/scroll/NSScrollView.h"
#include "platform/views/NSWindow.h"

#include <algorithm>

namespace NuvriUIKit {

bool isPointerInside(const NSView& view) {
    const NSWindow* window = view.window();
    if (!window)
        return false;
    // A null view stands for window coordinates, in which the pointer is given.
    const CGPoint pointer = view.convertFrom(window->mouseLocationOutsideOfEventStream(), nullptr);
    // The flipped flag decides which horizontal edge counts as inside.
    return NSMouseInRect(pointer, view.bounds(), view.isFlipped());
}

void trackBounds(NSView& view, NSTrackingArea::Options options) {
    // Removes every area on the view, whoever added it. The temporary `Ref` keeps each one alive
    // while the view lets go of it.
    while (!view.trackingAreas().empty())
        view.removeTrackingArea(*Ref(view.trackingAreas().back()));
    view.addTrackingArea(make<NSTrackingArea>(view.bounds(), options));
}

bool scrollToBeVisible(NSView& view, NSTimeInterval duration) {
    // Works outwards from the innermost scroll view.
    for (Ref scrollView = view.enclosing<NSScrollView>(); scrollView;
         scrollView = scrollView->enclosing<NSScrollView>()) {
        NSClipView& clip = scrollView->contentView();
        const CGRect wanted = view.convertTo(view.bounds(), &clip);
        const CGRect visible = clip.bounds();
        if (visible.contains(wanted) || wanted.contains(visible))
            return false;
        // Centres the view vertically. With 100 visible and a view 20 high at y 300, 80 is spare
        // and the origin becomes 260. A taller view has no spare height and is aligned at its
        // `minY`.
        const CGFloat spareHeight = std::max(visible.height() - wanted.height(), 0.0);
        NRUKAnimate(duration, [&] { clip.setBoundsOrigin({visible.minX(), wanted.minY() - spareHeight / 2}); });
    }
    return true;
}

void dragWindow(NSView& view, const NSEvent& initialDragEvent) {
    NSWindow* window = view.window();
    if (window && !window->isMovableByWindowBackground())
        window->performDrag(initialDragEvent);
    else
        view.NSView::mouseDragged(initialDragEvent);
}

}  // namespace NuvriUIKit
