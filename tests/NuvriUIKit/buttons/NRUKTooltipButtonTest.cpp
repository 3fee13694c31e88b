/*
 * Checks when a button's tooltip opens and closes, and how the button draws its border and symbol.
 * The fixture places a button of 40 by 30 with a text tooltip, and treats any child window of the
 * test window as that tooltip. Tests alternate input with showsTooltip(), which also moves the
 * clock, so its calls are part of the sequence and not mere queries.
 */
#include "NuvriUIKit/buttons/NRUKTooltipButton.h"

#include "NuvriUIKit/foundation/tooltips/NRUKTextTooltipCreator.h"
#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Tooltips.h"
#include "platform/controls/text/NSTextField.h"
#include "tests/platform/graphics/Matchers.h"
#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

class TooltipButtonTest : public ThemedTest {
protected:
    TooltipButtonTest() {
        button->setToolTipCreationContext(make<NRUKTextTooltipCreator>(
            "Hint", NRUKTextTooltipCreator::TooltipWidth::unlimited(), NRUKStyleGuide::NRUKTextTooltipCreator::font()));
        ui.settle();
    }

    bool showsTooltip() {
        // Two seconds leave time for a delayed opening or closing to take effect before the
        // windows are looked at.
        ui.advance(2s);
        return !window->childWindows().empty();
    }

    NSTextField& symbol() const { return *as<NSTextField>(button->subviews().front()); }

    Ref<NRUKTooltipButton> button = place(make<NRUKTooltipButton>(), {100, 150, 40, 30});
    Headless::Spot outside{content(), {10, 10}};
};

TEST_F(TooltipButtonTest, OpensOnAPressOfAnyKindAndStaysUntilTheNextClick) {
    // Hovering alone must not open the tooltip, and once a click has opened it, moving away must
    // not close it.
    ui.move(*button);
    EXPECT_FALSE(showsTooltip());
    ui.click(*button);
    ui.move(outside);
    EXPECT_TRUE(showsTooltip());
    ui.click(*button);
    EXPECT_FALSE(showsTooltip()) << "the click that closes it must not open it again";

    window->makeFirstResponder(button.get());
    ui.key(KeyCode::space);
    EXPECT_TRUE(showsTooltip());
    ui.click(outside);
    EXPECT_FALSE(showsTooltip());
    button->accessibilityPerformPress();
    EXPECT_TRUE(showsTooltip());
    EXPECT_EQ(button->accessibilityRole(), NSAccessibilityRole::button);

    const Weak weak = button;
    // Clearing the fixture's reference lets the weak one show whether anything else holds the
    // button. The tooltip is open at this point and has to go with it.
    std::exchange(button, nullptr)->removeFromSuperview();
    EXPECT_FALSE(showsTooltip());
    EXPECT_FALSE(weak);
}

TEST_F(TooltipButtonTest, BorderAndSymbolFollowTheStateAndTheAppearance) {
    using Colors = NRUKStatefulSettings<NSColor>;
    const auto red = make<NSColor>(1, 0, 0), green = make<NSColor>(0, 1, 0), blue = make<NSColor>(0, 0, 1);
    const Colors colors({.normal = make<NRUKThemedColor>(red, green), .hover = blue});
    const auto font = [](const Ref<NSColor>& color) {
        return NRUKFontSettings::withStyle(NRUKBrandFont::body1, color);
    };
    const auto border = [&] {
        ui.settle();
        // Half way along the bottom edge, in the middle of a border 3 thick.
        return ui.colorAt(*button, {20, 1.5});
    };
    // Mapping the colours to fonts state by state gives the symbol the same colour as the border,
    // which is why both turn blue on hover.
    button->style().apply(
        {.borderSettings = NRUKStatefulBorder{colors, 3}, .textFont = colors.map<NRUKFontSettings>(font)});
    EXPECT_EQ(border(), red->cgColor());
    // Half the height of 30, so the ends are fully round.
    EXPECT_EQ(button->layer().cornerRadius(), 15);
    ui.setSystemAppearance(NSAppearance::darkAqua);
    EXPECT_EQ(border(), green->cgColor());
    ui.move(*button);
    EXPECT_EQ(border(), blue->cgColor());
    EXPECT_TRUE(isEqual(symbol().textColor(), blue));
}

TEST_F(TooltipButtonTest, TheSymbolIsCentredButForItsOffset) {
    EXPECT_EQ(symbol().stringValue(), "?");
    button->setTooltipSymbol("!!");
    button->style().apply({.tooltipSymbolTopOffset = 4});
    // Carries corner settings alone, yet the offset of 4 from the call before must survive. The
    // symbol's centre then lies at 15 - 4 = 11, below the middle of the button.
    button->style().apply({.cornerSettings = NRUKCornerSettings::zero()});
    ui.settle();
    EXPECT_EQ(symbol().stringValue(), "!!");
    EXPECT_NEAR(symbol().frame().center().x, 20, 0.5);
    EXPECT_NEAR(symbol().frame().center().y, 11, 0.5);
}

}  // namespace
}  // namespace NuvriUIKit
