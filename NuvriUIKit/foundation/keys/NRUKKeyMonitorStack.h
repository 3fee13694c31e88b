#pragma once

#include "platform/views/events/NSEvent.h"

#include <vector>

namespace NuvriUIKit {

class NRUKKeyMonitor;

/// The key monitors of one window, the last on top. It watches the application's key presses only while it has any.
class NRUKKeyMonitorStack final : public NSObject {
public:
    explicit NRUKKeyMonitorStack(NSWindow& window);

    /// A monitor may be on the stack more than once; `remove` takes the lowest.
    void append(Ref<NRUKKeyMonitor> monitor);
    void remove(const NRUKKeyMonitor& monitor);
    void removeAll();

private:
    NSEventMonitor::Verdict filter(const NSEvent& event);
    bool dispatch(const NSEvent& event);

    Weak<NSWindow> window_;
    std::vector<Ref<NRUKKeyMonitor>> stack_;
    Ref<NSEventMonitor> eventMonitor_;
};

}  // namespace NuvriUIKit
