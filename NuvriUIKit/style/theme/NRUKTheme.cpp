/*
 * Holds the theme's process-wide state in one Resolver, which the static functions of NRUKTheme
 * read and change. A colour read ends in Resolver::lookUp, which tries the overrides by token name
 * before the installed provider. Since the resolver is itself a provider, code that takes one can
 * be given the theme with its overrides applied.
 */
#include "NuvriUIKit/style/theme/NRUKTheme.h"

#include "platform/core/FatalError.h"

namespace NuvriUIKit {
namespace {

/// What the host has installed, and the provider that resolves through it.
struct Resolver final : NRUKThemeColorsLookup {
    const NRUKThemeColorsProvider* installed = nullptr;
    NRUKTheme::GlobalOverride globalOverride;
    NRUKTheme::Overrides overrides;

    // Null means no override, and that includes a chosen function that returns null: lookUp then
    // goes on to the provider. A function from the global override settles the matter here, so the
    // table is not consulted after it.
    Ref<NSColor> overrideNamed(std::string_view name) const {
        if (const auto function = globalOverride(name))
            return function();
        const auto entry = overrides.find(name);
        return entry != overrides.end() ? entry->second() : nullptr;
    }

    Ref<NSColor> lookUp(NRUKThemeColor token) const override {
        if (auto overridden = overrideNamed(themeColorName(token)))
            return overridden;
        if (!installed)
            fatalError();
        return installed->color(token);
    }
};

Resolver& resolver() {
    static auto& instance = *new Resolver;
    return instance;
}

}  // namespace

const NRUKThemeColorsProvider* NRUKTheme::default_() {
    return resolver().installed;
}

void NRUKTheme::setDefault(const NRUKThemeColorsProvider* provider) {
    // A token without an override would otherwise send lookUp back to the resolver itself.
    if (provider == &resolver())
        fatalError("NRUKTheme cannot be its own provider");
    resolver().installed = provider;
}

NRUKTheme::GlobalOverride NRUKTheme::globalOverride() {
    return resolver().globalOverride;
}

void NRUKTheme::setGlobalOverride(GlobalOverride globalOverride) {
    resolver().globalOverride = std::move(globalOverride);
}

NRUKTheme::Overrides& NRUKTheme::overrides() {
    return resolver().overrides;
}

const NRUKThemeColorsProvider& NRUKTheme::provider() {
    return resolver();
}

Ref<NSColor> NRUKTheme::color(NRUKThemeColor token) {
    return resolver().lookUp(token);
}

}  // namespace NuvriUIKit
