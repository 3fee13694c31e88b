/*
 * Checks helpers that outline strokes, trace a view's bounds and put shadows, gradients and fade
 * masks on layers. The path tests probe points near an edge, the layer tests read properties back,
 * and the fade test reads pixels after the view has been resized.
 */
#include "NuvriUIKit/foundation/shapes/NRUKCALayer+Styling.h"
#include "NuvriUIKit/foundation/shapes/NRUKCGPath+Extensions.h"
#include "NuvriUIKit/foundation/shapes/NRUKNSView+Layers.h"
#include "NuvriUIKit/style/values/NRUKLineStyle.h"
#include "tests/platform/graphics/Matchers.h"
#include "tests/support/ThemedTest.h"

#include <vector>

namespace NuvriUIKit {
namespace {

using LayerExtensionsTest = ThemedTest;

TEST_F(LayerExtensionsTest, StrokeOutlinesTheDashesAndTheirCaps) {
    CGPath line;
    line.moveTo({0, 0});
    line.addLineTo({20, 0});
    // A square cap adds half the width at either end, so the line from 0 to 20 covers -1 to 21.
    EXPECT_THAT(stroke(line, 2, CGLineCap::square).boundingBox(), IsRect(-1, -1, 22, 2));

    // The phase skips the first point of the pattern, so the first dash ends at 3, the gap runs
    // from 3 to 5 and the next dash starts at 5.
    const CGPath dashes = stroke(line, {.width = 2, .pattern = std::vector{4.0, 2.0}, .phase = 1});
    EXPECT_TRUE(dashes.contains({2.5, 0.5}));
    EXPECT_FALSE(dashes.contains({3.5, 0.5}));
    EXPECT_TRUE(dashes.contains({5.5, 0.5}));
}

TEST_F(LayerExtensionsTest, BoundsPathIsRoundedAndTransformed) {
    const auto view = make<NSView>(CGRect{50, 50, 40, 20});
    view->layer().setCornerRadius(4);
    view->layer().setTransform(CATransform3D::translation(10, 0, 0));
    const CGPath path = boundsPath(*view);
    // The transform moves the path by 10, while the frame's origin of 50 does not enter into it.
    EXPECT_THAT(path.boundingBox(), IsRect(10, 0, 40, 20));
    // The point lies about 4.9 from the centre of the corner's arc, outside the radius of 4.
    EXPECT_FALSE(path.contains({10.5, 0.5}));
}

TEST_F(LayerExtensionsTest, LineStyleWithoutAShadowColourSwitchesTheShadowOff) {
    const auto layer = make<CALayer>();
    applyShadowFromLineStyle(*layer, {.shadowColor = NSColor::red(), .shadowOpacity = 0.5});
    EXPECT_EQ(layer->shadowOpacity(), 0.5);
    applyShadowFromLineStyle(*layer, {.shadowOpacity = 0.5});
    EXPECT_EQ(layer->shadowOpacity(), 0);
}

TEST_F(LayerExtensionsTest, GradientOfOneColourIsABackground) {
    const auto layer = make<CAGradientLayer>();
    const NRUKGradient ramp{{NSColor::red(), NSColor::blue()}, std::vector{0.2, 0.8}};
    applyGradient(*layer, ramp);
    // A single colour must also clear the colours and locations of the earlier ramp, or they would
    // be drawn over the background.
    applyGradient(*layer, NRUKGradient{{NSColor::red()}});
    EXPECT_FALSE(layer->colors() || layer->locations());
    EXPECT_EQ(layer->backgroundColor(), red);
    // No gradient at all leaves the background as it was.
    applyGradient(*layer, std::nullopt);
    EXPECT_EQ(layer->backgroundColor(), red);

    applyGradient(*layer, ramp);
    EXPECT_FALSE(layer->backgroundColor());
    EXPECT_EQ(layer->colors(), (std::vector{red, blue}));
    EXPECT_EQ(layer->locations(), ramp.locations);
}

TEST_F(LayerExtensionsTest, FadeMaskFadesEachEdgeByItsOwnShareAtAnySize) {
    const auto view = place(make<NSView>(), {20, 20, 40, 50});
    const auto paint = make<CALayer>();
    paint->setBackgroundColor(red);
    addAutosizableLayer(*view, paint);
    addFadeMask(*view, {.top = 0.1F, .bottom = 0.4F});
    // The shares follow the new height: the bottom fade covers 80 points and the top one 20. The
    // middles, at y 40 and 190, let half of the white through. The x of 70 lies outside the old
    // width, so the layer must have grown too.
    view->setFrameSize({80, 200});
    ui.settle();
    EXPECT_NEAR(ui.colorAt(*view, {70, 40}).green, 0.5, 0.03);
    EXPECT_THAT(ui.colorAt(*view, {70, 170}), IsColor(red));
    EXPECT_NEAR(ui.colorAt(*view, {70, 190}).green, 0.5, 0.04);
}

}  // namespace
}  // namespace NuvriUIKit
