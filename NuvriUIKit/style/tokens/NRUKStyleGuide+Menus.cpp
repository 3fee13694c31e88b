/*
 * Supplies the default look of menus, popovers, sheets and scrollers. Menus and popovers both
 * start from the theme's desktop menu colour, but through separate tokens, so replacing one leaves
 * the other.
 */
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Menus.h"
#include "NuvriUIKit/style/tokens/internal/StockValues.h"

namespace NuvriUIKit::NRUKStyleGuide {

using namespace stock;

namespace NRUKMenu {

// The date picker's ordinary days start from this same function, so editing it changes both.
constinit DesignToken<Colors()> itemColorSettings{menuRowColors};
constinit DesignToken<Fonts()> itemFontSettings{
    [] { return regularFonts(contentColors(Family::desktopMenu), 15, natural); }};
// One font in the disabled menu colour stands for all states, so a header does not react as an
// item does.
constinit DesignToken<Fonts()> itemHeaderFontSettings{
    [] { return regularFont(NRUKTheme::onDesktopMenuDisabled(), 13, natural); }};
constinit DesignToken<NRUKShadowSettings()> shadowSettings{NRUKShadowSettings::noShadow};
constinit DesignToken<NRUKCornerSettings()> cornerSettings{[] { return NRUKCornerSettings::radius(8); }};
constinit DesignToken<Ref<NSColor>()> backgroundColor{NRUKTheme::desktopMenu};

}  // namespace NRUKMenu

namespace NRUKPopoverView {

constinit DesignToken<Ref<NSColor>()> backgroundColor{NRUKTheme::desktopMenu};

}  // namespace NRUKPopoverView

namespace NRUKGenericSheetView {

constinit DesignToken<Ref<NSColor>()> backgroundColor{NRUKTheme::surface};

}  // namespace NRUKGenericSheetView

namespace NRUKScroller {

constinit DesignToken<Ref<NSColor>()> slotColor{NSColor::clear};
constinit DesignToken<Ref<NSColor>()> knobColor{NRUKTheme::onBackgroundDisabled};
constinit DesignToken<Ref<NSColor>()> gripLinesColor{NSColor::clear};
// A plain number and not a token, so there is no function to run and a new value is simply
// assigned.
constinit CGFloat width = 8;
constinit CGFloat innerPadding = 0;

}  // namespace NRUKScroller

}  // namespace NuvriUIKit::NRUKStyleGuide
