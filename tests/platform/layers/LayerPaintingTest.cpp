/*
 * Paints small layer trees on a stage of 100 by 100 points and checks single points of the
 * picture. The tests build layers with add(), change their properties and call shows(), which runs
 * a whole frame before it reads the colour, so a change can be checked straight after it is made.
 * Coordinates are in points with y growing upwards, so the same points serve both scales. Many of
 * the points lie close to an edge, so moving or resizing a layer means working them out again.
 */
#include "platform/layers/CAGradientLayer.h"
#include "platform/layers/CAShapeLayer.h"
#include "tests/platform/layers/Stage.h"

#include <numbers>

namespace NuvriUIKit {
namespace {

using LayerPaintingTest = ScaledStage;
// Runs the suite at one and at two pixels per point. The name has to match the first argument of
// TEST_P, which is why ScaledStage gets an alias.
INSTANTIATE_TEST_SUITE_P(Scales, LayerPaintingTest, testing::Values(1.0, 2.0));

CGPath line(CGPoint from, CGPoint to) {
    CGPath path;
    path.moveTo(from);
    path.addLineTo(to);
    return path;
}

TEST_P(LayerPaintingTest, RoundsTheChosenCornersAndKeepsTheBorderAboveClippedSublayers) {
    auto& card = add({10, 10, 60, 60}, red);
    card.setCornerRadius(20);
    // With y growing upwards these are the top left and bottom right corners. The card covers 10
    // to 70 both ways, so (11, 68) and (68, 11) are cut away while (11, 11) and (68, 68) stay
    // filled.
    card.setMaskedCorners({CACorner::layerMinXMaxYCorner, CACorner::layerMaxXMinYCorner});
    EXPECT_TRUE(shows(11, 11, red));
    EXPECT_TRUE(shows(68, 68, red));
    EXPECT_TRUE(shows(11, 68, nothing));
    EXPECT_TRUE(shows(68, 11, nothing));

    // On the stage this covers x 5 to 105 and y 40 to 140, so it fills the cut corner at (11, 68)
    // until the card clips its sublayers.
    add({-5, 30, 100, 100}, green, &card);
    card.setBorderColor(blue);
    card.setBorderWidth(3);
    EXPECT_TRUE(shows(11, 68, green));
    card.setMasksToBounds(true);
    EXPECT_TRUE(shows(11, 68, nothing));
    EXPECT_TRUE(shows(75, 50, nothing));
    EXPECT_TRUE(shows(67.5, 50, blue));
    EXPECT_TRUE(shows(66.5, 50, green));
    // The top left arc has its centre at (30, 50). This point is about 18.4 from it, between the
    // border's inner radius of 17 and its outer radius of 20.
    EXPECT_TRUE(shows(16.5, 62.5, blue));
}

TEST_P(LayerPaintingTest, FadesALayerAndItsSublayersAsOnePicture) {
    auto& group = add({0, 0, 60, 60}, red);
    group.setOpacity(0.5);
    EXPECT_TRUE(shows(30, 30, red.withAlpha(0.5)));
    auto& inner = add({20, 20, 60, 60}, blue, &group);
    // Blue first covers red completely and the finished picture is then halved. Fading each layer
    // by itself would let some red through here.
    EXPECT_TRUE(shows(30, 30, blue.withAlpha(0.5)));
    group.setBackgroundColor({});
    inner.setOpacity(0.5);
    // The point lies outside the group's own bounds but inside the sublayer, and the two opacities
    // multiply: 0.5 * 0.5 = 0.25.
    EXPECT_TRUE(shows(70, 70, blue.withAlpha(0.25)));
    group.setHidden(true);
    EXPECT_TRUE(shows(70, 70, nothing));
}

TEST_P(LayerPaintingTest, MasksNestAndContributeOnlyTheirOpacity) {
    auto& fill = add({10, 10, 80, 80}, red);
    // The container has no size, yet its sublayers still count. As the mask of fill it is placed
    // from fill's origin, so the bar lands at x 10 to 90 and y 30 to 50 on the stage.
    auto& container = add({0, 0, 0, 0});
    auto& bar = add({0, 20, 80, 20}, green, &container);
    add({0, 60, 10, 10}, blue.withAlpha(0.5), &container);
    auto& disc = add<CAShapeLayer>({});
    // Within the bar this is a circle of radius 40 about (40, 10), which is (50, 40) on the stage.
    // The points at y 25 and 55 are inside the circle but outside the bar, so they show that
    // nested masks intersect.
    disc.setPath(CGPath::ellipse({0, -30, 80, 80}));
    bar.setMask(&disc);
    fill.setMask(&container);

    EXPECT_TRUE(shows(50, 40, red));
    EXPECT_TRUE(shows(50, 25, nothing));
    EXPECT_TRUE(shows(50, 55, nothing));
    EXPECT_TRUE(shows(15, 75, red.withAlpha(0.5)));
    // Moves the circle's centre to x 110 on the stage, so it now begins at x 70: 50 falls out and
    // 85 stays in.
    disc.setPosition({60, 0});
    EXPECT_TRUE(shows(50, 40, nothing));
    EXPECT_TRUE(shows(85, 40, red));
    // A hidden mask still masks and lets nothing through. Only taking it away brings the whole
    // fill back.
    container.setHidden(true);
    EXPECT_TRUE(shows(85, 40, nothing));
    container.removeFromSuperlayer();
    EXPECT_TRUE(shows(50, 25, red));
}

TEST_P(LayerPaintingTest, ShadowFollowsTheMaskedContentAndEscapesTheLayersOwnClip) {
    auto& caster = add({30, 40, 40, 40});
    add({-20, 0, 60, 40}, red, &caster);
    caster.setMasksToBounds(true);
    caster.setShadowColor(blue);
    caster.setShadowOpacity(0.5);
    caster.setShadowRadius(2);
    // Moves the shadow to y 20 to 60. It keeps to x 30 to 70, as the part of the red sublayer that
    // is clipped away casts none.
    caster.setShadowOffset({0, -20});
    EXPECT_TRUE(shows(50, 50, red));
    EXPECT_TRUE(shows(60, 30, blue.withAlpha(0.5)));
    EXPECT_TRUE(shows(20, 30, nothing));
    // The blur is symmetric about the shadow's edge at y 20, so samples just either side of it add
    // up to the full 0.5.
    EXPECT_NEAR(at(50, 19.9).alpha + at(50, 20.1).alpha, 0.5, 0.02);
    // A Gaussian with a standard deviation of 2 leaves about 0.12 at 2.25 to 2.5 points outside an
    // edge.
    EXPECT_NEAR(at(50, 17.9).alpha, 0.5 * 0.12, 0.015);

    caster.setMask(&add({0, 0, 20, 40}, green));
    EXPECT_TRUE(shows(40, 30, blue.withAlpha(0.5)));
    EXPECT_TRUE(shows(60, 30, nothing));

    // The caster now covers y 101 to 141, wholly off the stage, but its shadow at y 81 to 121
    // still has to be painted.
    caster.setPosition({50, 121});
    EXPECT_TRUE(shows(40, 92, blue.withAlpha(0.5)));
}

TEST_P(LayerPaintingTest, GradientsStartAtTheBottomAndRadialOnesAreEllipses) {
    auto& gradient = add<CAGradientLayer>({0, 0, 100, 50}, green);
    gradient.setColors(std::vector{red, blue});
    EXPECT_TRUE(shows(50, 0, red));
    EXPECT_TRUE(shows(50, 25, {0.5, 0, 0.5, 1}));
    // The change of colour is squeezed into y 25 to 30, so 24 is pure red and 31 pure blue.
    gradient.setLocations(std::vector{0.5, 0.6});
    EXPECT_TRUE(shows(50, 24, red));
    EXPECT_TRUE(shows(50, 31, blue));

    gradient.setType(CAGradientLayerType::radial);
    gradient.setStartPoint({0.5, 0.5});
    // The end point gives a radius of 50 across and 25 up. Then 23 / 50 = 0.46 is still red, while
    // 16 / 25 = 0.64 is already blue; a circle of radius 50 would be red there too.
    gradient.setEndPoint({1, 1});
    gradient.setCornerRadius(10);
    EXPECT_TRUE(shows(73, 25, red));
    EXPECT_TRUE(shows(50, 41, blue));
    EXPECT_TRUE(shows(0, 0, nothing));
    gradient.setColors({});
    EXPECT_TRUE(shows(50, 25, green));
}

TEST_P(LayerPaintingTest, ShapesDrawOutsideTheirBoundsAndTrimAndDashTheirStroke) {
    auto& shape = add<CAShapeLayer>({0, 10, 0, 0});
    shape.setPath(CGPath::rect({10, 10, 20, 20}));
    EXPECT_TRUE(shows(20, 30, CGColor::black()));

    shape.setPath(line({0, 40}, {100, 40}));
    shape.setStrokeColor(red);
    shape.setLineWidth(6);
    // The line is 100 long, so the trimmed stroke runs from x 25 to x 70.
    shape.setStrokeStart(0.25);
    shape.setStrokeEnd(0.7);
    for (const auto& [x, color] : {std::pair(24, nothing), {25, red}, {69, red}, {70, nothing}})
        EXPECT_TRUE(shows(x, 52, color)) << x;

    shape.setLineCap(CGLineCap::round);
    // Dashes of no length with round caps become dots 20 apart. They are counted from the start of
    // the path, not of the trimmed part: dots at 40 and 60 show, and the one at 20 is trimmed off.
    shape.setLineDashPattern(std::vector{0.0, 20.0});
    for (const auto& [x, color] : {std::pair(20, nothing), {40, red}, {50, nothing}, {60, red}})
        EXPECT_TRUE(shows(x, 50, color)) << x;

    // Start and end now meet, and not even a round cap may remain.
    shape.setStrokeEnd(0.25);
    EXPECT_TRUE(shows(25, 50, nothing));
}

TEST_P(LayerPaintingTest, FlippingTurnsDrawingAndSublayersAndScrollingMovesThem) {
    Artist artist;
    CGFloat deviceYPerPoint = 0;
    artist.onDraw = [&](CALayer&, CGContext& context) {
        deviceYPerPoint = context.userSpaceToDeviceSpaceTransform().d;
        context.setFillColor(red);
        context.fill(CGRect{0, 0, 200, 10});
    };
    auto& page = add({10, 10, 80, 80});
    page.setGeometryFlipped(true);
    auto& inheriting = add({0, 0, 30, 30}, blue, &page);
    artist.adopt(inheriting);
    EXPECT_TRUE(shows(20, 80, red));
    EXPECT_TRUE(shows(20, 79.9, blue));
    // The delegate fills 200 points across, but its drawing is cut off at the layer's width of 30.
    EXPECT_TRUE(shows(40, 85, nothing));
    EXPECT_EQ(deviceYPerPoint, GetParam());

    // Two flips cancel out, so the red strip moves from the top of the layer (y 80 to 90) to its
    // bottom (y 60 to 70).
    inheriting.setGeometryFlipped(true);
    EXPECT_TRUE(shows(20, 69.9, red));
    EXPECT_TRUE(shows(20, 70, blue));
    EXPECT_EQ(deviceYPerPoint, -GetParam());

    // Scrolling by 5 in a flipped page moves its content up, so the strip is now at y 65 to 75.
    page.setBounds({0, 5, 80, 80});
    EXPECT_TRUE(shows(20, 74.9, red));
    EXPECT_TRUE(shows(20, 64.9, nothing));
    // One draw for the first frame and one for the flip. The frames in between and the scrolling
    // reuse what was drawn.
    EXPECT_EQ(artist.draws, 2);
}

TEST_P(LayerPaintingTest, TransformsTurnAnticlockwiseAboutTheAnchorPoint) {
    auto& hand = add({30, 45, 40, 10});
    add({30, 0, 10, 10}, red, &hand);
    hand.setTransform(CATransform3D::rotation(std::numbers::pi / 2, 0, 0, 1));
    // The red square's centre is 15 to the right of the hand's centre at (50, 50), so a quarter
    // turn anticlockwise puts it 15 above.
    EXPECT_TRUE(shows(50, 65, red));
    // The position stays at (50, 50), but that is now the hand's left edge, so the square is 35
    // away from it.
    hand.setAnchorPoint({0, 0.5});
    EXPECT_TRUE(shows(50, 85, red));
    hand.setTransform(CATransform3D::rotation(std::numbers::pi, 0, 1, 0));
    EXPECT_TRUE(shows(15, 50, red));
    EXPECT_EQ(hand.frame(), (CGRect{50, 45, 40, 10}));
}

TEST_P(LayerPaintingTest, RasterisedLayerLooksTheSameAtTheScreensScaleAndCoarserBelowIt) {
    auto& knob = add<CAShapeLayer>({20, 20, 0, 0});
    knob.setPath(CGPath::ellipse({0, 0, 40, 40}));
    knob.setFillColor(red);
    knob.setShadowOpacity(0.5);
    frame();
    // Later frames paint into the compositor's bitmap, so the reference picture has to be a copy.
    const auto plain = compositor->bitmap().copy();
    knob.setShouldRasterize(true);
    knob.setRasterizationScale(GetParam());
    frame();
    EXPECT_LE(compositor->bitmap().maximumDifference(*plain), 1);
    // The disc, 40 points across, is now kept as only about 10 pixels.
    knob.setRasterizationScale(0.25);
    frame();
    EXPECT_GT(compositor->bitmap().maximumDifference(*plain), 50);
    // A change must also reach a layer that is already rasterised.
    knob.setFillColor(green);
    EXPECT_TRUE(shows(40, 40, green));
}

TEST_P(LayerPaintingTest, ValuesThatMakeNoSenseSpoilNeitherOtherLayersNorLaterFrames) {
    auto& holder = add({0, 0, 100, 100});
    auto& shape = add<CAShapeLayer>({10, 10, 30, 30}, blue, &holder);
    auto& gradient = add<CAGradientLayer>({10, 50, 30, 30}, {}, &holder);
    // Added last, so it lies above its siblings and stays visible however far they spread.
    add({80, 80, 20, 20}, green, &holder);
    shape.setPath(CGPath::ellipse({0, 0, 30, 30}));
    shape.setStrokeColor(red);
    shape.setShadowOpacity(1);
    shape.setBorderWidth(1);
    gradient.setColors(std::vector{red, blue});
    gradient.setMasksToBounds(true);
    Artist artist;
    artist.onDraw = [](CALayer&, CGContext& context) { context.fill(CGRect{0, 0, 5, 5}); };
    artist.adopt(gradient);
    frame();
    const auto sound = compositor->bitmap().copy();

    for (const CGFloat bad : std::initializer_list<CGFloat>{NAN, INFINITY, -INFINITY, 1e30, -1e30, -5, 1e-30}) {
        // Finite shadow radii are capped at 30. The test for finiteness keeps infinity from being
        // capped as well.
        const std::pair<const char*, CAValue> cases[] = {
            {"bounds", CGRect{0, 0, bad, 30}},
            {"bounds", CGRect{bad, 0, 30, 30}},
            {"position", CGPoint{bad, 20}},
            {"anchorPoint", CGPoint{0.5, bad}},
            {"transform", CATransform3D::scale(bad, 1, 1)},
            {"transform", CATransform3D::rotation(bad, 0, 0, 1)},
            {"opacity", bad},
            {"backgroundColor", CGColor{bad, 0, 0, bad}},
            {"cornerRadius", bad},
            {"borderWidth", bad},
            {"shadowOpacity", bad},
            {"shadowRadius", std::isfinite(bad) ? std::min(bad, 30.0) : bad},
            {"shadowOffset", CGSize{bad, 0}},
            {"path", line({0, 0}, {bad, 10})},
            {"lineWidth", bad},
            {"miterLimit", bad},
            {"strokeStart", bad},
            {"strokeEnd", bad},
            {"lineDashPattern", std::vector{bad, 0.0}},
            {"locations", std::vector{bad, 0.0}},
            {"endPoint", CGPoint{bad, bad}},
        };
        for (const auto& [key, value] : cases) {
            // Both layers get every key, including those that belong to the other's class.
            for (CALayer* layer : std::initializer_list<CALayer*>{&shape, &gradient}) {
                const CAValue good = layer->value(key);
                layer->setValue(value, key);
                ASSERT_TRUE(shows(90, 90, green)) << key << " " << bad;
                layer->setValue(good, key);
                frame();
                ASSERT_LE(compositor->bitmap().maximumDifference(*sound), 17) << key << " " << bad;
            }
        }
    }
}

}  // namespace
}  // namespace NuvriUIKit
