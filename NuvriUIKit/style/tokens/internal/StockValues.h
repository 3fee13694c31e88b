#pragma once

#include "NuvriUIKit/style/components/NRUKComponentType.h"
#include "NuvriUIKit/style/fonts/NRUKBrandFont.h"
#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"
#include "NuvriUIKit/style/theme/NRUKTheme.h"
#include "NuvriUIKit/style/values/NRUKStatefulSettings.h"
#include "NuvriUIKit/style/values/NRUKStatusViewSettings.h"

#include <cstddef>

/// The vocabulary in which the stock values of the tokens are written.
namespace NuvriUIKit::stock {

using Colors = NRUKStatefulSettings<NSColor>;
using Fonts = NRUKStatefulSettings<NRUKFontSettings>;
using Family = NRUKThemeColorBase;
using Level = NRUKThemeColorOpacity;
using Size = NRUKComponentType::Control::Size;
using Style = NRUKComponentType::Control::Style;

inline constexpr auto centered = NSTextAlignment::center;
inline constexpr auto natural = NSTextAlignment::natural;

/// Picks from the values for the small, medium, large and extra large size.
constexpr CGFloat bySize(Size size, const CGFloat (&values)[4]) {
    return values[static_cast<std::size_t>(size)];
}

constexpr bool isLarge(Size size) {
    return size == Size::large || size == Size::extraLarge;
}

constexpr NRUKBrandFont::Role buttonRole(Size size) {
    return isLarge(size) ? NRUKBrandFont::button : NRUKBrandFont::buttonSmall;
}

NRUKFontSettings regularFont(Ref<NSColor> color, CGFloat size, NSTextAlignment alignment);
Fonts regularFonts(const Colors& colors, CGFloat size, NSTextAlignment alignment);

/// The colours of text and icons on a family: its content colour, faded while disabled.
Colors contentColors(Family family);

/// The fill of a row on a menu: clear until it is pointed at.
Colors menuRowColors();

/// A glyph that shows its symbol alone.
NRUKStatusViewSettings bareGlyph(Ref<NSColor> symbolColor);

}  // namespace NuvriUIKit::stock
