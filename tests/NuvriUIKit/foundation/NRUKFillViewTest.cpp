/*
 * Checks by sampled pixels, snapshots and layer properties how a fill view paints its background,
 * stacked fills, border, rounded corners and shadow. The fixture places a 100 by 40 view, which
 * the tests restyle through partial style changes, through control or container tokens, or by
 * setting fills directly. Sample points use the view's own coordinates with y growing upwards, so
 * the top corners lie near y = 40. Token hooks are assigned before the view that reads them is
 * made or restyled.
 */
#include "NuvriUIKit/foundation/animation/NRUKAnimate.h"
#include "NuvriUIKit/foundation/views/NRUKGradientView.h"
#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+Control.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+NRUKStackButton.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+NRUKGradientView.h"
#include "platform/graphics/NSShadow.h"
#include "tests/platform/graphics/Matchers.h"
#include "tests/support/ThemedTest.h"

#include <utility>
#include <vector>

namespace NuvriUIKit {
namespace {

using Control = NRUKComponentType::Control;
using Container = NRUKComponentType::Container;

constexpr CGColor white = CGColor::white();
constexpr CGRect frame{20, 20, 100, 40};

// The ramp runs left to right in unit coordinates, plain red up to 0.2 of the width and plain blue
// from 0.8. At width 200, samples left of x = 40 or right of x = 160 therefore miss the blend.
NRUKLinearGradientSettings redToBlue() {
    return {.gradient = {{NSColor::red(), NSColor::blue()}, std::vector{0.2, 0.8}},
            .startPoint = {0, 0},
            .endPoint = {1, 0}};
}

// Centre and radii are fractions of the view's size, so the spot is an ellipse that scales with
// it. It stays solid white up to 0.9 of the radius and only then fades to clear.
NRUKRadialGradientSettings whiteSpot() {
    return {.gradient = {{NSColor::white(), NSColor::white(), NSColor::clear()}, std::vector{0.0, 0.9, 1.0}},
            .center = {0.1, 0.5},
            .radius = {0.05, 0.25}};
}

class FillViewTest : public ThemedTest {
protected:
    CGColor colorAt(CGPoint point) { return ui.colorAt(*view, point); }

