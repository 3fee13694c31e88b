#pragma once

#include "platform/core/Selector.h"
#include "platform/views/NSView.h"

namespace NuvriUIKit {

/// A view that can be disabled, and that sends an action to a target when the user works it.
class NSControl : public NSView {
public:
    explicit NSControl(CGRect frame = {}) : NSView(frame) {}

    virtual bool isEnabled() const { return isEnabled_; }
    virtual void setEnabled(bool enabled);

    /// Held weakly. Without a target, the action goes along the key window's responder chain.
    NSObject* target() const { return target_.get(); }
    virtual void setTarget(NSObject* target) { target_ = CompactWeak(target); }
    const Selector& action() const { return action_; }
    virtual void setAction(Selector action) { action_ = std::move(action); }

    /// False when there is no action, or nobody took it.
    bool sendAction(const Selector& action, NSObject* target);
    bool sendAction() { return sendAction(action_, target()); }

    bool isAccessibilityEnabled() const override { return isEnabled(); }

private:
    bool isEnabled_ = true;
    CompactWeak<NSObject> target_;
    Selector action_;
};

}  // namespace NuvriUIKit
