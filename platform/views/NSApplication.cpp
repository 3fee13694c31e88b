/*
 * Queues input events, hands them to windows, and keeps the state that decides who gets them: the
 * key window, the modal window and the window under the pointer. Events enter through `postEvent`
 * and leave through `dequeue`, which settles their window; `sendEvent` then offers them to the
 * local monitors before the window. `run`, `runModal` and callers of `nextEvent` can nest, and all
 * draw on the same queue. A new key or modal window leads to `inputStateDidChange`, which
 * refreshes pointer tracking and the text input site.
 */
#include "platform/views/NSApplication.h"

#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/layers/CATransaction.h"
#include "platform/views/NSView.h"
#include "platform/views/NSWindow.h"
#include "platform/views/backend/Backend.h"
#include "platform/views/events/NSTextInputClient.h"
#include "platform/views/internal/PointerRouter.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

using Type = NSEvent::Type;

constexpr CGFloat doubleClickDistance = 5;

// Each press is measured against the one just before it, not the first, so a long series may drift
// further than the distance allowed for one step.
bool continuesClicks(const NSEvent& event, const NSEvent& previous) {
    const CGPoint distance = event.locationInWindow - previous.locationInWindow;
    return event.type == previous.type && event.window == previous.window.get() &&
           event.timestamp - previous.timestamp <= NSEvent::doubleClickInterval &&
           std::hypot(distance.x, distance.y) <= doubleClickDistance;
}

}  // namespace

NSApplication& NSApplication::shared() {
    static auto& application = immortal(make<NSApplication>());
    return application;
}

NSApplication::NSApplication() {
    InterfaceEnvironment::current().layoutDirection = preferredLayoutDirection();
}

void NSApplication::setBackend(Backend* backend) {
    if (backend_) {
        // The windows close while the old backend is still set, and the state that came from its
        // events is dropped before the new one takes over.
        closeAllWindows();
        queue_.clear();
        lastMouseDown_ = {};
        settings_ = {};
        cursor_ = NSCursor::arrow;
        isActive_ = true;
        isTerminating_ = false;
    }
    backend_ = backend;
    NSRunLoop::main().setDriver(backend);
    updateEnvironment();
}

void NSApplication::run() {
    const auto isPanel = [](const Ref<NSWindow>& window) { return as<NSPanel>(window) != nullptr; };
    isTerminating_ = false;
    // Panels alone do not keep the application running, and with no windows at all the test holds
    // too.
    handleEvents(NSRunLoopMode::default_, [&] { return isTerminating_ || std::ranges::all_of(windows_, isPanel); });
    // `runModal` reads the same flag, so leaving it set would end a later modal loop at once.
    isTerminating_ = false;
}

bool NSApplication::terminate() {
    const auto prevents = [](const NSWindow* window) {
        return window && window->preventsApplicationTerminationWhenModal();
    };
    const auto hasPreventingSheet = [&](const Ref<NSWindow>& window) { return prevents(window->attachedSheet()); };
    if (prevents(modalWindow()) || std::ranges::any_of(windows_, hasPreventingSheet))
        return false;
    // Only sets the flag. The loops of `run` and `runModal` test it between events, so the current
    // handler finishes first, and nested loops end from the inside out.
    isTerminating_ = true;
    return true;
}

void NSApplication::runModal(NSWindow& window, const Callback<bool()>& isDone) {
    const Ref keep = &window;
    // Modal loops may nest, so the outer window is put back afterwards.
    const auto outer = std::exchange(modalWindow_, &window);
    inputStateDidChange();
    handleEvents(NSRunLoopMode::modalPanel, [&] { return isTerminating_ || isDone(); });
    modalWindow_ = outer;
    inputStateDidChange();
}

bool NSApplication::handleEvents(NSRunLoopMode mode, const Callback<bool()>& isDone,
                                 std::optional<NSTimeInterval> deadline) {
    const Callback<bool()> hasWork = [&] { return !queue_.empty() || isDone(); };
    while (NSRunLoop::main().run(mode, hasWork, deadline)) {
        // The run loop also returns when the work is done with nothing queued, and then there is
        // no first event to take.
        if (isDone())
            return true;
        sendEvent(dequeue(queue_.begin()));
    }
    return false;
}

