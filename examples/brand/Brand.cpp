/*
 * Fills the library's global style hooks with a sample theme. Most hooks receive a function rather
 * than a value, so colours and settings are worked out when the hook is called, not when it is
 * installed. The helpers at the top turn a state, style or size into settings, and each install
 * step assigns the hooks of one area. The appearance observer starts last, once the hooks are set.
 */
#include "Brand.h"

#include "Colors.h"
#include "NuvriUIKit/style/fonts/NRUKFontLoader.h"
#include "NuvriUIKit/style/theme/NRUKAppAppearanceObserver.h"
#include "NuvriUIKit/style/theme/NRUKBrandColor.h"
#include "NuvriUIKit/style/theme/NRUKNSColor+Extensions.h"
#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+Control.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+NRUKCircularProgressView.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+NRUKStackButton.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+NRUKStatusView.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Buttons.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+NRUKDatePicker.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+NRUKStatusView.h"
#include "platform/core/Bundle.h"

#include <numbers>

using namespace NuvriUIKit;

namespace Brand {
namespace {

using FontType = NRUKFontManager::FontTypes;
using Glyph = NRUKComponentType::NRUKStatusView;
using Ring = NRUKComponentType::NRUKCircularProgressView;

// One row of the table below, which is indexed directly by role. A new or moved role needs its row
// at the same position, or the roles after it take each other's styles.
struct TextStyle {
    CGFloat size;
    FontType type;
};

// In the order of `NRUKBrandFont::Role`.
constexpr TextStyle textStyles[] = {
    {40, FontType::light},    // h1
    {30, FontType::light},    // h2
    {24, FontType::bold},     // h3
    {20, FontType::bold},     // h4
    {16, FontType::bold},     // h5
    {14, FontType::bold},     // h6
    {15, FontType::regular},  // body1
    {13, FontType::regular},  // body2
    {15, FontType::bold},     // button
    {13, FontType::bold},     // buttonSmall
    {12, FontType::regular},  // caption
};

// The four tile styles get a radius of 12 and the others 8, so a new tile style is rounded like a
// plain button until it is listed here.
NRUKCornerSettings buttonCorner(NRUKComponentType::Control::Style style) {
    using enum NRUKComponentType::Control::Style;
    const bool isTile = style == tile || style == tileLowIntense || style == tileFlat || style == tilePremium;
    return NRUKCornerSettings::radius(isTile ? 12 : 8);
}

// Both warning states share the critical colours with failure; only the attention states use the
// attention family. The switch has no default, which lets a compiler point out a state that is not
// handled, and the return after it serves the three states that break.
NRUKThemeColorBase familyOf(NRUKStatusViewState state) {
    switch (state) {
    case NRUKStatusViewState::success: return NRUKThemeColorBase::success;
    case NRUKStatusViewState::info: return NRUKThemeColorBase::accent;
    case NRUKStatusViewState::attention:
    case NRUKStatusViewState::attentionTriangle: return NRUKThemeColorBase::attention;
    case NRUKStatusViewState::warning:
    case NRUKStatusViewState::warningTriangle:
    case NRUKStatusViewState::failure: break;
    }
    return NRUKThemeColorBase::critical;
}

// Two independent choices make the colours: the scheme picks a pair, tint and onTint, and the type
// decides where they go. A filled success glyph in colour has the success base as its background
// and the success content colour as its symbol. A stroked one has a clear background, with the
// tint on both border and symbol.
NRUKStatusViewSettings glyph(NRUKStatusViewState state, Glyph::SecondaryType type, Glyph::Layout layout,
                             Glyph::ColorScheme scheme) {
    const bool isColored = scheme == Glyph::ColorScheme::colored;
    const auto tint = isColored ? nruk::base(familyOf(state)) : NRUKTheme::onBackgroundDisabled();
    // The uncoloured scheme ignores the state's family and draws with the disabled content colour,
    // against the plain background colour.
    const auto onTint = isColored ? nruk::on(familyOf(state)) : nruk::background();
    const bool isFilled = type == Glyph::SecondaryType::filled;
    // The measures are the library's own for the same layout, state and type, except that the
    // symbol's line is 1 wider in the large layout.
    return {
        .backgroundColor = isFilled ? tint : NSColor::clear(),
        .symbolColor = isFilled ? onTint : tint,
        .borderColor = type == Glyph::SecondaryType::stroked ? tint : NSColor::clear(),
        .symbolRatio = Glyph::symbolRatio(layout, state, type),
        .borderWidth = Glyph::borderWidth(layout, state, type),
        .symbolWidth = Glyph::symbolWidth(layout, state, type) + (layout == Glyph::Layout::large ? 1 : 0),
        .padding = Glyph::padding(layout, state, type),
    };
}

// Fixes all but the state, for hooks that are called without arguments. The state is captured by
// value, since the returned function outlives this call.
auto filledGlyph(NRUKStatusViewState state) {
    return [state] {
        return glyph(state, Glyph::SecondaryType::filled, Glyph::Layout::large, Glyph::ColorScheme::colored);
    };
}

// Shared by the track and the progress arc, so that both have the same width and one covers the
// other exactly.
NRUKLineStyle ringLine(Ring ring, const Ref<NSColor>& color) {
    return {.color = color, .width = ring == Ring::small ? 3.0 : 6.0, .cap = CGLineCap::round};
}

// The theme is handed a pointer, which stays valid because colors() returns an object that is
// never destroyed.
void installColors() {
    NRUKTheme::setDefault(&colors());
    NRUKBrandColor::shadow = [] { return make<NRUKThemedColor>(rgb(0x3A4560), NSColor::black()); };
}

void installFonts() {
    // Inter may be installed on the machine, or lie in the program's "fonts" folder.
    NRUKFontLoader::shared().registerLocalizedFonts(Bundle::main(), "fonts", "otf",
                                                    {
                                                        {FontType::thin, "Inter-Thin"},
                                                        {FontType::light, "Inter-Light"},
                                                        {FontType::regular, "Inter-Regular"},
                                                        {FontType::bold, "Inter-SemiBold"},
                                                    });
    // Reads the table by role: h3 gives 24 here and bold below, which the registration above maps
    // to Inter-SemiBold.
    NRUKBrandFont::size = [](NRUKBrandFont::Role role) { return textStyles[role].size; };
    NRUKBrandFont::type = [](NRUKBrandFont::Role role) { return textStyles[role].type; };
}

// Only the corner is this theme's own; the other hooks are pointed at the library's defaults.
void installButtons() {
    namespace Control = NRUKComponentTypeSettings::Control;
    namespace Button = NRUKComponentTypeSettings::NRUKStackButton;
    Control::foreground = Control::defaultForeground;
    Control::font = Control::defaultFont;
    Button::size = Button::defaultSize;
    Button::background = Button::defaultBackground;
    Button::border = Button::defaultBorder;
    Button::shadow = Button::defaultShadow;
    Button::corner = buttonCorner;
}

void installSwitches() {
    namespace Switch = NRUKStyleGuide::NRUKAnimatedToggleButton;
    // These helpers are locals, so the hooks below capture them by copy. They ask the theme for
    // its colour on each call, which keeps a colour from being fixed at installation.
    const auto track = [](bool isOn) { return isOn ? nruk::accent() : NRUKTheme::onBackgroundDisabled(); };
    const auto symbol = [](Ref<NSColor> color) {
        return NRUKStatusViewSettings{.symbolColor = std::move(color), .symbolRatio = 0.5, .symbolWidth = 2};
    };
    const auto font = [](Ref<NSColor> color) {
        return NRUKFontSettings::withStyle(NRUKBrandFont::body1, std::move(color));
    };
    Switch::colorSettings = [=] {
        // The off track is passed as the normal state and the on track as the pressed one.
        return NRUKStatefulSettings<NSColor>({.normal = track(false), .pressed = track(true)});
    };
    Switch::iconBackgroundColor = [] { return NRUKStatefulSettings<NSColor>(NSColor::white()); };
    Switch::onSettings = [=] { return symbol(nruk::accent()); };
    Switch::onBusySettings = [=] { return symbol(nruk::accent()); };
    // A fixed grey, like the fixed white of the icon background: neither comes from the palettes.
    // The busy settings repeat the idle ones, in both positions.
    Switch::offSettings = [=] { return symbol(rgb(0x6B7280)); };
    Switch::offBusySettings = [=] { return symbol(rgb(0x6B7280)); };
    Switch::onFontSettings = [=] { return font(NRUKTheme::onAccent()); };
    // The background colour on a track of disabled content is the same pair that glyph() uses for
    // its uncoloured scheme.
    Switch::offFontSettings = [=] { return font(nruk::background()); };
}

void installCalendar() {
    namespace Calendar = NRUKStyleGuide::NRUKDatePicker;
    using Colors = NRUKStatefulSettings<NSColor>;
    Calendar::cornerSettings = [] { return NRUKCornerSettings::radius(8); };
    // Today is outlined in the accent colour while the selected day is filled with it, so the two
    // can be told apart.
    Calendar::todayBorderSettings = [] { return NRUKStatefulBorder{nruk::accent(), 1.0}; };
    Calendar::selectedDayColorSettings = [] { return Colors(nruk::accent()); };
    Calendar::selectedDayFontSettings = [] {
        return NRUKFontSettings::withStyle(NRUKBrandFont::buttonSmall, NRUKTheme::onAccent(), NSTextAlignment::center);
    };
    Calendar::changeMonthButtonForeground = [] { return Colors(NRUKTheme::onDesktopMenu()); };
    // The button has no fill at rest. Hovering uses the fainter wash and pressing the stronger:
    // 0.07 against 0.13 opacity in the light palette.
    Calendar::changeMonthButtonColorSettings = [] {
        return Colors({.normal = NSColor::clear(),
                       .hover = NRUKTheme::onDesktopMenuExtraLight(),
                       .pressed = NRUKTheme::onDesktopMenuLight()});
    };
}

void installStatusGlyphs() {
    namespace Status = NRUKStyleGuide::NRUKStatusView;
    // The general hook takes all four choices from its caller, whereas those below are fixed to
    // large, filled and coloured. The triangle variants are reached only through this one.
    NRUKComponentTypeSettings::NRUKStatusView::settings = glyph;
    Status::successSettings = filledGlyph(NRUKStatusViewState::success);
    Status::infoSettings = filledGlyph(NRUKStatusViewState::info);
    Status::attentionSettings = filledGlyph(NRUKStatusViewState::attention);
    Status::warningSettings = filledGlyph(NRUKStatusViewState::warning);
    Status::failureSettings = filledGlyph(NRUKStatusViewState::failure);
}

void installProgressRings() {
    namespace Progress = NRUKComponentTypeSettings::NRUKCircularProgressView;
    Progress::backgroundLine = [](Ring ring) { return ringLine(ring, NRUKTheme::onBackgroundLight()); };
    Progress::progressLine = [](Ring ring) { return ringLine(ring, nruk::accent()); };
    // A constant quarter of the ring, whatever the real progress; the rotation hooks below supply
    // the movement.
    Progress::progress = [] { return 0.25; };
    Progress::animateRotationClockwise = [] { return true; };
    // One full turn, in radians.
    Progress::animationRotationSpeed = [] { return 2 * std::numbers::pi; };
    // Goes with the widths in ringLine(): a line of 3 on a ring of 24, and of 6 on one of 64.
    Progress::size = [](Ring ring) { return ring == Ring::small ? 24.0 : 64.0; };
}

}  // namespace

// May run more than once in a process, as the menu benchmark does for each scene. Assigning the
// hooks again replaces them with equal ones, and a step added here has to bear repetition too.
void install() {
    installColors();
    installFonts();
    installButtons();
    installSwitches();
    installCalendar();
    installStatusGlyphs();
    installProgressRings();
    NRUKAppAppearanceObserver::shared().startObserving();
}

}  // namespace Brand
