#pragma once

#include "platform/core/NSRunLoop.h"
#include "platform/layers/CAMediaTimingFunction.h"

namespace NuvriUIKit {

class AnimationClock;
class CABasicAnimation;

/// Calls a function with the eased progress of an animation, sixty times a second. The current animation group does
/// not complete before it ends. It runs only for as long as someone holds it: letting go cancels it.
class FrameAnimation final : public NSObject {
public:
    using Step = Callback<void(CGFloat progress)>;

    /// Takes its duration, pace and repeats from `timing`, and what that leaves open from the current group; without
    /// either the pace is the default one. The first step comes with the next frame. In the last step, whose progress
    /// is 1 unless it ends within a repeat, `isRunning` is already false.
    explicit FrameAnimation(Step step, const CABasicAnimation* timing = nullptr);
    ~FrameAnimation() override;

    /// False when such an animation would take no time, or has no duration of its own while actions are disabled: the
    /// change should then be made at once.
    static bool wouldAnimate(const CABasicAnimation* timing = nullptr);

    bool isRunning() const { return running_; }

    /// No further step is made. Safe from within a step.
    void cancel();

private:
    friend AnimationClock;

    void advance(NSTimeInterval now);

    Step step_;
    Ref<NSObject> group_;
    CAMediaTimingFunction pace_;
    NSTimeInterval start_;
    NSTimeInterval duration_;
    double runs_;
    bool running_ = true;
};

}  // namespace NuvriUIKit
