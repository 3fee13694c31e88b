/*
 * Holds the stock linear and radial gradients as functions that the tokens call for a value, so no
 * colour is made until one is read.
 */
#include "NuvriUIKit/style/theme/NRUKNSColor+Extensions.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+NRUKGradientView.h"

namespace NuvriUIKit::NRUKStyleGuide::NRUKGradientView {
namespace {

// Runs from the bottom edge to the top, as y is 0 at the bottom.
NRUKLinearGradientSettings indigoRamp() {
    return {
        .gradient = {.colors = {rgb(0x261C6A), rgb(0x0C053E)}, .locations = std::vector{0.0, 1.0}},
        .startPoint = {0, 0},
        .endPoint = {0, 1},
    };
}

// The centre's x of about 1.14 lies past the right edge of the unit square. Keep one location per
// colour, or the colours are spaced evenly instead.
NRUKRadialGradientSettings violetGlow() {
    constexpr auto violet = 0xA66CF9;
    return {
        .gradient = {.colors = {rgb(violet, 0.73), rgb(violet, 0.18), NSColor::clear()},
                     .locations = std::vector{0.0, 0.489, 1.0}},
        .center = {1.136934127, 0.4032166667},
        .radius = {1.1708287129, 0.819997619},
        .opacity = 0.5,
    };
}

}  // namespace

constinit DesignToken<NRUKLinearGradientSettings()> linearGradient{indigoRamp};
constinit DesignToken<NRUKRadialGradientSettings()> radialGradient{violetGlow};

}  // namespace NuvriUIKit::NRUKStyleGuide::NRUKGradientView
