/*
 * Supplies the default look of the date picker: its header, weekday names, day cells and month
 * buttons. The ordinary day's colours, border, font and corner act as the base, and the today,
 * selected and other-month groups either seed a value from that base or define their own. A seeded
 * token takes its value over at its first use, so a replacement of the base should come before the
 * picker is first shown.
 */
#include "NuvriUIKit/style/theme/NRUKNSColor+Extensions.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+NRUKDatePicker.h"
#include "NuvriUIKit/style/tokens/internal/StockValues.h"

#include <utility>

namespace NuvriUIKit::NRUKStyleGuide {
namespace {

using namespace stock;

// Takes the colour by value so that it can be moved on, and so that the function can be handed
// directly to map as the step from colour to font.
NRUKFontSettings dayFont(Ref<NSColor> color) {
    return NRUKFontSettings::withStyle(NRUKBrandFont::body2, std::move(color), centered);
}

// The text grows stronger from disabled to secondary to full menu colour as the day is pointed at
// and pressed.
Fonts otherMonthFonts() {
    const Colors colors({.normal = NRUKTheme::onDesktopMenuDisabled(),
                         .hover = NRUKTheme::onDesktopMenuSecondary(),
                         .pressed = NRUKTheme::onDesktopMenu()});
    return colors.map<NRUKFontSettings>(dayFont);
}

// One colour at varying opacity. Pressed returns to the normal 0.6, so a press shows as a drop
// from the hover's 0.8; disabled is half the normal value.
Colors changeMonthColors() {
    const auto color = NRUKTheme::onDesktopMenu();
    return Colors({.normal = alpha(color, 0.6),
                   .hover = alpha(color, 0.8),
                   .pressed = alpha(color, 0.6),
                   .disabled = alpha(color, 0.3)});
}

}  // namespace

namespace NRUKDatePicker {

constinit DesignToken<Ref<NSColor>()> background{NRUKTheme::desktopMenu};
constinit DesignToken<NRUKFontSettings()> headerFontSettings{
    [] { return NRUKFontSettings::withStyle(NRUKBrandFont::body1, NRUKTheme::onDesktopMenu(), centered); }};
constinit DesignToken<NRUKFontSettings()> weekdayNamesFontSettings{
    [] { return dayFont(NRUKTheme::onDesktopMenuSecondary()); }};

constinit DesignToken<Colors()> colorSettings{menuRowColors};
constinit DesignToken<NRUKStatefulBorder()> borderSettings{NRUKStatefulBorder::noBorder};
constinit DesignToken<Fonts()> fontSettings{[] { return dayFont(NRUKTheme::onDesktopMenu()); }};
constinit DesignToken<NRUKCornerSettings()> cornerSettings{[] { return NRUKCornerSettings::radius(2); }};

// The type comes from the header's declaration, so seed and token can't disagree about it.
constinit decltype(todayColorSettings) todayColorSettings{SeededFrom(colorSettings)};
// By default this border is all that sets today apart from an ordinary day, as its other three
// values are seeded.
constinit DesignToken<NRUKStatefulBorder()> todayBorderSettings{[] {
    return NRUKStatefulBorder{NRUKTheme::success(), 1.0};
}};
constinit decltype(todayFontSettings) todayFontSettings{SeededFrom(fontSettings)};
constinit decltype(todayCornerSettings) todayCornerSettings{SeededFrom(cornerSettings)};

// Pairs with the font below, which uses the theme's colour for content on success; replace the two
// together to keep the day readable.
constinit DesignToken<Colors()> selectedDayColorSettings{[] { return Colors(NRUKTheme::success()); }};
constinit decltype(selectedDayBorderSettings) selectedDayBorderSettings{SeededFrom(borderSettings)};
constinit DesignToken<Fonts()> selectedDayFontSettings{
    [] { return dayFont(NRUKTheme::onSuccess()).with({.type = NRUKFontManager::FontTypes::bold}); }};
constinit decltype(selectedDayCornerSettings) selectedDayCornerSettings{SeededFrom(cornerSettings)};

constinit decltype(otherMonthColorSettings) otherMonthColorSettings{SeededFrom(colorSettings)};
constinit decltype(otherMonthBorderSettings) otherMonthBorderSettings{SeededFrom(borderSettings)};
// The only value of this group that is not seeded, so days of other months differ from ordinary
// ones by text colour alone.
constinit DesignToken<Fonts()> otherMonthFontSettings{otherMonthFonts};
constinit decltype(otherMonthCornerSettings) otherMonthCornerSettings{SeededFrom(cornerSettings)};

// The same theme colour as the picker's default background, used for every state.
constinit DesignToken<Colors()> changeMonthButtonForeground{[] { return Colors(NRUKTheme::desktopMenu()); }};
constinit DesignToken<Colors()> changeMonthButtonColorSettings{changeMonthColors};
constinit DesignToken<NRUKStatefulBorder()> changeMonthButtonBorderSettings{NRUKStatefulBorder::noBorder};

}  // namespace NRUKDatePicker

}  // namespace NuvriUIKit::NRUKStyleGuide
