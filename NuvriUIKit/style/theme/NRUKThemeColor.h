#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// clang-format off

/// Calls `X(name)` for each colour that something is drawn on: every family with its hover (A) and pressed (B)
/// variants, in the order of `NRUKThemeColorBase`, then the colours outside the families.
#define NRUK_THEME_BASE_COLORS(X) \
    X(background) X(backgroundStateA) X(backgroundStateB) \
    X(main) X(mainStateA) X(mainStateB) \
    X(accent) X(accentStateA) X(accentStateB) \
    X(surface) X(surfaceStateA) X(surfaceStateB) \
    X(critical) X(criticalStateA) X(criticalStateB) \
    X(attention) X(attentionStateA) X(attentionStateB) \
    X(success) X(successStateA) X(successStateB) \
    X(premium) X(premiumStateA) X(premiumStateB) \
    X(desktopMenu) X(desktopMenuStateA) X(desktopMenuStateB) \
    X(brand) X(brandStateA) X(brandStateB) \
    X(accentHighContrast) X(desktopIpmBanner) \
    X(highlightAccent) X(highlightNegative) X(highlightNeutral) X(highlightPositive)

/// Calls `X(name)` for each colour of content on a family, in the orders of `NRUKThemeColorBase` and
/// `NRUKThemeColorOpacity`.
#define NRUK_THEME_ON_COLORS(X) \
    X(onBackground) X(onBackgroundSecondary) X(onBackgroundDisabled) X(onBackgroundLight) X(onBackgroundExtraLight) \
    X(onMain) X(onMainSecondary) X(onMainDisabled) X(onMainLight) X(onMainExtraLight) \
    X(onAccent) X(onAccentSecondary) X(onAccentDisabled) X(onAccentLight) X(onAccentExtraLight) \
    X(onSurface) X(onSurfaceSecondary) X(onSurfaceDisabled) X(onSurfaceLight) X(onSurfaceExtraLight) \
    X(onCritical) X(onCriticalSecondary) X(onCriticalDisabled) X(onCriticalLight) X(onCriticalExtraLight) \
    X(onAttention) X(onAttentionSecondary) X(onAttentionDisabled) X(onAttentionLight) X(onAttentionExtraLight) \
    X(onSuccess) X(onSuccessSecondary) X(onSuccessDisabled) X(onSuccessLight) X(onSuccessExtraLight) \
    X(onPremium) X(onPremiumSecondary) X(onPremiumDisabled) X(onPremiumLight) X(onPremiumExtraLight) \
    X(onDesktopMenu) X(onDesktopMenuSecondary) X(onDesktopMenuDisabled) \
    X(onDesktopMenuLight) X(onDesktopMenuExtraLight) \
    X(onBrand) X(onBrandSecondary) X(onBrandDisabled) X(onBrandLight) X(onBrandExtraLight)

// clang-format on

/// Calls `X(name)` for each of the 86 colour tokens.
#define NRUK_THEME_COLORS(X) NRUK_THEME_BASE_COLORS(X) NRUK_THEME_ON_COLORS(X)

namespace NuvriUIKit {

/// The colour families that a control can sit on.
enum class NRUKThemeColorBase : std::uint8_t {
    background,
    main,
    accent,
    surface,
    critical,
    attention,
    success,
    premium,
    desktopMenu,
    brand,
};

/// The emphasis of content on a family's colour, from text down to the faintest wash.
enum class NRUKThemeColorOpacity : std::uint8_t { primary, secondary, disabled, light, extraLight };

/// One of the colour tokens, for code that treats them all alike.
enum class NRUKThemeColor : std::uint8_t {
#define NRUK_CASE(name) name,
    NRUK_THEME_COLORS(NRUK_CASE)
#undef NRUK_CASE
};

inline constexpr std::array allThemeColors{
#define NRUK_CASE(name) NRUKThemeColor::name,
    NRUK_THEME_COLORS(NRUK_CASE)
#undef NRUK_CASE
};

/// The token's name, by which an override finds it.
std::string_view themeColorName(NRUKThemeColor token);

/// The token of a family's own colour.
constexpr NRUKThemeColor baseThemeColor(NRUKThemeColorBase family) {
    constexpr int tokensPerFamily = 3;
    return static_cast<NRUKThemeColor>(static_cast<int>(family) * tokensPerFamily);
}

/// The token of content on a family's colour.
constexpr NRUKThemeColor onThemeColor(NRUKThemeColorBase family, NRUKThemeColorOpacity level) {
    constexpr int first = static_cast<int>(NRUKThemeColor::onBackground);
    constexpr int tokensPerFamily = 5;
    return static_cast<NRUKThemeColor>(first + static_cast<int>(family) * tokensPerFamily + static_cast<int>(level));
}

}  // namespace NuvriUIKit
