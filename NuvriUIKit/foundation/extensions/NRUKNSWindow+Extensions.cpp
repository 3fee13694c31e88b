#include "NuvriUIKit/foundation/extensions/NRUKNSWindow+Extensions.h"
#include "platform/graphics/NSColor.h"

namespace NuvriUIKit {

Ref<NSWindow> makeFloatingWindow(CGRect frame) {
    auto window = make<NSWindow>(frame, NSWindow::borderless);
    window->setBackgroundColor(NSColor::clear());
    window->setOpaque(false);
    return window;
}

void resizeWithFixedTop(NSWindow& window, CGFloat height) {
    const CGRect frame = window.frame();
    window.setFrameAnimated({frame.minX(), frame.maxY() - height, frame.width(), height});
}

}  // namespace NuvriUIKit
