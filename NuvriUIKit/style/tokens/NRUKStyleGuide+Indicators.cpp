/*
 * Supplies the default look of progress views, the ellipse animation, badges and separators.
 * Colours that should follow the theme store a theme function, while a few others are fixed values
 * that stay the same under any theme. Plain numbers, flags and enum values are wrapped in
 * functions as well, because a token is declared by the signature of the function that answers it.
 */
#include "NuvriUIKit/style/theme/NRUKNSColor+Extensions.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Indicators.h"
#include "NuvriUIKit/style/tokens/internal/StockValues.h"

namespace NuvriUIKit::NRUKStyleGuide {
namespace {

using namespace stock;

// Red 73, green 82, blue 105, independent of the theme. The circular view's border and fill both
// use it, so they match until one of the tokens is replaced.
Ref<NSColor> slate() {
    return rgb(0x495269);
}

}  // namespace

namespace NRUKLinearUndeterministicProgressView {

constinit DesignToken<CGFloat()> backgroundCornerRadius{[] { return 0.0; }};
// A theme function that takes no arguments and returns a colour reference already fits the token,
// so no lambda is needed.
constinit DesignToken<Ref<NSColor>()> backgroundColor{NRUKTheme::onBackgroundLight};
constinit DesignToken<CGFloat()> backgroundWidth{[] { return 1.0; }};
constinit DesignToken<CGFloat()> progressCornerRadius{[] { return 1.0; }};
constinit DesignToken<Ref<NSColor>()> progressColor{NRUKTheme::accent};
constinit DesignToken<CGFloat()> progressWidth{[] { return 1.0; }};

}  // namespace NRUKLinearUndeterministicProgressView

namespace NRUKUndeterministicCircularProgressView {

constinit DesignToken<CGFloat()> borderWidth{[] { return 1.0; }};
constinit DesignToken<CGFloat()> progressWidth{[] { return 10.0; }};
constinit DesignToken<CGFloat()> fillArc{[] { return 30.0; }};
constinit DesignToken<CGLineCap()> progressLineCap{[] { return CGLineCap::round; }};
constinit DesignToken<Ref<NSColor>()> borderColor{slate};
constinit DesignToken<Ref<NSColor>()> fillColor{slate};
constinit DesignToken<Ref<NSColor>()> backgroundColor{NRUKTheme::onBackground};
constinit DesignToken<bool()> animateClockwise{[] { return true; }};

}  // namespace NRUKUndeterministicCircularProgressView

namespace NRUKElipsesAnimation {

// Also a fixed colour: red 120, green 189, blue 247.
constinit DesignToken<Ref<NSColor>()> color{[] { return rgb(0x78BDF7); }};
constinit DesignToken<CGFloat()> lineWidth{[] { return 1.5; }};
constinit DesignToken<CGFloat()> padding{[] { return 0.0; }};

}  // namespace NRUKElipsesAnimation

namespace NRUKBadge {

// Built from one colour, so the badge's states are not told apart here.
constinit DesignToken<Colors()> colorSettings{[] { return Colors(NRUKTheme::critical()); }};

}  // namespace NRUKBadge

namespace NRUKSeparator {

constinit DesignToken<bool()> isHorizontal{[] { return true; }};
constinit DesignToken<Ref<NSColor>()> color{NRUKTheme::onSurfaceExtraLight};
constinit DesignToken<CGFloat()> lineWidth{[] { return 1.0; }};
constinit DesignToken<NRUKSeparatorStyles()> style{[] { return NRUKSeparatorStyles::regular; }};

}  // namespace NRUKSeparator

}  // namespace NuvriUIKit::NRUKStyleGuide
