#include "NuvriUIKit/foundation/keys/NRUKKeyMonitorStack.h"

#include "NuvriUIKit/foundation/keys/NRUKKeyMonitor.h"
#include "platform/views/NSWindow.h"

#include <algorithm>

namespace NuvriUIKit {

NRUKKeyMonitorStack::NRUKKeyMonitorStack(NSWindow& window) : window_(&window) {}

void NRUKKeyMonitorStack::append(Ref<NRUKKeyMonitor> monitor) {
    stack_.push_back(std::move(monitor));
    if (!eventMonitor_)
        eventMonitor_ = NSEventMonitor::local(NSEvent::Type::keyDown, weakly(this, &NRUKKeyMonitorStack::filter));
}

// Here and in `removeAll` the monitors go last, for what their actions own may come back to the stack as it goes.
void NRUKKeyMonitorStack::remove(const NRUKKeyMonitor& monitor) {
    const Ref keep = &monitor;
    if (const auto found = std::find(stack_.begin(), stack_.end(), &monitor); found != stack_.end())
        stack_.erase(found);
    if (stack_.empty())
        eventMonitor_ = nullptr;
}

void NRUKKeyMonitorStack::removeAll() {
    const auto removed = std::exchange(stack_, {});
    eventMonitor_ = nullptr;
}

NSEventMonitor::Verdict NRUKKeyMonitorStack::filter(const NSEvent& event) {
    const bool isOurs = !window_ || event.window == window_.get();
    return isOurs && dispatch(event) ? NSEventMonitor::Verdict::swallow : NSEventMonitor::Verdict::pass;
}

bool NRUKKeyMonitorStack::dispatch(const NSEvent& event) {
    using enum NRUKKeyMonitor::Option;
    for (const auto& monitor : std::vector(stack_.rbegin(), stack_.rend())) {
        const bool wasRemovedMeanwhile = std::ranges::count(stack_, monitor) == 0;
        if (wasRemovedMeanwhile)
            continue;
        const auto entry = monitor->actions_.find(event.keyCode);
        const NRUKKeyMonitor::Action action = entry == monitor->actions_.end() ? nullptr : entry->second;
        if (action(event))
            return true;
        if (!monitor->options_.contains(action ? passWhenNotConsumed : passWhenNoAction))
            break;
    }
    return false;
}

}  // namespace NuvriUIKit
