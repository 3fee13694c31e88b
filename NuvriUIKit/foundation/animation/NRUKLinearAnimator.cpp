/*
 * Drives frame-counted animations from one shared timer. Starting a context registers it with the
 * animator, which holds it weakly and hands back a cancelling callback. Each tick first takes out
 * the ended entries and finishes those not cancelled, then stops the timer if none remain, then
 * advances the rest by one frame.
 */
#include "NuvriUIKit/foundation/animation/NRUKLinearAnimator.h"

#include <algorithm>
#include <atomic>

namespace NuvriUIKit {

NRUKLinearAnimationContext::NRUKLinearAnimationContext(const Frames& frames) : frames_(frames) {
    // advance takes the frame modulo the spacing, so a 0 must not get through.
    frames_.frameSpacing = std::max(frames.frameSpacing, std::uint32_t{1});
}

void NRUKLinearAnimationContext::startAnimating() {
    currentFrame_ = 0;
    cancelable_ = NRUKLinearAnimator::sharedInstance().animate(*this);
    isAnimating_ = true;
}

void NRUKLinearAnimationContext::startUnlessAnimating(Callback<void()> block, NRUKPhaseHandler phaseHandler) {
    if (isAnimating_)
        return;
    block_ = std::move(block);
    phaseHandler_ = std::move(phaseHandler);
    startAnimating();
}

bool NRUKLinearAnimationContext::isOnLastFrame() const {
    // With 3 frames this turns true at currentFrame_ 2, and finish makes the third. The sum is 64
    // bits wide because the largest 32-bit frame plus 1 would wrap to 0.
    return frames_.animationFrames && std::uint64_t{currentFrame_} + 1 >= *frames_.animationFrames;
}

// With 6 frames, start 2 and spacing 3, frame 2 reports start, frame 3 reports middle and then
// runs the block, and finish takes frame 6.
void NRUKLinearAnimationContext::advance() {
    ++currentFrame_;
    // A copy, since the handler may replace phaseHandler_ while it runs.
    const NRUKPhaseHandler report = phaseHandler_;
    if (currentFrame_ == frames_.startingFrame)
        report(NRUKAnimationPhases::start);
    if (frames_.animationFrames && currentFrame_ == *frames_.animationFrames / 2)
        report(NRUKAnimationPhases::middle);
    if (currentFrame_ >= frames_.startingFrame && currentFrame_ % frames_.frameSpacing == 0)
        block_();
}

void NRUKLinearAnimationContext::finish() {
    ++currentFrame_;
    block_();
    phaseHandler_(NRUKAnimationPhases::finish);
}

struct NRUKLinearAnimator::AnimationInstance {
    Weak<NRUKLinearAnimationContext> context;
    // Atomic, because the cancelling call may come from another thread than the tick.
    std::atomic<bool> canceled = false;
};

NRUKLinearAnimator& NRUKLinearAnimator::sharedInstance() {
    static auto& animator = immortal(make<NRUKLinearAnimator>());
    return animator;
}

Callback<void()> NRUKLinearAnimator::animate(NRUKLinearAnimationContext& context) {
    const auto animation = std::make_shared<AnimationInstance>();
    animation->context = &context;
    if (NSRunLoop::isMainThread())
        append(animation);
    else
        NSRunLoop::main().async([self = Ref(this), animation] { self->append(animation); });
    // Holds the entry weakly: once the entry is gone, cancelling does nothing.
    return [registration = std::weak_ptr(animation)] {
        if (const auto animation = registration.lock())
            animation->canceled = true;
    };
}

void NRUKLinearAnimator::append(std::shared_ptr<AnimationInstance> animation) {
    animations_.push_back(std::move(animation));
    if (!timer_)
        timer_ = NSTimer::scheduled({.interval = FrameLength, .repeats = true},
                                    weakly(this, &NRUKLinearAnimator::onFrame), NSRunLoopMode::common);
}

// Calls no handlers itself: they may start animations, and appending to the list during the erase
// would break it. Cancelled entries are returned too, and onFrame passes over them.
NRUKLinearAnimator::Animations NRUKLinearAnimator::removeEnded() {
    Animations ended;
    std::erase_if(animations_, [&](const auto& animation) {
        NRUKLinearAnimationContext* context = animation->context.get();
        if (!context)
            return true;
        context->isAnimating_ = !animation->canceled && !context->isOnLastFrame();
        if (!context->isAnimating_)
            ended.push_back(animation);
        return !context->isAnimating_;
    });
    return ended;
}

void NRUKLinearAnimator::onFrame() {
    for (const auto& animation : removeEnded())
        if (const Ref context = animation->context.lock(); context && !animation->canceled)
            context->finish();
    // Checked after the finishes, as one of them may have started an animation that still needs
    // the timer.
    if (animations_.empty())
        std::exchange(timer_, nullptr)->invalidate();

    // What a finish has started gets its first frame now; what is started from here on waits for the next tick.
    // NOLINTNEXTLINE(modernize-loop-convert): the list may grow meanwhile
    for (std::size_t index = 0, count = animations_.size(); index < count; ++index)
        if (const Ref context = animations_[index]->context.lock())
            context->advance();
}

}  // namespace NuvriUIKit
