/*
 * Turns a colour token into a call of the provider member with the same name, and lets a lookup
 * provider send each of those members back through one `lookUp`. The fusion provider answers that
 * lookup from its two providers and keeps one themed colour per token.
 */
#include "NuvriUIKit/style/theme/NRUKThemeColorsProvider.h"

#include "NuvriUIKit/style/theme/NRUKThemedColor.h"

#include <cstddef>

namespace NuvriUIKit {

Ref<NSColor> NRUKThemeColorsProvider::color(NRUKThemeColor token) const {
#define NRUK_MEMBER(name) &NRUKThemeColorsProvider::name,
    // The token's value is the index into this table, so the enum's values must run from zero in
    // the order of the `NRUK_THEME_COLORS` list.
    static constexpr std::array members{NRUK_THEME_COLORS(NRUK_MEMBER)};
#undef NRUK_MEMBER
    return (this->*members[static_cast<std::size_t>(token)])();
}

#define NRUK_MEMBER(name)                                                                                              \
    Ref<NSColor> NRUKThemeColorsLookup::name() const {                                                                 \
        return lookUp(NRUKThemeColor::name);                                                                           \
    }
NRUK_THEME_COLORS(NRUK_MEMBER)
#undef NRUK_MEMBER

// Every control asks for its colours, and a long form would otherwise hold thousands of equal ones.
Ref<NSColor> NRUKThemeColorsFusion::lookUp(NRUKThemeColor token) const {
    auto any = anyProvider().color(token);
    auto dark = darkProvider().color(token);
    Ref<NRUKThemedColor>& fused = fused_[static_cast<std::size_t>(token)];
    // A missing dark colour is compared as `any`, which the themed colour stored in its place;
    // compared as null, such a token would be rebuilt at each read.
    if (!fused || !isEqual(fused->anyColor(), any) || !isEqual(fused->darkColor(), dark ? dark : any))
        fused = make<NRUKThemedColor>(std::move(any), std::move(dark));
    return fused;
}

}  // namespace NuvriUIKit