    // Two tests swap or empty this reference. colorAt samples whichever view it holds at that
    // moment and needs one to be there.
    Ref<NRUKFillView> view = place(make<NRUKFillView>(), frame);
};

TEST_F(FillViewTest, StacksFillsBetweenBackgroundAndBorderAtAnySize) {
    EXPECT_THAT(colorAt({50, 20}), IsColor(white));
    view->style().apply({.background = NSColor::black(), .borderColor = NSColor::green(), .borderWidth = 2});
    EXPECT_THAT(colorAt({50, 20}), IsColor(CGColor::black()));

    view->setFills({NRUKFill::linearGradient(redToBlue()), NRUKFill::radialGradient(whiteSpot())});
    view->setFrameSize({200, 80});
    // At 200 by 80 the spot is centred on (20, 40) with radii 10 and 20. This point is 15 above
    // the centre, 0.75 of the radius, so still white; the next is 15 to the side, outside the
    // spot, where the ramp is at 0.175 and red.
    EXPECT_THAT(colorAt({20, 55}), IsColor(white));
    EXPECT_THAT(colorAt({35, 40}), IsColor(red));
    EXPECT_THAT(colorAt({190, 70}), IsColor(blue));
    // The border is 2 wide and covers x from 198 to 200, so it has to be painted over the fills.
    EXPECT_THAT(colorAt({199, 70}), IsColor(NSColor::green()->cgColor()));
}

TEST_F(FillViewTest, LooksTheSameWhateverItShowedBefore) {
    auto faint = redToBlue();
    faint.opacity = 0.3;
    const std::vector<NRUKFill> stacks[] = {
        {},
        {NRUKFill::color(NSColor::red())},
        {NRUKFill::linearGradient(faint)},
        {NRUKFill::linearGradient({.gradient = {{NSColor::green()}}})},
        {NRUKFill::color(NSColor::blue()), NRUKFill::radialGradient(whiteSpot())},
        {NRUKFill::color(NSColor::green()), NRUKFill::linearGradient(faint)},
    };
    for (const auto& fills : stacks) {
        // The reference view has shown nothing but these fills. It sits 100 away from the
        // fixture's 40 high view, so the two don't overlap.
        const auto fresh = place(make<NRUKFillView>(NRUKFillView::Filled{.fills = fills}), frame.offsetBy(0, 100));
        for (const auto& before : stacks) {
            view->setFills(before);
            // The earlier stack must be fully shown before the animated change begins, and the
            // change must have ended before the snapshots are compared.
            ui.settle();
            NRUKAnimate(1, [&] { view->setFills(fills); });
            ui.settle();
            // A difference of 1 leaves room for rounding. Both loop variables are references into
            // the array, so subtracting its start gives the indices for the message.
            EXPECT_LE(ui.snapshot(*view)->maximumDifference(*ui.snapshot(*fresh)), 1)
                << &before - stacks << " to " << &fills - stacks;
        }
        fresh->removeFromSuperview();
    }
}

TEST_F(FillViewTest, RestylingKeepsItsLayersAndRepaintsOnlyForAChange) {
    NRUKComponentTypeSettings::NRUKStackButton::shadow = [](auto, auto) {
        return NRUKShadowSettings{.color = NRUKTheme::onBackground(), .radius = 3};
    };
    const auto restyle = [&](NRUKStatefulViewStates state) {
        const int frames = ui.record().frames;
        view->apply(Control::Style::primary, NRUKThemeColorBase::background, state);
        ui.advance(1s);
        return ui.record().frames - frames;
    };
    // The first restyle brings in the token look and may repaint, so its count is ignored and the
    // layers are captured only after it.
    restyle(NRUKStatefulViewStates::normal);
    const auto layers = view->layer().sublayers().front()->sublayers();

    EXPECT_EQ(restyle(NRUKStatefulViewStates::normal), 0);
    EXPECT_EQ(restyle(NRUKStatefulViewStates::hover), 1);
    EXPECT_EQ(view->layer().sublayers().front()->sublayers(), layers);
}

TEST_F(FillViewTest, RoundsTheMaskedCornersAndCutsSubviewsToThem) {
    view->style().apply({.corner = NRUKCornerSettings::round(), .cornerMask = NRUKCornerMask::top});
    // This apply names only the border colour. The rounding and the mask set before it must
    // persist.
    view->style().apply({.borderColor = NSColor::blue()});
    place(make<NRUKFillView>(NRUKFillView::Colored{.background = NSColor::red()}), {0, 0, 100, 40}, view.get());
    EXPECT_THAT(colorAt({1, 1}), IsColor(red));
    // Full rounding of a 40 high view gives a radius of 20 around (20, 20). This point is 16 away
    // on both axes, about 22.6 in all, and is cut off; (8, 32) is about 17 away and stays.
    EXPECT_THAT(colorAt({4, 36}), IsColor(white));
    EXPECT_THAT(colorAt({8, 32}), IsColor(red));

    view->style().apply({.cornerMask = NRUKCornerMask::trailing});
    EXPECT_THAT(colorAt({1, 38}), IsColor(red));
    // The corner is still round from the first apply. Measured from (80, 20) this point is about
    // 26 away, beyond the radius of 20.
    EXPECT_THAT(colorAt({98, 1}), IsColor(white));
}

TEST_F(FillViewTest, FillsReachIntoTheCornersThatTheMaskLeavesSquare) {
    view->setFills({NRUKFill::color(NSColor::red())});
    view->style().apply({.corner = NRUKCornerSettings::round(), .cornerMask = NRUKCornerMask::top});
    EXPECT_THAT(colorAt({1, 1}), IsColor(red));
    EXPECT_THAT(colorAt({1, 38}), IsColor(white));
}

TEST_F(FillViewTest, CastsAShadowOnlyWithAColourARadiusAndAnOpacity) {
    // Colour alpha 0.8 times opacity 0.5 gives 0.4 red over white, which leaves green at 0.6. The
    // offset moves the shadow to y from -10 to 30, so a sample at y = -5 lies well inside it.
    const NRUKShadowSettings shadow{NSColor::red()->withAlphaComponent(0.8), 1, {0, -10}, 0.5};
    // Each entry sets one factor to nothing, first the colour, then the radius, then the opacity,
    // and keeps the others visible.
    const NRUKShadowSettings invisible[] = {
        {NSColor::clear(), 1, {0, -10}, 1}, {NSColor::red(), 0, {0, -10}, 1}, {NSColor::red(), 1, {0, -10}, 0}};
    for (const auto& none : invisible) {
        view->style().apply({.shadow = shadow});
        view->style().apply({.background = NSColor::blue()});
        EXPECT_NEAR(colorAt({50, -5}).green, 0.6, 0.02);
        view->style().apply({.shadow = none});
        EXPECT_FALSE(view->shadow());
    }
}

TEST_F(FillViewTest, ThemedFillsFollowTheAppearance) {
    view->setFills({NRUKFill::color(make<NRUKThemedColor>(NSColor::red(), NSColor::blue()))});
    EXPECT_THAT(colorAt({50, 20}), IsColor(red));
    ui.setSystemAppearance(NSAppearance::darkAqua);
    EXPECT_THAT(colorAt({50, 20}), IsColor(blue));
}

TEST_F(FillViewTest, TakesTheLookOfAControlFromTheTokens) {
    namespace Tokens = NRUKComponentTypeSettings::NRUKStackButton;
    const NRUKStatefulSettings<NSColor> colors({.normal = NSColor::red(), .hover = NSColor::blue()});
    Tokens::background = [&](auto, auto) { return NRUKStatefulSettings<NRUKFill>::withStatefulColor(colors); };
    Tokens::corner = [](auto) { return NRUKCornerSettings::radius(7); };
    // The apply below passes no size, so a border of 3 shows that medium is the default.
    Tokens::border = [&](auto, Control::Size size, auto) {
        return NRUKStatefulBorder{colors, size == Control::Size::medium ? 3.0 : 0.0};
    };
    view->setFills({NRUKFill::clear(), NRUKFill::color(NSColor::green())});
    view->apply(Control::Style::tile, NRUKThemeColorBase::background, NRUKStatefulViewStates::hover);
    EXPECT_THAT(colorAt({50, 20}), IsColor(blue));
    EXPECT_EQ(view->layer().borderColor(), blue);
    EXPECT_EQ(view->layer().borderWidth(), 3);
    EXPECT_EQ(view->layer().cornerRadius(), 7);
}

TEST_F(FillViewTest, TakesTheLookOfAContainerAndKeepsMaskAndShadow) {
    namespace Tokens = NRUKComponentTypeSettings::Container;
    Tokens::background = [](auto) { return NSColor::red(); };
    Tokens::border = [](auto) { return Tokens::Border{NSColor::blue(), 2}; };
    Tokens::corner = [](auto) { return NRUKCornerSettings::radius(9); };
    // The container tokens set here say nothing of a mask or a shadow, so both have to come
    // through the apply below unchanged.
    view->style().apply({.cornerMask = NRUKCornerMask::top, .shadow = NRUKShadowSettings{NSColor::black(), 2}});
    view->apply(Container::Style::accent, Container::CornerStyle::tile);
    EXPECT_THAT(colorAt({50, 20}), IsColor(red));
    // The bottom corner is square under the top mask and shows the border. Had the mask been lost,
    // the radius of 9 would cut this point away.
    EXPECT_THAT(colorAt({0, 0}), IsColor(blue));
    EXPECT_EQ(view->layer().cornerRadius(), 9);
    EXPECT_TRUE(view->shadow());
}

TEST_F(FillViewTest, StyleOutlivesItsView) {
    const Ref style = &view->style();
    // The exchange empties the fixture's reference first, and the temporary keeps the view alive
    // until it has left its superview.
    std::exchange(view, nullptr)->removeFromSuperview();
    ASSERT_FALSE(style->component());
    // Without a component there is nothing to paint, yet the style still has to take and return
    // the values.
    style->apply({.borderWidth = 3, .shadow = NRUKShadowSettings{NSColor::black(), 2}});
    EXPECT_EQ(style->borderWidth(), 3);
}

TEST_F(FillViewTest, GradientViewStartsFromTheTokensAndDropsWhatIsNotApplied) {
    NRUKStyleGuide::NRUKGradientView::linearGradient = redToBlue;
    NRUKStyleGuide::NRUKGradientView::radialGradient = whiteSpot;
    const auto gradients = place(make<NRUKGradientView>(), frame);
    // Pointing the fixture's reference at the new view makes colorAt sample it.
    view = gradients;
    view->style().apply({.background = NSColor::black()});
    EXPECT_THAT(colorAt({10, 20}), IsColor(white));
    EXPECT_THAT(colorAt({90, 20}), IsColor(blue));

    // Only the radial settings are named, so the linear gradient from the tokens goes and the
    // black background shows at x = 90.
    gradients->style().apply({.radialSettings = whiteSpot()});
    EXPECT_THAT(colorAt({10, 20}), IsColor(white));
    EXPECT_THAT(colorAt({90, 20}), IsColor(CGColor::black()));
}

}  // namespace
}  // namespace NuvriUIKit
