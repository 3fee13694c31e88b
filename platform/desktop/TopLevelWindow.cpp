#include "platform/desktop/internal/TopLevelWindow.h"

#include "platform/desktop/internal/Pointer.h"
#include "platform/desktop/internal/Screen.h"
#include "platform/text/Unicode.h"

#include <algorithm>

namespace NuvriUIKit {
namespace {

using Style = NSWindow::Style;

bool isSameSize(const GdkRectangle& a, const GdkRectangle& b) {
    return a.width == b.width && a.height == b.height;
}

bool isSamePlace(const GdkRectangle& a, const GdkRectangle& b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

TopLevelWindow::TopLevelWindow(NSWindow& window, const DesktopParts& parts)
    : DesktopWindow(window, parts, GTK_WINDOW_TOPLEVEL), reportFrame_([this] { reportFrame(); }),
      readSizeLimits_([this] { readSizeLimits(); }) {
    gtk_window_set_decorated(gtkWindow(), window.styleMask().contains(Style::titled));
    gtk_window_set_deletable(gtkWindow(), window.styleMask().contains(Style::closable));
    gtk_window_set_resizable(gtkWindow(), window.styleMask().contains(Style::resizable));
    gtk_window_set_accept_focus(gtkWindow(), window.canBecomeKeyWindow());
    // Positions are then those of the content, whatever the desktop puts around it.
    gtk_window_set_gravity(gtkWindow(), GDK_GRAVITY_STATIC);
    if (DesktopWindow* parent = of(window.parentWindow()))
        gtk_window_set_transient_for(gtkWindow(), parent->host().gtkWindow());

    // A window that nobody has placed is left to the desktop.
    if (window.frame().origin == CGPoint{}) {
        const GdkRectangle frame = parts.screen.toNative(window.convertToScreen(canvasRect()));
        agreed_ = {frame.x, frame.y, 0, 0};
    }
    signals_.connect<&TopLevelWindow::configured>(shell_, "configure-event", this);
    signals_.connect<&TopLevelWindow::configured>(canvas_, "configure-event", this);
}

bool TopLevelWindow::beginDrag() {
    parts_.pointer.dragWindow(*this);
    return true;
}

void TopLevelWindow::activate() {
    if (gtk_widget_get_visible(shell_) && !gtk_window_is_active(gtkWindow()))
        gtk_window_present(gtkWindow());
}

void TopLevelWindow::update() {
    const std::string title = unicode::repaired(window_.title());
    if (g_strcmp0(gtk_window_get_title(gtkWindow()), title.c_str()) != 0)
        gtk_window_set_title(gtkWindow(), title.c_str());
    updateFrame();
}

// Finding the limits takes two layouts, too much for every frame. They are read when the application changes the size,
// and when the pointer leaves the content, as it must on its way to the window's border.
void TopLevelWindow::readSizeLimits() {
    const CGSize size = window_.frame().size;
    limits_ = gtk_window_get_resizable(gtkWindow()) ? window_.contentSizeLimits() : NSWindow::SizeLimits{size, size};
    applySizeLimits();
}

void TopLevelWindow::applySizeLimits() {
    const auto withMargin = [&](CGSize size) {
        return nativeRectWithin({}, {0, 0, size.width + 2 * margin_, size.height + 2 * margin_});
    };
    const GdkRectangle smallest = withMargin(limits_.min);
    gtk_widget_set_size_request(canvas_, std::max(smallest.width, 1), std::max(smallest.height, 1));

    // Where GTK draws the title bar itself, it counts it into the smallest size but not into the largest.
    const GdkRectangle largest = withMargin(limits_.max);
    const GdkPoint shell{
        largest.width + gtk_widget_get_allocated_width(shell_) - gtk_widget_get_allocated_width(canvas_),
        largest.height + gtk_widget_get_allocated_height(shell_) - gtk_widget_get_allocated_height(canvas_)};
    if (!gtk_widget_get_mapped(canvas_) ||
        (largestShell_ && largestShell_->x == shell.x && largestShell_->y == shell.y))
        return;
    largestShell_ = shell;
    GdkGeometry geometry{};
    geometry.max_width = shell.x;
    geometry.max_height = shell.y;
    gtk_window_set_geometry_hints(gtkWindow(), nullptr, &geometry, GDK_HINT_MAX_SIZE);
}

void TopLevelWindow::updateFrame() {
    const GdkRectangle wanted = parts_.screen.toNative(window_.convertToScreen(canvasRect()));
    if (gdk_rectangle_equal(&wanted, &agreed_))
        return;
    if (!isSamePlace(wanted, agreed_))
        gtk_window_move(gtkWindow(), wanted.x, wanted.y);
    if (!isSameSize(wanted, agreed_)) {
        readSizeLimits();
        gtk_window_resize(gtkWindow(), std::max(wanted.width, 1), std::max(wanted.height, 1));
    }
    agreed_ = wanted;
    requests_.push_back(wanted);
}

gboolean TopLevelWindow::configured() {
    reportFrame_.schedule();
    return GDK_EVENT_PROPAGATE;
}

void TopLevelWindow::reportFrame() {
    if (!gtk_widget_get_mapped(canvas_))
        return;
    applySizeLimits();
    const GdkRectangle shown = nativeFrame();
    const GdkRectangle before = std::exchange(seen_, shown);
    if (gdk_rectangle_equal(&shown, &before))
        return;

    // While the application animates the frame, the desktop lags behind; its echoes must not pull the window back.
    const auto echo = std::ranges::find_if(requests_, [&](const GdkRectangle& request) {
        return isSameSize(request, shown) && (!isSameSize(shown, before) || isSamePlace(request, shown));
    });
    const bool isStale = echo != requests_.end() && echo + 1 != requests_.end();
    requests_.erase(requests_.begin(), isStale ? echo + 1 : requests_.end());
    if (isStale)
        return;

    // A move says nothing against a size that is still on its way.
    const GdkRectangle& sized = isSameSize(shown, before) ? agreed_ : shown;
    const GdkRectangle frame{shown.x, shown.y, sized.width, sized.height};
    if (gdk_rectangle_equal(&frame, &agreed_))
        return;
    agreed_ = frame;
    Ref(&window_)->setFrame(parts_.screen.fromNative(frame).insetBy(margin_, margin_));
}

GdkRectangle TopLevelWindow::nativeFrame() const {
    GdkRectangle frame{agreed_.x, agreed_.y, gtk_widget_get_allocated_width(canvas_),
                       gtk_widget_get_allocated_height(canvas_)};
    if (!parts_.screen.isWayland())
        gdk_window_get_origin(gtk_widget_get_window(canvas_), &frame.x, &frame.y);
    return frame;
}

}  // namespace NuvriUIKit
