/*
 * Backs a window that has a parent, such as a menu, tooltip or sheet, with an undecorated GTK
 * window placed against that parent. update() compares the wanted frame with the last one in
 * placed_, resizes the shell if its size differs, and then moves it, fits it into the screen or
 * hangs it from its anchor. Where the desktop puts it elsewhere, didShift() keeps the difference
 * and reportShift() later writes it to both placed_ and the NSWindow, so that the next update()
 * finds nothing to do.
 */
#include "platform/desktop/internal/AttachedWindow.h"

#include "platform/desktop/internal/Pointer.h"
#include "platform/desktop/internal/Screen.h"
#include "platform/text/Unicode.h"
#include "platform/views/NSWindow.h"

#include <algorithm>

namespace NuvriUIKit {
namespace {

// A Wayland client cannot position a toplevel, so there even a sheet is a popup, which move() can
// place.
GtkWindowType typeFor(const NSWindow& window, const Screen& screen) {
    return window.sheetParent() && !screen.isWayland() ? GTK_WINDOW_TOPLEVEL : GTK_WINDOW_POPUP;
}

GdkWindowTypeHint hintFor(const NSWindow& window) {
    if (window.sheetParent())
        return GDK_WINDOW_TYPE_HINT_DIALOG;
    return window.canBecomeKeyWindow() ? GDK_WINDOW_TYPE_HINT_POPUP_MENU : GDK_WINDOW_TYPE_HINT_TOOLTIP;
}

}  // namespace

AttachedWindow::AttachedWindow(NSWindow& window, const DesktopParts& parts, DesktopWindow& parent)
    : DesktopWindow(window, parts, typeFor(window, parts.screen)), isSheet_(window.sheetParent() != nullptr),
      reportShift_([this] { reportShift(); }) {
    gtk_window_set_decorated(gtkWindow(), false);
    gtk_window_set_resizable(gtkWindow(), false);
    gtk_window_set_skip_taskbar_hint(gtkWindow(), true);
    gtk_window_set_type_hint(gtkWindow(), hintFor(window));
    if (isSheet_)
        atk_object_set_role(gtk_widget_get_accessible(shell_), ATK_ROLE_DIALOG);
    gtk_window_set_transient_for(gtkWindow(), (anchor() ? anchor() : &parent)->gtkWindow());
    // Both GDK windows must exist from here on: the next lines connect to the shell's, and
    // rectInAnchor() of a child asks for the canvas's.
    gtk_widget_realize(shell_);
    gtk_widget_realize(canvas_);
    signals_.connect<&AttachedWindow::didHang>(gtk_widget_get_window(shell_), "moved-to-rect", this);
    signals_.connect<&AttachedWindow::stateChanged>(shell_, "window-state-event", this);
}

// Climbs parent by parent, so a submenu of a menu over a titled window ends at the titled window.
DesktopWindow& AttachedWindow::host() {
    DesktopWindow* parent = of(window_.parentWindow());
    return parent ? parent->host() : *this;
}

// For a menu opened from a sheet this is the sheet under X11, but the window beneath the sheet
// under Wayland. Null if that window has no DesktopWindow.
DesktopWindow* AttachedWindow::anchor() const {
    const NSWindow* parent = window_.parentWindow();
    while (parent && parent->sheetParent() && parts_.screen.isWayland())
        parent = parent->parentWindow();
    return of(parent);
}

bool AttachedWindow::isMenu() const {
    return !isSheet_ && window_.canBecomeKeyWindow();
}

void AttachedWindow::show() {
    if (isMenu())
        parts_.pointer.grab(*this, [this] { DesktopWindow::show(); });
    else
        DesktopWindow::show();
}

// Nobody sees the title of a bare window, but screen readers say it.
void AttachedWindow::updateTitle() {
    const std::string& own = window_.title();
    const std::string title = unicode::repaired(own.empty() ? host().window().title() : own);
    // The title is null until first set, which g_strcmp0 accepts.
    if (g_strcmp0(gtk_window_get_title(gtkWindow()), title.c_str()) != 0)
        gtk_window_set_title(gtkWindow(), title.c_str());
}

void AttachedWindow::update() {
    updateTitle();
    const DesktopWindow* parent = anchor();
    // Without a realized anchor there are no coordinates to place against. placed_ stays as it
    // was, so a later call still does the work.
    if (!parent || !gtk_widget_get_realized(parent->canvas()))
        return;
    const bool isWayland = parts_.screen.isWayland();
    GdkRectangle frame = isWayland ? rectInAnchor(window_.frame()) : parts_.screen.toNative(window_.frame());
    frame.width = std::max(frame.width, 1);
    frame.height = std::max(frame.height, 1);
    // Stored before anything is placed, because reportShift() dereferences placed_ without a
    // check.
    const auto old = std::exchange(placed_, frame);
    if (old && gdk_rectangle_equal(&frame, &*old))
        return;

    if (!old || frame.width != old->width || frame.height != old->height)
        resize(frame);
    // X11 fits the frame into view even if only its size changed, as a grown menu may no longer
    // fit. Under Wayland a menu that grows from 200 by 100 to 200 by 140 at the same point is just
    // resized, which spares it the hiding that hangFromAnchor() needs.
    if (isSheet_)
        move(frame.x, frame.y);
    else if (!isWayland)
        moveIntoView(frame);
    else if (!old || frame.x != old->x || frame.y != old->y)
        hangFromAnchor(frame);
}

// GDK places a popup relative to its parent's shell, not its canvas. With the canvas 37 below the
// shell's top, a rectangle at {10, 20} in the canvas becomes {10, 57}. The anchor must exist and
// be realized, which update() checks.
GdkRectangle AttachedWindow::rectInAnchor(const CGRect& onScreen) const {
    const DesktopWindow& parent = *anchor();
    const GdkRectangle rect = nativeRectWithin(parent.window().convertToScreen(parent.canvasRect()), onScreen);
    GdkPoint canvas{};
    gdk_window_get_position(gtk_widget_get_window(parent.canvas()), &canvas.x, &canvas.y);
    return {rect.x + canvas.x, rect.y + canvas.y, rect.width, rect.height};
}

void AttachedWindow::resize(const GdkRectangle& frame) {
    const int width = frame.width + 2 * margin_;
    const int height = frame.height + 2 * margin_;
    gtk_widget_set_size_request(canvas_, width, height);
    gtk_window_resize(gtkWindow(), width, height);
    // GTK would get round to this only after the window has been placed.
    gdk_window_resize(gtk_widget_get_window(shell_), width, height);
    if (margin_ == 0)
        return;

    // Clicks on the shadow go through to whatever lies below it.
    const GdkRectangle content{margin_, margin_, frame.width, frame.height};
    const CPointer<cairo_region_t, cairo_region_destroy> region(cairo_region_create_rectangle(&content));
    gtk_widget_input_shape_combine_region(shell_, region.get());
    // With this, GDK counts a popup's position from its content, which is why hangFromAnchor()
    // subtracts no margin, as move() does.
    if (!isSheet_)
        gdk_window_set_shadow_width(gtk_widget_get_window(shell_), margin_, margin_, margin_, margin_);
}

void AttachedWindow::move(int x, int y) {
    gtk_window_move(gtkWindow(), x - margin_, y - margin_);
}

void AttachedWindow::moveIntoView(const GdkRectangle& frame) {
    const GdkPoint shift = parts_.screen.shiftIntoView(frame);
    move(frame.x + shift.x, frame.y + shift.y);
    didShift(shift);
}

// Wayland places a popup once, as it appears, at any distance from a point within its anchor.
void AttachedWindow::hangFromAnchor(const GdkRectangle& frame) {
    const bool wasVisible = gtk_widget_get_visible(shell_);
    setFamilyVisible(false);
    const GdkRectangle parent = rectInAnchor(anchor()->window().frame());
    // The hook is the point of the parent nearest to the frame's corner, and the rest becomes the
    // offset. For a parent from 0 to 400 and a frame at 450, the hook is at 399 and the offset 51;
    // for a frame at -30 they are 0 and -30.
    const GdkRectangle hook{std::max(parent.x, std::min(frame.x, parent.x + parent.width - 1)),
                            std::max(parent.y, std::min(frame.y, parent.y + parent.height - 1)), 1, 1};
    gdk_window_move_to_rect(gtk_widget_get_window(shell_), &hook, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST,
                            GDK_ANCHOR_SLIDE, frame.x - hook.x, frame.y - hook.y);
    setFamilyVisible(wasVisible);
}

// A popup can show only while the one that it hangs from does. A menu that shows again takes the pointer again.
void AttachedWindow::setFamilyVisible(bool visible) {
    if (visible && isMenu())
        parts_.pointer.grab(*this, [this] { gtk_widget_show(shell_); });
    else if (visible)
        gtk_widget_show(shell_);
    // Children come after their parent when showing and before it when hiding. The cast passes
    // over titled children, which are top-level windows, and children without a DesktopWindow.
    for (const auto& child : window_.childWindows())
        if (auto* popup = dynamic_cast<AttachedWindow*>(of(child.get())))
            popup->setFamilyVisible(visible);
    if (!visible)
        gtk_widget_hide(shell_);
}

void AttachedWindow::didHang(const GdkRectangle* wanted, const GdkRectangle* final) {
    didShift({final->x - wanted->x, final->y - wanted->y});
}

// When a Wayland compositor ends a popup's grab, GDK hides the popup behind GTK's back.
// A popup is never minimised, maximised or tiled, so what GTK would tell of its states is noise to assistive tools;
// only a withdrawal behind GTK's back, which ends a popup grab, means something. A sheet is a dialog to the desktop,
// and tells what a dialog tells.
gboolean AttachedWindow::stateChanged(GdkEventWindowState* event) {
    const bool isWithdrawn = (event->new_window_state & GDK_WINDOW_STATE_WITHDRAWN) != 0;
    // If GTK hid the shell itself, it is no longer mapped. If hangFromAnchor() has shown it again
    // before this event arrived, its GDK window is visible. Neither is the end of a grab.
    if (isWithdrawn && gtk_widget_get_mapped(shell_) && !gdk_window_is_visible(gtk_widget_get_window(shell_)))
        parts_.pointer.grabWasEnded(*this);
    return isSheet_ ? GDK_EVENT_PROPAGATE : GDK_EVENT_STOP;
}

// Reported later, because moveIntoView() runs inside update(), where a new frame would interfere.
// A zero shift schedules nothing, but makes a report that is still waiting add nothing.
void AttachedWindow::didShift(GdkPoint shift) {
    shift_ = shift;
    if (shift.x != 0 || shift.y != 0)
        reportShift_.schedule();
}

void AttachedWindow::reportShift() {
    // Native y grows downwards and the window's upwards: a shift of {0, -40} takes placed_ from y
    // 500 to 460 and raises the window's own y by 40.
    placed_->x += shift_.x;
    placed_->y += shift_.y;
    Ref(&window_)->setFrame(window_.frame().offsetBy(shift_.x, -shift_.y));
}

}  // namespace NuvriUIKit