std::optional<NSEvent> NSApplication::nextEvent(NSEvent::Mask mask, NSRunLoopMode mode) {
    const auto find = [&] {
        return std::ranges::find_if(queue_, [&](const NSEvent& event) { return mask.contains(event.type); });
    };
    if (!NSRunLoop::main().run(mode, [&] { return find() != queue_.end(); }))
        return std::nullopt;
    // Searches again, as the queue may have changed while the loop ran. Events that do not match
    // stay in their order.
    NSEvent event = dequeue(find());
    // The caller gets this event in place of the window, so a button coming up has to end the drag
    // here.
    didWithhold(event);
    return event;
}

void NSApplication::postEvent(NSEvent event) {
    // Stamped before the clicks are counted, since counting compares the times of two presses.
    event.timestamp = NSRunLoop::main().now();
    event.eventNumber = ++eventCount_;
    countClicks(event);

    // Of several moves that wait in a row, only the last still says where the pointer is.
    const bool isMove = event.type == Type::mouseMoved || event.type == Type::leftMouseDragged;
    // Only the last waiting event is compared, so a press between two moves keeps both: move,
    // move, press, move leaves three events.
    if (isMove && !queue_.empty() && queue_.back().type == event.type && queue_.back().window == event.window.get())
        queue_.pop_back();
    queue_.push_back(std::move(event));
}

void NSApplication::countClicks(NSEvent& event) {
    if (NSEvent::anyMouseDown.contains(event.type)) {
        // A count that the event brings along is kept. Otherwise presses close together count 1,
        // 2, 3, and the release and drags after a press repeat its count.
        if (event.clickCount == 0)
            event.clickCount = continuesClicks(event, lastMouseDown_) ? lastMouseDown_.clickCount + 1 : 1;
        lastMouseDown_ = event;
    } else if (NSEvent::anyMouseUp.contains(event.type) || event.type == Type::leftMouseDragged) {
        event.clickCount = lastMouseDown_.clickCount;
    }
}

NSEvent NSApplication::dequeue(const std::deque<NSEvent>::iterator& position) {
    NSEvent event = std::move(*position);
    queue_.erase(position);
    if (NSEvent::anyKeyboard.contains(event.type)) {
        // Keyboard events go to the window that is key now, not when they were posted. Without
        // one, `sendEvent` drops them.
        event.window = keyWindow();
    } else if (NSWindow* window = event.window.get()) {
        // An exit must not make its window the one under the pointer. Any other event from a new
        // window first tells the former one that the pointer has left.
        if (event.type != Type::mouseExited && pointerWindow_ != window)
            if (NSWindow* left = std::exchange(pointerWindow_, window).get())
                left->pointer_->leave();
        window->pointer_->follow(event);
    }
    return event;
}

void NSApplication::sendEvent(const NSEvent& event) {
    const Ref window = event.window.lock();
    if (!window)
        return;
    const NSEvent* outer = std::exchange(currentEvent_, &event);
    if (isSwallowed(localMonitors_, event))
        didWithhold(event);
    else if (window->isVisible())
        window->sendEvent(event);
    // A handler may run a loop of its own that sends further events, so the outer event becomes
    // the current one again.
    currentEvent_ = outer;
}

// A drag is over when the button comes up, whoever gets to hear of it.
void NSApplication::didWithhold(const NSEvent& event) {
    if (NSWindow* window = event.window.get(); window && event.type == Type::leftMouseUp)
        window->pointer_->endDrag();
}

bool NSApplication::isSwallowed(const Monitors& monitors, const NSEvent& event) {
    // Goes through a copy, as a handler may add or remove monitors. The first monitor to swallow
    // the event ends the search, and those already gone are skipped.
    return std::ranges::any_of(Monitors(monitors), [&](const Weak<NSEventMonitor>& entry) {
        const NSEventMonitor* monitor = entry.get();
        return monitor && monitor->mask_.contains(event.type) &&
               monitor->handler_(event) == NSEventMonitor::Verdict::swallow;
    });
}

bool NSApplication::acceptsInput(const NSWindow& window) const {
    if (window.attachedSheet())
        return false;
    const NSWindow* owner = &window;
    // Climbs from the window to its parents, so children of the modal window accept input too.
    // Without a modal window the climb ends at null and the answer is yes.
    while (owner && modalWindow_ != owner)
        owner = owner->parentWindow();
    return owner || !modalWindow_;
}

bool NSApplication::sendAction(const Selector& action, NSObject* target, NSObject& sender) {
    if (!action)
        return false;
    if (target)
        return action.perform(*target, sender);
    // Without a target, the action climbs from the key window's first responder until one performs
    // it.
    for (NSResponder* link = keyWindow() ? keyWindow()->firstResponder() : nullptr; link; link = link->nextResponder())
        if (action.perform(*link, sender))
            return true;
    return false;
}

