/*
 * Checks how presses change a check box's selection, how its parts are laid out and which theme
 * its colours come from. Behaviour tests compare the image shown with the token assets, while
 * theme tests sample one pixel of the box. The fixture makes its box before the test body runs, so
 * a theme override made in a test comes too late for that box unless new assets are applied to it.
 */
#include "NuvriUIKit/buttons/NRUKCheckBox.h"

#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Buttons.h"
#include "tests/platform/graphics/Matchers.h"
#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

using enum NRUKCheckBox::SelectionState;
namespace Tokens = NRUKStyleGuide::NRUKCheckbox;

class CheckBoxTest : public ThemedTest {
protected:
    NSImageView& icon() const { return *as<NSImageView>(box->subviews().front()); }

    Ref<NRUKCheckBox> box = show(make<NRUKCheckBox>());
};

TEST_F(CheckBoxTest, EveryWayOfActingFlipsItBeforeTheHostHears) {
    std::vector<NRUKCheckBox::SelectionState> heard;
    box->setActionBlock([&](NRUKStatefulView&) { heard.push_back(box->selectionState()); });
    box->addTitle("Agree");
    box->setSelectionState(mixed);
    EXPECT_EQ(box->accessibilityValue(), NSAccessibilityValue(true));
    ui.settle();

    ui.click(*box->textView());
    window->makeFirstResponder(box.get());
    ui.key(KeyCode::space);
    EXPECT_EQ(box->accessibilityValue(), NSAccessibilityValue(false));
    box->accessibilityPerformPress();
    box->setChangeStateOnClick(false);
    ui.click(icon());
    // From mixed, the click on the title leads to on, the key to off and the accessibility press
    // to on again. With changeStateOnClick off, the last click still reaches the host, which finds
    // the old on.
    EXPECT_THAT(heard, testing::ElementsAre(on, off, on, on));
    EXPECT_EQ(box->accessibilityRole(), NSAccessibilityRole::checkBox);
}

TEST_F(CheckBoxTest, ShowsTheImageOfItsSelectionAndItsState) {
    EXPECT_EQ(Tokens::offAssets().assets.normal(), icon().image());
    ui.move(*box);
    box->setSelectionState(mixed);
    EXPECT_EQ(Tokens::mixedAssets().assets.hover(), icon().image());
    box->style().apply({.mixedAssets = NRUKAssetSettings::more()});
    // The new assets show at once, without waiting for another change of state, while the pointer
    // is still over the box.
    EXPECT_EQ(NRUKAssetSettings::more().assets.normal(), icon().image());
    box->setSelectionState(on);
    box->setEnabled(false);
    // Disabled wins over the hover that the resting pointer would otherwise give.
    EXPECT_EQ(Tokens::onAssets().assets.disabled(), icon().image());
}

TEST_F(CheckBoxTest, PlacesOneTitleAfterTheBoxAndIsAsTallAsTheTallerOfThem) {
    EXPECT_EQ(box->frame().size, (CGSize{18, 18}));
    box->style().apply({.titleOffset = 4});
    box->addTitle("First");
    box->addTitle("Second");
    box->style().apply({.checkBoxSize = 24});
    EXPECT_EQ(box->subviews().size(), 2);
    EXPECT_EQ(box->accessibilityLabel(), "Second");
    EXPECT_THAT(icon().frame(), IsRect(0, 0, 24, 24));
    EXPECT_EQ(box->frame().height(), 24);
    EXPECT_EQ(box->textView()->frame().minX(), 28);

    box->style().apply({.titleFontSettings = NRUKFontSettings::h1()});
    app.setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    ui.settle();
    const CGSize title = box->textView()->intrinsicContentSize();
    EXPECT_EQ(box->frame().size, (CGSize{title.width + 28, title.height}));
    // Right to left, the title comes first and the box follows after the offset of 4; the full
    // width is the title's plus 24 + 4 = 28.
    EXPECT_EQ(icon().frame().minX(), title.width + 4);
    EXPECT_NEAR(icon().frame().midY(), title.height / 2, 0.5);
    EXPECT_EQ(box->focus().ringFrame()(), icon().frame());
}

