#pragma once

#include "NuvriUIKit/style/theme/NRUKThemeColor.h"
#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "platform/core/NSObject.h"

#include <array>

namespace NuvriUIKit {

/// A host's palette: one member for each colour token. Reading a provider directly passes the theme's overrides by.
class NRUKThemeColorsProvider {
public:
    virtual ~NRUKThemeColorsProvider() = default;

#define NRUK_MEMBER(name) virtual Ref<NSColor> name() const = 0;
    NRUK_THEME_COLORS(NRUK_MEMBER)
#undef NRUK_MEMBER

    /// What the member named after the token gives.
    Ref<NSColor> color(NRUKThemeColor token) const;

    Ref<NSColor> base(NRUKThemeColorBase family) const {
        return color(baseThemeColor(family));
    }
    Ref<NSColor> on(NRUKThemeColorBase family, NRUKThemeColorOpacity level = NRUKThemeColorOpacity::primary) const {
        return color(onThemeColor(family, level));
    }
};

/// A provider that answers every token through one function, such as a look into a table. A subclass may still
/// override the member of a single token.
class NRUKThemeColorsLookup : public NRUKThemeColorsProvider {
public:
#define NRUK_MEMBER(name) Ref<NSColor> name() const override;
    NRUK_THEME_COLORS(NRUK_MEMBER)
#undef NRUK_MEMBER

protected:
    virtual Ref<NSColor> lookUp(NRUKThemeColor token) const = 0;
};

/// Pairs a light and a dark provider: each read gives an `NRUKThemedColor` of the two providers' colours. The providers
/// are asked at every read; while they answer a token with equal colours, its reads give the same object.
class NRUKThemeColorsFusion : public NRUKThemeColorsLookup {
public:
    virtual const NRUKThemeColorsProvider& anyProvider() const = 0;
    virtual const NRUKThemeColorsProvider& darkProvider() const = 0;

private:
    Ref<NSColor> lookUp(NRUKThemeColor token) const final;

    mutable std::array<Ref<NRUKThemedColor>, allThemeColors.size()> fused_;
};

}  // namespace NuvriUIKit
