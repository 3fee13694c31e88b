/*
 * Offers the two gradients of a gradient view as tokens that a host can replace.
 */
#pragma once

#include "NuvriUIKit/style/tokens/DesignToken.h"
#include "NuvriUIKit/style/values/NRUKGradient.h"

namespace NuvriUIKit::NRUKStyleGuide::NRUKGradientView {

extern DesignToken<NRUKLinearGradientSettings()> linearGradient;
extern DesignToken<NRUKRadialGradientSettings()> radialGradient;

}  // namespace NuvriUIKit::NRUKStyleGuide::NRUKGradientView
