#pragma once

#include "NuvriUIKit/style/theme/NRUKTheme.h"
#include "NuvriUIKit/style/tokens/DesignToken.h"
#include "NuvriUIKit/style/values/NRUKFill.h"

/// The roles of a brand's palette, and the arithmetic that derives a control's state colours.
namespace NuvriUIKit::NRUKBrandColor {

inline constexpr auto& success = NRUKTheme::success;
inline constexpr auto& accent = NRUKTheme::accent;
inline constexpr auto& attention = NRUKTheme::attention;
inline constexpr auto& critical = NRUKTheme::critical;
inline constexpr auto& background = NRUKTheme::background;
inline constexpr auto& main = NRUKTheme::main;
inline constexpr auto& surface = NRUKTheme::surface;
inline constexpr auto& premium = NRUKTheme::premium;
inline constexpr auto& desktopMenu = NRUKTheme::desktopMenu;
inline constexpr auto& accentHighContrast = NRUKTheme::accentHighContrast;
inline constexpr auto& extraHighlightNeutral = NRUKTheme::highlightNeutral;
inline constexpr auto& extraHighlightPositive = NRUKTheme::highlightPositive;
inline constexpr auto& extraHighlightNegative = NRUKTheme::highlightNegative;
inline constexpr auto& extraHighlightAccent = NRUKTheme::highlightAccent;

/// The theme has no highlight of its own for premium.
inline constexpr auto& extraHighlightPremium = NRUKTheme::highlightNeutral;

/// The colour of content on a family, at a level of emphasis.
inline constexpr auto& onBackground = NRUKTheme::on;

/// The colour of every stock shadow. Required.
extern DesignToken<Ref<NSColor>()> shadow;

namespace Extra {

extern DesignToken<Ref<NSColor>()> brand;
extern DesignToken<NRUKStatefulSettings<NSColor>()> hyperlink;

}  // namespace Extra

/// The colour seen when `overlay` is painted over `base`; the overlay itself over a clear base or none. A themed base
/// gives a themed colour.
Ref<NSColor> blend(const Ref<NSColor>& base, const Ref<NSColor>& overlay);

/// A button's colours from its background, which may be none: washed with the content colour of `family` under the
/// pointer and while pressed.
NRUKStatefulSettings<NSColor> generateButtonStateColors(const Ref<NSColor>& buttonBackground,
                                                        NRUKThemeColorBase family);

/// The same from the normal fill of `buttonFill`. A clear fill stays clear while disabled; any other, a gradient
/// without colours included, takes the light content colour of `family`.
NRUKStatefulSettings<NRUKFill> generateButtonStateFills(const NRUKStatefulSettings<NRUKFill>& buttonFill,
                                                        NRUKThemeColorBase family);

}  // namespace NuvriUIKit::NRUKBrandColor
