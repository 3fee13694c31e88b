#pragma once

#include "NuvriUIKit/foundation/controls/NRUKInteractiveControl.h"
#include "platform/core/NSRunLoop.h"

namespace NuvriUIKit {

/// The base of press-and-hold controls. While the mouse button or Space is held, it fires at once, again after a delay,
/// and from then on at short intervals. A release inside flips `isSelected`, but does not fire.
class NRUKTriggerView : public NRUKInteractiveControl {
public:
    using ActionBlock = Callback<void(NRUKTriggerView&)>;

    explicit NRUKTriggerView(CGRect frame = {});

    const ActionBlock& actionBlock() const { return actionBlock_; }
    virtual void setActionBlock(ActionBlock block) { actionBlock_ = std::move(block); }

    NSTimeInterval delayAfterFirstTick() const { return delayAfterFirstTick_; }
    virtual void setDelayAfterFirstTick(NSTimeInterval delay) { delayAfterFirstTick_ = delay; }
    NSTimeInterval delayBetweenTicks() const { return delayBetweenTicks_; }
    virtual void setDelayBetweenTicks(NSTimeInterval delay) { delayBetweenTicks_ = delay; }

    /// Enabled, in a window and not hidden.
    virtual bool interactive() const;

    /// Fires whether or not the view is `interactive`: runs `performAction`, sends the action and calls the block.
    virtual bool performUserAction();

    /// Fires if the view is `interactive`, and tells whether it did.
    virtual bool simulateUserAction();

    /// Each fire after the second.
    virtual void performActionTick() { simulateUserAction(); }

    void setEnabled(bool enabled) override;
    void setHidden(bool hidden) override;
    void updateTrackingAreas() override;
    void mouseEntered(const NSEvent& event) override;
    void mouseExited(const NSEvent& event) override;
    void mouseDown(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;
    void keyDown(const NSEvent& event) override;
    void keyUp(const NSEvent& event) override;
    bool resignFirstResponder() override;
    bool accessibilityPerformPress() override { return simulateUserAction(); }
    NSAccessibilityValue accessibilityValue() const override { return isSelected(); }

protected:
    /// Calls `stateChanged`, also when the state stays the same.
    void setState(States state) override;

    void viewWillMoveToWindow(NSWindow* window) override;

private:
    class Hold;
    enum class HeldBy { pointer, key };

    void beginHold(HeldBy input);
    void endHold() { hold_ = nullptr; }
    void endPress(States next);
    bool fireAndRemainHeld();
    bool isStillHeld();
    void beginFireUserActions();

    ActionBlock actionBlock_;
    NSTimeInterval delayAfterFirstTick_ = 0.4;
    NSTimeInterval delayBetweenTicks_ = 0.07;
    Ref<Hold> hold_;
};

}  // namespace NuvriUIKit
