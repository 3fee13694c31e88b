/*
 * Checks the ring and the spinner by sampling colours around a circle. dial() turns twenty samples
 * into a string, five percent to a mark, so that progress, start angle, direction and spin can be
 * compared as text.
 */
#include "NuvriUIKit/indicators/NRUKCircularProgressView.h"

#include "NuvriUIKit/foundation/animation/NRUKAnimate.h"
#include "NuvriUIKit/indicators/NRUKSpiningView.h"
#include "tests/NuvriUIKit/indicators/IndicatorTest.h"

#include <limits>

namespace NuvriUIKit {
namespace {

using Fill = NRUKCircularProgressFill;

class NRUKCircularProgressViewTest : public IndicatorTest {
protected:
    NRUKCircularProgressViewTest() {
        ring->setProgressLine({.color = red, .width = 10});
        ring->setBackgroundLine({.color = blue, .width = 10});
        place(ring, {20, 20, 100, 100});
    }

    /// Twenty samples around a ring, clockwise from the top: '#' for red, '-' for blue, '.' for neither.
    std::string dial(NSView& view, CGFloat radius) {
        std::string marks;
        for (int i = 0; i < 20; ++i) {
            // The half step keeps samples off the arc's ends: a progress of 0.2 ends at 72
            // degrees, between the samples at 63 and 81. With sine for x and cosine for y, angles
            // run clockwise from the top.
            const CGFloat angle = (i + 0.5) * pi / 10;
            const CGPoint point = view.bounds().center() + CGPoint{radius * std::sin(angle), radius * std::cos(angle)};
            marks += shows(view, point, red) ? '#' : shows(view, point, blue) ? '-' : '.';
        }
        return marks;
    }
    std::string dial() { return dial(*ring, 45); }

