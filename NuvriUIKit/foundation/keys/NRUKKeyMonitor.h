#pragma once

#include "platform/core/Callback.h"
#include "platform/core/OptionSet.h"

#include <cstdint>
#include <map>
#include <vector>

namespace NuvriUIKit {

class NRUKStatefulView;
class NSWindow;
struct NSEvent;

/// A table of keyboard shortcuts for one window. While it is active the window owns it, and asks it about each key
/// press before the monitors that were activated earlier. A key that no action consumes goes on to the window.
class NRUKKeyMonitor final : public NSObject {
public:
    /// When the monitors beneath this one get their turn: after an action has declined the key, or when there is none.
    enum class Option : int { passWhenNotConsumed = 1, passWhenNoAction = 2 };
    using Options = OptionSet<Option>;

    /// True consumes the key press.
    using Action = Callback<bool(const NSEvent&)>;

    Options options() const { return options_; }
    void setOptions(Options options) { options_ = options; }

    /// The window must be an `NRUKWindow` or an `NRUKPanel`.
    void activate(NSWindow& window);
    void deactivate();

    /// Keys go by their `KeyCode`, and have one action each.
    void setAction(std::uint16_t keyCode, Action action);
    void setActionForKeys(const std::vector<std::uint16_t>& keyCodes, const Action& action);
    void removeAction(std::uint16_t keyCode) { actions_.erase(keyCode); }

    /// Makes the key work a control, which is held weakly. The key is declined while the control cannot be used.
    void setKeyAlias(std::uint16_t keyCode, NRUKStatefulView& control) { setAction(keyCode, aliasOf(control)); }

    /// Return and keypad Enter.
    void setSubmit(const Action& action);
    void setSubmit(NRUKStatefulView& button) { setSubmit(aliasOf(button)); }

    /// Escape.
    void setCancel(Action action);
    void setCancel(NRUKStatefulView& button) { setCancel(aliasOf(button)); }

private:
    friend class NRUKKeyMonitorStack;

    static Action aliasOf(NRUKStatefulView& control);

    Options options_;
    Weak<NSWindow> window_;
    std::map<std::uint16_t, Action> actions_;
};

}  // namespace NuvriUIKit
