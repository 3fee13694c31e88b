/*
 * Builds the gallery page that shows the theme's colours, each by name and value, in light and
 * dark at once. colorOf turns a token on show into the colour of one given appearance, so the
 * fills and the ink in a panel agree with each other. Swatches and content lines make up a panel
 * for one appearance, and the panels are then paired under the headings Light and Dark.
 */
#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "examples/gallery/Kit.h"
#include "platform/layers/CALayer.h"

#include <cmath>
#include <cstdio>

namespace Gallery {
namespace {

using Family = NRUKThemeColorBase;
using Level = NRUKThemeColorOpacity;
using Token = NRUKThemeColor;

// Light comes first, to match the order of the headings in lightAndDark.
constexpr NSAppearance appearances[] = {NSAppearance::aqua, NSAppearance::darkAqua};

/// The token as it is in that appearance, whichever the application has.
Ref<NSColor> colorOf(Token token, NSAppearance appearance) {
    Ref color = NRUKTheme::color(token);
    const auto* themed = as<NRUKThemedColor>(color);
    // A colour that is not themed has no separate dark value, so it serves for both appearances.
    if (!themed)
        return color;
    return appearance == NSAppearance::darkAqua ? themed->darkColor() : themed->anyColor();
}

// Components run from 0 to 1 and are scaled and rounded: 0.5 gives 127.5, then 128, shown as 80.
// The cast keeps each to two hex digits, so "#", six digits and the closing null fill the eight
// chars exactly.
std::string valueOf(const NSColor& color) {
    const auto byte = [](CGFloat component) { return static_cast<unsigned char>(std::lround(255 * component)); };
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", byte(color.redComponent()), byte(color.greenComponent()),
                  byte(color.blueComponent()));
    // Alpha is shown only when it does not round to 100, so 0.5 adds "50%" and 0.996 adds nothing.
    const long percent = std::lround(100 * color.alphaComponent());
    return percent == 100 ? hex : hex + (" · " + std::to_string(percent) + "%");
}

/// A name over its value, on that colour.
View swatch(Token token, const Ref<NSColor>& ink, NSAppearance appearance) {
    const Ref color = colorOf(token, appearance);
    const View words = column(
        {text(themeColorName(token), TextStyle::caption, ink), text(valueOf(*color), TextStyle::caption, ink)}, 2);
    return fullWidth(wrap(make<Box>(Box::Look{.fill = color}), words, {12, gap, 12, 4}));
}

// The dot has the token's own colour, while both texts use the ink, so a faint level can still be
// read. A radius of 7 on a side of 14 makes the dot a circle.
View contentLine(Token token, const Ref<NSColor>& ink, NSAppearance appearance) {
    const Ref color = colorOf(token, appearance);
    return row({sized(make<Box>(Box::Look{.fill = color, .radius = 7}), {14, 14}),
                text(themeColorName(token), TextStyle::caption, ink), spacer(),
                text(valueOf(*color), TextStyle::caption, ink)},
               10);
}

View panel(const View& content, Ref<NSColor> fill = {}) {
    const auto box = make<Box>(Box::Look{std::move(fill), NRUKTheme::onBackgroundLight(), 12});
    // Swatches reach the panel's edges with no gap, so without clipping their square corners would
    // cover the outline of the box.
    box->layer().setMasksToBounds(true);
    return fullWidth(wrap(box, content));
}

// The text in the whole panel is in the family's primary content colour, resolved for the same
// appearance as the fill beneath it.
View familyPanel(Family family, NSAppearance appearance) {
    const Token base = baseThemeColor(family);
    const Ref ink = colorOf(onThemeColor(family, Level::primary), appearance);
    Views lines;
    for (const Level level : {Level::primary, Level::secondary, Level::disabled, Level::light, Level::extraLight})
        lines.push_back(contentLine(onThemeColor(family, level), ink, appearance));
    Views states;
    // Steps on from the base token by number, so the hover and pressed tokens must directly follow
    // their base in the enum, in that order.
    for (const int step : {0, 1, 2})
        states.push_back(swatch(static_cast<Token>(static_cast<int>(base) + step), ink, appearance));
    const View content = wrap(make<NSView>(), column(lines, 8), {gap, gap, 12, gap});
    return panel(column({content, grid(3, states, 0)}, 0), colorOf(base, appearance));
}

View highlightsPanel(NSAppearance appearance) {
    Views swatches;
    for (const Token token : {Token::highlightAccent, Token::highlightPositive, Token::highlightNeutral,
                              Token::highlightNegative, Token::desktopIpmBanner})
        swatches.push_back(swatch(token, colorOf(Token::onBackground, appearance), appearance));
    // This one takes its ink from the background token, the reverse of the five above, which are
    // written on in onBackground.
    swatches.push_back(swatch(Token::accentHighContrast, colorOf(Token::background, appearance), appearance));
    return panel(grid(3, swatches, 0));
}

// Headings and panels share the same two-column grid, so panels must come in pairs, light before
// dark.
View lightAndDark(const Views& panels) {
    return column({grid(2, {text("Light", TextStyle::caption), text("Dark", TextStyle::caption)}), grid(2, panels)}, 8);
}

View families(std::initializer_list<Family> list) {
    Views panels;
    // Appearances are the inner loop, which keeps the two panels of a family side by side: four
    // families give eight panels in four rows.
    for (const Family family : list)
        for (const NSAppearance appearance : appearances)
            panels.push_back(familyPanel(family, appearance));
    return lightAndDark(panels);
}

}  // namespace

View colorsPage() {
    return sections({
        section("Emphasis", "A family has a colour, its hover and pressed states, and five levels of content on it.",
                families({Family::accent, Family::main, Family::brand, Family::premium})),
        section("Status", "For what went well, what needs a look and what went wrong.",
                families({Family::success, Family::attention, Family::critical})),
        section("Grounds", "What windows, cards and menus are painted with.",
                families({Family::background, Family::surface, Family::desktopMenu})),
        section("Highlights", "Tints that stand outside the families.",
                lightAndDark({highlightsPanel(NSAppearance::aqua), highlightsPanel(NSAppearance::darkAqua)})),
    });
}

}  // namespace Gallery
