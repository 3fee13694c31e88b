#pragma once

#include "platform/core/NSAppearance.h"
#include "platform/core/Selector.h"
#include "platform/views/events/NSCursor.h"
#include "platform/views/events/NSEvent.h"

#include <deque>
#include <vector>

namespace NuvriUIKit {

class Backend;
class NSView;

/// The running program: its windows, its queue of events, and the settings that all of its views share.
class NSApplication final : public NSObject {
public:
    static NSApplication& shared();

    NSApplication();

    /// Called by a backend when it starts and, with none, before it goes. Letting go of a backend closes every window
    /// and brings all settings back to their defaults.
    void setBackend(Backend* backend);
    Backend* backend() const { return backend_; }

    /// Handles events until `terminate`, or until the last window has closed.
    void run();

    /// Makes `run` return, unless a modal window holds termination off, which gives false.
    bool terminate();

    /// Handles events until `isDone` holds. Meanwhile only `window` and its children take input.
    void runModal(NSWindow& window, const Callback<bool()>& isDone);
    NSWindow* modalWindow() const { return modalWindow_.get(); }

    /// False while a sheet or a modal window keeps the user from working the window.
    bool acceptsInput(const NSWindow& window) const;

    /// Handles events in `mode` until `isDone` holds, which gives true, or the deadline has passed.
    bool handleEvents(NSRunLoopMode mode, const Callback<bool()>& isDone, std::optional<NSTimeInterval> deadline = {});

    /// Takes the next event of those kinds out of the queue, for a view that tracks the pointer in a loop of its own.
    /// None when no event can ever come.
    std::optional<NSEvent> nextEvent(NSEvent::Mask mask, NSRunLoopMode mode);

    void postEvent(NSEvent event);

    /// The event that is being dispatched, if any.
    const NSEvent* currentEvent() const { return currentEvent_; }

    /// Performs `action` on `target`, or without one on the first link of the key window's responder chain that has it.
    bool sendAction(const Selector& action, NSObject* target, NSObject& sender);

    /// The windows on screen, from back to front. The application owns them until they are ordered out.
    const std::vector<Ref<NSWindow>>& windows() const { return windows_; }

    void closeAllWindows();

    /// The window that gets the keyboard; none while another application is active.
    NSWindow* keyWindow() const { return isActive_ ? keyWindow_.get() : nullptr; }

    /// The window that is key, or to which the key window belongs, or that last was.
    NSWindow* mainWindow() const;

    bool isActive() const { return isActive_; }

    /// Called by the backend as the desktop's focus comes and goes.
    void setActive(bool active);

    /// Called by the backend when a click went to another application; see `NSEventMonitor::global`.
    void didClickElsewhere();

    /// The host's choice; with none, the application follows the desktop.
    std::optional<NSAppearance> appearance() const { return settings_.appearance; }
    void setAppearance(std::optional<NSAppearance> appearance);
    NSAppearance effectiveAppearance() const { return InterfaceEnvironment::current().appearance; }
    void systemAppearanceDidChange() { updateEnvironment(); }

    /// That of the user's first language, unless the host sets another.
    NSUserInterfaceLayoutDirection userInterfaceLayoutDirection() const;
    void setUserInterfaceLayoutDirection(std::optional<NSUserInterfaceLayoutDirection> direction);

    /// Whether Tab reaches buttons as well as text fields. On by default.
    bool isFullKeyboardAccessEnabled() const { return settings_.fullKeyboardAccess; }
    void setFullKeyboardAccessEnabled(bool enabled) { settings_.fullKeyboardAccess = enabled; }

    /// The pointer keeps the shape until another is set, or until it leaves the window.
    NSCursor cursor() const { return cursor_; }
    void setCursor(NSCursor cursor);

    /// Tells the input method that the text it was composing has been taken as it stood, or thrown away.
    void discardMarkedText();

private:
    friend class NSEventMonitor;
    friend class NSWindow;
    friend class PointerRouter;

    using Monitors = std::vector<Weak<NSEventMonitor>>;

    struct Settings {
        std::optional<NSAppearance> appearance;
        std::optional<NSUserInterfaceLayoutDirection> layoutDirection;
        bool fullKeyboardAccess = true;
    };

    void countClicks(NSEvent& event);
    NSEvent dequeue(const std::deque<NSEvent>::iterator& position);
    void sendEvent(const NSEvent& event);
    static void didWithhold(const NSEvent& event);
    static bool isSwallowed(const Monitors& monitors, const NSEvent& event);

    void setKeyWindow(NSWindow* window);
    void keyWindowDidChange(const Ref<NSWindow>& previous);
    void inputStateDidChange();
    void updateTextInputSite();
    void updateEnvironment();

    Backend* backend_ = nullptr;
    Settings settings_;
    NSCursor cursor_ = NSCursor::arrow;
    bool isActive_ = true;
    bool isTerminating_ = false;

    std::vector<Ref<NSWindow>> windows_;
    Weak<NSWindow> keyWindow_;
    Weak<NSWindow> modalWindow_;
    Weak<NSWindow> pointerWindow_;

    std::deque<NSEvent> queue_;
    std::uint64_t eventCount_ = 0;
    NSEvent lastMouseDown_;
    const NSEvent* currentEvent_ = nullptr;
    Monitors localMonitors_;
    Monitors globalMonitors_;
};

}  // namespace NuvriUIKit
