/*
 * Drives the back-and-forth progress line and reads where its pixels fall. The fixture styles a
 * bar of 300 by 10 and places it. The first test then compares the red span at mid-height after
 * chosen numbers of ticks, and the second changes colours without starting the animation.
 */
#include "NuvriUIKit/indicators/NRUKLinearUndeterministicProgressView.h"

#include "tests/NuvriUIKit/indicators/IndicatorTest.h"

namespace NuvriUIKit {
namespace {

class NRUKLinearUndeterministicProgressViewTest : public IndicatorTest {
protected:
    NRUKLinearUndeterministicProgressViewTest() {
        bar->style().apply({.backgroundColor = blue, .progressColor = red, .progressWidth = 4});
        place(bar, {20, 20, 300, 10});
    }

    Ref<NRUKLinearUndeterministicProgressView> bar = make<NRUKLinearUndeterministicProgressView>();
};

TEST_F(NRUKLinearUndeterministicProgressViewTest, SweepsThereAndBackAndResumesWhereItStopped) {
    // The head moves 8 a step and the tail 4 until the head meets the end at step 25; then the
    // tail closes in by 8 until step 37. The way back mirrors this, and step 75 equals step 1.
    const std::pair<int, Runs> segments[] = {
        {1, {{4, 108}}},    {24, {{96, 292}}}, {25, {{104, 300}}}, {37, {{200, 300}}},
        {38, {{192, 296}}}, {62, {{0, 196}}},  {74, {{0, 100}}},   {75, {{4, 108}}},
    };
    bar->startAnimating();
    int step = 1;
    for (const auto& [next, segment] : segments) {
        // The first pass ticks by 0, so the start alone must yield step 1.
        tick(next - std::exchange(step, next));
        EXPECT_EQ(runs(*bar, red, 5), segment) << "step " << step;
    }

    bar->stopAnimating();
    tick(10);
    EXPECT_EQ(runs(*bar, red, 5), (Runs{{4, 108}}));
    bar->startAnimating();
    tick();
    // One step on from 4 to 108: the ten ticks of the pause count for nothing.
    EXPECT_EQ(runs(*bar, red, 5), (Runs{{8, 116}}));
}

TEST_F(NRUKLinearUndeterministicProgressViewTest, DrawsWhatHasAColourAndKeepsWhatAStyleLeavesOut) {
    bar->style().apply({.backgroundCornerRadius = 5, .progressColor = green});
    // The kept width of 4 covers 3 to 7 of the height.
    EXPECT_TRUE(shows(*bar, {50, 6.5}, green));
    EXPECT_TRUE(shows(*bar, {50, 7.5}, blue));
    EXPECT_TRUE(shows(*bar, {0.5, 0.5}, white));

    bar->setBackgroundLine({});
    bar->setProgressLine({.width = 4});
    EXPECT_EQ(runs(*bar, white, 5), (Runs{{0, 300}}));
    EXPECT_EQ(bar->lineXStart(), 12);
}

}  // namespace
}  // namespace NuvriUIKit
