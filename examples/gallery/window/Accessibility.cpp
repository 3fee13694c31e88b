/*
 * Adds keyboard and screen reader support around the library's controls, from the host's side. One
 * half watches key events and, once each has been handled, turns to the focused control of the key
 * window; the other walks a view tree and gives labels to inner buttons.
 */
#include "examples/gallery/window/Accessibility.h"

#include "NuvriUIKit/buttons/steppers/NRUKStepper.h"
#include "NuvriUIKit/foundation/keys/NRUKKeyFocusController.h"
#include "NuvriUIKit/menus/NRUKMenu.h"
#include "platform/core/NSRunLoop.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSWindow.h"

#include <string_view>
#include <utility>

namespace Gallery {
namespace {

// The identifiers must match those of the buttons exactly, or the buttons keep the labels they
// have.
constexpr std::pair<std::string_view, const char*> namesByIdentifier[] = {
    {"btn.showCalendar", "Show calendar"},
    {"btn.month.previous", "Previous month"},
    {"btn.month.next", "Next month"},
};

void ringTheFocus() {
    const NSWindow* window = NSApplication::shared().keyWindow();
    // Stays null without a key window, or when the first responder is not a view.
    auto* view = window ? as<NSView>(window->firstResponder()) : nullptr;

    // An open menu shows the focus by its highlight, and would cut a row's ring off at both ends.
    if (!view || (window->parentWindow() && view->enclosing<NRUKMenu>()))
        return;
    if (const auto* control = as<NRUKKeyFocusable>(view))
        control->focus().setDrawFocusRing(false);
}

}  // namespace

Ref<NSEventMonitor> ringTheFocusAfterKeys() {
    return NSEventMonitor::local({NSEvent::Type::keyDown, NSEvent::Type::keyUp}, [](const NSEvent&) {
        // The key has yet to move the focus.
        NSRunLoop::main().async(ringTheFocus);
        // The monitor only watches, and passes the key on to the control that it is meant for.
        return NSEventMonitor::Verdict::pass;
    });
}

// Visits the view itself and then everything below it. A repeated call sets the same labels again,
// so a tree may be walked more than once.
void nameInnerButtons(NSView& view) {
    if (const auto* stepper = as<NRUKStepper>(&view)) {
        stepper->accessibilityIncrementButton()->setAccessibilityLabel("Increase");
        stepper->accessibilityDecrementButton()->setAccessibilityLabel("Decrease");
    }
    for (const auto& [identifier, name] : namesByIdentifier)
        if (view.accessibilityIdentifier() == identifier)
            view.setAccessibilityLabel(name);
    for (const auto& subview : view.subviews())
        nameInnerButtons(*subview);
}

}  // namespace Gallery
