/*
 * Announces every change of first responder and scrolls the new one into sight, for windows and
 * panels alike, and hands key monitors to the stack that such a window owns. A change made outside
 * a click scrolls at once, while one made by a click waits in a one-shot event monitor until the
 * button comes up. The template's members are defined here and instantiated at the end for its two
 * bases.
 */
#include "NuvriUIKit/foundation/windows/NRUKWindow.h"

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Interaction.h"
#include "platform/core/FatalError.h"
#include "platform/core/NSClass.h"
#include "platform/core/NotificationCenter.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSView.h"

namespace NuvriUIKit {
namespace {

constexpr NSTimeInterval revealDuration = 0.1;

bool isBeingClicked(const NSView* view) {
    const NSEvent* event = NSApplication::shared().currentEvent();
    return view && event && event->type == NSEvent::Type::leftMouseDown && isPointerInside(*view);
}

NRUKKeyMonitorStack& keyMonitorStackOf(NSWindow& window) {
    if (const auto* ours = as<NRUKWindow>(&window))
        return ours->keyMonitorStack();
    // The two classes share only a template, with a different base in each, so each has to be
    // tried by itself.
    if (const auto* ours = as<NRUKPanel>(&window))
        return ours->keyMonitorStack();
    fatalError(plainClassName(typeid(window)) + " does not support key monitor.");
}

}  // namespace

template <class Window>
NRUKWindowBase<Window>::NRUKWindowBase(CGRect contentRect, NSWindow::StyleMask styleMask)
    : Window(contentRect, styleMask), keyMonitorStack_(make<NRUKKeyMonitorStack>(*this)) {}

template <class Window> bool NRUKWindowBase<Window>::makeFirstResponder(NSResponder* responder) {
    // Both are kept alive to the end, since the observers and handlers that run below may let go
    // of them.
    const Ref<NSObject> keep = this, keepResponder = responder;
    const bool isGranted = Window::makeFirstResponder(responder);
    NotificationCenter::default_().post(firstResponderChange, responder);
    // The responder is read back from the window, because after a refused request it need not be
    // the one passed in.
    NSAccessibility::post(this->firstResponder(), NSAccessibilityNotification::focusedUIElementChanged);

    // Scrolling now would take the view from under the pointer in the middle of the click.
    if (isBeingClicked(as<NSView>(this->firstResponder())))
        revealFirstResponderOnRelease();
    else
        revealFirstResponder();
    return isGranted;
}

template <class Window> void NRUKWindowBase<Window>::revealFirstResponder() {
    if (const Ref view = as<NSView>(this->firstResponder()))
        scrollToBeVisible(*view, revealDuration);
}

template <class Window> void NRUKWindowBase<Window>::revealFirstResponderOnRelease() {
    const auto onRelease = [](NRUKWindowBase& self, const NSEvent&) {
        // Dropping the monitor makes it fire once.
        self.releaseMonitor_ = nullptr;
        // The scroll waits for a later pass of the run loop, and takes whichever view is first
        // responder by then.
        NSRunLoop::main().async(weakly(&self, &NRUKWindowBase::revealFirstResponder));
        return NSEventMonitor::Verdict::pass;
    };
    // Assigning replaces a monitor still waiting from an earlier click, so at most one is held.
    releaseMonitor_ = NSEventMonitor::local(NSEvent::Type::leftMouseUp, weakly(this, onRelease));
}

template class NRUKWindowBase<NSWindow>;
template class NRUKWindowBase<NSPanel>;

void appendKeyMonitor(NSWindow& window, Ref<NRUKKeyMonitor> monitor) {
    keyMonitorStackOf(window).append(std::move(monitor));
}

void removeKeyMonitor(NSWindow& window, const NRUKKeyMonitor& monitor) {
    keyMonitorStackOf(window).remove(monitor);
}

void removeAllKeyMonitors(NSWindow& window) {
    keyMonitorStackOf(window).removeAll();
}

}  // namespace NuvriUIKit
