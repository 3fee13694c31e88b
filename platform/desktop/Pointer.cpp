/*
 * Turns GDK pointer events into NSEvents and posts them to the application. handle() passes the
 * types it knows to press, release, move, cross or scroll. These share buttons_, the buttons whose
 * press has been posted, and translate(), which reads buttons_ to choose the target window and
 * location, so the order of posting and changing buttons_ matters. The other methods keep grabs_,
 * the popups that hold the pointer, newest last. A press outside the newest one ends all the grabs
 * and is reported as a click elsewhere instead of being posted.
 */
#include "platform/desktop/internal/Pointer.h"

#include "platform/desktop/internal/DesktopWindow.h"
#include "platform/desktop/internal/KeyTranslation.h"
#include "platform/desktop/internal/Screen.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSWindow.h"

#include <cmath>

namespace NuvriUIKit {
namespace {

using Type = NSEvent::Type;

constexpr CGFloat pointsPerNotch = 48;
// The same state word also carries modifier and lock keys, which must not count as a held button.
constexpr unsigned anyButtonMask = GDK_BUTTON1_MASK | GDK_BUTTON2_MASK | GDK_BUTTON3_MASK;

struct Button {
    Type down;
    Type up;
    unsigned bit;
};

constexpr Button leftButton{Type::leftMouseDown, Type::leftMouseUp, 1};

Button buttonOf(const GdkEvent& event) {
    switch (event.button.button) {
    case GDK_BUTTON_PRIMARY: return leftButton;
    case GDK_BUTTON_SECONDARY: return {Type::rightMouseDown, Type::rightMouseUp, 2};
    default: return {Type::otherMouseDown, Type::otherMouseUp, 4};
    }
}

GdkModifierType stateOf(const GdkEvent& event) {
    GdkModifierType state{};
    gdk_event_get_state(&event, &state);
    return state;
}

CGPoint locationOf(const GdkEvent& event, const DesktopWindow& window) {
    CGPoint point;
    gdk_event_get_coords(&event, &point.x, &point.y);
    return window.convertFromCanvas(point.x, point.y);
}

CGPoint notchesOf(const GdkEventScroll& event) {
    switch (event.direction) {
    case GDK_SCROLL_UP: return {0, 1};
    case GDK_SCROLL_DOWN: return {0, -1};
    case GDK_SCROLL_LEFT: return {1, 0};
    case GDK_SCROLL_RIGHT: return {-1, 0};
    // Smooth scrolling comes in fractions. GDK counts down and right as positive, the opposite of
    // the cases above, so a delta_y of 0.5 gives -0.5 notches, which scroll() turns into -24
    // points.
    default: return {-event.delta_x, -event.delta_y};
    }
}

// By the desktop's clock and the user's settings: the application may have been busy between the two.
bool repeatsClick(const GdkEventButton& press, const GdkEventButton& last) {
    int milliseconds = 0;
    int distance = 0;
    g_object_get(gtk_settings_get_default(), "gtk-double-click-time", &milliseconds, "gtk-double-click-distance",
                 &distance, nullptr);
    // Event times are unsigned 32-bit milliseconds, so the difference stays right when the clock
    // wraps: a last press at 4294967290 and a new one at 10 are 16 ms apart.
    return press.window == last.window && press.button == last.button &&
           press.time - last.time <= static_cast<guint32>(milliseconds) &&
           std::hypot(press.x - last.x, press.y - last.y) <= distance;
}

const char* nameOf(NSCursor cursor) {
    switch (cursor) {
    case NSCursor::pointingHand: return "pointer";
    case NSCursor::iBeam: return "text";
    case NSCursor::arrow: break;
    }
    return "default";
}

void post(NSEvent event) {
    NSApplication::shared().postEvent(std::move(event));
}

}  // namespace

Pointer::Pointer(const Screen& screen)
    : screen_(screen), reportClickElsewhere_([] { NSApplication::shared().didClickElsewhere(); }) {}

bool Pointer::handle(DesktopWindow& window, const GdkEvent& event) {
    switch (event.type) {
    case GDK_BUTTON_PRESS: press(window, event); return true;
    case GDK_BUTTON_RELEASE: release(window, event); return true;
    case GDK_MOTION_NOTIFY: move(window, event); return true;
    case GDK_SCROLL: scroll(window, event); return true;
    case GDK_ENTER_NOTIFY:
    case GDK_LEAVE_NOTIFY: cross(window, event); return true;
    // GDK's own double and triple press events end here; press() has already counted the plain
    // press that comes with each.
    default: return false;
    }
}

void Pointer::press(DesktopWindow& window, const GdkEvent& event) {
    // The press is swallowed and its bit is not set, so release() ignores the release that
    // follows.
    if (isOutsideGrab(window, event)) {
        releaseGrabs();
        reportClickElsewhere_.schedule();
        return;
    }
    // The state tells which buttons were down before this press. If none were, bits still set
    // belong to releases that never arrived, and would keep an old drag window alive.
    if ((stateOf(event) & anyButtonMask) == 0)
        buttons_ = 0;
    // The first button fixes the window for the whole drag; buttons added while it is held do not
    // change it.
    if (buttons_ == 0)
        dragWindow_ = &window.window();
    clickCount_ = repeatsClick(event.button, lastPress_) ? clickCount_ + 1 : 1;
    lastPress_ = event.button;
    NSEvent down = translate(buttonOf(event).down, window, event);
    down.clickCount = clickCount_;
    post(std::move(down));
    // Set only after the post, or translate() would take a first press for a drag under way and
    // work out its location from the root window.
    buttons_ |= buttonOf(event).bit;
}

void Pointer::release(DesktopWindow& window, const GdkEvent& event) {
    const Button button = buttonOf(event);
    if ((buttons_ & button.bit) == 0)
        return;
    post(translate(button.up, window, event));
    // Cleared only after the post, so that translate() still sends the release to the window where
    // the drag began.
    buttons_ &= ~button.bit;
}

void Pointer::move(DesktopWindow& window, const GdkEvent& event) {
    // Someone else took the pointer in the middle of a drag, and the release with it.
    if (buttons_ != 0 && (stateOf(event) & anyButtonMask) == 0) {
        // Only the left button gets a release made up for it; the bits of the others are dropped
        // without an event.
        if (buttons_ & leftButton.bit)
            post(translate(Type::leftMouseUp, window, event));
        buttons_ = 0;
    }
    if (buttons_ & leftButton.bit)
        post(translate(Type::leftMouseDragged, window, event));
    else if (!isOutsideGrab(window, event))
        post(translate(Type::mouseMoved, window, event));
}

// A grab crosses borders while the pointer stands still, and window managers grab at every click.
void Pointer::cross(DesktopWindow& window, const GdkEvent& event) {
    if (buttons_ != 0 || event.crossing.mode == GDK_CROSSING_GRAB)
        return;
    if (event.type == GDK_LEAVE_NOTIFY)
        post(translate(Type::mouseExited, window, event));
    else if (!isOutsideGrab(window, event))
        post(translate(Type::mouseMoved, window, event));
}

void Pointer::scroll(DesktopWindow& window, const GdkEvent& event) {
    CGPoint notches = notchesOf(event.scroll);
    if (notches == CGPoint{} || isOutsideGrab(window, event))
        return;
    // One notch down with Shift, {0, -1}, becomes {-1, 0}, and so -48 points along x.
    if (stateOf(event) & GDK_SHIFT_MASK)
        std::swap(notches.x, notches.y);
    NSEvent wheel = translate(Type::scrollWheel, window, event);
    wheel.scrollingDelta = {notches.x * pointsPerNotch, notches.y * pointsPerNotch};
    post(std::move(wheel));
    didScroll_ = true;
}

NSEvent Pointer::translate(Type type, DesktopWindow& window, const GdkEvent& event) const {
    NSWindow* target = &window.window();
    CGPoint location = locationOf(event, window);
    // X11 may report a drag to another of our windows, or against a place from which the drag has moved this one.
    if (buttons_ != 0 && dragWindow_ && !screen_.isWayland()) {
        CGPoint root;
        gdk_event_get_root_coords(&event, &root.x, &root.y);
        target = dragWindow_.get();
        location = target->convertFromScreen(screen_.pointFromNative(root));
    }
    return {
        .type = type, .window = target, .locationInWindow = location, .modifierFlags = modifierFlagsOf(stateOf(event))};
}

bool Pointer::isOutsideGrab(DesktopWindow& window, const GdkEvent& event) const {
    // Only the newest popup is tested. An event that GDK delivers to another of our windows is not
    // outside the grab, and is handled as usual.
    return !grabs_.empty() && grabs_.back() == &window &&
           !NSMouseInRect(locationOf(event, window), {{}, window.window().frame().size}, false);
}

void Pointer::setCursor(NSCursor cursor) {
    const GObjectPointer<GdkCursor> shape(gdk_cursor_new_from_name(screen_.display(), nameOf(cursor)));
    for (const DesktopWindow* window : DesktopWindow::all())
        if (GdkWindow* surface = gtk_widget_get_window(window->canvas()))
            gdk_window_set_cursor(surface, shape.get());
}

void Pointer::grab(DesktopWindow& popup, Callback<void()> appear) {
    // Erasing first keeps a popup from being listed twice and makes it the newest again.
    std::erase(grabs_, &popup);
    grabs_.push_back(&popup);
    GdkSeat* seat = gdk_display_get_default_seat(screen_.display());
    // X11 refuses a grab for a window that is not viewable, so the popup has to appear first.
    if (!screen_.isWayland() || !seat) {
        appear();
        updateGrab();
        return;
    }
    // GDK asks the compositor for the grab as it maps the popup, which the preparation does.
    const auto prepare = [](GdkSeat*, GdkWindow*, gpointer data) { (*static_cast<Callback<void()>*>(data))(); };
    // The preparation runs before this call returns, so it may use the address of the parameter.
    // The canvas needs its GdkWindow beforehand, as that is looked up before the popup appears.
    if (gdk_seat_grab(seat, gtk_widget_get_window(popup.canvas()), GDK_SEAT_CAPABILITY_ALL_POINTING, true, nullptr,
                      nullptr, prepare, &appear) != GDK_GRAB_SUCCESS)
        std::erase(grabs_, &popup);
}

void Pointer::grabWasEnded(const DesktopWindow& popup) {
    // A popup that releaseGrabs() has already dropped is not found here, so the same click is not
    // reported twice.
    if (std::erase(grabs_, &popup) > 0)
        reportClickElsewhere_.schedule();
}

void Pointer::releaseGrabs() {
    // The list is emptied before updateGrab() looks at it, which makes that call give the pointer
    // back.
    if (!std::exchange(grabs_, {}).empty())
        updateGrab();
}

void Pointer::pressedBesideCanvas() {
    if (grabs_.empty())
        return;
    releaseGrabs();
    reportClickElsewhere_.schedule();
}

void Pointer::dragWindow(const DesktopWindow& window) {
    // The window manager takes over from here and may keep the release for itself; move() then
    // notices that no button is held and ends the drag.
    if ((buttons_ & leftButton.bit) != 0)
        gtk_window_begin_move_drag(window.gtkWindow(), GDK_BUTTON_PRIMARY, static_cast<int>(lastPress_.x_root),
                                   static_cast<int>(lastPress_.y_root), lastPress_.time);
}

void Pointer::forget(const DesktopWindow& window) {
    if (std::erase(grabs_, &window) > 0)
        updateGrab();
    // With the bits cleared, a late release or motion no longer counts as part of the drag.
    if (dragWindow_ == &window.window())
        buttons_ = 0;
}

// On Wayland the compositor holds the grab of every popup that is left, and GDK cannot grab a popup once it shows.
void Pointer::updateGrab() {
    GdkSeat* seat = gdk_display_get_default_seat(screen_.display());
    if (!seat)
        return;
    // With popups A and B open, forgetting B leaves A last, and on X11 the grab passes to A's
    // canvas.
    if (grabs_.empty())
        gdk_seat_ungrab(seat);
    else if (!screen_.isWayland())
        gdk_seat_grab(seat, gtk_widget_get_window(grabs_.back()->canvas()), GDK_SEAT_CAPABILITY_ALL_POINTING, true,
                      nullptr, nullptr, nullptr, nullptr);
}

}  // namespace NuvriUIKit
