/*
 * Drives the main run loop with a virtual clock, so that timers and queued blocks can be checked
 * exactly, without real waiting. The last test takes the driver away and lets the loop sleep until
 * another thread wakes it.
 */
#include "platform/core/NSRunLoop.h"

#include "tests/support/VirtualClock.h"

#include <gtest/gtest.h>

#include <thread>

namespace NuvriUIKit {
namespace {

using namespace std::chrono_literals;
using Mode = NSRunLoopMode;

class NSRunLoopTest : public testing::Test {
protected:
    // The loop is shared by all tests, so each must invalidate its repeating timers before it
    // ends.
    void TearDown() override { EXPECT_TRUE(loop.isIdle()); }

    VirtualClock clock;
    NSRunLoop& loop = NSRunLoop::main();
    int fired = 0;
};

TEST_F(NSRunLoopTest, RepeatingTimerKeepsItsRhythmUntilItInvalidatesItself) {
    Ref<NSTimer> timer;
    // A sixtieth has no exact binary form, yet one second must give exactly 60 beats.
    timer = NSTimer::scheduled({.interval = 1.0 / 60, .repeats = true}, [&] {
        if (++fired == 90)
            std::exchange(timer, nullptr)->invalidate();
    });
    clock.advance(1s);
    EXPECT_EQ(fired, 60);
    clock.advance(1s);
    EXPECT_EQ(fired, 90);
}

TEST_F(NSRunLoopTest, TimerWaitsForItsModeAndDropsTheBeatsItMissed) {
    int common = 0;
    const auto timer = NSTimer::scheduled({.interval = 1, .repeats = true}, [&] { ++fired; });
    NSTimer::scheduled(
        {.interval = 1}, [&] { ++common; }, Mode::common);
    // The first timer sleeps through this mode. Back in the default mode its five missed beats
    // become one, and the next comes at 6 s, in the old rhythm.
    clock.advance(5500ms, Mode::modalPanel);
    EXPECT_EQ(std::pair(fired, common), std::pair(0, 1));
    clock.advance(0s);
    EXPECT_EQ(fired, 1);
    clock.advance(500ms);
    EXPECT_EQ(fired, 2);
    timer->invalidate();
}

TEST_F(NSRunLoopTest, TimerDoesNotReenterItselfFromANestedLoop) {
    const auto timer = NSTimer::scheduled({.interval = 1, .repeats = true}, [&] {
        ++fired;
        // Ten more beats fall due while the block still runs, and none may enter it again.
        clock.advance(10s);
    });
    clock.advance(1s);
    EXPECT_EQ(fired, 1);
    timer->invalidate();
}

TEST_F(NSRunLoopTest, BlocksRunLaterAndInOrderAlsoAcrossANestedLoop) {
    std::string order;
    loop.performBeforeWaiting([&] { order += 'w'; });
    loop.async([&] {
        order += 'a';
        // Queued after 'b', so it follows 'b' even though the nested loop runs both.
        loop.async([&] { order += 'c'; });
        clock.advance(0s, Mode::eventTracking);
    });
    loop.async([&] { order += 'b'; });
    EXPECT_EQ(order, "");
    clock.advance(0s);
    EXPECT_EQ(order, "abcw");
}

TEST_F(NSRunLoopTest, BlockFromAnotherThreadWakesTheSleepingLoop) {
    loop.setDriver(nullptr);
    // The result is 1 only if the block ran on the main thread.
    const std::jthread worker([&] { loop.async([&] { fired = NSRunLoop::isMainThread(); }); });
    EXPECT_TRUE(loop.run(Mode::default_, [&] { return fired == 1; }));
}

}  // namespace
}  // namespace NuvriUIKit
