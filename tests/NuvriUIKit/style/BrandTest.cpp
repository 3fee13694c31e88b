/*
 * Measures the contrast between theme colours and the grounds they are drawn on, once in the light
 * and once in the dark appearance. Content is first blended over its ground, then both are reduced
 * to a luminance, and their ratio is held against the limits below.
 */
#include "NuvriUIKit/style/theme/NRUKBrandColor.h"
#include "tests/support/ThemedTest.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

using Family = NRUKThemeColorBase;
using Level = NRUKThemeColorOpacity;

// The least contrasts that WCAG 2 accepts for text and for graphics.
constexpr double textContrast = 4.5;
constexpr double graphicContrast = 3;

// Undoes the sRGB curve and weighs the channels, giving 0 for black and 1 for white. Opacity is
// ignored, so callers need an opaque colour.
double luminance(const NSColor& color) {
    const auto linear = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const CGColor value = color.cgColor();
    return 0.2126 * linear(value.red) + 0.7152 * linear(value.green) + 0.0722 * linear(value.blue);
}

// The ratio falls below 1 when the content is the darker one, so its inverse is taken then. Black
// on white gives 0.05 / 1.05, hence 21.
double contrast(const Ref<NSColor>& content, const Ref<NSColor>& ground) {
    const double ratio = (luminance(*NRUKBrandColor::blend(ground, content)) + 0.05) / (luminance(*ground) + 0.05);
    return std::max(ratio, 1 / ratio);
}

class BrandTest : public ThemedTest, public testing::WithParamInterface<NSAppearance> {
protected:
    BrandTest() { app.setAppearance(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(LightAndDark, BrandTest, testing::Values(NSAppearance::aqua, NSAppearance::darkAqua));

TEST_P(BrandTest, ContentReadsOnItsFamilyInEveryState) {
    // Relies on the families being numbered from 0 without gaps and on brand being the last; a
    // family added after it would go untested.
    for (int index = 0; index <= static_cast<int>(Family::brand); ++index) {
        const auto family = static_cast<Family>(index);
        SCOPED_TRACE(themeColorName(baseThemeColor(family)));
        for (const int state : {0, 1, 2}) {
            // Adding the state works only while a family's state colours directly follow its base
            // colour in NRUKThemeColor.
            const auto ground = NRUKTheme::color(NRUKThemeColor(static_cast<int>(baseThemeColor(family)) + state));
            EXPECT_GE(contrast(nruk::on(family), ground), textContrast);
        }
        EXPECT_GE(contrast(nruk::on(family, Level::secondary), nruk::base(family)), textContrast);

        // Infinity lets the first level pass. After that each level must contrast strictly less
        // than the one before it, so two equal levels fail.
        double stronger = INFINITY;
        for (const auto level : {Level::primary, Level::secondary, Level::disabled, Level::light, Level::extraLight}) {
            const double present = contrast(nruk::on(family, level), nruk::base(family));
            EXPECT_LT(present, std::exchange(stronger, present));
        }
    }
}

TEST_P(BrandTest, ColoursThatControlsUseAsInkReadOnEveryGround) {
    for (const auto& ground : {nruk::background(), nruk::surface(), nruk::desktopMenu()}) {
        for (const auto& ink : {nruk::accent(), nruk::accentHighContrast(), nruk::critical(), nruk::success()})
            EXPECT_GE(contrast(ink, ground), textContrast);
        // These two need to reach only the lower limit for graphics.
        EXPECT_GE(contrast(nruk::attention(), ground), graphicContrast);
        EXPECT_GE(contrast(NRUKTheme::onBackgroundDisabled(), ground), graphicContrast);
    }
    for (const auto& tint : {nruk::highlightAccent(), nruk::highlightNegative(), nruk::highlightNeutral(),
                             nruk::highlightPositive(), nruk::desktopIpmBanner()})
        EXPECT_GE(contrast(NRUKTheme::onBackgroundSecondary(), tint), textContrast);
}

}  // namespace
}  // namespace NuvriUIKit
