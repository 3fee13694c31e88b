/*
 * Holds four kinds of running indicator to the same two promises: a tick repaints once and within
 * the view's own area, and an animation does not keep its view alive. The fixture makes the
 * indicator, places it at 60 by 60, starts it and then clears the record, so that the tests count
 * from a running state.
 */
#include "NuvriUIKit/indicators/NRUKCircularProgressView.h"
#include "NuvriUIKit/indicators/NRUKElipsesAnimation.h"
#include "NuvriUIKit/indicators/NRUKLinearUndeterministicProgressView.h"
#include "NuvriUIKit/indicators/NRUKStatusView.h"
#include "tests/NuvriUIKit/indicators/IndicatorTest.h"

namespace NuvriUIKit {
namespace {

template <class Indicator> class RunningIndicatorTest : public IndicatorTest {
protected:
    RunningIndicatorTest() {
        // Decided at compile time, since this indicator is made with a state and the others
        // without arguments.
        if constexpr (std::is_same_v<Indicator, NRUKStatusView>)
            view = make<Indicator>(NRUKStatusView::State::success);
        else
            view = make<Indicator>();
        if constexpr (std::is_same_v<Indicator, NRUKCircularProgressView>) {
            view->apply(NRUKComponentType::NRUKCircularProgressView::big, {});
            view->setBackgroundBorder({.color = green, .width = 2});
        }
        place(view, {100, 100, 60, 60})->startAnimating();
        ui.settle();
        // Clearing after the layout has settled keeps the first paint out of the counts.
        ui.record() = {};
    }

    Ref<Indicator> view;
};

using Indicators = testing::Types<NRUKLinearUndeterministicProgressView, NRUKCircularProgressView, NRUKStatusView,
                                  NRUKElipsesAnimation>;
TYPED_TEST_SUITE(RunningIndicatorTest, Indicators);

TYPED_TEST(RunningIndicatorTest, RepaintsOnlyItsOwnAreaOnceATick) {
    this->tick(30);
    EXPECT_EQ(this->ui.record().frames, 30);
    // The bound is 30 full paints of the view, 108000 in all.
    EXPECT_LE(this->ui.record().paintedArea, 30 * 60 * 60);
}

TYPED_TEST(RunningIndicatorTest, IsFreedWhileRunningAndLeavesTheApplicationIdle) {
    const Weak<NSView> gone = this->view;
    // The exchanged reference lives until the end of the statement, so the view is still there
    // while it is removed and can go right after.
    std::exchange(this->view, nullptr)->removeFromSuperview();
    EXPECT_FALSE(gone);
    this->tick(2);
    EXPECT_TRUE(NSRunLoop::main().isIdle());
}

}  // namespace
}  // namespace NuvriUIKit
