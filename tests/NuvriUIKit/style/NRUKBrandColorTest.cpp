/*
 * Checks how state colours, state fills and shadows are derived from a few theme colours. Blending
 * is tested first because the button states build on it: hover lays the extra light colour over
 * the background and pressed the light one. The fixture overrides both with translucent black, so
 * expected greys can be worked out by hand.
 */
#include "NuvriUIKit/style/theme/NRUKBrandColor.h"

#include "NuvriUIKit/style/theme/NRUKNSColor+Extensions.h"
#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Shadow.h"
#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

using NRUKBrandColor::blend;

Ref<NSColor> grey(CGFloat white, CGFloat opacity = 1) {
    return make<NSColor>(white, white, white, opacity);
}

class NRUKBrandColorTest : public ThemedTest {
protected:
    NRUKBrandColorTest() {
        overrideColor(NRUKThemeColor::onAccentExtraLight, extraLight);
        overrideColor(NRUKThemeColor::onAccentLight, light);
    }

    // A quarter of black turns white into 0.75, and the half below turns it into 0.5.
    const Ref<NSColor> extraLight = grey(0, 0.25);
    const Ref<NSColor> light = grey(0, 0.5);
};

TEST_F(NRUKBrandColorTest, BlendPaintsTheOverlayOverTheBase) {
    const auto paper = make<NRUKThemedColor>(grey(1), grey(0.5));
    // The first colour is for the light appearance, the second for the dark one. Over paper both
    // come to 0.75: 1 * 0.75 in light, and 0.5 * 0.5 + 0.5 in dark.
    const auto wash = make<NRUKThemedColor>(grey(0, 0.25), grey(1, 0.5));
    // For the translucent base the colours mix as if the base were opaque, giving 0.5, while the
    // opacity grows to 0.5 + 0.5 * 0.5 = 0.75.
    const struct {
        const char* name;
        Ref<NSColor> base, overlay, expected;
    } cases[] = {
        {"no base", nullptr, wash, wash},
        {"clear base", NSColor::clear(), wash, wash},
        {"plain", grey(1), light, grey(0.5)},
        {"translucent base", grey(1, 0.5), light, grey(0.5, 0.75)},
        {"plain base fixes the overlay", grey(1), wash, grey(0.75)},
        {"themed base", paper, light, make<NRUKThemedColor>(grey(0.5), grey(0.25))},
        {"both themed", paper, wash, make<NRUKThemedColor>(grey(0.75), grey(0.75))},
    };
    for (const auto& row : cases)
        EXPECT_TRUE(isEqual(blend(row.base, row.overlay), row.expected)) << row.name;
}

TEST_F(NRUKBrandColorTest, StateColoursDifferBetweenNoBackgroundAndAClearOne) {
    const auto generate = [](const Ref<NSColor>& background) {
        return NRUKBrandColor::generateButtonStateColors(background, NRUKThemeColorBase::accent);
    };
    EXPECT_TRUE(isEqual(generate(grey(1)).hover(), grey(0.75)));
    EXPECT_TRUE(isEqual(generate(grey(1)).pressed(), grey(0.5)));
    // With no background the overlay is used as it is, and the disabled state stays clear. A clear
    // colour counts as a background, so its disabled state gets the light colour.
    EXPECT_EQ(generate(nullptr).hover(), extraLight);
    EXPECT_EQ(generate(nullptr).disabled(), NSColor::clear());
    EXPECT_EQ(generate(NSColor::clear()).disabled(), light);
}

TEST_F(NRUKBrandColorTest, StateFillsKeepAGradientsShape) {
    const auto generate = [](const NRUKFill& fill) {
        return NRUKBrandColor::generateButtonStateFills(fill, NRUKThemeColorBase::accent);
    };
    const NRUKGradient ramp{.colors = {grey(1), grey(0.5)}, .locations = std::vector{0.2, 0.9}};

    const auto linear = generate(NRUKFill::linearGradient({.gradient = ramp, .endPoint = {1, 1}, .opacity = 0.5}));
    const auto* hover = linear.hover().asLinearGradient();
    ASSERT_TRUE(hover);
    // Each stop is blended by itself, so 0.5 becomes 0.5 * 0.75 = 0.375, while locations, end
    // point and opacity carry over.
    EXPECT_EQ(hover->gradient.cg(), (NRUKGradient{{grey(0.75), grey(0.375)}, ramp.locations}.cg()));
    EXPECT_EQ(hover->endPoint, (CGPoint{1, 1}));
    EXPECT_EQ(hover->opacity, 0.5);
    // The disabled state gives up the gradient for one flat colour.
    EXPECT_EQ(linear.disabled().asColor(), light);

    const auto radial = generate(NRUKFill::radialGradient({.gradient = ramp}));
    ASSERT_TRUE(radial.pressed().asRadialGradient());
    // The representative colour matches the first stop, 1 * 0.5; the second would be 0.25.
    EXPECT_TRUE(isEqual(radial.pressed().representativeColor(), grey(0.5)));

    // A clear fill is treated like a missing background, unlike a gradient without stops, which
    // still gets the disabled colour.
    EXPECT_EQ(generate(NRUKFill::clear()).disabled().asColor(), NSColor::clear());
    EXPECT_EQ(generate(NRUKFill::linearGradient({})).disabled().asColor(), light);
}

TEST_F(NRUKBrandColorTest, ShadowsFollowTheBrandColourAndTheirSingleTokens) {
    namespace Shadow = NRUKStyleGuide::Shadow;
    NRUKBrandColor::shadow = NSColor::red;
    // Replaces the hover shadow alone; the normal and disabled ones keep coming from their own
    // tokens.
    Shadow::fabHover = [] { return NRUKShadowSettings{.radius = 99}; };
    EXPECT_EQ(Shadow::fab().normal().color, NSColor::red());
    EXPECT_EQ(Shadow::fab().normal().offset, (CGSize{0, -6}));
    EXPECT_EQ(Shadow::fab().hover().radius, 99);
    EXPECT_EQ(Shadow::fab().disabled().color, NSColor::clear());

    // Shadows depend on what the theme installs, so asking for one afterwards ends the process
    // with a message.
    uninstallTheme();
    EXPECT_DEATH(Shadow::tile(), "Not set");
}

TEST_F(NRUKBrandColorTest, HexColoursIgnoreHigherBits) {
    // Only the low 24 bits count, which leaves FF, 00 and 33, or 1, 0 and 0.2. With opacity it is
    // the low 32 bits, and 66 becomes 102 / 255 = 0.4.
    EXPECT_EQ(rgb(0x1FF0033, 0.5)->cgColor(), (CGColor{1, 0, 0.2, 0.5}));
    EXPECT_EQ(rgba(0x100FF3366)->cgColor(), (CGColor{0, 1, 0.2, 0.4}));
}

}  // namespace
}  // namespace NuvriUIKit
