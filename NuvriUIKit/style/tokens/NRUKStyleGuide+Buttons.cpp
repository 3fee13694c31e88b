/*
 * Supplies the default look of check boxes, radio buttons, toggles, tooltip buttons and a few
 * plainer views. Most tokens hold a function instead of a finished value, so theme colours are
 * looked up when that function runs and not at program start. Check box and radio images take the
 * longest path: the token picks an icon and a shading, a helper adds the theme colour, and a cache
 * of recent results decides whether the state images must be rendered again. All variables are
 * constinit, so static initialisers elsewhere can't meet one that is not yet set up.
 */
#include "NuvriUIKit/style/icons/NRUKVectorImageManager.h"
#include "NuvriUIKit/style/theme/NRUKBrandColor.h"
#include "NuvriUIKit/style/theme/NRUKNSColor+Extensions.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Buttons.h"
#include "NuvriUIKit/style/tokens/internal/StockValues.h"
#include "NuvriUIKit/style/values/internal/RecentResults.h"
#include "platform/core/NSAppearance.h"

#include <utility>

namespace NuvriUIKit::NRUKStyleGuide {
namespace {

using namespace stock;

constexpr CGFloat checkBoxShading = 0.2;
constexpr CGFloat radioButtonShading = 0.3;

using Icon = Ref<NRUKVectorImage> (*)();

/// The icon with its first colour replaced: by `color`, which is lighter under the pointer and darker while pressed.
NRUKAssetSettings renderShadedAssets(const NRUKVectorImage& icon, const Ref<NSColor>& color, CGFloat shading,
                                     const Ref<NSColor>& disabled) {
    // Works on a copy of the icon's colours, which leaves the shared icon as it was for the next
    // state. The list must hold at least one colour, since front() on an empty one is undefined.
    // Colours after the first pass through unchanged, so the accent parts of an icon have to use
    // the first.
    const auto render = [&](Ref<NSColor> stateColor) {
        auto colors = icon.colors();
        colors.front() = std::move(stateColor);
        return NRUKVectorImageManager::shared().image(icon, {.colors = std::move(colors)});
    };
    // Painting over the colour, unlike mixing with it, keeps a themed colour themed.
    return {.assets = NRUKStatefulSettingsOptional<NSImage>({
                .normal = render(color),
                .hover = render(NRUKBrandColor::blend(color, alpha(NSColor::white(), shading))),
                .pressed = render(NRUKBrandColor::blend(color, alpha(NSColor::black(), shading))),
                .disabled = render(disabled),
            })};
}

// The cache key, holding what the rendered images depend on. The layout direction is here although
// the renderer takes no such argument, so images made for one direction are not handed out for the
// other.
struct Shading {
    Icon icon;
    CGFloat shading;
    bool rightToLeft;
    Ref<NSColor> color;
    Ref<NSColor> disabled;
};

// Every check box and radio button asks for these anew, and while the theme answers alike they come out alike: the
// blends are of equal colours, and the images those that the icon cache would give again.
NRUKAssetSettings shadedAssets(Icon icon, const Ref<NSColor>& color, CGFloat shading) {
    // Created on the first call and deliberately never deleted, so no destructor runs at exit
    // while other static objects might still ask for images.
    static auto& recent = *new RecentResults<Shading, NRUKAssetSettings>;
    const auto same = [](const Shading& first, const Shading& second) {
        // Colours are compared by value, so a theme that builds a new but equal colour object
        // still matches. A new input to the rendering has to be added to the struct and to this
        // test, or images made for another value would be returned.
        return first.icon == second.icon && first.shading == second.shading &&
               first.rightToLeft == second.rightToLeft && isEqual(first.color, second.color) &&
               isEqual(first.disabled, second.disabled);
    };
    // Built on every call, also when the result is already cached: reading the direction and the
    // disabled colour now is what lets a changed theme miss the old entry.
    const Shading arguments{icon, shading, isInterfaceRightToLeft(), color, NRUKTheme::onBackgroundDisabled()};
    // The callback borrows this function's locals by reference, so it may run only during this
    // call. It takes the disabled colour from the key instead of asking the theme again, which
    // keeps the images and the key they are stored under in agreement.
    return recent.get(arguments, same, [&] { return renderShadedAssets(*icon(), color, shading, arguments.disabled); });
}

// Checked and mixed boxes both come through here with the accent colour, so only their icons tell
// them apart.
NRUKAssetSettings markedAssets(Icon icon, CGFloat shading) {
    return shadedAssets(icon, NRUKTheme::accent(), shading);
}

// The unchecked look differs from the marked one in colour source alone; the shading and disabled
// colour follow the same path.
NRUKAssetSettings unmarkedAssets(Icon icon, CGFloat shading) {
    return shadedAssets(icon, NRUKTheme::onBackgroundSecondary(), shading);
}

// A fixed colour, with red 45, green 54 and blue 76, that does not come from the theme. The
// toggle's icon shadow and the busy view's background share it.
Ref<NSColor> darkSlate() {
    return rgb(0x2D364C);
}

// The text colour is clear, so a title set in this font is laid out but not visible.
NRUKFontSettings toggleFont() {
    return NRUKFontSettings::withStyle(NRUKBrandFont::body1, NSColor::clear(), centered);
}

// Takes the theme's background colour and serves all four toggle states, so by default neither on,
// off nor busy changes the glyph's settings.
NRUKStatusViewSettings toggleGlyph() {
    return bareGlyph(NRUKTheme::background());
}

// Shared by the border and the symbol, so that both change together from state to state. No
// disabled colour is named here.
Colors tooltipButtonColors() {
    return Colors({.normal = NRUKTheme::onBackgroundDisabled(),
                   .hover = NRUKTheme::onBackground(),
                   .pressed = NRUKTheme::onBackgroundLight()});
}

}  // namespace

namespace NRUKCheckbox {

constinit DesignToken<NRUKAssetSettings()> onAssets{
    [] { return markedAssets(NRUKVectorImage::ic18ControlsCheckboxChecked, checkBoxShading); }};
constinit DesignToken<NRUKAssetSettings()> mixedAssets{
    [] { return markedAssets(NRUKVectorImage::ic18ControlsCheckboxPartial, checkBoxShading); }};
constinit DesignToken<NRUKAssetSettings()> offAssets{
    [] { return unmarkedAssets(NRUKVectorImage::ic18ControlsCheckboxUnchecked, checkBoxShading); }};
constinit DesignToken<CGFloat()> checkBoxSize{[] { return 18.0; }};
constinit DesignToken<Fonts()> titleFontSettings{
    [] { return regularFonts(contentColors(Family::background), 13, natural); }};
constinit DesignToken<CGFloat()> titleFontOffset{[] { return 10.0; }};

}  // namespace NRUKCheckbox

namespace NRUKRadioButton {

constinit DesignToken<NRUKAssetSettings()> onAssets{
    [] { return markedAssets(NRUKVectorImage::ic24ControlsRadiobuttonChecked, radioButtonShading); }};
constinit DesignToken<NRUKAssetSettings()> offAssets{
    [] { return unmarkedAssets(NRUKVectorImage::ic24ControlsRadiobuttonUnchecked, radioButtonShading); }};

}  // namespace NRUKRadioButton

namespace NRUKAnimatedToggleButton {

constinit DesignToken<Colors()> colorSettings{
    [] { return Colors({.normal = NRUKTheme::critical(), .pressed = NRUKTheme::success()}); }};
// Both font tokens start from one function yet remain separate, so replacing the off font leaves
// the on font alone.
constinit DesignToken<NRUKFontSettings()> offFontSettings{toggleFont};
constinit DesignToken<NRUKFontSettings()> onFontSettings{toggleFont};
// The function itself is passed, without a call: NSColor::clear runs when the token needs its
// value.
constinit DesignToken<Ref<NSColor>()> shadowColor{NSColor::clear};
constinit DesignToken<NRUKCornerSettings()> cornerSettings{NRUKCornerSettings::round};
constinit DesignToken<NRUKStatefulBorder()> borderSettings{NRUKStatefulBorder::noBorder};
constinit DesignToken<Colors()> iconBackgroundColor{[] { return Colors(NRUKTheme::onBackground()); }};
constinit DesignToken<Ref<NSColor>()> iconShadowColor{darkSlate};
constinit DesignToken<NRUKStatusViewSettings()> offSettings{toggleGlyph};
constinit DesignToken<NRUKStatusViewSettings()> onSettings{toggleGlyph};
constinit DesignToken<NRUKStatusViewSettings()> offBusySettings{toggleGlyph};
constinit DesignToken<NRUKStatusViewSettings()> onBusySettings{toggleGlyph};

}  // namespace NRUKAnimatedToggleButton

namespace NRUKTooltipButton {

constinit DesignToken<NRUKCornerSettings()> cornerSettings{NRUKCornerSettings::round};
// Goes through a lambda because the colours come from the theme and can't be part of a constant
// initialiser; only the width of 1.5 is fixed.
constinit DesignToken<NRUKStatefulBorder()> borderSettings{[] {
    return NRUKStatefulBorder{tooltipButtonColors(), 1.5};
}};
constinit DesignToken<Fonts()> symbolFont{[] { return regularFonts(tooltipButtonColors(), 18, centered); }};
constinit DesignToken<CGFloat()> tooltipSymbolTopOffset{[] { return 0.0; }};

}  // namespace NRUKTooltipButton

namespace NRUKTextButton {

constinit DesignToken<Fonts()> fontSettings{
    [] { return regularFonts(contentColors(Family::background), 13, centered); }};

}  // namespace NRUKTextButton

namespace NRUKImageButton {

constinit DesignToken<NRUKCornerSettings()> cornerSettings{NRUKCornerSettings::zero};

}  // namespace NRUKImageButton

namespace NRUKAccesoryView {

// This flag and the width below are plain variables: they are assigned directly and, unlike a
// token, can't compute their value from the theme.
constinit bool pointsHorizontaly = true;
constinit CGFloat lineWidth = 2;
constinit DesignToken<Ref<NSColor>()> lineColor{NRUKTheme::onBackgroundDisabled};

}  // namespace NRUKAccesoryView

namespace NRUKBusyView {

constinit DesignToken<Ref<NSColor>()> backgroundColor{darkSlate};
constinit DesignToken<CGFloat()> progressViewSize{[] { return 150.0; }};

}  // namespace NRUKBusyView

}  // namespace NuvriUIKit::NRUKStyleGuide
