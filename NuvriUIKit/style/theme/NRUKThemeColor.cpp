/*
 * Names tokens from a table built from the same macro list as the enum, so values serve as
 * indices.
 */
#include "NuvriUIKit/style/theme/NRUKThemeColor.h"

#include <cstddef>

namespace NuvriUIKit {

std::string_view themeColorName(NRUKThemeColor token) {
#define NRUK_NAME(name) #name,
    static constexpr std::string_view names[] = {NRUK_THEME_COLORS(NRUK_NAME)};
#undef NRUK_NAME
    return names[static_cast<std::size_t>(token)];
}

}  // namespace NuvriUIKit
