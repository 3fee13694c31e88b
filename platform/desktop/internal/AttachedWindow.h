#pragma once

#include "platform/desktop/internal/DesktopWindow.h"

namespace NuvriUIKit {

/// A popup or a sheet: a bare window that the application places against its parent.
///
/// A popup lies above everything and is pushed back onto the screen where it would stick out. A sheet stays for long,
/// so it must rise, sink and hide with its parent: on X11 it is a dialog, on Wayland a piece of the parent's surface.
class AttachedWindow final : public DesktopWindow {
public:
    AttachedWindow(NSWindow& window, const DesktopParts& parts, DesktopWindow& parent);

    void update() override;
    void activate() override {}
    DesktopWindow& host() override;

private:
    /// A popup that can become key takes the pointer while it shows, as a menu does.
    bool isMenu() const;
    void show() override;
    void updateTitle();

    /// The closest ancestor that the desktop can place a window against; none once that has gone.
    DesktopWindow* anchor() const;
    GdkRectangle rectInAnchor(const CGRect& onScreen) const;
    void resize(const GdkRectangle& frame);
    void move(int x, int y);
    void moveIntoView(const GdkRectangle& frame);
    void hangFromAnchor(const GdkRectangle& frame);
    void setFamilyVisible(bool visible);

    gboolean stateChanged(GdkEventWindowState* event);
    void didHang(const GdkRectangle* wanted, const GdkRectangle* final);
    void didShift(GdkPoint shift);
    void reportShift();

    bool isSheet_;
    /// Where the window was last put: on the screen, or on Wayland against its anchor.
    std::optional<GdkRectangle> placed_;
    /// How far the desktop has pushed it from there.
    GdkPoint shift_{};
    DeferredCall reportShift_;
};

}  // namespace NuvriUIKit
