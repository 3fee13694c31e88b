/*
 * Creates event monitors and enters them in the application's local or global list. The lists hold
 * weak references, so a monitor lasts only while its returned reference is kept.
 */
#include "platform/views/events/NSEvent.h"

#include "platform/views/NSApplication.h"

namespace NuvriUIKit {

Ref<NSEventMonitor> NSEventMonitor::local(NSEvent::Mask mask, Callback<Verdict(const NSEvent&)> handler) {
    return install(NSApplication::shared().localMonitors_, mask, std::move(handler));
}

Ref<NSEventMonitor> NSEventMonitor::global(NSEvent::Mask mask, Callback<void(const NSEvent&)> handler) {
    // A global handler gives no verdict; the wrapper supplies one, so both lists share a handler
    // type.
    return install(NSApplication::shared().globalMonitors_, mask, [handler](const NSEvent& event) {
        handler(event);
        return Verdict::pass;
    });
}

Ref<NSEventMonitor> NSEventMonitor::install(std::vector<Weak<NSEventMonitor>>& monitors, NSEvent::Mask mask,
                                            Callback<Verdict(const NSEvent&)> handler) {
    auto monitor = make<NSEventMonitor>();
    monitor->mask_ = mask;
    monitor->handler_ = std::move(handler);
    // Clears out released monitors; inserting in front then keeps the newest first.
    std::erase(monitors, nullptr);
    monitors.insert(monitors.begin(), monitor);
    return monitor;
}

}  // namespace NuvriUIKit
