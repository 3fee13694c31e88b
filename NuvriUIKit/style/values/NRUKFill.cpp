/*
 * Makes fills from colours or gradients and reads them back, singly or for a whole set of states.
 * The kind held by the variant decides which accessor answers. Going from colours to fills and
 * back keeps the colours, while a gradient is reduced to its first one.
 */
#include "NuvriUIKit/style/values/NRUKFill.h"

#include "NuvriUIKit/style/values/internal/RecentResults.h"

namespace NuvriUIKit {

// Null becomes clear, so a colour fill built here does not hold a null reference.
NRUKFill NRUKFill::color(Ref<NSColor> color) {
    return color ? NRUKFill(std::move(color)) : clear();
}

// The settings move into shared constant storage, so copies of the fill share them.
NRUKFill NRUKFill::linearGradient(NRUKLinearGradientSettings settings) {
    return NRUKFill(std::make_shared<const NRUKLinearGradientSettings>(std::move(settings)));
}

NRUKFill NRUKFill::radialGradient(NRUKRadialGradientSettings settings) {
    return NRUKFill(std::make_shared<const NRUKRadialGradientSettings>(std::move(settings)));
}

Ref<NSColor> NRUKFill::asColor() const {
    const auto* color = std::get_if<Ref<NSColor>>(&value_);
    return color ? *color : nullptr;
}

// The pointer is valid only while this fill, or a copy of it, still holds the settings.
const NRUKLinearGradientSettings* NRUKFill::asLinearGradient() const {
    const auto* settings = std::get_if<Linear>(&value_);
    return settings ? settings->get() : nullptr;
}

const NRUKRadialGradientSettings* NRUKFill::asRadialGradient() const {
    const auto* settings = std::get_if<Radial>(&value_);
    return settings ? settings->get() : nullptr;
}

// A gradient answers with the first colour in list order, whatever its location.
Ref<NSColor> NRUKFill::representativeColor() const {
    const auto firstOf = [](const NRUKGradient& gradient) -> Ref<NSColor> {
        return gradient.colors.empty() ? nullptr : gradient.colors.front();
    };
    if (const auto* linear = asLinearGradient())
        return firstOf(linear->gradient);
    if (const auto* radial = asRadialGradient())
        return firstOf(radial->gradient);
    return asColor();
}

NRUKStatefulSettings<NRUKFill> NRUKStatefulExtras<NRUKFill>::clear() {
    return NRUKFill::clear();
}

// The cache is allocated once and never deleted, so it can still be used while static objects are
// destroyed at exit.
NRUKStatefulSettings<NRUKFill>
NRUKStatefulExtras<NRUKFill>::withStatefulColor(const NRUKStatefulSettings<NSColor>& colors) {
    // Every button of a kind asks for these in the theme's colours, which are the same objects each time.
    static auto& recent = *new RecentResults<NRUKStatefulSettings<NSColor>, NRUKStatefulSettings<NRUKFill>>;
    return recent.get(colors, showSameObjects<NSColor>, [&] { return colors.map<NRUKFill>(NRUKFill::color); });
}

NRUKStatefulSettings<NSColor> NRUKStatefulExtras<NRUKFill>::convertToStatefulColor() const {
    // The cast relies on this object being the base part of a settings object; extras standing
    // alone must not call this.
    const auto& fills = static_cast<const NRUKStatefulSettings<NRUKFill>&>(*this);
    // Only normal needs the fallback to clear. A null in another state counts as unset: a red
    // normal and a hover gradient without colours give red for hover.
    const auto normal = fills.normal().representativeColor();
    return NRUKStatefulSettings<NSColor>({
        .normal = normal ? normal : NSColor::clear(),
        .hover = fills.hover().representativeColor(),
        .pressed = fills.pressed().representativeColor(),
        .disabled = fills.disabled().representativeColor(),
    });
}

}  // namespace NuvriUIKit