    Ref<NRUKCircularProgressView> ring = make<NRUKCircularProgressView>();
};

TEST_F(NRUKCircularProgressViewTest, ArcGrowsFromTheStartAngleAsTheFillingStyleSays) {
    EXPECT_EQ(dial(), "####----------------");
    ring->setFillingStyle(Fill::reverse);
    EXPECT_EQ(dial(), "----------------####");
    ring->setFillingStyle(Fill::double_);
    EXPECT_EQ(dial(), "##----------------##");
    ring->setProgress(0.6);
    EXPECT_EQ(dial(), "######--------######");
    // Start angles count counterclockwise from the right: pi / 2 is the top and -pi / 2 the
    // bottom, between the tenth and eleventh marks.
    ring->setStartAngle(-pi / 2);
    EXPECT_EQ(dial(), "----############----");

    const auto posted = valueChangesPosted();
    // The drawing stops at a full ring, while accessibility gets the value as it was set.
    ring->setProgress(1.5);
    EXPECT_EQ(dial(), "####################");
    EXPECT_EQ(ring->accessibilityValue(), NSAccessibilityValue(1.5));
    EXPECT_EQ(valueChangesPosted(), posted + 1);
}

TEST_F(NRUKCircularProgressViewTest, PathFollowsAnAnimatedProgressAndLineWidth) {
    ring->setFillingStyle(Fill::double_);
    ui.settle();
    NRUKAnimate(1, CAMediaTimingFunctions::linear, [this] { ring->setProgress(1); });
    // Linear timing puts the progress at 0.6, midway between 0.2 and 1, hence twelve marks.
    ui.advance(500ms);
    EXPECT_EQ(dial(), "######--------######");
    ui.advance(1s);

    NRUKAnimate(1, [this] { ring->setProgressLine({.color = red, .width = 30}); });
    ui.advance(2s);
    // The radius is now (100 - 30) / 2 = 35, so the stroke covers 20 to 50 from the centre at x =
    // 50.
    EXPECT_EQ(runs(*ring, red, 50), (Runs{{0, 30}, {70, 100}}));
}

TEST_F(NRUKCircularProgressViewTest, DrawsNoArcForWhatIsNoNumberOrDoesNotFit) {
    for (const CGFloat bad : {std::numeric_limits<CGFloat>::infinity(), std::nan("")}) {
        ring->setFillingStyle(Fill::double_);
        ring->setProgress(bad);
        // Infinity is not treated like 1.5, which fills the ring: the arc goes and the track
        // stays. A bad start angle below takes the track away too.
        EXPECT_EQ(dial(), "--------------------");
        ring->setProgress(0.2);
        ring->setStartAngle(bad);
        EXPECT_EQ(dial(), "....................");
        ring->setStartAngle(pi / 2);
        EXPECT_EQ(dial(), "##----------------##");
    }
    // A width of 102 leaves no radius in a view of 100, and the track, though just 10 wide,
    // vanishes with the arc.
    ring->setProgressLine({.color = red, .width = 102});
    EXPECT_TRUE(showsDrawing(*ring, [](CGContext&) {}));
}

TEST_F(NRUKCircularProgressViewTest, TrackOutlineAndDiscFitTheShorterSide) {
    ring->setFrameSize({100, 60});
    ring->setProgress(0);
    ring->setBackgroundLine({.color = blue, .width = 6});
    ring->setBackgroundBorder({.color = green, .width = 2});
    // (60 - 10) / 2 = 25: the progress line is the thicker one and sets the radius even at a
    // progress of 0.
    EXPECT_EQ(ring->computeRadius(), 25);
    // The outline is centred on the track's edges at radii 22 and 28, so it covers 21 to 23 and 27
    // to 29 on both sides of x = 50.
    EXPECT_EQ(runs(*ring, green, 30), (Runs{{21, 23}, {27, 29}, {71, 73}, {77, 79}}));
    EXPECT_TRUE(shows(*ring, {50, 30}, white));
    ring->setBackgroundColor(green);
    EXPECT_TRUE(shows(*ring, {50, 30}, blue));
}

TEST_F(NRUKCircularProgressViewTest, SpinsAtItsSpeedUntilStoppedAndRestartsInPlace) {
    ring->startAnimating();
    tick(15);
    EXPECT_EQ(dial(), "-----####-----------");
    ring->restartAnimating();
    // Direction and speed act on a running spin. Half a second at pi per second is a quarter turn
    // counterclockwise from the start, to which the restart had returned the ring.
    ring->setAnimateRotationClockwise(false);
    ring->setAnimationRotationSpeed(pi);
    tick(30);
    EXPECT_EQ(dial(), "---------------####-");

    // A start before the tick that ends the last run is lost.
    ring->stopAnimating();
    ring->startAnimating();
    tick(30);
    EXPECT_EQ(dial(), "---------------####-");
}

TEST_F(NRUKCircularProgressViewTest, TakesTheTokensAndFixesOnlyTheListedSides) {
    const auto themed = show(make<NRUKCircularProgressView>());
    themed->apply(NRUKComponentType::NRUKCircularProgressView::big, {ConstraintDimension::height});
    // apply() was given the height alone; a width fixed by it would clash with this 90.
    themed->widthAnchor().constraintEqualToConstant(90)->setActive(true);
    ui.settle();
    EXPECT_EQ(themed->frame().size, (CGSize{90, 64}));
    EXPECT_EQ(themed->progress(), 0.25);
    EXPECT_EQ(themed->computeRadius(), 29);
}

TEST_F(NRUKCircularProgressViewTest, SpinningViewShowsThreeQuartersOnARoundGround) {
    const auto spinner = place(make<NRUKSpinningView>(), {200, 20, 96, 96});
    spinner->spinningStyle().setSettings({.symbolColor = green, .symbolRatio = 0.5, .symbolWidth = 2});
    spinner->spinningStyle().setSettings({.backgroundColor = blue,
                                          .symbolColor = red,
                                          .borderColor = green,
                                          .symbolRatio = 0.75,
                                          .borderWidth = 2,
                                          .symbolWidth = 4});
    ui.advance(1s);
    // The symbol spans 0.75 * 96 = 72, and 36 less half its line width of 4 is 34.
    EXPECT_EQ(dial(*spinner, 34), "###############-----");
    EXPECT_EQ(runs(*spinner, green, 48), (Runs{{0, 4}, {92, 96}}));
    EXPECT_TRUE(shows(*spinner, {5, 5}, white));
}

}  // namespace
}  // namespace NuvriUIKit
