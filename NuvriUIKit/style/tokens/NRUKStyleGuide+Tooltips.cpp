/*
 * Sets the stock look of tooltips: the theme's desktop menu colour behind centred text of size 12.
 */
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Tooltips.h"
#include "NuvriUIKit/style/tokens/internal/StockValues.h"

namespace NuvriUIKit::NRUKStyleGuide {

using namespace stock;

namespace NRUKTooltipView {

constinit DesignToken<Ref<NSColor>()> backgroundColor{NRUKTheme::desktopMenu};
constinit DesignToken<CGFloat()> arrowHeight{[] { return 8.0; }};
constinit DesignToken<CGFloat()> arrowWidth{[] { return 18.0; }};
constinit DesignToken<CGFloat()> cornerRadius{[] { return 3.0; }};

}  // namespace NRUKTooltipView

namespace NRUKTextTooltipCreator {

// The lambda puts off asking the theme for its colour until the token is called.
constinit DesignToken<NRUKFontSettings()> font{[] { return regularFont(NRUKTheme::onDesktopMenu(), 12, centered); }};

}  // namespace NRUKTextTooltipCreator

}  // namespace NuvriUIKit::NRUKStyleGuide
