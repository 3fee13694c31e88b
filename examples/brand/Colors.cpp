#include "Colors.h"

#include "NuvriUIKit/style/theme/NRUKNSColor+Extensions.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

using namespace NuvriUIKit;

namespace Brand {
namespace {

using Hex = std::uint32_t;

struct Family {
    Hex color;
    Hex hover;
    Hex pressed;
    Hex content;
    Hex secondaryContent;
    Hex disabledContent;
};

struct Palette {
    /// In the order of `NRUKThemeColorBase`.
    Family families[10];

    /// The two faintest levels of content are washes, which controls paint over other colours.
    CGFloat lightAlpha;
    CGFloat extraLightAlpha;

    Hex accentHighContrast;
    Hex desktopIpmBanner;
    Hex highlightAccent;
    Hex highlightNegative;
    Hex highlightNeutral;
    Hex highlightPositive;
};

// Fields write their names and errors in `success` and `critical`, so those must also read as text on the background.
// That makes them deep in the light palette and bright in the dark one, where the content on them is dark in turn.
constexpr Palette lightPalette{
    .families =
        {
            {0xF5F6F8, 0xEBEDF1, 0xE0E3E9, 0x1B2130, 0x545D70, 0x858D9E},  // background
            {0x222B40, 0x2D3750, 0x192032, 0xFFFFFF, 0xBEC0C7, 0x808591},  // main
            {0x3558D4, 0x2C4BBB, 0x243E9C, 0xFFFFFF, 0xDAE0F7, 0x97A9E9},  // accent
            {0xFFFFFF, 0xF4F5F8, 0xE9EBF0, 0x1B2130, 0x545D70, 0x858D9E},  // surface
            {0xC4323D, 0xAD2933, 0x92212A, 0xFFFFFF, 0xF9E8EA, 0xE4A3A8},  // critical
            {0xC77700, 0xD6870F, 0xBD7000, 0x1A1000, 0x321E00, 0x6A3F00},  // attention
            {0x16794F, 0x116843, 0x0D5637, 0xFFFFFF, 0xE3EFEA, 0x8EBEAA},  // success
            {0x7446C6, 0x6539B1, 0x552F96, 0xFFFFFF, 0xE4DBF4, 0xB69EE1},  // premium
            {0xFFFFFF, 0xEFF1F5, 0xE3E6EC, 0x1B2130, 0x545D70, 0x858D9E},  // desktopMenu
            {0x0E6B78, 0x0B5C67, 0x094C56, 0xFFFFFF, 0xCEE1E3, 0x7FB1B7},  // brand
        },
    .lightAlpha = 0.13,
    .extraLightAlpha = 0.07,
    .accentHighContrast = 0x2546B8,
    .desktopIpmBanner = 0xE6E9F5,
    .highlightAccent = 0xE4EAFD,
    .highlightNegative = 0xFCE6E7,
    .highlightNeutral = 0xFCF0D9,
    .highlightPositive = 0xDEF3E8,
};

constexpr Palette darkPalette{
    .families =
        {
            {0x15181F, 0x1E222B, 0x282D38, 0xECEEF3, 0xA9B0BF, 0x757D8E},  // background
            {0x0D0F14, 0x181B23, 0x222630, 0xECEEF3, 0xB1B3B8, 0x6D6F74},  // main
            {0x7C9BFA, 0x94AEFC, 0x6887EA, 0x0B1433, 0x253361, 0x435796},  // accent
            {0x1F232C, 0x282D38, 0x323845, 0xECEEF3, 0xA9B0BF, 0x757D8E},  // surface
            {0xF0757B, 0xF58E93, 0xDE6269, 0x2E080B, 0x581F23, 0x8D3D42},  // critical
            {0xE9AC48, 0xF0BD69, 0xD59836, 0x291A02, 0x5D4115, 0x8C6526},  // attention
            {0x43B586, 0x5EC79B, 0x36A074, 0x032014, 0x11402D, 0x22684B},  // success
            {0xB195F2, 0xC1AAF6, 0x9D7FE3, 0x1D0E3D, 0x412F69, 0x685298},  // premium
            {0x2A2F3B, 0x343A48, 0x3E4555, 0xF1F3F7, 0xB4BBC9, 0x7C8496},  // desktopMenu
            {0x52BCC9, 0x70CBD6, 0x41A7B4, 0x04242A, 0x16474F, 0x2A6E78},  // brand
        },
    .lightAlpha = 0.16,
    .extraLightAlpha = 0.08,
    .accentHighContrast = 0xA3B9FF,
    .desktopIpmBanner = 0x262C40,
    .highlightAccent = 0x202B4C,
    .highlightNegative = 0x3E2228,
    .highlightNeutral = 0x3A2F1C,
    .highlightPositive = 0x18352C,
};

/// Makes each colour once, so that a read only looks it up.
class PaletteColors final : public NRUKThemeColorsLookup {
public:
    explicit PaletteColors(const Palette& palette) {
        for (std::size_t index = 0; index < std::size(palette.families); ++index)
            addFamily(static_cast<NRUKThemeColorBase>(index), palette.families[index], palette);
        add(NRUKThemeColor::accentHighContrast, {rgb(palette.accentHighContrast)});
        add(NRUKThemeColor::desktopIpmBanner, {rgb(palette.desktopIpmBanner)});
        add(NRUKThemeColor::highlightAccent, {rgb(palette.highlightAccent)});
        add(NRUKThemeColor::highlightNegative, {rgb(palette.highlightNegative)});
        add(NRUKThemeColor::highlightNeutral, {rgb(palette.highlightNeutral)});
        add(NRUKThemeColor::highlightPositive, {rgb(palette.highlightPositive)});
    }

private:
    void addFamily(NRUKThemeColorBase base, const Family& family, const Palette& palette) {
        add(baseThemeColor(base), {rgb(family.color), rgb(family.hover), rgb(family.pressed)});
        add(onThemeColor(base, NRUKThemeColorOpacity::primary),
            {rgb(family.content), rgb(family.secondaryContent), rgb(family.disabledContent),
             rgb(family.content, palette.lightAlpha), rgb(family.content, palette.extraLightAlpha)});
    }

    /// Answers `first` and the tokens that follow it.
    void add(NRUKThemeColor first, std::initializer_list<Ref<NSColor>> colors) {
        std::ranges::copy(colors, &colors_[static_cast<std::size_t>(first)]);
    }

    Ref<NSColor> lookUp(NRUKThemeColor token) const override { return colors_[static_cast<std::size_t>(token)]; }

    std::array<Ref<NSColor>, allThemeColors.size()> colors_;
};

class LightAndDark final : public NRUKThemeColorsFusion {
public:
    const NRUKThemeColorsProvider& anyProvider() const override { return light_; }
    const NRUKThemeColorsProvider& darkProvider() const override { return dark_; }

private:
    PaletteColors light_{lightPalette};
    PaletteColors dark_{darkPalette};
};

}  // namespace

const NRUKThemeColorsProvider& colors() {
    static const auto& provider = *new LightAndDark;
    return provider;
}

}  // namespace Brand
