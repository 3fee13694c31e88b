/*
 * Compares the circles with a pose worked out by hand, then follows starts, finishes and stops by
 * asking whether frames are still being drawn and whether the picture is back at its first state.
 * Asking isRunning() moves time on, so the order of the checks matters.
 */
#include "NuvriUIKit/indicators/NRUKElipsesAnimation.h"

#include "tests/NuvriUIKit/indicators/IndicatorTest.h"

namespace NuvriUIKit {
namespace {

class NRUKElipsesAnimationTest : public IndicatorTest {
protected:
    bool isAtRest() { return picture(*view)->isEqual(*rest); }

    bool isRunning() {
        tick();
        // The tick before the count keeps a frame that was already due from passing for motion.
        const int before = ui.record().frames;
        tick(2);
        return ui.record().frames > before;
    }

    Ref<NRUKElipsesAnimation> view = place(make<NRUKElipsesAnimation>(), {20, 20, 40, 40});
    // Must stay declared below view, which it pictures. It shows a view of 40 by 40, so it is no
    // use after a resize.
    Ref<Bitmap> rest = picture(*view);
};

TEST_F(NRUKElipsesAnimationTest, EachCircleAddsItsOwnTurnToThoseBeforeIt) {
    view->setFrameSize({200, 200});
    view->style().apply({.color = red, .lineWidth = 2, .padding = 4});
    view->startAnimating();

    // Until a circle can have reached its first attractor, nothing is left to chance.
    tick(50);
    // The speed grows by 0.0005 a tick, so 50 ticks add up to 0.0005 * 1275 = 0.6375 radians.
    const CGFloat angle = 0.0005 * 50 * 51 / 2;
    const CGFloat cos = std::cos(angle), sin = std::sin(angle);
    EXPECT_TRUE(showsDrawing(*view, [&](CGContext& context) {
        // Where the unit vectors of x and y end up after the turn about the diagonal, then about x, then about y.
        const CGFloat along = (1 + cos) / 2, across = (1 - cos) / 2, depth = sin / std::numbers::sqrt2;
        const CGAffineTransform first{along, across, across, along};
        // A turn about x leaves x coordinates as they were, so the first and third entries are
        // those of the turn before; the turn about y likewise keeps second.b and second.d.
        const CGAffineTransform second{along, across * cos - depth * sin, across, along * cos + depth * sin};
        const CGAffineTransform third{along * cos - (across * sin + depth * cos) * sin, second.b,
                                      across * cos - (along * sin - depth * cos) * sin, second.d};
        context.translateBy(100, 100);
        context.setStrokeColor(red->cgColor());
        context.setLineWidth(2);
        for (const auto& turn : {first, second, third})
            context.stroke(CGPath::ellipse({-95, -95, 190, 190}).transformed(turn));
    }));
}

TEST_F(NRUKElipsesAnimationTest, FinishingComesToRestAndStopsUnlessAStartCallsItOff) {
    view->startAnimating();
    ui.advance(3s);
    view->finishAnimation();
    tick(5);
    view->startAnimating();
    ui.advance(15s);
    EXPECT_TRUE(isRunning());

    view->finishAnimation();
    ui.advance(20s);
    EXPECT_FALSE(isRunning());
    EXPECT_FALSE(view->finishing());
    EXPECT_TRUE(isAtRest());
}

TEST_F(NRUKElipsesAnimationTest, AStartWhileFinishingOnlyCallsTheFinishOff) {
    view->finishAnimation();
    // A finish is pending though nothing was running, and this start is used up in clearing it.
    // The next one sets the circles going.
    view->startAnimating();
    EXPECT_FALSE(view->finishing());
    EXPECT_FALSE(isRunning());
    view->startAnimating();
    tick(40);
    EXPECT_TRUE(isRunning());

    view->stopAnimating();
    EXPECT_FALSE(isRunning());
    EXPECT_FALSE(isAtRest());
    // Stopping freezes the circles midway, whereas a restart puts them back in their first pose at
    // once.
    view->restartAnimating();
    EXPECT_TRUE(isAtRest());
}

}  // namespace
}  // namespace NuvriUIKit
