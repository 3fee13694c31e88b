/*
 * Drives frame animations with a simulated clock and compares the log of blocks and phases they
 * leave. A context carries frame settings, block and phase handler, while the shared animator's
 * timer advances it on each tick. The tests depend on ticks being exact, because starting,
 * stopping and releasing take effect relative to them. Frame numbers are logged without
 * separators, so logged runs stay below frame 10.
 */
#include "NuvriUIKit/foundation/animation/NRUKLinearAnimator.h"

#include "tests/support/ThemedTest.h"

#include <thread>

namespace NuvriUIKit {
namespace {

using Context = NRUKLinearAnimationContext;

class LinearAnimatorTest : public ThemedTest {
protected:
    // The clock may still be ticking for an animation that an earlier test has dropped.
    LinearAnimatorTest() { ui.advance(100ms); }

    /// Logs each block by its frame number, and each phase by its initial.
    Ref<Context> makeLogging(const Context::Frames& frames) {
        auto context = make<Context>(frames);
        // The block is stored in the context it reads. Going through weakly avoids a captured Ref,
        // with which the context would own itself.
        context->setBlock(weakly(context.get(), [this](Context& self) { log += std::to_string(self.currentFrame()); }));
        // The phase's numeric value indexes the string, so the enumerators must keep the order S,
        // M, F from 0.
        context->setPhaseHandler([this](NRUKAnimationPhases phase) { log += "SMF"[static_cast<int>(phase)]; });
        return context;
    }

    // The extra microsecond puts the clock just past the last tick, even if the conversion rounds
    // down.
    void tick(int count = 1) { ui.advance(Headless::Duration(count * NRUKLinearAnimator::FrameLength) + 1us); }

    std::string log;
};

TEST_F(LinearAnimatorTest, BlocksAndPhasesComeOnTheirFramesAndThenTheTimerStops) {
    // The middle is half the frame count rounded down and comes before that frame's block: 6 gives
    // 3, 9 gives 4, and 1 gives 0, which is never reached. A spacing of 4 runs the block on 4 and
    // 8 and also on the last frame, 9. A spacing of 0 acts like 1, and 0 frames like one frame.
    const std::pair<Context::Frames, std::string> rows[] = {
        {{.animationFrames = 6}, "12M3456F"},
        {{.animationFrames = 7, .startingFrame = 3}, "SM34567F"},
        {{.animationFrames = 9, .frameSpacing = 4}, "M489F"},
        {{.animationFrames = 3, .frameSpacing = 0}, "M123F"},
        {{.animationFrames = 1}, "1F"},
        {{.animationFrames = 0}, "1F"},
    };
    for (const auto& [frames, expected] : rows) {
        const auto context = makeLogging(frames);
        context->startAnimating();
        tick(9);
        EXPECT_EQ(std::exchange(log, {}), expected);
        EXPECT_FALSE(context->isAnimating());
        EXPECT_TRUE(NSRunLoop::main().isIdle());
    }
}

TEST_F(LinearAnimatorTest, AnEndlessAnimationTicksSixtyTimesASecondInEveryModeUntilItIsDropped) {
    auto context = make<Context>(Context::Frames{});
    context->startAnimating();
    ui.advance(1001ms);
    EXPECT_EQ(context->currentFrame(), 60U);
    // The nested loop runs only in event tracking mode, so frame 61 can come only if the timer is
    // registered for that mode too.
    NSRunLoop::main().async([&] {
        EXPECT_TRUE(NSRunLoop::main().run(NSRunLoopMode::eventTracking, [&] { return context->currentFrame() == 61; }));
    });
    tick();

    // The animator doesn't keep the context alive. The following tick finds it gone and stops the
    // timer.
    context = nullptr;
    tick();
    EXPECT_TRUE(NSRunLoop::main().isIdle());
}

TEST_F(LinearAnimatorTest, AContextThatGoesCallsItsCancelFunction) {
    // The temporary context is destroyed at the end of this statement, which triggers the
    // function.
    make<Context>(Context::Frames{})->setCancelable([this] { log += "cancelled"; });
    EXPECT_EQ(log, "cancelled");
}

TEST_F(LinearAnimatorTest, AStopTakesEffectAtTheNextTickWithoutAFinish) {
    const auto context = makeLogging({.animationFrames = 9});
    context->startAnimating();
    tick(2);
    context->stopAnimating();
    // The stopped run ends at the next tick while the new one counts from 1 again, hence the
    // single "1" after "12" in the log.
    context->startAnimating();
    tick();
    EXPECT_TRUE(context->isAnimating());

    context->stopAnimating();
    EXPECT_TRUE(context->isAnimating());
    tick();
    EXPECT_FALSE(context->isAnimating());
    EXPECT_EQ(log, "121");
}

TEST_F(LinearAnimatorTest, ASecondStartDoublesThePaceUnlessItIsTheGuardedOne) {
    const auto context = makeLogging({});
    context->startAnimating();
    context->startUnlessAnimating([&] { log += "replaced"; });
    tick(2);
    EXPECT_EQ(log, "12");
    // The unguarded start adds a second run and resets the count, so two ticks give four frames, 1
    // to 4.
    context->startAnimating();
    tick(2);
    EXPECT_EQ(log, "121234");
}

TEST_F(LinearAnimatorTest, WhatAFinishStartsTicksAtOnceAndMayReleaseTheFinishedContext) {
    auto first = make<Context>(Context::Frames{.animationFrames = 1});
    const auto second = makeLogging({.animationFrames = 4});
    // The block releases its own context, and the phase handler must still run afterwards. With
    // one frame only the finish is reported, so the second context starts once, and it gets its
    // first frame within the same tick.
    first->startUnlessAnimating([&] { first = nullptr; }, [&](NRUKAnimationPhases) { second->startAnimating(); });
    tick();
    EXPECT_EQ(log, "1");
    tick(3);
    EXPECT_EQ(log, "1M234F");
}

TEST_F(LinearAnimatorTest, AnotherThreadMayStartAndCancel) {
    const auto kept = makeLogging({.animationFrames = 1});
    const auto canceled = makeLogging({});
    // Calling the animator directly bypasses the context's own start, so the flag is set by hand
    // for the cancel function to clear.
    canceled->setAnimating(true);
    std::thread([&] {
        NRUKLinearAnimator::sharedInstance().animate(*kept);
        NRUKLinearAnimator::sharedInstance().animate (*canceled)();
    }).join();
    tick(2);
    EXPECT_EQ(log, "1F");
    EXPECT_FALSE(canceled->isAnimating());
}

}  // namespace
}  // namespace NuvriUIKit
