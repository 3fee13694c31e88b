/*
 * Checks the plain values of the style layer: settings per view state, fills, gradients, corners,
 * lines, and styles held by name or by component. They need neither a theme nor a window, so there
 * is no fixture. Expected lists follow the order of byState(): normal, hover, pressed, disabled.
 */
#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "NuvriUIKit/style/values/NRUKCornerSettings.h"
#include "NuvriUIKit/style/values/NRUKDynamicStyle.h"
#include "NuvriUIKit/style/values/NRUKFill.h"
#include "NuvriUIKit/style/values/NRUKLineStyle.h"
#include "NuvriUIKit/style/values/NRUKStatefulSettings.h"

#include <gmock/gmock.h>

namespace NuvriUIKit {
namespace {

using std::nullopt;
using testing::ElementsAre;

// Reads through operator[], so it lists what each state shows after falling back, not what was
// stored for it.
template <class T> auto byState(const NRUKStatefulSettings<T>& values) {
    using enum NRUKStatefulViewStates;
    return std::array{values[normal], values[hover], values[pressed], values[disabled]};
}

TEST(NRUKStatefulSettingsTest, AStateFallsBackToNormalAndNeverToANeighbour) {
    EXPECT_THAT(byState<int>(1), ElementsAre(1, 1, 1, 1));
    // The hover value 0 is kept: falling back depends on whether a value was given, not on whether
    // it is zero.
    EXPECT_THAT(byState<int>({{.normal = 1, .hover = 0}}), ElementsAre(1, 0, 1, 1));
    EXPECT_THAT(byState<int>({{.normal = 1, .pressed = 3, .disabled = 4}}), ElementsAre(1, 1, 3, 4));
    // Without a normal value there is nothing to fall back on, so the other states stay empty
    // instead of borrowing the 2.
    EXPECT_THAT(byState(NRUKStatefulSettingsOptional<int>({.hover = 2})), ElementsAre(nullopt, 2, nullopt, nullopt));
}

TEST(NRUKStatefulSettingsTest, AChangedCopyKeepsWhatEachStateShowed) {
    const NRUKStatefulSettings<int> values({.normal = 1, .pressed = 3});
    // Hover and disabled were showing the normal 1. The copy holds them at 1, so that the new 9
    // changes the normal state alone.
    EXPECT_THAT(byState(values.with({.normal = 9})), ElementsAre(9, 1, 3, 1));
    EXPECT_THAT(byState(values.with({.hover = 9})), ElementsAre(1, 9, 3, 1));

    // What showed nothing has nothing to keep, and falls back again.
    EXPECT_THAT(byState(NRUKStatefulSettingsOptional<int>({.hover = 2}).with({.normal = 9})), ElementsAre(9, 2, 9, 9));
}

TEST(NRUKFillTest, ConvertsBetweenColoursAndFillsStateByState) {
    const auto red = NSColor::red();
    const auto green = NSColor::green();
    const NRUKStatefulSettings<NSColor> colors({.normal = red, .pressed = green});
    const auto roundTrip = [](const NRUKStatefulSettings<NSColor>& given) {
        return byState(NRUKStatefulSettings<NRUKFill>::withStatefulColor(given).convertToStatefulColor());
    };
    EXPECT_THAT(roundTrip(colors), ElementsAre(red, red, green, red));
    // Colours that differ in one state only have fills of their own.
    const auto blue = NSColor::blue();
    EXPECT_THAT(roundTrip(colors.with({.disabled = blue})), ElementsAre(red, red, green, blue));
    // Asked again after a near twin, the first set has to get its own fills back. A blue disabled
    // state here would mean that one was taken for the other.
    EXPECT_THAT(roundTrip(colors), ElementsAre(red, red, green, red));

    const NRUKStatefulSettings<NRUKFill> fills({
        .normal = NRUKFill::color(red),
        .hover = NRUKFill::radialGradient({.gradient = {.colors = {green, red}}}),
        .pressed = NRUKFill::linearGradient({}),
    });
    // A gradient turns into its first colour, hence green on hover. The pressed gradient has no
    // colours, so that state falls back to the normal red.
    EXPECT_THAT(byState(fills.convertToStatefulColor()), ElementsAre(red, green, red, red));
    // With an empty gradient as the normal fill there is no colour left to fall back on, and the
    // result is clear.
    EXPECT_EQ(fills.with({.normal = fills.pressed()}).convertToStatefulColor().normal(), NSColor::clear());
}

TEST(NRUKGradientTest, DropsLocationsThatDoNotMatchItsColours) {
    NRUKGradient gradient{.colors = {NSColor::red(), NSColor::blue()}, .locations = std::vector{0.25, 0.5}};
    EXPECT_EQ(gradient.cg()->stops.back().location, 0.5);
    // One location is left for two colours, so the list is ignored and the last stop lands at 1
    // instead of 0.25.
    gradient.locations->pop_back();
    EXPECT_EQ(gradient.cg()->stops.back().location, 1);
    EXPECT_FALSE(NRUKGradient().cg());
}

TEST(NRUKGradientTest, AnAnglePutsTheFirstColourOnItsSideJustOutsideTheSquare) {
    NRUKLinearGradientSettings settings;
    // 450 degrees is a full turn and 90 more. The sine of 90 is 1 and the cosine 0, so the points
    // lie 0.6 above and below the centre: 0.5 + 0.6 = 1.1 and 0.5 − 0.6 = −0.1.
    settings.setStartEndPoint(NRUKLinearGradientSettings::Directions::degrees(450));
    EXPECT_NEAR(settings.startPoint.x, 0.5, 1e-9);
    EXPECT_NEAR(settings.startPoint.y, 1.1, 1e-9);
    EXPECT_NEAR(settings.endPoint.y, -0.1, 1e-9);
}

TEST(NRUKCornerSettingsTest, ARelativeCornerGoesByTheShorterSide) {
    EXPECT_EQ(NRUKCornerSettings::round().radiusForFrame({0, 0, 100, 40}), 20);
    // The negative width counts by its size: 40 is the shorter side, and 40 × 0.25 = 10.
    EXPECT_EQ(NRUKCornerSettings::ratio(0.25).radiusForFrame({0, 0, -40, 100}), 10);
    EXPECT_EQ(NRUKCornerSettings::radius(8).radiusForFrame({}), 8);
}

TEST(NRUKLineStyleTest, StrokeAndShadowAreReplacedApart) {
    NRUKLineStyle line{.color = NSColor::red(), .pattern = std::vector{1.0}, .enablePatternCorrection = false};
    EXPECT_FALSE(line.isVisible());
    line.setShadow({.radius = 3});
    EXPECT_TRUE(line.pattern);
    // A stroke replaces colour, width and pattern together, so the old pattern goes because the
    // new stroke names none. The shadow and the pattern correction are not part of it and stay.
    line.setStroke({.color = NSColor::blue(), .width = 1});
    EXPECT_TRUE(line.isVisible());
    EXPECT_FALSE(line.pattern);
    EXPECT_FALSE(line.enablePatternCorrection);
    EXPECT_EQ(line.shadowRadius, 3);
}

TEST(NRUKDynamicStyleTest, HoldsOneValueOfAnyTypeForEachName) {
    NRUKDynamicStyle style;
    style.set("size", 1);
    // The optional is unwrapped on the way in, so the name now holds a double in place of the int.
    style.set("size", std::optional(2.5));
    style.set("color", NSColor::red());
    EXPECT_EQ(style.get<double>("size"), 2.5);
    EXPECT_EQ(style.get<double>("Size"), nullopt);
    EXPECT_EQ(style.get<Ref<NSColor>>("color"), NSColor::red());
    EXPECT_DEATH(style.get<int>("size"), "another type");

    // An empty optional or a null reference leaves the name without a value. That is why asking
    // for a double afterwards gives nothing and does not stop on the int type.
    style.set("size", std::optional<int>());
    style.set("color", Ref<NSColor>());
    EXPECT_FALSE(style.get<double>("size"));
    EXPECT_FALSE(style.get<Ref<NSColor>>("color"));
}

TEST(ComponentStyleTest, DoesNotKeepItsComponentAlive) {
    auto component = make<NSObject>();
    const auto style = make<ComponentStyle<NSObject>>();
    // Only a raw pointer is handed over. Once the test lets go of its reference, component() gives
    // null and not a dangling pointer.
    style->setComponent(component.get());
    EXPECT_EQ(style->component(), component);
    component = nullptr;
    EXPECT_FALSE(style->component());
}

}  // namespace
}  // namespace NuvriUIKit
