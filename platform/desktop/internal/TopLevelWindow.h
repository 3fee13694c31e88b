#pragma once

#include "platform/desktop/internal/DesktopWindow.h"
#include "platform/views/NSWindow.h"

namespace NuvriUIKit {

/// A window that the desktop decorates, and that the user moves and resizes.
class TopLevelWindow final : public DesktopWindow {
public:
    TopLevelWindow(NSWindow& window, const DesktopParts& parts);

    void update() override;
    void activate() override;
    bool beginDrag() override;

private:
    void pointerDidLeave() override { readSizeLimits_.schedule(); }
    void readSizeLimits();
    void applySizeLimits();
    void updateFrame();

    gboolean configured();
    void reportFrame();
    GdkRectangle nativeFrame() const;

    /// The frame that the two sides last agreed on, so that neither hears its own news back.
    GdkRectangle agreed_{};
    /// What the desktop last showed.
    GdkRectangle seen_{};
    /// Frames that were asked for and have not been seen yet, oldest first.
    std::vector<GdkRectangle> requests_;
    NSWindow::SizeLimits limits_;
    std::optional<GdkPoint> largestShell_;
    DeferredCall reportFrame_;
    DeferredCall readSizeLimits_;
};

}  // namespace NuvriUIKit
