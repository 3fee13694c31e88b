#pragma once

#include "NuvriUIKit/foundation/keys/NRUKKeyMonitorStack.h"
#include "platform/views/NSWindow.h"

#include <string_view>

namespace NuvriUIKit {

/// What `NRUKWindow` and `NRUKPanel` add to a plain `Window`: a stack of key monitors, and a first responder that is
/// announced and scrolled into sight.
template <class Window> class NRUKWindowBase : public Window {
public:
    /// Posted after every `makeFirstResponder`, granted or not, with the requested responder as its object.
    static constexpr std::string_view firstResponderChange = "firstResponderChange";

    explicit NRUKWindowBase(CGRect contentRect = {}, NSWindow::StyleMask styleMask = NSWindow::standard);

    NRUKKeyMonitorStack& keyMonitorStack() const { return *keyMonitorStack_; }

    bool makeFirstResponder(NSResponder* responder) override;

private:
    void revealFirstResponder();
    void revealFirstResponderOnRelease();

    Ref<NRUKKeyMonitorStack> keyMonitorStack_;
    Ref<NSEventMonitor> releaseMonitor_;
};

extern template class NRUKWindowBase<NSWindow>;
extern template class NRUKWindowBase<NSPanel>;

class NRUKWindow : public NRUKWindowBase<NSWindow> {
public:
    using NRUKWindowBase::NRUKWindowBase;
};

class NRUKPanel : public NRUKWindowBase<NSPanel> {
public:
    using NRUKWindowBase::NRUKWindowBase;
};

/// These reach the window's stack of key monitors, and stop the process for a window that has none.
void appendKeyMonitor(NSWindow& window, Ref<NRUKKeyMonitor> monitor);
void removeKeyMonitor(NSWindow& window, const NRUKKeyMonitor& monitor);
void removeAllKeyMonitors(NSWindow& window);

}  // namespace NuvriUIKit
