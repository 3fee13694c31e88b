/*
 * Samples colours and frames of a layer that draws only the shadow of a path, either outside the
 * shape or inside it. The fixture's shape spans x 100 to 200 and y 100 to 140 in the content view,
 * and a shadow sample is red where the shifted shape covers it. Property changes outside a
 * transaction without actions may animate, so tests either suppress that, let it settle, or sample
 * it on the way.
 */
#include "NuvriUIKit/foundation/shapes/NRUKShadowLayer.h"

#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "platform/layers/CATransaction.h"
#include "tests/platform/graphics/Matchers.h"
#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

constexpr CGColor white = CGColor::white();

class ShadowLayerTest : public ThemedTest {
protected:
    ShadowLayerTest() {
        content().layer().addSublayer(shadow);
        shadow->setClipShadowPath(CGPath::rect({100, 100, 100, 40}));
    }

    // Suppressing the implicit animations makes the shadow appear at its final values, so that
    // colours can be sampled at once.
    void showRedShadow(CGSize offset) {
        const CATransaction::WithoutActions atOnce;
        shadow->setClipShadowColor(NSColor::red());
        shadow->setClipShadowOpacity(1);
        shadow->setClipShadowOffset(offset);
    }

    CGColor colorAt(CGPoint point) { return ui.colorAt(content(), point); }

    Ref<NRUKShadowLayer> shadow = make<NRUKShadowLayer>();
};

TEST_F(ShadowLayerTest, FramesItselfAroundThePathWithRoomForBlurAndOffset) {
    shadow->setClipShadowPath(CGPath::rect({10.5, 10.5, 100, 39.5}));
    shadow->setClipShadowRadius(5);
    shadow->setClipShadowOffset({0, -3});
    // The room for blur is twice the radius on each side: x = 10.5 - 10 = 0.5 and y = 10.5 - 10 -
    // 3 = -2.5. The layer's frame then rounds the origin down and the size up, so 59.5 becomes 60.
    EXPECT_EQ(shadow->shadowFrame(), (CGRect{0.5, -2.5, 120, 59.5}));
    EXPECT_EQ(shadow->frame(), (CGRect{0, -3, 120, 60}));

    shadow->setClipShadowType(NRUKShadowType::inner);
    // For an inner shadow the offset counts the other way, giving y = 10.5 - 10 + 3 = 3.5, rounded
    // down to 3.
    EXPECT_EQ(shadow->frame(), (CGRect{0, 3, 120, 60}));
    // A negative radius counts as 0 and adds no room.
    shadow->setClipShadowRadius(-5);
    EXPECT_EQ(shadow->frame(), (CGRect{10, 13, 100, 40}));

    // Without a path there is nothing to frame, so the last frame stays even though the radius
    // changes.
    shadow->setClipShadowPath(std::nullopt);
    shadow->setClipShadowRadius(20);
    EXPECT_EQ(shadow->frame(), (CGRect{10, 13, 100, 40}));
}

TEST_F(ShadowLayerTest, OuterShadowLeavesTheShapeEmpty) {
    // The shifted shape covers x 110 to 210 and y 90 to 130. The sample at y = 120 lies in it but
    // also within the shape itself, where the shadow is cut out.
    showRedShadow({10, -10});
    EXPECT_THAT(colorAt({150, 95}), IsColor(red));
    EXPECT_THAT(colorAt({205, 120}), IsColor(red));
    EXPECT_THAT(colorAt({150, 120}), IsColor(white));
    EXPECT_THAT(colorAt({150, 145}), IsColor(white));

    // Twice its own height away, where the shape that casts it must not show.
    showRedShadow({0, 80});
    EXPECT_THAT(colorAt({150, 200}), IsColor(red));
}

TEST_F(ShadowLayerTest, InnerShadowFallsFromTheEdgesIntoTheShape) {
    shadow->setClipShadowType(NRUKShadowType::inner);
    shadow->setClipShadowRadius(2);
    showRedShadow({0, -10});
    // Shifted down by 10, the shadow fills the band from y = 130 to 140 along the top edge.
    // Nothing may show beyond the shape at y = 142.
    EXPECT_THAT(colorAt({150, 135}), IsColor(red));
    EXPECT_THAT(colorAt({150, 120}), IsColor(white));
    EXPECT_THAT(colorAt({150, 142}), IsColor(white));
    // The offset doesn't move the left edge, so any red here comes from the blur alone.
    EXPECT_LT(colorAt({100, 120}).green, 0.8);
}

