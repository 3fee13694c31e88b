/*
 * Checks a 200 by 40 button by sampling its pixels on a white window, where white means that
 * nothing is painted at that point. Style changes are applied in pieces, and a later piece must
 * leave the earlier ones in force. Hover and press select other colours and borders, so the place
 * where a test leaves the pointer decides what the next sample shows. The last test follows the
 * busy bar over time and across a restart.
 */
#include "NuvriUIKit/buttons/NRUKSimpleButton.h"

#include "NuvriUIKit/foundation/views/NRUKStatefulImageView.h"
#include "NuvriUIKit/indicators/NRUKLinearUndeterministicProgressView.h"
#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+NRUKStackButton.h"
#include "platform/graphics/NSImage.h"
#include "tests/platform/graphics/Matchers.h"
#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

using Control = NRUKComponentType::Control;
using Colors = NRUKStatefulSettings<NSColor>;

constexpr CGColor white{1, 1, 1, 1};

class SimpleButtonTest : public ThemedTest {
protected:
    CGColor colorAt(CGFloat x, CGFloat y = 20) { return ui.colorAt(*button, {x, y}); }

    const Ref<NSColor> redColor = make<NSColor>(red);
    const Ref<NSColor> blueColor = make<NSColor>(blue);
    Ref<NRUKSimpleButton> button = place(make<NRUKSimpleButton>(), {20, 20, 200, 40});
};

TEST_F(SimpleButtonTest, ShowsTheLookOfEachStateAndKeepsWhatIsNotChanged) {
    EXPECT_THAT(colorAt(100), IsColor(white));
    button->style().apply({.background = Colors({.normal = redColor, .pressed = blueColor}),
                           .corner = NRUKCornerSettings::round(),
                           .cornerMask = NRUKCornerMask::leading});
    button->style().apply({.border = NRUKStatefulBorder{blueColor, NRUKStatefulSettings<CGFloat>({.hover = 4})}});
    ui.settle();
    EXPECT_EQ(button->layer().cornerRadius(), 20);
    // Round gives a radius of half the height, 20. The point (2, 2) is then about 25.5 from the
    // corner's centre at (20, 20), outside the curve, so the window shows through.
    EXPECT_THAT(colorAt(2, 2), IsColor(white));
    EXPECT_THAT(colorAt(100, 2), IsColor(red));

    ui.move(*button);
    EXPECT_THAT(colorAt(100), IsColor(red));
    // Only the leading corners are rounded, so this trailing corner is filled, and the hover
    // border of 4 covers it. The background has no hover colour of its own and stays at its normal
    // red.
    EXPECT_THAT(colorAt(198, 2), IsColor(blue));
    ui.press(*button);
    EXPECT_THAT(colorAt(100), IsColor(blue));
    ui.release();
    button->setEnabled(false);
    ui.settle();
    EXPECT_THAT(colorAt(100, 2), IsColor(red));
}

TEST_F(SimpleButtonTest, ActsOnEveryKindOfPressAndRepaintsForANewAppearance) {
    int count = 0;
    button->setActionBlock([&](NRUKStatefulView&) { ++count; });
    button->style().apply({.background = Colors(make<NRUKThemedColor>(redColor, blueColor))});
    window->makeFirstResponder(button.get());
    ui.key(KeyCode::space);
    EXPECT_TRUE(button->accessibilityPerformPress());
    ui.click(*button);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(button->accessibilityRole(), NSAccessibilityRole::button);

    ui.moveAway();
    EXPECT_THAT(colorAt(100), IsColor(red));
    ui.setSystemAppearance(NSAppearance::darkAqua);
    ui.settle();
    EXPECT_THAT(colorAt(100), IsColor(blue));
}

TEST_F(SimpleButtonTest, TakesTheTokensOfItsStyleAndColourFamilyAndInformsItsSubviews) {
    // Gives blue for one pair of style and family alone, so blue appears only if the two separate
    // apply calls below add up.
    NRUKComponentTypeSettings::NRUKStackButton::background = [&](Control::Style style, NRUKThemeColorBase family) {
        const bool matches = style == Control::Style::critical && family == NRUKThemeColorBase::accent;
        return NRUKFill::color(matches ? blueColor : redColor);
    };
    const auto icon = place(make<NRUKStatefulImageView>(NRUKVectorImage::ic24Search()), {0, 0, 24, 24}, button.get());
    // Keeps the first image alive, so that the pointers compared below cannot be equal through
    // reuse of its address.
    const Ref untinted = icon->image();
    button->setEnabled(false);
    button->style().apply(Control::Style::critical);
    button->style().apply(NRUKThemeColorBase::accent);
    ui.settle();
    EXPECT_THAT(colorAt(100), IsColor(blue));
    EXPECT_NE(icon->image(), untinted.get());
    EXPECT_EQ(icon->cursorState(), NRUKStatefulViewStates::disabled);
}

TEST_F(SimpleButtonTest, BusyBarShowsAtOnceAndSurvivesARestartWithinOneFrame) {
    button->setBusy(true);
    ui.settle();
    EXPECT_THAT(colorAt(50, 1), testing::Not(IsColor(white)));
    EXPECT_THAT(colorAt(150), IsColor(white));
    button->setBusyColor(redColor);
    ui.settle();
    EXPECT_THAT(colorAt(50, 38), IsColor(red));

    // The reference follows one bar through the restart: switching off and on before a frame
    // passes must leave this same bar running and filling the button.
    const Ref bar = as<NRUKLinearUndeterministicProgressView>(button->subviews().back());
    button->setBusy(false);
    button->setBusy(true);
    ui.advance(100ms);
    const CGFloat start = bar->lineXStart();
    ui.advance(100ms);
    EXPECT_GT(bar->lineXStart(), start);
    EXPECT_EQ(bar->frame(), button->bounds());

    button->setBusy(false);
    ui.advance(100ms);
    EXPECT_THAT(colorAt(50), IsColor(white));
    EXPECT_TRUE(NSRunLoop::main().isIdle());

    const auto tinted = place(make<NRUKSimpleButton>(), {20, 100, 200, 40});
    // A busy colour set beforehand must show nothing until the button is busy.
    tinted->setBusyColor(blueColor);
    ui.settle();
    EXPECT_THAT(ui.colorAt(*tinted, {50, 20}), IsColor(white));
    tinted->setBusy(true);
    ui.settle();
    EXPECT_THAT(ui.colorAt(*tinted, {50, 38}), IsColor(blue));
}

}  // namespace
}  // namespace NuvriUIKit
