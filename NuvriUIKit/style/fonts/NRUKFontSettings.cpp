/*
 * Builds the settings that describe a run of text and turns them into attributes for drawing. The
 * presets combine theme colours with the brand's sizes and types, and the `with` methods return
 * changed copies, leaving the original alone. For controls, `inColors` spreads one setting over
 * the four states and keeps recent results, so that controls of a kind can share them. Fonts are
 * looked up through `NRUKFontManager` only when `font` or `fontAttributes` is called, not when
 * settings are made.
 */
#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"

#include "NuvriUIKit/style/theme/NRUKTheme.h"
#include "NuvriUIKit/style/values/internal/RecentResults.h"

#include <utility>

namespace NuvriUIKit {
namespace {

using StatefulFonts = NRUKStatefulSettings<NRUKFontSettings>;

/// Whether two settings hold the same values, and the very same colours and attribute.
bool isSame(const NRUKFontSettings& first, const NRUKFontSettings& second) {
    // Each field of the settings must be compared here: with one left out, `inColors` could hand
    // back a result made for other settings. Colours and the custom attribute are compared as
    // references, so equal ones made separately count as different.
    return first.color == second.color && first.size == second.size && first.type == second.type &&
           first.alignment == second.alignment && first.lineBreakMode == second.lineBreakMode &&
           first.spacing == second.spacing && first.underline == second.underline &&
           first.underlineColor == second.underlineColor && first.customAttribute == second.customAttribute;
}

// The key of a kept result: everything that `inColors` builds its answer from.
struct Coloring {
    NRUKFontSettings settings;
    NRUKStatefulSettings<NSColor> colors;
};

// Each control of a kind asks for the same fonts in the same colours, which the theme gives as the same objects: they
// share what was made for the first.
StatefulFonts inColors(const NRUKFontSettings& settings, const NRUKStatefulSettings<NSColor>& colors) {
    static auto& recent = *new RecentResults<Coloring, StatefulFonts>;
    const auto same = [](const Coloring& first, const Coloring& second) {
        return isSame(first.settings, second.settings) && showSameObjects(first.colors, second.colors);
    };
    // A theme that gives new colour objects no longer matches the old keys, so fonts in outdated
    // colours are not returned for it.
    return recent.get({settings, colors}, same, [&] {
        return colors.map<NRUKFontSettings>([&](const Ref<NSColor>& color) { return settings.with({.color = color}); });
    });
}

// The pressed state goes back to the resting colour; only hover, which includes key focus, shows
// the other one. The underline has no colour of its own in any state.
StatefulFonts hyperlink(const Ref<NSColor>& resting, const Ref<NSColor>& hover) {
    const NRUKStatefulSettings<NSColor> colors(
        {.normal = resting, .hover = hover, .pressed = resting, .disabled = NRUKTheme::onBackgroundDisabled()});
    return inColors(NRUKFontSettings::linkBody1(), colors);
}

}  // namespace

NRUKFontSettings NRUKFontSettings::withStyle(NRUKBrandFont::Role style, Ref<NSColor> color, NSTextAlignment alignment) {
    return {
        .color = std::move(color),
        .size = NRUKBrandFont::size(style),
        .type = NRUKBrandFont::type(style),
        .alignment = alignment,
    };
}

NRUKFontSettings NRUKFontSettings::withStyle(NRUKBrandFont::Role style, NRUKThemeColorBase background,
                                             NSTextAlignment alignment, NRUKThemeColorOpacity transparency) {
    return withStyle(style, nruk::on(background, transparency), alignment);
}

// Size 15 and the regular type come from the field defaults, so no brand token is read.
NRUKFontSettings NRUKFontSettings::defaultSettings() {
    return {.color = NRUKTheme::onBackground()};
}

NRUKFontSettings NRUKFontSettings::preset(NRUKBrandFont::Role style) {
    return withStyle(style, NRUKTheme::onBackground());
}

// The type stays regular by the field's default, which keeps links free of the brand's tokens.
NRUKFontSettings NRUKFontSettings::link(CGFloat size) {
    return {
        .color = NRUKTheme::onBackground(),
        .size = size,
        .alignment = NSTextAlignment::natural,
        .underline = NSUnderlineStyle::single,
    };
}

// Because absent means "keep", this can neither remove the spacing nor set a null colour. A
// spacing of 0 is present, though, and replaces an earlier 2. The underline, line break mode and
// custom attribute come along unchanged.
NRUKFontSettings NRUKFontSettings::with(const Changes& changes) const {
    NRUKFontSettings copy = *this;
    copy.color = changes.color ? changes.color : color;
    copy.size = changes.size.value_or(size);
    copy.type = changes.type.value_or(type);
    copy.alignment = changes.alignment.value_or(alignment);
    copy.spacing = changes.spacing ? changes.spacing : spacing;
    return copy;
}

// Giving a style alone also drops an earlier line colour, since `lineColor` is then null.
NRUKFontSettings NRUKFontSettings::withUnderline(std::optional<NSUnderlineStyle> style, Ref<NSColor> lineColor) const {
    NRUKFontSettings copy = *this;
    copy.underline = style;
    copy.underlineColor = std::move(lineColor);
    return copy;
}

NRUKFontSettings NRUKFontSettings::withCustomAttribute(std::optional<NSTextAttribute> attribute) const {
    NRUKFontSettings copy = *this;
    // Copies of the settings share this one constant object. Each call makes a new one, so
    // settings built twice with equal attributes do not match in `isSame`.
    copy.customAttribute = attribute ? std::make_shared<const NSTextAttribute>(std::move(*attribute)) : nullptr;
    return copy;
}

NRUKFontSettings NRUKFontSettings::withBackgroundColor(Ref<NSColor> backgroundColor) const {
    return withCustomAttribute(NSTextAttribute{NSBackgroundColorAttributeName, std::move(backgroundColor)});
}

Ref<NSFont> NRUKFontSettings::font(std::optional<CGFloat> otherSize) const {
    return NRUKFontManager::Font(type, otherSize.value_or(size));
}

NSTextAttributes NRUKFontSettings::fontAttributes(std::optional<NSLineBreakMode> mode) const {
    auto attributes = NRUKFontManager::FontAttributes(type, size, color, alignment, spacing);
    if (mode)
        attributes.paragraphStyle->lineBreakMode = *mode;
    attributes.underlineStyle = underline;
    attributes.underlineColor = underlineColor;
    // Set last so that it replaces whatever the fields gave for the same attribute.
    if (customAttribute)
        attributes.set(*customAttribute);
    return attributes;
}

StatefulFonts NRUKStatefulExtras<NRUKFontSettings>::withColors(const Text& text) {
    return inColors({.size = text.size, .type = text.type, .alignment = text.alignment, .spacing = text.spacing},
                    text.colors);
}

StatefulFonts NRUKStatefulExtras<NRUKFontSettings>::withStyle(NRUKBrandFont::Role style,
                                                              const NRUKStatefulSettings<NSColor>& colors,
                                                              NSTextAlignment alignment) {
    // The normal colour merely fills the field; `inColors` then puts in the colour of each state.
    return inColors(NRUKFontSettings::withStyle(style, colors.normal(), alignment), colors);
}

StatefulFonts NRUKStatefulExtras<NRUKFontSettings>::hyperlinkPrimary() {
    return hyperlink(NRUKTheme::accentHighContrast(), NRUKTheme::onBackground());
}

StatefulFonts NRUKStatefulExtras<NRUKFontSettings>::hyperlinkSecondary() {
    return hyperlink(NRUKTheme::onBackground(), NRUKTheme::accentHighContrast());
}

// Changes each state separately, so with only a size of 18 given, the four colours stay as
// different as they were. The result is built anew at each call and does not go through
// `inColors`.
StatefulFonts NRUKStatefulExtras<NRUKFontSettings>::withText(const TextChanges& changes) const {
    const auto changed = [&](NRUKStatefulViewStates state) {
        // The cast is valid because this type serves as a base of the stateful settings; the
        // method must not be called on an object that is only the base.
        return static_cast<const StatefulFonts&>(*this)[state].with({
            .color = changes.colors ? (*changes.colors)[state] : nullptr,
            .size = changes.size,
            .type = changes.type,
            .alignment = changes.alignment,
            .spacing = changes.spacing,
        });
    };
    using enum NRUKStatefulViewStates;
    return StatefulFonts::Values{changed(normal), changed(hover), changed(pressed), changed(disabled)};
}

}  // namespace NuvriUIKit