TEST_F(CheckBoxTest, TitleLooksDisabledAlsoWhenAddedAfterwards) {
    const auto fonts = Tokens::titleFontSettings();
    box->setEnabled(false);
    box->addTitle("Agree");
    EXPECT_THAT(box->textView()->textColor()->cgColor(), IsColor(fonts.disabled().color->cgColor()));
    box->setEnabled(true);
    EXPECT_THAT(box->textView()->textColor()->cgColor(), IsColor(fonts.normal().color->cgColor()));
}

TEST_F(CheckBoxTest, EachNewBoxTakesTheThemeAsItIsWhenMade) {
    const auto boxColor = [&](NRUKCheckBox& checkBox) {
        ui.settle();
        return ui.colorAt(checkBox, {4, 14});
    };
    box->setSelectionState(on);
    const CGColor stock = boxColor(*box);

    // Only boxes made from here on turn red; the first one keeps its stock colour when it is
    // sampled again.
    overrideColor(NRUKThemeColor::accent, make<NSColor>(red));
    const auto reddened = show(make<NRUKCheckBox>(), {20, 60});
    reddened->setSelectionState(on);
    EXPECT_THAT(boxColor(*reddened), IsColor(red));
    EXPECT_THAT(boxColor(*box), IsColor(stock));

    overrideColor(NRUKThemeColor::onBackgroundDisabled, make<NSColor>(blue));
    const auto disabled = show(make<NRUKCheckBox>(), {20, 100});
    disabled->setSelectionState(on);
    disabled->setEnabled(false);
    EXPECT_THAT(boxColor(*disabled), IsColor(blue));
    reddened->setEnabled(false);
    // This box was made before the disabled colour was overridden, so disabling it later must not
    // bring up the blue.
    EXPECT_THAT(boxColor(*reddened), testing::Not(IsColor(blue)));

    NRUKTheme::overrides().clear();
    const auto again = show(make<NRUKCheckBox>(), {20, 140});
    again->setSelectionState(on);
    EXPECT_THAT(boxColor(*again), IsColor(stock));
}

TEST_F(CheckBoxTest, DefaultAssetsWashTheBoxAndFollowTheAppearance) {
    const auto boxColor = [&] {
        ui.settle();
        return ui.colorAt(*box, {4, 14});
    };
    overrideColor(NRUKThemeColor::onAccent, NSColor::black());
    overrideColor(NRUKThemeColor::onAccentDisabled, make<NSColor>(blue));
    box->style().applyDefaultAssets({.symbol = NSColor::white(),
                                     .background = make<NRUKThemedColor>(make<NSColor>(red), NSColor::black()),
                                     .onBackground = NRUKThemeColorBase::accent,
                                     .blendIntensity = 0.5});
    box->setSelectionState(mixed);
    EXPECT_THAT(boxColor(), IsColor(red));
    ui.press(*box);
    // Pressing mixes the red half with black, 1 * 0.5 + 0 * 0.5 = 0.5, and the hover that remains
    // after the release mixes it half with white, giving (1, 0.5, 0.5). In the dark appearance the
    // background is black, so the same hover gives an even grey.
    EXPECT_THAT(boxColor(), IsColor(CGColor{0.5, 0, 0, 1}));
    ui.release();
    EXPECT_THAT(boxColor(), IsColor(CGColor{1, 0.5, 0.5, 1}));
    ui.setSystemAppearance(NSAppearance::darkAqua);
    EXPECT_THAT(boxColor(), IsColor(CGColor{0.5, 0.5, 0.5, 1}));
    box->setEnabled(false);
    EXPECT_THAT(boxColor(), IsColor(blue));
}

}  // namespace
}  // namespace NuvriUIKit
