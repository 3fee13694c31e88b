/*
 * Drives all animations from one repeating timer on the main run loop. Constructing an animation
 * registers it and starts the timer if no other runs, each tick hands the same time to those still
 * running, and the last one to stop takes the timer down. Duration, pace and group are read from
 * the current scope once, at construction, so later changes to the scope do not reach an animation
 * under way.
 */
#include "platform/layers/FrameAnimation.h"

#include "platform/layers/CABasicAnimation.h"
#include "platform/layers/internal/AnimationScope.h"

#include <cmath>
#include <vector>

namespace NuvriUIKit {
namespace {

constexpr NSTimeInterval frameLength = 1.0 / 60;

// Sums of intervals are inexact: without this, an animation of a whole number of frames could take one more.
constexpr NSTimeInterval tolerance = 1e-6;

// A duration of zero or less counts as not set, and the scope's duration is used instead.
bool hasOwnDuration(const CABasicAnimation* timing) {
    return timing && timing->duration() > 0;
}

// Negative, infinite and NaN durations become 0. `advance` then goes straight to its last step and
// does not divide by it.
NSTimeInterval durationOf(const CABasicAnimation* timing) {
    const NSTimeInterval duration = hasOwnDuration(timing) ? timing->duration() : AnimationScope::current().duration;
    return duration > 0 && std::isfinite(duration) ? duration : 0;
}

CAMediaTimingFunction paceOf(const CABasicAnimation* timing) {
    using enum CAMediaTimingFunctionName;
    if (timing && timing->timingFunction())
        return *timing->timingFunction();
    return AnimationScope::current().timingFunction.value_or(CAMediaTimingFunction::named(timing ? linear : default_));
}

}  // namespace

/// The one timer behind all animations. It exists only while one of them runs.
class AnimationClock {
public:
    static AnimationClock& shared() {
        static auto& clock = *new AnimationClock;
        return clock;
    }

    void didStart(FrameAnimation& animation) {
        animations_.emplace_back(&animation);
        if (running_++ == 0)
            timer_ = NSTimer::scheduled({.interval = frameLength, .repeats = true}, tick, NSRunLoopMode::common);
    }

    // Lowers the count but leaves the entry in the list, where the next tick drops it. It may be
    // called from within a tick.
    void didStop() {
        if (--running_ > 0)
            return;
        animations_.clear();
        std::exchange(timer_, nullptr)->invalidate();
    }

private:
    static void tick() {
        auto& animations = shared().animations_;
        std::erase_if(animations, [](const auto& animation) { return !animation || !animation.get()->isRunning(); });
        const NSTimeInterval now = NSRunLoop::main().now();
        // A step may start or stop animations and so change the list, hence the copy. The lock
        // keeps an animation alive through its own step.
        for (const auto& entry : std::vector(animations))
            if (const Ref<FrameAnimation> animation = entry.lock(); animation && animation->isRunning())
                animation->advance(now);
    }

    std::vector<Weak<FrameAnimation>> animations_;
    std::size_t running_ = 0;
    Ref<NSTimer> timer_;
};

// Repeats count only with a positive duration: 0 times an endless repeat count would be NaN.
FrameAnimation::FrameAnimation(Step step, const CABasicAnimation* timing)
    : step_(std::move(step)), group_(AnimationScope::current().group), pace_(paceOf(timing)),
      start_(NSRunLoop::main().now()), duration_(durationOf(timing)),
      runs_(duration_ > 0 && timing && timing->repeatCount() > 0 ? timing->repeatCount() : 1) {
    AnimationClock::shared().didStart(*this);
}

FrameAnimation::~FrameAnimation() {
    cancel();
}

bool FrameAnimation::wouldAnimate(const CABasicAnimation* timing) {
    return durationOf(timing) > 0 && (hasOwnDuration(timing) || !AnimationScope::current().disablesActions);
}

// The exchange lets a second call, such as the destructor's, pass without lowering the clock's
// count again.
void FrameAnimation::cancel() {
    if (!std::exchange(running_, false))
        return;
    AnimationClock::shared().didStop();
    group_ = nullptr;
    step_ = nullptr;
}

void FrameAnimation::advance(NSTimeInterval now) {
    const NSTimeInterval elapsed = now - start_;
    // With a duration of 0.25 and 3 runs, 0.6 seconds are 2.4 runs, so the step gets the pace at
    // 0.4 of the third.
    if (elapsed + tolerance < duration_ * runs_) {
        step_(pace_.progressAt(std::fmod(elapsed / duration_, 1)));
        return;
    }
    // The group is held through the last step, so that its completion finds the final value in place.
    const Ref<NSObject> group = group_;
    // Copied because `cancel` clears `step_`.
    const Step lastStep = step_;
    cancel();
    // The place within the final run: 3 runs give 3 - 3 + 1 = 1, and 2.5 runs give 2.5 - 3 + 1 =
    // 0.5.
    lastStep(pace_.progressAt(runs_ - std::ceil(runs_) + 1));
}

}  // namespace NuvriUIKit
