#include "NuvriUIKit/style/theme/NRUKThemeColorsProvider.h"

#include "NuvriUIKit/style/theme/NRUKThemedColor.h"

#include <cstddef>

namespace NuvriUIKit {

Ref<NSColor> NRUKThemeColorsProvider::color(NRUKThemeColor token) const {
#define NRUK_MEMBER(name) &NRUKThemeColorsProvider::name,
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

Ref<NSColor> NRUKThemeColorsFusion::lookUp(NRUKThemeColor token) const {
    const auto any = anyProvider().color(token);
    return make<NRUKThemedColor>(any, darkProvider().color(token));
}

}  // namespace NuvriUIKit
