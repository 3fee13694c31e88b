/*
 * Supplies the default look of the text fields: the stack button based ones, the named field, the
 * search field and the path control. Small helpers build the colours, borders and fonts that
 * several tokens share, and the tokens store those helpers or short lambdas, so the theme is asked
 * when a value is needed. The corner is the one value that links groups, since the named and
 * search fields obtain theirs through the shared component's token.
 */
#include "NuvriUIKit/style/icons/NRUKVectorImageManager.h"
#include "NuvriUIKit/style/theme/NRUKNSColor+Extensions.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Fields.h"
#include "NuvriUIKit/style/tokens/internal/StockValues.h"

namespace NuvriUIKit::NRUKStyleGuide {
namespace {

using namespace stock;

// Calls the token instead of repeating its radius of 8, which is how a replaced corner reaches the
// fields that use this default.
NRUKCornerSettings fieldCorner() {
    return FieldComponent::corner();
}

NRUKAssetSettings clearButtonAssets() {
    return {.assets = vectorImage(*NRUKVectorImage::ic18Clear())};
}

// The border and the name label both use these, so they change colour together. Hover and pressed
// are the success and critical colours, not lighter and darker shades of the normal one.
Colors namedFieldColors() {
    return Colors({
        .normal = NRUKTheme::onBackgroundSecondary(),
        .hover = NRUKTheme::success(),
        .pressed = NRUKTheme::critical(),
        .disabled = NRUKTheme::onBackgroundDisabled(),
    });
}

// The normal border is clear but keeps its width of 1.0, so moving between states changes the
// colour and not the width.
NRUKStatefulBorder searchBorder() {
    const Colors colors({.normal = NSColor::clear(),
                         .hover = NRUKTheme::onBackgroundSecondary(),
                         .pressed = NRUKTheme::accentHighContrast()});
    return {colors, 1.0};
}

// Picks one of four insets by size and puts it on all edges: where 8 is picked, the result is 8 on
// each side.
NSEdgeInsets searchPadding(Size size) {
    const CGFloat inset = bySize(size, {2, 4, 8, 12});
    return {inset, inset, inset, inset};
}

// Chooses the colours first and then turns each into a font, so the states can't differ in size,
// alignment or spacing. Pressed is the hover colour at 0.9 opacity, a little fainter than hover.
Fonts pathFonts() {
    const Colors colors({.normal = NRUKTheme::onBackgroundSecondary(),
                         .hover = NRUKTheme::onBackground(),
                         .pressed = alpha(NRUKTheme::onBackground(), 0.9)});
    return colors.map<NRUKFontSettings>(
        [](const Ref<NSColor>& color) { return regularFont(color, 13, natural).with({.spacing = 0}); });
}

}  // namespace

namespace FieldComponent {

// Both parameters are required by the token's signature but ignored here: the default is clear for
// every size and family.
constinit DesignToken<Colors(Size, Family)> background{[](Size, Family) { return Colors::clear(); }};
// Size decides the text style and family decides the colours; neither affects the other.
constinit DesignToken<Fonts(Size, Family)> font{
    [](Size size, Family family) { return Fonts::withStyle(buttonRole(size), contentColors(family), centered); }};
constinit DesignToken<NRUKCornerSettings()> corner{[] { return NRUKCornerSettings::radius(8); }};

}  // namespace FieldComponent

namespace NRUKStatefullTextField {

// A single font converts to the stateful set, so no state gets a font of its own by default.
constinit DesignToken<Fonts()> fontSettings{[] { return regularFont(NRUKTheme::onBackground(), 13, centered); }};

}  // namespace NRUKStatefullTextField

namespace NRUKInputTextField {

// The default answer is null, so a reader of this token must be ready for a missing colour.
constinit DesignToken<Ref<NSColor>()> selectionColor{[] { return nullptr; }};
constinit DesignToken<Ref<NSColor>()> curcorColor{NRUKTheme::onBackground};

}  // namespace NRUKInputTextField

namespace NRUKNamedTextField {

// The size is ignored by default; it is in the signature so that a replacement can vary the border
// with it.
constinit DesignToken<NRUKStatefulBorder(Size)> borderSettings{[](Size) {
    return NRUKStatefulBorder{namedFieldColors(), 1.0};
}};
constinit DesignToken<NRUKCornerSettings()> cornerSettings{fieldCorner};
constinit DesignToken<Fonts()> nameFontSettings{[] { return regularFonts(namedFieldColors(), 12, natural); }};
constinit DesignToken<Fonts()> inputFontSettings{
    [] { return regularFonts(contentColors(Family::background), 15, natural); }};
constinit DesignToken<Fonts()> errorFontSettings{[] { return regularFont(NRUKTheme::critical(), 13, natural); }};
constinit DesignToken<NRUKAssetSettings()> deleteAssets{clearButtonAssets};
constinit DesignToken<CGFloat()> nameFieldHeight{[] { return 20.0; }};
constinit DesignToken<CGFloat()> borderedViewHeight{[] { return 40.0; }};
constinit DesignToken<CGFloat()> errorReservedHeight{[] { return 38.0; }};
// An empty optional is a different answer from a padding of 0, so readers have to handle the
// absence of a value.
constinit DesignToken<std::optional<CGFloat>()> textFieldPadding{[] { return std::nullopt; }};

}  // namespace NRUKNamedTextField

namespace NRUKSearchTextField {

constinit DesignToken<NRUKStatefulBorder()> borderSettings{searchBorder};
// Has the same colour and width as the pressed state of the unfocused border, so gaining focus
// does not alter the thickness.
constinit DesignToken<NRUKStatefulBorder()> borderFocusSettings{[] {
    return NRUKStatefulBorder{NRUKTheme::accentHighContrast(), 1.0};
}};
constinit DesignToken<NRUKStatefulSettings<NRUKFill>()> background{
    [] { return NRUKFill::color(NRUKTheme::onBackgroundExtraLight()); }};
constinit DesignToken<NRUKCornerSettings()> cornerSettings{fieldCorner};
constinit DesignToken<Fonts()> placeholderFontSettings{
    [] { return NRUKFontSettings::withStyle(NRUKBrandFont::body1, NRUKTheme::onBackgroundDisabled(), natural); }};
constinit DesignToken<Fonts()> inputFontSettings{
    [] { return Fonts::withStyle(NRUKBrandFont::body1, contentColors(Family::background), natural); }};
constinit DesignToken<NRUKAssetSettings()> deleteAssets{clearButtonAssets};
constinit DesignToken<NSEdgeInsets(Size)> contentPadding{searchPadding};
constinit DesignToken<double()> defaultContinuousSearchDelay{[] { return 1.0; }};

}  // namespace NRUKSearchTextField

namespace NRUKParallaxPathControl {

constinit DesignToken<Fonts()> fontSettings{pathFonts};

}  // namespace NRUKParallaxPathControl

}  // namespace NuvriUIKit::NRUKStyleGuide