void NSApplication::closeAllWindows() {
    // Reads the list anew each time, as closing one window may take others with it. The loop ends
    // only because closed windows leave the list.
    while (!windows_.empty()) {
        const Ref window = windows_.back();
        window->close();
        window->orderOut();
    }
}

NSWindow* NSApplication::mainWindow() const {
    return keyWindow_ ? &keyWindow_.get()->topLevelWindow() : nullptr;
}

void NSApplication::setActive(bool active) {
    if (active == isActive_)
        return;
    // Read before the flag changes, so that `keyWindowDidChange` can compare it with the key
    // window afterwards.
    const Ref previous = keyWindow();
    isActive_ = active;
    keyWindowDidChange(previous);
    if (!active)
        didClickElsewhere();
}

void NSApplication::didClickElsewhere() {
    const NSEvent event{.type = Type::leftMouseUp, .timestamp = NSRunLoop::main().now(), .eventNumber = ++eventCount_};
    // The click landed outside the application, so there is nothing to withhold and the verdict is
    // ignored.
    isSwallowed(globalMonitors_, event);
}

void NSApplication::setKeyWindow(NSWindow* window) {
    const Ref previous = keyWindow();
    keyWindow_ = window;
    keyWindowDidChange(previous);
}

void NSApplication::keyWindowDidChange(const Ref<NSWindow>& previous) {
    const Ref current = keyWindow();
    if (current == previous)
        return;
    inputStateDidChange();
    if (previous)
        NotificationCenter::default_().post(NSWindowDidResignKeyNotification, previous.get());
    // Asked again, because an observer of the notification above may have made another window key.
    if (current && current->isKeyWindow())
        current->didBecomeKey();
}

// Focus rings and active tracking areas are worked out anew in each window's next frame.
void NSApplication::inputStateDidChange() {
    for (const auto& window : windows_) {
        window->pointer_->invalidate();
        window->setNeedsFrame();
    }
    updateTextInputSite();
}

void NSApplication::updateTextInputSite() {
    if (!backend_)
        return;
    NSWindow* window = keyWindow();
    // Stays empty when the first responder takes no text, which tells the backend that there is no
    // input site.
    std::optional<TextInputSite> site;
    if (const auto* client = window ? as<NSTextInputClient>(window->firstResponder()) : nullptr)
        site = {window, client, client->caretRectInWindow(), client->isSecureTextInput()};
    backend_->setTextInputSite(site);
}

void NSApplication::discardMarkedText() {
    if (backend_)
        backend_->discardComposition();
}

void NSApplication::setCursor(NSCursor cursor) {
    // The cursor is remembered even without a backend, and the backend hears only of real changes.
    if (std::exchange(cursor_, cursor) != cursor && backend_)
        backend_->setCursor(cursor);
}

void NSApplication::setAppearance(std::optional<NSAppearance> appearance) {
    settings_.appearance = appearance;
    updateEnvironment();
}

NSUserInterfaceLayoutDirection NSApplication::userInterfaceLayoutDirection() const {
    return InterfaceEnvironment::current().layoutDirection;
}

void NSApplication::setUserInterfaceLayoutDirection(std::optional<NSUserInterfaceLayoutDirection> direction) {
    settings_.layoutDirection = direction;
    updateEnvironment();
}

void NSApplication::updateEnvironment() {
    // An explicit setting wins over the system's appearance, and without a backend aqua is used.
    const InterfaceEnvironment environment{
        .appearance = settings_.appearance.value_or(backend_ ? backend_->systemAppearance() : NSAppearance::aqua),
        .layoutDirection = settings_.layoutDirection.value_or(preferredLayoutDirection()),
    };
    const InterfaceEnvironment previous = std::exchange(InterfaceEnvironment::current(), environment);
    if (environment == previous)
        return;
    // Whoever hears of the change restyles at once, as the windows do.
    const CATransaction::WithoutActions atOnce;
    // Goes through a copy, since a window may change the list as it restyles. A change of
    // direction alone reaches the windows but posts no notification.
    for (const auto& window : std::vector(windows_))
        window->followEnvironment();
    if (environment.appearance != previous.appearance)
        NotificationCenter::default_().post(NSEffectiveAppearanceDidChangeNotification, this);
}

}  // namespace NuvriUIKit
