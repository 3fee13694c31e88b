/*
 * Checks the stock design tokens: which of them stop the program until installed, which are worked
 * out from others, and whether a later change of the source still reaches them. A token is called
 * to read it and assigned a function to replace it. Tokens are shared by the whole process, so the
 * order of reads and assignments within a test matters, and PaletteTest resets them afterwards.
 */
#include "NuvriUIKit/style/theme/NRUKBrandColor.h"
#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+Control.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+NRUKCircularProgressView.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+NRUKStackButton.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+NRUKStatusView.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+Selection.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Buttons.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Defaults.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Fields.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+NRUKDatePicker.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+NRUKStatusView.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Shadow.h"
#include "tests/NuvriUIKit/style/PaletteTest.h"

namespace NuvriUIKit {
namespace {

namespace Guide = NRUKStyleGuide;
namespace Settings = NRUKComponentTypeSettings;
using Family = NRUKThemeColorBase;
using Size = NRUKComponentType::Control::Size;
using Style = NRUKComponentType::Control::Style;
using StockTokensTest = PaletteTest;

TEST_F(StockTokensTest, RequiredTokensAndThoseBuiltOnThemStopUntilInstalled) {
    // EXPECT_DEATH runs its statement in a child process, so the stop does not end the test and
    // nothing the call changes lasts here.
    EXPECT_DEATH(Settings::NRUKStackButton::corner(Style::primary), "Not set");
    EXPECT_DEATH(Settings::NRUKStatusView::settings({}, {}, {}, {}), "Not set");
    EXPECT_DEATH(Settings::NRUKCircularProgressView::progress(), "Not set");
    EXPECT_DEATH(Guide::NRUKStatusView::failureSettings(), "Setup by brand definition");
    // The stepper takes its colours from Control::foreground, which is not installed yet, so it
    // stops as well.
    EXPECT_DEATH(Settings::Stepper::buttonsForeground(Style::primary), "Not set");
    EXPECT_DEATH(Guide::FieldComponent::font(Size::small, Family::background), "Not set");
    EXPECT_EQ(Guide::Defaults::defaultFontSettings().size, 15);
}

TEST_F(StockTokensTest, ControlFontsTakeTheirRoleFromStyleAndSizeAndTheirColoursFromTheForeground) {
    // Each role's size is the role's own number, so the size of a font tells which role it was
    // made from.
    NRUKBrandFont::size = [](NRUKBrandFont::Role role) { return CGFloat(role); };
    NRUKBrandFont::type = [](NRUKBrandFont::Role) { return NRUKFontManager::FontTypes::thin; };
    // defaultFont() takes its colours from this token, so it has to be installed before the first
    // font is made.
    Settings::Control::foreground = Settings::Control::defaultForeground;
    const auto fonts = [](Style style, Size size) {
        return Settings::Control::defaultFont(style, size, Family::premium);
    };

    EXPECT_EQ(fonts(Style::menu, Size::medium).normal().size, CGFloat(NRUKBrandFont::body2));
    EXPECT_EQ(fonts(Style::plain, Size::large).normal().size, CGFloat(NRUKBrandFont::body1));
    EXPECT_EQ(fonts(Style::primary, Size::small).normal().size, CGFloat(NRUKBrandFont::buttonSmall));
    EXPECT_EQ(fonts(Style::tile, Size::extraLarge).normal().size, CGFloat(NRUKBrandFont::button));
    // The secondary style takes its disabled colour from the family passed in, here premium, while
    // the primary style takes the one meant for the background.
    EXPECT_TRUE(isEqual(fonts(Style::secondary, Size::small).disabled().color, NRUKTheme::onPremiumDisabled()));
    EXPECT_TRUE(isEqual(fonts(Style::primary, Size::small).disabled().color, NRUKTheme::onBackgroundDisabled()));

    // fonts() builds a new font at each call, so the replaced foreground shows at once, and the
    // stepper follows it too.
    Settings::Control::foreground = [](Style, Family) { return NSColor::red(); };
    EXPECT_EQ(fonts(Style::primary, Size::small).disabled().color, NSColor::red());
    EXPECT_EQ(Settings::Stepper::buttonsForeground(Style::plain).hover(), NSColor::red());
}

TEST_F(StockTokensTest, LinksBetweenTokensAreLiveUntilCut) {
    // Read once before its source changes, to show that a read does not freeze a linked token: it
    // still gives 6 further down.
    Guide::NRUKNamedTextField::cornerSettings();
    // Assigning a token cuts its link, so this one stays round when the shared corner becomes 6.
    Guide::NRUKSearchTextField::cornerSettings = NRUKCornerSettings::round;
    Guide::FieldComponent::corner = [] { return NRUKCornerSettings::radius(6); };
    EXPECT_EQ(Guide::NRUKNamedTextField::cornerSettings(), NRUKCornerSettings::radius(6));
    EXPECT_EQ(Guide::NRUKSearchTextField::cornerSettings(), NRUKCornerSettings::round());

    Guide::Shadow::tile = [] { return NRUKShadowSettings{.radius = 99}; };
    // The premium tile follows Shadow::tile on hover. The flat tile has no shadow to follow, so
    // its radius is 0 and not 99.
    EXPECT_EQ(Settings::NRUKStackButton::defaultShadow(Style::tilePremium, Family::main).hover().radius, 99);
    EXPECT_EQ(Settings::NRUKStackButton::defaultShadow(Style::tileFlat, Family::main).hover().radius, 0);
}

TEST_F(StockTokensTest, EachSeededTokenTakesItsSourceAtItsOwnFirstUse) {
    using namespace Guide::NRUKDatePicker;
    // This first read settles the token at its stock radius of 2, before cornerSettings turns
    // round. The seeded tokens below are read for the first time after their sources have changed,
    // and therefore take the new values.
    todayCornerSettings();
    cornerSettings = NRUKCornerSettings::round;
    colorSettings = [] { return NSColor::red(); };
    fontSettings = [] { return NRUKFontSettings{.size = 99}; };
    borderSettings = [] { return NRUKStatefulBorder{.widths = 5.0}; };
    Guide::Defaults::defaultProgressGradient = [] { return NRUKGradient(); };

    EXPECT_EQ(todayCornerSettings(), NRUKCornerSettings::radius(2));
    EXPECT_EQ(selectedDayCornerSettings(), NRUKCornerSettings::round());
    EXPECT_EQ(otherMonthCornerSettings(), NRUKCornerSettings::round());
    EXPECT_EQ(todayColorSettings().normal(), NSColor::red());
    EXPECT_EQ(otherMonthColorSettings().normal(), NSColor::red());
    EXPECT_EQ(todayFontSettings().normal().size, 99);
    EXPECT_EQ(selectedDayBorderSettings().widths.normal(), 5);
    EXPECT_EQ(otherMonthBorderSettings().widths.normal(), 5);
    // This border is not seeded from borderSettings, so its width stays 0 although the other is
    // now 5.
    EXPECT_EQ(changeMonthButtonBorderSettings().widths.normal(), 0);
    EXPECT_TRUE(Guide::Extra::progressGradient().colors.empty());
}

TEST_F(StockTokensTest, TileFillsAreWashesOverTheSurface) {
    NRUKTheme::overrides() = {
        {"surface", NSColor::white},
        {"accent", NSColor::red},
        {"onBackgroundExtraLight", [] { return rgb(0, 0.25); }},
        {"onBackgroundLight", [] { return rgb(0, 0.5); }},
    };
    const auto colors =
        Settings::NRUKStackButton::defaultBackground(Style::tileFlat, Family::main).convertToStatefulColor();
    // Black at 0.25 over a white surface leaves 1 × (1 − 0.25) = 0.75 in each channel, and the
    // result is opaque.
    EXPECT_EQ(colors.disabled()->cgColor(), (CGColor{0.75, 0.75, 0.75, 1}));
    // Black at 0.5 over white gives 0.5. A further 2% of the red accent makes 0.5 × 0.98 + 0.02 =
    // 0.51 in red and 0.5 × 0.98 = 0.49 in green.
    EXPECT_DOUBLE_EQ(colors.hover()->redComponent(), 0.51);
    EXPECT_DOUBLE_EQ(colors.hover()->greenComponent(), 0.49);
}

TEST_F(StockTokensTest, CheckBoxImagesAreSharedShadedByStateAndFollowTheAppearance) {
    NRUKTheme::overrides() = {
        {"accent", [] { return make<NRUKThemedColor>(NSColor::red(), NSColor::blue()); }},
        {"onAccent", NSColor::black},
        {"onBackgroundDisabled", NSColor::blue},
    };
    const auto images = Guide::NRUKCheckbox::mixedAssets().assets;
    // The second call has to hand out the very same image, not an equal one drawn again.
    EXPECT_EQ(Guide::NRUKCheckbox::mixedAssets().assets.hover(), images.hover());
    EXPECT_EQ(pixelOf(images.normal(), 9, 3), red);
    // Hover mixes in a fifth of white: 0.2 × 255 = 51, or 0x33, in green and blue. Pressed mixes
    // in a fifth of black, which leaves 0.8 × 255 = 204, or 0xCC, of the red.
    EXPECT_EQ(pixelOf(images.hover(), 9, 3), 0xFFFF3333);
    EXPECT_EQ(pixelOf(images.pressed(), 9, 3), 0xFFCC0000);
    EXPECT_EQ(pixelOf(images.disabled(), 9, 3), blue);
    // At scale 4 the pixel (36, 36) is the point (9, 9), in the middle of the mark, which keeps
    // the black of onAccent even when disabled.
    EXPECT_EQ(images.disabled()->bitmap(4)->pixel(36, 36), black);

    // The images were fetched before the switch. The same objects now draw the accent's dark
    // colour, blue, shaded by the same fifths.
    turnDark();
    EXPECT_EQ(pixelOf(images.hover(), 9, 3), 0xFF3333FF);
    EXPECT_EQ(pixelOf(images.pressed(), 9, 3), 0xFF0000CC);
}

TEST_F(StockTokensTest, TheWashesOfACardFollowTheAppearance) {
    const auto wash = [] { return make<NRUKThemedColor>(rgb(0x000000, 0.25), rgb(0xFFFFFF, 0.5)); };
    NRUKTheme::overrides() = {{"onBackgroundExtraLight", wash}, {"onBackgroundLight", wash}};
    const auto colors = Settings::NRUKCardSelectionButton::buttonBackgroundColor(false);
    EXPECT_EQ(colors.hover()->cgColor(), (CGColor{0, 0, 0, 0.25}));

    // The colours were also fetched before the switch and resolve when read, so black at 0.25
    // becomes white at 0.5 without asking for the token again.
    turnDark();
    EXPECT_EQ(colors.hover()->cgColor(), (CGColor{1, 1, 1, 0.5}));
    EXPECT_EQ(colors.pressed()->cgColor(), (CGColor{1, 1, 1, 0.5}));
}

}  // namespace
}  // namespace NuvriUIKit
