/*
 * Defines the fallback font and the progress gradient, whose default holds a single colour, the
 * theme's accent.
 */
#include "NuvriUIKit/style/theme/NRUKTheme.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Defaults.h"

namespace NuvriUIKit::NRUKStyleGuide {

namespace Defaults {

// Const, so this token can't be reassigned, unlike the gradient below.
constinit const DesignToken<NRUKFontSettings()> defaultFontSettings{NRUKFontSettings::defaultSettings};
constinit DesignToken<NRUKGradient()> defaultProgressGradient{
    [] { return NRUKGradient{.colors = {NRUKTheme::accent()}}; }};

}  // namespace Defaults

namespace Extra {

// Repeats the header's type through decltype, so the two can't drift apart.
constinit decltype(progressGradient) progressGradient{SeededFrom(Defaults::defaultProgressGradient)};

}  // namespace Extra

}  // namespace NuvriUIKit::NRUKStyleGuide
