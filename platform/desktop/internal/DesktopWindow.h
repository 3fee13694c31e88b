#pragma once

#include "platform/desktop/internal/GObjects.h"
#include "platform/views/backend/Backend.h"

#include <gtk/gtk.h>

#include <memory>

namespace NuvriUIKit {

class AccessibilityTree;
class Bitmap;
class DesktopWindow;
class Keyboard;
class Pointer;
class Screen;

/// What the windows of one desktop share.
struct DesktopParts {
    Screen& screen;
    Pointer& pointer;
    Keyboard& keyboard;
    AccessibilityTree& accessibility;
};

/// A GTK window whose only widget, the canvas, shows an `NSWindow`. Subclasses keep the two frames in step.
class DesktopWindow : public BackendWindow {
public:
    static std::unique_ptr<DesktopWindow> make(NSWindow& window, const DesktopParts& parts);

    /// None while the window is off the screen.
    static DesktopWindow* of(const NSWindow* window);
    static const std::vector<DesktopWindow*>& all() { return registry(); }

    ~DesktopWindow() override;

    void present(const Region& damage) override;
    void frameDidRun() override;

    NSWindow& window() const { return window_; }
    GtkWindow* gtkWindow() const { return GTK_WINDOW(shell_); }
    GtkWidget* canvas() const { return canvas_; }

    /// What the canvas covers, in the window's coordinates: its bounds, and any shadow around them.
    CGRect canvasRect() const;
    CGPoint convertFromCanvas(double x, double y) const;

    /// The window that the desktop knows this one by: itself, or the one that a popup or a sheet belongs to.
    virtual DesktopWindow& host() { return *this; }

protected:
    DesktopWindow(NSWindow& window, const DesktopParts& parts, GtkWindowType type);

    /// Runs when the first pixels are there.
    virtual void show();
    virtual void pointerDidLeave() {}

    NSWindow& window_;
    DesktopParts parts_;
    GtkWidget* shell_;
    GtkWidget* canvas_;
    Signals signals_;
    int margin_ = 0;

private:
    static std::vector<DesktopWindow*>& registry();

    void paintShadowed(const Region& damage);
    void cutToShape();
    gboolean draw(cairo_t* cairo);
    void drawOutline(cairo_t* cairo) const;

    gboolean closeRequested();
    void scaleChanged() { reportScale_.schedule(); }
    gboolean pointerEvent(GdkEvent* event);
    gboolean shellPressed(GdkEventButton* event);
    gboolean keyEvent(GdkEventKey* event);
    gboolean focusChanged(GdkEventFocus* event);

    bool isTranslucent_ = false;
    /// The window over its shadow, where it has one.
    Ref<Bitmap> shadowed_;
    /// Where nothing can be translucent, what is left of a window that would be.
    CPointer<cairo_region_t, cairo_region_destroy> shape_;
    DeferredCall reportScale_;
    DeferredCall reportClose_;
};

}  // namespace NuvriUIKit
