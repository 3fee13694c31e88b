/*
 * Checks a radio button by comparing the image it shows with the token assets for its selection
 * and state. A press reaches the host but leaves the selection alone, so the tests turn the button
 * on through setSelectionState.
 */
#include "NuvriUIKit/buttons/NRUKRadioButton.h"

#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Buttons.h"
#include "platform/graphics/NSImage.h"
#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

using enum NRUKRadioButton::SelectionState;
namespace Tokens = NRUKStyleGuide::NRUKRadioButton;

class RadioButtonTest : public ThemedTest {
protected:
    Ref<NSImage> shown() const { return as<NSImageView>(radio->subviews().front())->image(); }

    Ref<NRUKRadioButton> radio = show(make<NRUKRadioButton>());
};

TEST_F(RadioButtonTest, OnlyTheHostTurnsItOnWhicheverWayItIsPressed) {
    int count = 0;
    radio->setActionBlock([&](NRUKStatefulView&) { ++count; });
    window->makeFirstResponder(radio.get());
    ui.key(KeyCode::space);
    EXPECT_TRUE(radio->accessibilityPerformPress());
    ui.click(*radio);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(radio->accessibilityRole(), NSAccessibilityRole::radioButton);
    EXPECT_EQ(radio->accessibilityValue(), NSAccessibilityValue(false));
    // The pointer rests on the button after the click, so the hover image is the one to expect,
    // first for off and then for on.
    EXPECT_EQ(shown(), Tokens::offAssets().assets.hover());

    radio->setSelectionState(on);
    EXPECT_EQ(radio->accessibilityValue(), NSAccessibilityValue(true));
    EXPECT_EQ(shown(), Tokens::onAssets().assets.hover());
    EXPECT_EQ(radio->frame().size, shown()->size());
}

TEST_F(RadioButtonTest, KeepsTheTokensItWasMadeWithAndShowsNewAssetsFromTheNextChange) {
    const NRUKAssetSettings stockOn = Tokens::onAssets(), other = NRUKAssetSettings::close();
    const Ref before = shown();
    // The button already holds its on assets, so replacing the token now must not reach it. The
    // new off assets wait for the next change of state, here the pointer's arrival.
    Tokens::onAssets = [other] { return other; };
    radio->style().apply({.offAssets = other});
    EXPECT_EQ(shown(), before);
    ui.move(*radio);
    EXPECT_EQ(shown(), other.assets.normal());
    radio->setSelectionState(on);
    EXPECT_EQ(shown(), stockOn.assets.hover());
}

TEST_F(RadioButtonTest, FollowsAChangeOfAppearanceAsIfItWereMadeAfterwards) {
    radio->setSelectionState(on);
    ui.settle();
    const Ref light = ui.snapshot(*radio);
    ui.setSystemAppearance(NSAppearance::darkAqua);
    ui.settle();
    const Ref dark = ui.snapshot(*radio);
    // The old button goes before the new one is shown, so that the new picture is of a button
    // standing alone.
    radio->removeFromSuperview();
    radio = show(make<NRUKRadioButton>());
    radio->setSelectionState(on);
    ui.settle();
    EXPECT_FALSE(dark->isEqual(*light));
    EXPECT_TRUE(dark->isEqual(*ui.snapshot(*radio)));
}

}  // namespace
}  // namespace NuvriUIKit
