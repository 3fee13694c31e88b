/*
 * Supplies the stock body of a button: its square size, fill, shadow and outline, by style. The
 * functions build on one another, from single overlays on the surface up to a full set of state
 * colours, and end in the `default…` tokens. The tokens a button's look is read from have no stock
 * value, so a host assigns these defaults or its own functions before the first read.
 */
#include "NuvriUIKit/style/theme/NRUKBrandColor.h"
#include "NuvriUIKit/style/theme/NRUKNSColor+Extensions.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+NRUKStackButton.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Shadow.h"
#include "NuvriUIKit/style/tokens/internal/StockValues.h"

#include <utility>

namespace NuvriUIKit::NRUKComponentTypeSettings {
namespace {

using namespace stock;
using NRUKBrandColor::blend;
using Fills = NRUKStatefulSettings<NRUKFill>;
using Shadows = NRUKStatefulSettings<NRUKShadowSettings>;

// Both sides come from one pick, so a size that yields 40 gives 40 by 40.
CGSize squareSize(Size size) {
    const CGFloat side = bySize(size, {24, 32, 40, 48});
    return {side, side};
}

// The colours are passed by position as normal, hover, pressed and disabled, so their order
// matters. All filled styles share one disabled fill.
Colors filled(Ref<NSColor> normal, Ref<NSColor> hover, Ref<NSColor> pressed) {
    return Colors({std::move(normal), std::move(hover), std::move(pressed), NRUKTheme::onBackgroundLight()});
}

Ref<NSColor> onSurface(const Ref<NSColor>& overlay) {
    return blend(NRUKTheme::surface(), overlay);
}

/// Hover and pressed are overlays on the surface colour; hover also gets a trace of the accent.
Colors tile(const Ref<NSColor>& normal, const Ref<NSColor>& hoverOverlay, const Ref<NSColor>& pressedOverlay) {
    // The accent is blended last, over the surface that already has its overlay, at alpha 0.02.
    // Disabled keeps the normal fill, unlike in `filled`.
    return Colors({
        .normal = normal,
        .hover = blend(onSurface(hoverOverlay), alpha(NRUKTheme::accent(), 0.02)),
        .pressed = onSurface(pressedOverlay),
        .disabled = normal,
    });
}

Colors backgroundColors(Style style) {
    // These two name the functions, not colours, so a colour is read when its case runs.
    constexpr auto& light = NRUKTheme::onBackgroundLight;
    constexpr auto& extraLight = NRUKTheme::onBackgroundExtraLight;
    switch (style) {
    case Style::primary: return filled(NRUKTheme::accent(), NRUKTheme::accentStateA(), NRUKTheme::accentStateB());
    case Style::critical:
        return filled(NRUKTheme::critical(), NRUKTheme::criticalStateA(), NRUKTheme::criticalStateB());
    case Style::premium: return filled(NRUKTheme::premium(), NRUKTheme::premiumStateA(), NRUKTheme::premiumStateB());
    case Style::menu:
        return filled(NRUKTheme::desktopMenu(), NRUKTheme::desktopMenuStateA(), NRUKTheme::desktopMenuStateB());
    // Clear at rest, so the line from `outline` is what marks the button's edge until it is
    // hovered or pressed.
    case Style::secondary: return Colors({.normal = NSColor::clear(), .hover = light(), .pressed = extraLight()});
    case Style::tile: return tile(NRUKTheme::surface(), extraLight(), light());
    case Style::tileLowIntense: return tile(onSurface(alpha(NRUKTheme::background(), 0.4)), extraLight(), light());
    // This tile already rests on the extra light overlay, so the two overlays trade places: hover
    // goes to the light one, and pressed returns to the same colour as normal.
    case Style::tileFlat: return tile(onSurface(extraLight()), light(), extraLight());
    case Style::tilePremium: return Colors({.normal = NSColor::clear(), .pressed = onSurface(light())});
    // Styles without a case, such as `plain`, get no fill.
    default: return Colors::clear();
    }
}

// The family is one of the token's keys, but the stock fill does not vary with it; `outline` does
// use it.
Fills backgroundFills(Style style, Family) {
    return Fills::withStatefulColor(backgroundColors(style));
}

// `secondary` gets a line of width 1 that changes when disabled, and `tilePremium` one of width 2
// in a single colour. The size has no effect.
NRUKStatefulBorder outline(Style style, Size, Family family) {
    if (style == Style::secondary)
        return {Colors({.normal = nruk::on(family, Level::secondary), .disabled = nruk::on(family, Level::disabled)}),
                1.0};
    if (style == Style::tilePremium)
        return {nruk::on(family, Level::light), 2.0};
    return NRUKStatefulBorder::noBorder();
}

Shadows dropShadows(Style style, Family) {
    // `tileFlat` is left out on purpose of its own case in `backgroundColors`: it is a tile by
    // fill but casts no shadow.
    const bool isRaised = style == Style::tile || style == Style::tileLowIntense || style == Style::tilePremium;
    return isRaised ? NRUKStyleGuide::Shadow::tile() : Shadows::noShadow();
}

}  // namespace

namespace NRUKStackButton {

constinit decltype(size) size{RequiredToken{}};
constinit decltype(background) background{RequiredToken{}};
constinit decltype(shadow) shadow{RequiredToken{}};
constinit decltype(border) border{RequiredToken{}};
constinit decltype(corner) corner{RequiredToken{}};

// Assigning one of these to its counterpart above copies the function it holds at that moment, so
// replace a default before assigning it, not after.
constinit DesignToken<CGSize(Size)> defaultSize{squareSize};
constinit DesignToken<Fills(Style, Family)> defaultBackground{backgroundFills};
constinit DesignToken<Shadows(Style, Family)> defaultShadow{dropShadows};
constinit DesignToken<NRUKStatefulBorder(Style, Size, Family)> defaultBorder{outline};

}  // namespace NRUKStackButton

}  // namespace NuvriUIKit::NRUKComponentTypeSettings
