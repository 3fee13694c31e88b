/*
 * Supplies the stock look of segmented buttons, tabs and selectable cards. Small functions compute
 * heights, colours, borders and fonts from a size or a selected flag, and the tokens below wrap
 * them, so each works without any installation. Several functions serve more than one component,
 * so a change to one shows in all of its users, whereas replacing a token touches that token
 * alone.
 */
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+Selection.h"
#include "NuvriUIKit/style/tokens/internal/StockValues.h"

#include <utility>

namespace NuvriUIKit::NRUKComponentTypeSettings {
namespace {

using namespace stock;

// Segmented buttons, tabs and cards share these heights; to change a single component, give its
// `height` token another function.
CGFloat barHeight(Size size) {
    return bySize(size, {24, 36, 40, 48});
}

// Shared by segmented buttons and tabs. An option is clear at rest, so the colour of the bar
// behind it shows through.
Colors optionColors() {
    return Colors({.normal = NSColor::clear(),
                   .hover = NRUKTheme::onBackgroundExtraLight(),
                   .pressed = NRUKTheme::onBackgroundLight()});
}

// Bottom and right are negative: `small` gives 2, 2, -2, -2 and other sizes 4, 4, -4, -4. Top and
// bottom therefore add up to zero, and a reader that needs the total padding has to subtract them.
NSEdgeInsets segmentPaddings(Size size) {
    const CGFloat inset = size == Size::small ? 2 : 4;
    return {.top = inset, .left = inset, .bottom = -inset, .right = -inset};
}

NRUKFontSettings segmentFont(Ref<NSColor> color) {
    return NRUKFontSettings::withStyle(NRUKBrandFont::buttonSmall, std::move(color), centered);
}

// The role depends on the size, so the active and normal fonts of a tab must be asked for with the
// same size to match.
NRUKFontSettings tabFont(Ref<NSColor> color, Size size) {
    return NRUKFontSettings::withStyle(isLarge(size) ? NRUKBrandFont::button : NRUKBrandFont::body2, std::move(color),
                                       centered);
}

// Blending the surface wholly into a wash gives the wash's own components, so the themed wash stands in for the blend,
// and hover and pressed follow a change of appearance as the surface does.
Colors cardColors(bool selected) {
    const auto surface = NRUKTheme::surface();
    // A selected card is given the one surface colour, without a hover or pressed colour of its
    // own.
    if (selected)
        return surface;
    return Colors({
        .normal = surface,
        .hover = NRUKTheme::onBackgroundExtraLight(),
        .pressed = NRUKTheme::onBackgroundLight(),
    });
}

// The line of width 1 belongs to the unselected card; selecting it removes the border.
NRUKStatefulBorder cardBorder(bool selected) {
    return selected ? NRUKStatefulBorder::noBorder() : NRUKStatefulBorder{NRUKTheme::onBackgroundLight(), 1.0};
}

// Both branches use `h5`, so selecting a card changes its text colour but not its font role. A
// hovered unselected card already has the text colour of a selected one. The size has no effect.
Fonts cardFonts(Size, bool selected) {
    if (selected)
        return NRUKFontSettings::withStyle(NRUKBrandFont::h5, NRUKTheme::onBackground(), centered);
    const Colors colors({
        .normal = NRUKTheme::onBackgroundSecondary(),
        .hover = NRUKTheme::onBackground(),
        .pressed = NRUKTheme::onBackground(),
        .disabled = NRUKTheme::onBackgroundDisabled(),
    });
    return Fonts::withStyle(NRUKBrandFont::h5, colors, centered);
}

}  // namespace

namespace NRUKSegmentedButton {

// The function itself is passed, not its result. That keeps the token a compile-time constant, and
// the theme is asked for the colour at each call.
constinit DesignToken<Ref<NSColor>()> activatingColor{NRUKTheme::accent};
constinit DesignToken<Ref<NSColor>()> backgroundColor{NRUKTheme::onBackgroundLight};
constinit DesignToken<NRUKStatefulBorder()> buttonBorder{NRUKStatefulBorder::noBorder};
constinit DesignToken<Colors()> buttonBackgroundColor{optionColors};
constinit DesignToken<NSEdgeInsets(Size)> paddings{segmentPaddings};
constinit DesignToken<CGFloat(Size)> height{barHeight};
// The size is ignored: segment titles have the same role at any size, unlike tab titles.
constinit DesignToken<NRUKFontSettings(Size)> buttonActivatingFont{
    [](Size) { return segmentFont(NRUKTheme::onAccent()); }};
constinit DesignToken<NRUKFontSettings(Size)> buttonNormalFont{
    [](Size) { return segmentFont(NRUKTheme::onBackgroundSecondary()); }};

}  // namespace NRUKSegmentedButton

namespace NRUKTabsButton {

// The active and the normal background are both clear, so in the stock look a chosen tab stands
// out by its strip and its text colour.
constinit DesignToken<Ref<NSColor>()> activatingBackgroundColor{NSColor::clear};
constinit DesignToken<Ref<NSColor>()> activatingStripColor{NRUKTheme::accent};
constinit DesignToken<Ref<NSColor>()> backgroundColor{NSColor::clear};
constinit DesignToken<CGFloat(Size)> height{barHeight};
constinit DesignToken<Colors()> buttonBackgroundColor{optionColors};
constinit DesignToken<NRUKStatefulBorder()> buttonBorder{NRUKStatefulBorder::noBorder};
constinit DesignToken<NRUKFontSettings(Size)> buttonActivatingFont{
    [](Size size) { return tabFont(NRUKTheme::onBackground(), size); }};
constinit DesignToken<NRUKFontSettings(Size)> buttonNormalFont{
    [](Size size) { return tabFont(NRUKTheme::onBackgroundSecondary(), size); }};

}  // namespace NRUKTabsButton

namespace NRUKCardSelectionVisualOverlay {

constinit DesignToken<Ref<NSColor>()> color{NRUKTheme::onBackground};
// A lambda given as a stock value must capture nothing, since the token keeps just its type and
// makes a new one for each call.
constinit DesignToken<CGFloat()> lineWidth{[] { return 2.0; }};
constinit DesignToken<CGFloat()> cornerRadius{[] { return 8.0; }};

}  // namespace NRUKCardSelectionVisualOverlay

namespace NRUKCardSelectionButton {

constinit DesignToken<CGFloat(Size)> height{barHeight};
// The flag says whether the card is selected, here and in the two tokens below.
constinit DesignToken<Colors(bool)> buttonBackgroundColor{cardColors};
constinit DesignToken<NRUKStatefulBorder(bool)> buttonBorder{cardBorder};
constinit DesignToken<Fonts(Size, bool)> buttonFont{cardFonts};

}  // namespace NRUKCardSelectionButton

}  // namespace NuvriUIKit::NRUKComponentTypeSettings
