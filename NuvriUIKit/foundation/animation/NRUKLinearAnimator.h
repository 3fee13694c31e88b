#pragma once

#include "NuvriUIKit/foundation/animation/NRUKAnimatable.h"
#include "platform/core/NSRunLoop.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace NuvriUIKit {

/// An animation that is counted in frames of `NRUKLinearAnimator`, and ends when its owner lets go of it.
class NRUKLinearAnimationContext : public NSObject {
public:
    struct Frames {
        /// The length; none is endless.
        std::optional<std::uint32_t> animationFrames{};
        /// The first frame on which the block runs, and the one that reports `start`. Ticks count from 1, so an
        /// animation that starts at 0 reports no start.
        std::uint32_t startingFrame{};
        /// The block runs on the multiples of this, and on the last frame. 0 counts as 1.
        std::uint32_t frameSpacing = 1;
    };

    explicit NRUKLinearAnimationContext(const Frames& frames);

    std::optional<std::uint32_t> animationFrames() const { return frames_.animationFrames; }
    std::uint32_t animationStartingFrame() const { return frames_.startingFrame; }
    std::uint32_t frameSpacing() const { return frames_.frameSpacing; }

    /// True from the start until the tick that finishes the animation, or that finds it stopped.
    bool isAnimating() const { return isAnimating_; }
    void setAnimating(bool animating) { isAnimating_ = animating; }

    std::uint32_t currentFrame() const { return currentFrame_; }
    void setCurrentFrame(std::uint32_t frame) { currentFrame_ = frame; }

    /// The work of one frame.
    const Callback<void()>& block() const { return block_; }
    void setBlock(Callback<void()> block) { block_ = std::move(block); }

    const NRUKPhaseHandler& phaseHandler() const { return phaseHandler_; }
    void setPhaseHandler(NRUKPhaseHandler handler) { phaseHandler_ = std::move(handler); }

    /// Cancels the latest registration with the clock. The context also calls it as it goes.
    const Callback<void()>& cancelable() const { return cancelable_; }
    void setCancelable(Callback<void()> cancelable) { cancelable_ = std::move(cancelable); }

    /// Registers with the clock from frame 0. A context that is started twice advances two frames a tick.
    virtual void startAnimating();

    /// How a view starts its context: while it is animating, nothing changes, not even the handler.
    void startUnlessAnimating(Callback<void()> block, NRUKPhaseHandler phaseHandler = nullptr);

    /// Takes effect at the next tick, without a last frame or `finish`.
    virtual void stopAnimating() { cancelable_(); }

protected:
    ~NRUKLinearAnimationContext() override { cancelable_(); }

private:
    friend class NRUKLinearAnimator;

    bool isOnLastFrame() const;
    void advance();
    void finish();

    Frames frames_;
    std::uint32_t currentFrame_ = 0;
    bool isAnimating_ = false;
    Callback<void()> block_;
    NRUKPhaseHandler phaseHandler_;
    Callback<void()> cancelable_;
};

/// The frame clock: one timer for all frame-counted animations, which runs in every mode and only while there are any.
class NRUKLinearAnimator final : public NSObject {
public:
    static constexpr NSTimeInterval FrameLength = 1.0 / 60;

    static NRUKLinearAnimator& sharedInstance();

    /// Ticks the context, without keeping it alive, until it finishes or the result is called. Both may be called on
    /// any thread.
    Callback<void()> animate(NRUKLinearAnimationContext& context);

private:
    struct AnimationInstance;
    using Animations = std::vector<std::shared_ptr<AnimationInstance>>;

    void append(std::shared_ptr<AnimationInstance> animation);
    Animations removeEnded();
    void onFrame();

    Ref<NSTimer> timer_;
    Animations animations_;
};

}  // namespace NuvriUIKit
