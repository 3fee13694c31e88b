#include "NuvriUIKit/foundation/extensions/NRUKNSView+Interaction.h"
#include "platform/views/NSView.h"
#include "platform/views/NSWindow.h"

namespace NuvriUIKit {

bool isPointerInside(const NSView& view) {
    const NSWindow* window = view.window();
    if (!window)
        return false;
    const CGPoint pointer = view.convertFrom(window->mouseLocationOutsideOfEventStream(), nullptr);
    return NSMouseInRect(pointer, view.bounds(), view.isFlipped());
}

CGPath roundedOutline(const CALayer& layer) {
    return CGPath::roundedRect(layer.bounds(), layer.cornerRadius()).transformed(layer.transform().affineTransform());
}

void dragWindow(NSView& view, const NSEvent& initialDragEvent) {
    NSWindow* window = view.window();
    if (window && !window->isMovableByWindowBackground())
        window->performDrag(initialDragEvent);
    else
        view.NSView::mouseDragged(initialDragEvent);
}

}  // namespace NuvriUIKit
