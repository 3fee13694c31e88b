#pragma once

#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"
#include "NuvriUIKit/style/tokens/DesignToken.h"
#include "NuvriUIKit/style/values/NRUKGradient.h"

namespace NuvriUIKit::NRUKStyleGuide {

namespace Defaults {

extern const DesignToken<NRUKFontSettings()> defaultFontSettings;
extern DesignToken<NRUKGradient()> defaultProgressGradient;

}  // namespace Defaults

namespace Extra {

/// Seeded from `Defaults::defaultProgressGradient` at its first use.
extern DesignToken<NRUKGradient()> progressGradient;

}  // namespace Extra

}  // namespace NuvriUIKit::NRUKStyleGuide
