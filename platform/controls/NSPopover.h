#pragma once

#include "platform/core/NSObject.h"
#include "platform/graphics/Geometry.h"

namespace NuvriUIKit {

class NSView;
class NSViewController;
class NSWindow;

/// Shows a controller's view in a rounded panel beside another view, until it is closed, the user clicks outside it or
/// presses Escape. While it is shown its window owns it. The panel's colour is that of the layer of the content's
/// superview.
class NSPopover final : public NSObject {
public:
    NSViewController* contentViewController() const { return controller_.get(); }
    void setContentViewController(Ref<NSViewController> controller) { controller_ = std::move(controller); }

    /// Shows the popover at an edge of `rect`, both in the coordinates of `view`; at the opposite edge if the screen
    /// has no room. Does nothing without content, for a view that is in no window, or when already shown.
    void show(const CGRect& rect, NSView& view, NSRectEdge preferredEdge);
    void close();
    bool isShown() const;

private:
    Ref<NSViewController> controller_;
    Weak<NSWindow> panel_;
};

}  // namespace NuvriUIKit
