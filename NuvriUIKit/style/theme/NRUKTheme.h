#pragma once

#include "NuvriUIKit/style/theme/NRUKThemeColorsProvider.h"
#include "platform/core/Callback.h"
#include "platform/graphics/NSColor.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace NuvriUIKit {

/// Resolves the colour tokens, such as `NRUKTheme::accent()`. Each read asks the global override, then the table of
/// overrides, then the installed provider, and stops the process if none of them answers. Nothing is cached.
class NRUKTheme {
public:
    using ColorFunction = Callback<Ref<NSColor>()>;

    /// Given a token's name, gives the function that makes its colour, or none to let the token resolve further.
    using GlobalOverride = Callback<ColorFunction(std::string_view name)>;
    using Overrides = std::map<std::string, ColorFunction, std::less<>>;

    NRUKTheme() = delete;

    /// The installed provider. The theme does not own it: the host keeps it alive for as long as it is installed.
    static const NRUKThemeColorsProvider* default_();
    static void setDefault(const NRUKThemeColorsProvider* provider);

    static GlobalOverride globalOverride();
    static void setGlobalOverride(GlobalOverride globalOverride);

    /// The overrides by exact token name, to be read or changed in place.
    static Overrides& overrides();

    /// The theme itself as a provider, overrides included. It cannot be installed.
    static const NRUKThemeColorsProvider& provider();

    static Ref<NSColor> color(NRUKThemeColor token);

    static Ref<NSColor> base(NRUKThemeColorBase family) { return color(baseThemeColor(family)); }
    static Ref<NSColor> on(NRUKThemeColorBase family, NRUKThemeColorOpacity level = NRUKThemeColorOpacity::primary) {
        return color(onThemeColor(family, level));
    }

#define NRUK_MEMBER(name)                                                                                              \
    static Ref<NSColor> name() {                                                                                       \
        return color(NRUKThemeColor::name);                                                                            \
    }
    NRUK_THEME_COLORS(NRUK_MEMBER)
#undef NRUK_MEMBER
};

/// The theme's colours by family: `nruk::accent()`, and `nruk::on(family, level)` for the content on one.
namespace nruk {

#define NRUK_FUNCTION(name) inline constexpr auto& name = NRUKTheme::name;
NRUK_THEME_BASE_COLORS(NRUK_FUNCTION)
NRUK_FUNCTION(base)
#undef NRUK_FUNCTION

inline Ref<NSColor> on(NRUKThemeColorBase family, NRUKThemeColorOpacity level = NRUKThemeColorOpacity::primary) {
    return NRUKTheme::on(family, level);
}

}  // namespace nruk

}  // namespace NuvriUIKit
