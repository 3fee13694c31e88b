/*
 * Supplies the stock look of button content, containers and stepper buttons as functions, and
 * wraps them in tokens that a host may replace. The two main `Control` tokens have no stock value
 * and must be installed first; the defaults beside them are there to be assigned. The default font
 * and the stepper's default colours both read `Control::foreground`, so they depend on that
 * installation too.
 */
#include "NuvriUIKit/style/theme/NRUKNSColor+Extensions.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+Control.h"
#include "NuvriUIKit/style/tokens/internal/StockValues.h"

#include <utility>

namespace NuvriUIKit::NRUKComponentTypeSettings {
namespace {

using namespace stock;
using ContainerStyle = NRUKComponentType::Container::Style;

// `family` matters in the default branch alone; the styles named here have fixed colours, whatever
// they sit on.
Colors foregroundColors(Style style, Family family) {
    const auto onFilled = [](Ref<NSColor> normal) {
        return Colors({.normal = std::move(normal), .disabled = NRUKTheme::onBackgroundDisabled()});
    };
    switch (style) {
    case Style::primary: return onFilled(NRUKTheme::onAccent());
    case Style::critical: return onFilled(NRUKTheme::onCritical());
    case Style::premium: return onFilled(NRUKTheme::onPremium());
    case Style::menu:
        return Colors({.normal = NRUKTheme::onDesktopMenuSecondary(), .disabled = NRUKTheme::onDesktopMenuDisabled()});
    case Style::plain:
        // Hover strengthens the text, and pressed drops back to the normal colour.
        return Colors({
            .normal = NRUKTheme::onBackgroundSecondary(),
            .hover = NRUKTheme::onBackground(),
            .pressed = NRUKTheme::onBackgroundSecondary(),
            .disabled = NRUKTheme::onBackgroundDisabled(),
        });
    default: return contentColors(family);
    }
}

// The colours come from the `Control::foreground` token rather than from `foregroundColors`, so a
// host's replacement of that token reaches the titles as well. Menu and plain titles take a body
// role: `body1` if `isLarge(size)` holds, otherwise `body2`.
Fonts titleFonts(Style style, Size size, Family family) {
    const auto bodyRole = isLarge(size) ? NRUKBrandFont::body1 : NRUKBrandFont::body2;
    const bool readsAsText = style == Style::menu || style == Style::plain;
    return Fonts::withStyle(readsAsText ? bodyRole : buttonRole(size), Control::foreground(style, family), centered);
}

struct ContainerColors {
    NRUKThemeColor background;
    NRUKThemeColor border;
};

// Gives tokens, not colours, so that the `background` and `border` tokens each resolve just the
// half they need. A style without a case of its own gets the extra light wash.
ContainerColors containerColors(ContainerStyle style) {
    using enum NRUKThemeColor;
    switch (style) {
    case ContainerStyle::background: return {background, onBackground};
    case ContainerStyle::accent: return {highlightAccent, accent};
    case ContainerStyle::success: return {highlightPositive, success};
    case ContainerStyle::attention: return {highlightNeutral, attention};
    case ContainerStyle::negative: return {highlightNegative, critical};
    default: return {onBackgroundExtraLight, onBackground};
    }
}

Container::Border containerBorder(ContainerStyle style) {
    // The border is a faint form of the style's strong colour: `accent` gives the accent colour at
    // alpha 0.1, one unit wide.
    return {.color = alpha(NRUKTheme::color(containerColors(style).border), 0.1), .width = 1};
}

NRUKCornerSettings containerCorner(NRUKComponentType::Container::CornerStyle style) {
    return NRUKCornerSettings::radius(style == NRUKComponentType::Container::CornerStyle::tile ? 20 : 12);
}

}  // namespace

namespace Control {

// `decltype` takes the signature from the header's declaration, so the two cannot drift apart.
constinit decltype(foreground) foreground{RequiredToken{}};
constinit decltype(font) font{RequiredToken{}};

constinit DesignToken<Colors(Style, Family)> defaultForeground{foregroundColors};
constinit DesignToken<Fonts(Style, Size, Family)> defaultFont{titleFonts};

}  // namespace Control

namespace Container {

constinit DesignToken<Ref<NSColor>(ContainerStyle)> background{
    [](ContainerStyle style) { return NRUKTheme::color(containerColors(style).background); }};
constinit DesignToken<Border(ContainerStyle)> border{containerBorder};
constinit decltype(corner) corner{containerCorner};

}  // namespace Container

namespace Stepper {

// Reads `Control::foreground` at each call with the family fixed to `background`.
constinit DesignToken<Colors(Style)> defaultButtonsForeground{
    [](Style style) { return Control::foreground(style, Family::background); }};
// The first use copies the function that the default holds then. A later replacement of the
// default does not show here, but one of `Control::foreground` does, as long as the copied
// function is the stock one, which calls it anew.
constinit decltype(buttonsForeground) buttonsForeground{SeededFrom(defaultButtonsForeground)};

}  // namespace Stepper

}  // namespace NuvriUIKit::NRUKComponentTypeSettings
