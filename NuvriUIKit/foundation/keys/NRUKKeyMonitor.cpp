#include "NuvriUIKit/foundation/keys/NRUKKeyMonitor.h"

#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"
#include "NuvriUIKit/foundation/windows/NRUKWindow.h"

namespace NuvriUIKit {

void NRUKKeyMonitor::activate(NSWindow& window) {
    window_ = &window;
    appendKeyMonitor(window, this);
}

void NRUKKeyMonitor::deactivate() {
    if (const Ref window = std::exchange(window_, nullptr).lock())
        removeKeyMonitor(*window, *this);
}

void NRUKKeyMonitor::setAction(std::uint16_t keyCode, Action action) {
    actions_[keyCode] = std::move(action);
}

void NRUKKeyMonitor::setActionForKeys(const std::vector<std::uint16_t>& keyCodes, const Action& action) {
    for (const std::uint16_t keyCode : keyCodes)
        setAction(keyCode, action);
}

void NRUKKeyMonitor::setSubmit(const Action& action) {
    setActionForKeys({KeyCode::return_, KeyCode::keypadEnter}, action);
}

void NRUKKeyMonitor::setCancel(Action action) {
    setAction(KeyCode::escape, std::move(action));
}

NRUKKeyMonitor::Action NRUKKeyMonitor::aliasOf(NRUKStatefulView& control) {
    return weakly(&control, [](NRUKStatefulView& control, const NSEvent&) {
        const bool isUsable = control.window() && !control.isHidden() && control.isEnabled();
        if (isUsable)
            control.performUserAction();
        return isUsable;
    });
}

}  // namespace NuvriUIKit