TEST_F(ShadowLayerTest, ShowsNothingWithoutAColourOrAShape) {
    const auto blank = ui.snapshot(content());
    const auto isBlank = [&] {
        // Wait for running animations to end, or a fading shadow could be mistaken for the final
        // state.
        ui.advance(1s);
        return ui.snapshot(content())->isEqual(*blank);
    };
    shadow->setClipShadowOpacity(1);
    shadow->setClipShadowRadius(8);
    EXPECT_TRUE(isBlank());
    // The offset is zero, so only the blur of radius 8 reaches out from behind the shape.
    showRedShadow({});
    EXPECT_FALSE(isBlank());
    shadow->setClipShadowPath(std::nullopt);
    EXPECT_TRUE(isBlank());
    shadow->setClipShadowPath(CGPath());
    shadow->setClipShadowRadius(0);
    EXPECT_TRUE(isBlank());
    // In Core Graphics the box of an empty path is the null rectangle with an infinite origin,
    // which must not end up in the layer's frame.
    EXPECT_TRUE(shadow->frame().isFinite());
}

TEST_F(ShadowLayerTest, FadesInWithTheTransaction) {
    shadow->setClipShadowColor(NSColor::red());
    shadow->setClipShadowOffset({0, -10});
    // Colour and offset have to be in place first, so that only the opacity animates below.
    ui.settle();
    CATransaction::begin();
    CATransaction::setAnimationDuration(2);
    shadow->setClipShadowOpacity(1);
    CATransaction::commit();

    ui.advance(500ms);
    // Green is 1 minus the opacity. A quarter of the way through the 2 seconds an eased curve has
    // reached only about 0.13, at half time 0.5.
    EXPECT_NEAR(colorAt({150, 95}).green, 0.87, 0.03);
    ui.advance(500ms);
    EXPECT_NEAR(colorAt({150, 95}).green, 0.5, 0.03);
    ui.advance(1100ms);
    EXPECT_THAT(colorAt({150, 95}), IsColor(red));
}

TEST_F(ShadowLayerTest, KeepsToItsPathWhileTheFrameAnimates) {
    showRedShadow({0, -10});
    ui.settle();
    shadow->setClipShadowRadius(4);
    shadow->setClipShadowOffset({0, -30});
    // Sampled while the change is under way. At its end the shadow spans y 70 to 110, so a white
    // sample at 72 shows that it hasn't arrived, while the shape at 101 must stay empty
    // throughout.
    ui.advance(120ms);
    EXPECT_THAT(colorAt({150, 101}), IsColor(white));
    EXPECT_THAT(colorAt({150, 98}), IsColor(red));
    EXPECT_THAT(colorAt({150, 72}), IsColor(white));

    ui.advance(1s);
    shadow->setClipShadowPath(CGPath::rect({250, 100, 100, 40}));
    ui.advance(1s);
    EXPECT_THAT(colorAt({300, 85}), IsColor(red));
    EXPECT_THAT(colorAt({150, 85}), IsColor(white));
}

TEST_F(ShadowLayerTest, ThemedColourFollowsTheAppearance) {
    showRedShadow({0, -10});
    shadow->setClipShadowColor(make<NRUKThemedColor>(NSColor::red(), NSColor::blue()));
    EXPECT_THAT(colorAt({150, 95}), IsColor(red));
    ui.setSystemAppearance(NSAppearance::darkAqua);
    EXPECT_THAT(colorAt({150, 95}), IsColor(blue));
}

TEST_F(ShadowLayerTest, FollowsTheCoordinatesOfAFlippedSuperlayer) {
    const auto flipped = make<CALayer>();
    flipped->setFrame(content().bounds());
    flipped->setGeometryFlipped(true);
    // A layer has one superlayer, so this takes the shadow out of the content layer.
    flipped->addSublayer(shadow);
    content().layer().addSublayer(flipped);
    showRedShadow({0, 10});
    // Inside the flipped layer y runs down from the top of the 300 high content. The offset of 10
    // puts the shadow at 110 to 150, so 145 from the top is sampled at 300 - 145.
    EXPECT_THAT(colorAt({150, 300 - 145}), IsColor(red));
    EXPECT_THAT(colorAt({150, 300 - 120}), IsColor(white));
}

}  // namespace
}  // namespace NuvriUIKit
