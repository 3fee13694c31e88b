/*
 * Measures a linear bar mostly by the columns that its red progress and blue track take up in one
 * row. At 200 by 20, progress turns into round numbers, 0.5 into 100 columns, and the lines lie
 * around row 10. Dashes are checked both as pixels and by the phase of their layer, because a
 * restyle works with the widths left by the step before.
 */
#include "NuvriUIKit/indicators/NRUKLinearProgressView.h"

#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "platform/layers/CAShapeLayer.h"
#include "tests/NuvriUIKit/indicators/IndicatorTest.h"

namespace NuvriUIKit {
namespace {

using Bar = NRUKLinearProgressView;

class NRUKLinearProgressViewTest : public IndicatorTest {
protected:
    /// 200 by 20, red on blue, with lines 4 thick.
    Ref<Bar> makeBar(CGFloat y = 20) {
        auto made = make<Bar>();
        made->setProgressLine({.color = red, .width = 4});
        made->setBackgroundLine({.color = blue, .width = 4});
        return place(made, {20, y, 200, 20});
    }

    Ref<Bar> bar = makeBar();
};

TEST_F(NRUKLinearProgressViewTest, FillsItsShareOfTheWidthAndReportsEveryValue) {
    // The 70 columns are 0.35 of 200, the progress that a bar starts with.
    EXPECT_EQ(runs(*bar, red, 10), (Runs{{0, 70}}));
    EXPECT_EQ(runs(*bar, blue, 10), (Runs{{70, 200}}));

    // 0.5 stands twice because setting the same value still posts a change. -1 and 1.5 are drawn
    // as empty and full but reported as they are.
    const std::pair<CGFloat, Runs> cases[] = {
        {0, {}}, {0.5, {{0, 100}}}, {0.5, {{0, 100}}}, {1, {{0, 200}}}, {-1, {}}, {1.5, {{0, 200}}},
    };
    for (const auto& [progress, filled] : cases) {
        const auto posted = valueChangesPosted();
        bar->setProgress(progress);
        // The fill moves in layers, so a new progress must not ask the view to draw again.
        EXPECT_FALSE(bar->needsDisplay());
        EXPECT_EQ(runs(*bar, red, 10), filled) << progress;
        EXPECT_EQ(bar->accessibilityValue(), NSAccessibilityValue(progress));
        EXPECT_EQ(valueChangesPosted(), posted + 1);
    }

    bar->setProgress(0.5);
    bar->setFrameSize({300, 20});
    EXPECT_EQ(runs(*bar, red, 10), (Runs{{0, 150}}));
    EXPECT_EQ(runs(*bar, blue, 10), (Runs{{150, 300}}));
}

TEST_F(NRUKLinearProgressViewTest, IsAsTallAsItsThickerLine) {
    const auto sized = show(make<Bar>());
    sized->widthAnchor().constraintEqualToConstant(100)->setActive(true);
    ui.settle();
    EXPECT_EQ(sized->frame().height(), 3);
    sized->setBackgroundLine({.width = 8});
    ui.settle();
    EXPECT_EQ(sized->frame().height(), 8);
}

TEST_F(NRUKLinearProgressViewTest, FillsFromTheSideThatItsDirectionNames) {
    using enum Bar::Direction;
    const Runs left{{0, 70}}, right{{130, 200}};
    for (const bool isRightToLeft : {false, true}) {
        app.setUserInterfaceLayoutDirection(isRightToLeft ? NSUserInterfaceLayoutDirection::rightToLeft
                                                          : NSUserInterfaceLayoutDirection::leftToRight);
        const std::pair<Bar::Direction, bool> cases[] = {
            {natural, isRightToLeft}, {invertedNatural, !isRightToLeft}, {leftToRight, false}, {rightToLeft, true}};
        for (const auto& [direction, fillsFromRight] : cases) {
            bar->setDirection(direction);
            EXPECT_EQ(runs(*bar, red, 10), fillsFromRight ? right : left) << static_cast<int>(direction);
        }
    }
    // The app is still right to left after the loop, so a new bar with no direction set follows
    // it: natural is the default.
    EXPECT_EQ(runs(*makeBar(60), red, 10), right);
}

TEST_F(NRUKLinearProgressViewTest, RoundStyleRoundsTheEndsAndOnlyARoundCapTheLeadingEdge) {
    bar->setProgressLine({.color = red, .width = 20});
    bar->setBackgroundLine({.color = blue, .width = 20});
    EXPECT_TRUE(shows(*bar, {1, 1}, red));
    bar->setStyle(Bar::Styles::round);
    EXPECT_TRUE(shows(*bar, {1, 1}, white));
    EXPECT_TRUE(shows(*bar, {198, 1}, white));
    EXPECT_TRUE(shows(*bar, {68, 1}, red));
    // The fill had a square end at 70. A round cap of radius 10 is centred on (60, 10), about 12
    // away from (68, 1), so the track shows there.
    bar->setProgressLine({.color = red, .width = 20, .cap = CGLineCap::round});
    EXPECT_TRUE(shows(*bar, {68, 1}, blue));
}

TEST_F(NRUKLinearProgressViewTest, GradientTakesThePlaceOfTheLinesColourEvenWithOneColour) {
    bar->setProgress(1);
    bar->setProgressGradient(NRUKGradient{{green, blue}});
    EXPECT_TRUE(shows(*bar, {2, 10}, green));
    EXPECT_TRUE(shows(*bar, {197, 10}, blue));

    bar->setProgressGradient(NRUKGradient{{green}});
    ui.advance(1s);
    EXPECT_EQ(runs(*bar, green, 10), (Runs{{0, 200}}));

    bar->setProgressGradient(std::nullopt);
    ui.advance(1s);
    EXPECT_EQ(runs(*bar, red, 10), (Runs{{0, 200}}));

    // A line given no colour draws nothing, so the track shows along the whole bar.
    bar->setProgressLine({.width = 4});
    ui.advance(1s);
    EXPECT_EQ(runs(*bar, blue, 10), (Runs{{0, 200}}));
}

TEST_F(NRUKLinearProgressViewTest, DropComesGoesAndChangesAtAnyTime) {
    // Row 14.5 is beyond the line, which covers 8 to 12, and inside a drop of 16, which covers 2
    // to 18. A drop of 8 ends at 14 and would go unseen.
    const auto hasDrop = [this] { return !runs(*bar, red, 14.5).empty(); };
    bar->setProgress(0.5);
    EXPECT_FALSE(hasDrop());

    // The centre lies 1.75 line widths past the progress, at 107.
    bar->setDropWidth(8);
    // From 107, half the drop adds 4 and the shape reaches 2 further, giving 113. The run has no
    // gap, so line and drop are joined.
    EXPECT_EQ(runs(*bar, red, 10), (Runs{{0, 113}}));
    bar->setDropWidth(16);
    EXPECT_EQ(runs(*bar, red, 10), (Runs{{0, 117}}));

    for (const CGFloat progress : {0.0, 1.0, std::nan(""), 0.25}) {
        bar->setProgress(progress);
        EXPECT_EQ(hasDrop(), progress == 0.25) << progress;
    }
    EXPECT_EQ(runs(*bar, red, 10), (Runs{{0, 67}}));

    bar->setDropWidth(std::nullopt);
    EXPECT_FALSE(hasDrop());
    bar->setDropWidth(0);
    EXPECT_EQ(runs(*bar, red, 10), (Runs{{0, 50}}));
}

TEST_F(NRUKLinearProgressViewTest, ProgressDashesCoverTheBackgroundsAfterAChangeOfWidth) {
    // Seven dashes fill the line of 190 when their spaces grow to 20. Their caps add 10 to each.
    const std::vector<CGFloat> pattern{10, 16};
    bar->setProgress(0);
    bar->setBackgroundLine({.color = blue, .width = 10, .pattern = pattern});
    // Seven dashes of 10 and six spaces of 20 make 190; an eighth dash would need 80 + 7 * 16 =
    // 192. With caps a dash is 20 wide, the first from 0 to 20 and the last from 180 to 200.
    const Runs dashes = runs(*bar, blue, 10);
    ASSERT_EQ(dashes.size(), 7U);
    EXPECT_EQ(dashes.front().first, 0);
    EXPECT_EQ(dashes.back().second, 200);

    // The progress line's phase goes by the widths before each restyle, so it lies right once both lines are set.
    const auto other = makeBar(60);
    other->setProgress(1);
    other->setProgressLine({.color = red, .width = 10, .pattern = pattern});
    other->setBackgroundLine({.color = blue, .width = 10});
    EXPECT_EQ(runs(*other, red, 10), dashes);
}

TEST_F(NRUKLinearProgressViewTest, ProgressDashPhaseGoesByTheWidthsBeforeEachRestyle) {
    const auto fresh = make<Bar>(CGRect{0, 0, 200, 10});
    const auto& progressFill = *fresh->layer().sublayers().at(2)->sublayers().front();
    // The path relies on the order in which the bar builds its layers, and the cast is unchecked,
    // so a change to that tree must be matched here. The reference is read after later restyles
    // too, which works because they keep the same layer.
    const auto& progressDashes = static_cast<const CAShapeLayer&>(*progressFill.mask()->sublayers().front()->mask());

    // The set-up restyle finds every layer at the stock width of 1; the next finds lines 3 wide and borders of none.
    EXPECT_EQ(progressDashes.lineDashPhase(), -2);
    fresh->setStyle(Bar::Styles::square);
    EXPECT_EQ(progressDashes.lineDashPhase(), -3);
    // The line's own phase of 1 is added to the -3 from the old width of 3. The new width of 10
    // counts from the next restyle on: 1 - 10 = -9.
    fresh->setProgressLine({.width = 10, .phase = 1});
    EXPECT_EQ(progressDashes.lineDashPhase(), -2);
    fresh->setStyle(Bar::Styles::round);
    EXPECT_EQ(progressDashes.lineDashPhase(), -9);
}

TEST_F(NRUKLinearProgressViewTest, BorderSurroundsTheBarWithinTheBounds) {
    bar->setProgress(0);
    bar->setBackgroundLine({.color = blue, .width = 10});
    bar->setBackgroundBorder({.color = green, .width = 2});
    EXPECT_EQ(runs(*bar, green, 10), (Runs{{0, 2}, {198, 200}}));
    // Row 15.5 lies just past the line, which covers 5 to 15, so the border fills its whole
    // length.
    EXPECT_EQ(runs(*bar, green, 15.5), (Runs{{0, 200}}));
}

TEST_F(NRUKLinearProgressViewTest, FollowsTheAppearanceAndDimsWhenDisabled) {
    bar->setProgressLine({.color = make<NRUKThemedColor>(red, green), .width = 4});
    bar->setEnabled(false);
    ui.settle();
    // Dimmed to three tenths over white, red has 0.3 * 0 + 0.7 * 1 = 0.7 of green. The blue track
    // has no green either, so it would not disturb the figure.
    EXPECT_NEAR(ui.colorAt(*bar, {10, 10}).green, 0.7, 0.01);

    bar->setEnabled(true);
    // No setter is called after this: the bar has to pick up the dark colour, green, by itself.
    ui.setSystemAppearance(NSAppearance::darkAqua);
    ui.advance(1s);
    EXPECT_EQ(runs(*bar, green, 10), (Runs{{0, 70}}));
}

}  // namespace
}  // namespace NuvriUIKit
