/*
 * Derives the colours of a control's states by painting a translucent content colour over its
 * background. The two generate functions fetch the washes from the theme and apply them through
 * blend, or through blendFill for gradients. blend in turn splits themed colours into their two
 * appearances and leaves the arithmetic to plainBlend.
 */
#include "NuvriUIKit/style/theme/NRUKBrandColor.h"

#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"
#include "NuvriUIKit/style/theme/NRUKThemedColor.h"

namespace NuvriUIKit::NRUKBrandColor {
namespace {

bool isClear(const Ref<NSColor>& color) {
    return isEqual(color, NSColor::clear());
}

Ref<NSColor> plainBlend(const Ref<NSColor>& base, const Ref<NSColor>& overlay) {
    if (!base || isClear(base))
        return overlay;
    // The overlay's alpha becomes the fraction and its colour is made opaque, so that alpha counts
    // only once: black at 0.1 over white moves a tenth of the way to black, giving 0.9 grey.
    return base->blended(overlay->alphaComponent(), *overlay->withAlphaComponent(1));
}

// The settings come by value, so the caller's gradient is untouched. Only the colours change; the
// rest of the settings is kept.
template <class Settings> Settings blendGradient(Settings settings, const Ref<NSColor>& overlay) {
    for (auto& color : settings.gradient.colors)
        color = blend(color, overlay);
    return settings;
}

NRUKFill blendFill(const NRUKFill& fill, const Ref<NSColor>& overlay) {
    if (const auto* linear = fill.asLinearGradient())
        return NRUKFill::linearGradient(blendGradient(*linear, overlay));
    if (const auto* radial = fill.asRadialGradient())
        return NRUKFill::radialGradient(blendGradient(*radial, overlay));
    return NRUKFill::color(blend(fill.asColor(), overlay));
}

NRUKStatefulSettings<NSColor> hyperlinkColors() {
    return NRUKStatefulSettings<NRUKFontSettings>::hyperlinkPrimary().map<NSColor>(
        [](const NRUKFontSettings& settings) { return settings.color; });
}

}  // namespace

// These are constant-initialized, so static initializers in other source files can already find
// them constructed.
constinit DesignToken<Ref<NSColor>()> shadow{RequiredToken{}};
constinit DesignToken<Ref<NSColor>()> Extra::brand{NRUKTheme::brand};
constinit DesignToken<NRUKStatefulSettings<NSColor>()> Extra::hyperlink{hyperlinkColors};

Ref<NSColor> blend(const Ref<NSColor>& base, const Ref<NSColor>& overlay) {
    const auto* themedBase = as<NRUKThemedColor>(base);
    if (!themedBase)
        return plainBlend(base, overlay);
    const auto* themedOverlay = as<NRUKThemedColor>(overlay);
    // Each appearance is blended on its own, so the result follows later switches. A plain overlay
    // serves both.
    const auto any = plainBlend(themedBase->anyColor(), themedOverlay ? themedOverlay->anyColor() : overlay);
    const auto dark = plainBlend(themedBase->darkColor(), themedOverlay ? themedOverlay->darkColor() : overlay);
    return make<NRUKThemedColor>(any, dark);
}

NRUKStatefulSettings<NSColor> generateButtonStateColors(const Ref<NSColor>& buttonBackground,
                                                        NRUKThemeColorBase family) {
    const auto extraLight = nruk::on(family, NRUKThemeColorOpacity::extraLight);
    const auto light = nruk::on(family, NRUKThemeColorOpacity::light);
    // Without a background, the normal state is clear, hover and pressed show the bare wash, and
    // disabled has no colour of its own.
    return NRUKStatefulSettings<NSColor>({
        .normal = buttonBackground ? buttonBackground : NSColor::clear(),
        .hover = blend(buttonBackground, extraLight),
        .pressed = blend(buttonBackground, light),
        .disabled = buttonBackground ? light : nullptr,
    });
}

NRUKStatefulSettings<NRUKFill> generateButtonStateFills(const NRUKStatefulSettings<NRUKFill>& buttonFill,
                                                        NRUKThemeColorBase family) {
    const NRUKFill& normal = buttonFill.normal();
    const auto extraLight = nruk::on(family, NRUKThemeColorOpacity::extraLight);
    const auto light = nruk::on(family, NRUKThemeColorOpacity::light);
    // Hover and pressed keep the kind of fill, gradient or colour, whereas disabled replaces a
    // visible gradient with one flat colour.
    return NRUKStatefulSettings<NRUKFill>({
        .normal = normal,
        .hover = blendFill(normal, extraLight),
        .pressed = blendFill(normal, light),
        .disabled = isClear(normal.representativeColor()) ? normal : NRUKFill::color(light),
    });
}

}  // namespace NuvriUIKit::NRUKBrandColor
