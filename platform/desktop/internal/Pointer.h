#pragma once

#include "platform/desktop/internal/GObjects.h"
#include "platform/views/events/NSCursor.h"
#include "platform/views/events/NSEvent.h"

#include <gdk/gdk.h>

namespace NuvriUIKit {

class DesktopWindow;
class Screen;

/// Turns the pointer's motion, buttons and wheel into events, and holds the grab of an open menu.
class Pointer {
public:
    explicit Pointer(const Screen& screen);

    /// False for an event that is not the pointer's.
    bool handle(DesktopWindow& window, const GdkEvent& event);

    /// Whether the wheel has turned since this was last asked.
    bool takeDidScroll() { return std::exchange(didScroll_, false); }

    void setCursor(NSCursor cursor);

    /// Shows the popup with `appear` and, until it goes, reports the first click outside the application as one
    /// elsewhere. A Wayland compositor lets a popup take the pointer only as it appears, and sees to such clicks
    /// itself: it hides the popup, which then says `grabWasEnded`.
    void grab(DesktopWindow& popup, Callback<void()> appear);
    void grabWasEnded(const DesktopWindow& popup);
    void releaseGrabs();

    /// A press on one of the application's windows that missed its canvas, such as one on a title bar that GTK draws.
    void pressedBesideCanvas();

    /// Hands the drag that is under way to the desktop, which moves the window with it.
    void dragWindow(const DesktopWindow& window);

    void forget(const DesktopWindow& window);

private:
    void press(DesktopWindow& window, const GdkEvent& event);
    void release(DesktopWindow& window, const GdkEvent& event);
    void move(DesktopWindow& window, const GdkEvent& event);
    void cross(DesktopWindow& window, const GdkEvent& event);
    void scroll(DesktopWindow& window, const GdkEvent& event);
    NSEvent translate(NSEvent::Type type, DesktopWindow& window, const GdkEvent& event) const;
    bool isOutsideGrab(DesktopWindow& window, const GdkEvent& event) const;
    void updateGrab();

    const Screen& screen_;
    /// A bit for each button that went down in one of our windows, and the window of the first.
    unsigned buttons_ = 0;
    Weak<NSWindow> dragWindow_;
    GdkEventButton lastPress_{};
    int clickCount_ = 0;
    bool didScroll_ = false;
    std::vector<DesktopWindow*> grabs_;
    DeferredCall reportClickElsewhere_;
};

}  // namespace NuvriUIKit
