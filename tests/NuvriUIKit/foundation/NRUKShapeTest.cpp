/*
 * Covers the fitting of dash patterns as plain arithmetic, and shapes that compute path, frame and
 * corner radius from functions whenever their layer updates. The shape tests set such functions or
 * plain settings, let the display settle, and then read pixels, layer properties or presented
 * values. Updates are deferred until display, so a value read before settling may still be the old
 * one. Animations, background flashes and the loss of the layer during an update are tested as
 * well.
 */
#include "NuvriUIKit/foundation/animation/NRUKAnimate.h"
#include "NuvriUIKit/foundation/shapes/NRUKNSView+Layers.h"
#include "NuvriUIKit/foundation/shapes/NRUKShapeComputable.h"
#include "NuvriUIKit/foundation/shapes/NRUKShapeView.h"
#include "platform/layers/CABasicAnimation.h"
#include "tests/platform/graphics/Matchers.h"
#include "tests/support/ThemedTest.h"

#include <cmath>
#include <limits>
#include <utility>

namespace NuvriUIKit {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::Pointwise;
using Pattern = NRUKShape::Pattern;

constexpr CGFloat infinity = std::numeric_limits<CGFloat>::infinity();

TEST(LinePatternTest, FitsWholeRepetitionsToTheLine) {
    using enum NRUKLinePatternModification;
    const struct {
        const char* name;
        Pattern pattern;
        NRUKShape::PatternFit fit;
        Pattern expected;
    } cases[] = {
        {"open line", {4, 2}, {.pathLength = 100}, {4, 2.4}},
        {"loop", {4, 2}, {.pathLoops = true, .pathLength = 100}, {4, 2.25}},
        {"limited count", {4, 2}, {.count = 4, .pathLength = 100}, {4, 28}},
        {"count beyond what fits", {4, 2}, {.count = 40, .pathLength = 100}, {4, 2.4}},
        {"dashes", {4, 2}, {.modification = resizePatternDashes, .pathLength = 100}, {4.25, 2}},
        {"spaces in proportion", {1, 1, 1, 3}, {.modification = resizePatternSpaces, .pathLength = 10}, {1, 2, 1, 6}},
        {"both", {3, 1}, {.modification = resizeDashAndSpace, .pathLength = 10}, {3.75, 1.25}},
        {"zero takes part", {0.99, 0}, {.modification = resizeDashAndSpace, .pathLength = 1.5}, {1.485, 0.015}},
        {"no space to stretch", {3}, {.modification = resizePatternSpaces, .pathLength = 10}, {3}},
        {"room for caps",
         {3},
         {.lineCap = CGLineCap::round, .pathLoops = true, .lineWidth = 2, .pathLength = 50},
         {3, 2}},
        {"butt ends", {3}, {.pathLoops = true, .lineWidth = 2, .pathLength = 50}, {3, 0.125}},
        {"lone repetition", {4, 2}, {.pathLength = 7}, {4, infinity}},
    };
    for (const auto& row : cases)
        EXPECT_THAT(NRUKShape::correctedLinePattern(row.pattern, row.fit), Pointwise(DoubleEq(), row.expected))
            << row.name;
}

TEST(LinePatternTest, StaysAsItIsWhenNothingCanBeFitted) {
    const struct {
        const char* name;
        Pattern pattern;
        NRUKShape::PatternFit fit;
    } cases[] = {
        {"no modification", {4, 0}, {.modification = NRUKLinePatternModification::none, .pathLength = 100}},
        {"empty", {}, {.pathLength = 100}},
        {"negative", {-4, 2}, {.pathLength = -100}},
        {"count of 0", {4, 0}, {.count = 0, .pathLength = 100}},
        {"short line", {4, 0}, {.pathLength = 3}},
        {"line of no length", {4, 0}, {.pathLength = 0}},
        {"endless line", {4, 2}, {.count = 3, .pathLength = infinity}},
        {"length that is no number", {4, 2}, {.count = 3, .pathLength = std::nan("")}},
        {"one exact dash", {4}, {.pathLength = 4}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(NRUKShape::correctedLinePattern(row.pattern, row.fit), row.pattern) << row.name;
}

class ShapeTest : public ThemedTest {
protected:
    // Returns an optional because that is what a path function yields; it reads the bounds on each
    // call, so the line follows the shape's size.
    static std::optional<CGPath> midline(NRUKShape& shape) {
        CGPath path;
        path.moveTo({0, shape.bounds().midY()});
        path.addLineTo({shape.bounds().width(), shape.bounds().midY()});
        return path;
    }

    void drawLine() {
        view->shape().setPath(midline);
        view->shape().setStroke({.color = NSColor::red(), .width = 4});
        ui.settle();
    }

    CGColor colorAt(CGPoint point) { return ui.colorAt(*view, point); }

    Ref<NRUKShapeView> view = place(make<NRUKShapeView>(), {20, 20, 100, 40});
};

TEST_F(ShapeTest, DashesEndWithTheLineAtEverySize) {
    view->shape().setPath(midline);
    // Fitting needs the path's length. With 3 dashes of 10 the spaces become (100 - 30) / 2 = 35,
    // or 85 at width 200, which puts dashes at the start, the middle and the end.
    view->shape().setPathLength([](NRUKShape& shape) { return shape.bounds().width(); });
    view->shape().apply({.color = NSColor::red(), .width = 4, .pattern = Pattern{10, 5}, .patternCount = 3});
    for (const CGFloat width : {100, 200}) {
        view->setFrameSize({width, 40});
        ui.settle();
        for (const CGFloat x : {1.0, width / 2, width - 1})
            EXPECT_THAT(colorAt({x, 20}), IsColor(red)) << x << " of " << width;
        EXPECT_THAT(colorAt({width - 12, 20}), IsColor(CGColor::white()));
    }

    // Without a length function nothing can be fitted, and the pattern reaches the layer as it was
    // given.
    view->shape().setPathLength(nullptr);
    ui.settle();
    EXPECT_THAT(view->shapeLayer().lineDashPattern(), Optional(ElementsAre(10, 5)));
    view->shape().setLinePattern(std::nullopt);
    ui.settle();
    EXPECT_THAT(colorAt({188, 20}), IsColor(red));
}

TEST_F(ShapeTest, RecomputesOnlyForANewSizeOrSettingButFramesAtEveryDisplay) {
    int frames = 0, paths = 0;
    NRUKShape& shape = view->shape();
    shape.setFrame([&](NRUKShape& self) {
        ++frames;
        return self.containerBounds().insetBy(10, 10);
    });
    shape.setPath([&](NRUKShape& self) {
        ++paths;
        return NRUKShapeComputable::Path::circleInnerStroke(self);
    });
    ui.settle();
    // The inset frame is 80 by 20. A circle inside a stroke of 1 has a diameter of 19 and is
    // centred on (40, 10), hence 30.5 and 0.5.
    EXPECT_THAT(shape.presentedPath()->boundingBox(), IsRect(30.5, 0.5, 19, 19));

    frames = paths = 0;
    shape.setLineWidth(4);
    // A display alone runs the frame function again but not the path function, even though the
    // line width has changed.
    view->setNeedsDisplay();
    ui.settle();
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(paths, 0);

    shape.setNeedsUpdateComputables();
    ui.settle();
    // Once recomputed, the stroke of 4 leaves a diameter of 16, and the computed length must agree
    // with the path that is shown.
    EXPECT_THAT(shape.presentedPath()->boundingBox(), IsRect(32, 2, 16, 16));
    EXPECT_NEAR(NRUKShapeComputable::PathLength::circleInnerStroke(shape), shape.presentedPath()->length(), 0.1);

    // A function that yields no path leaves the presented one in place.
    shape.setPath([](NRUKShape&) { return std::nullopt; });
    ui.settle();
    EXPECT_TRUE(shape.presentedPath());
}

TEST_F(ShapeTest, ShapesThatMaskOtherLayersFollowTheViewToo) {
    const auto disc = make<NRUKShapeLayer>();
    disc->shape().setPath(NRUKShapeComputable::Path::circle.function());
    disc->shape().setFillColor(NSColor::black());
    disc->setFrame(view->bounds());
    view->shape().setBackgroundColor(NSColor::red());
    // The mask isn't a sublayer of the view, yet it has to be resized with it. At 100 by 100 the
    // disc has a radius of 50, so (10, 50) is inside it and (5, 5) is not.
    view->shape().setMask(&disc->shape());
    ui.settle();
    EXPECT_THAT(colorAt({50, 20}), IsColor(red));
    EXPECT_THAT(colorAt({10, 50}), IsColor(CGColor::white()));

    view->setFrameSize({100, 100});
    ui.settle();
    EXPECT_THAT(colorAt({10, 50}), IsColor(red));
    EXPECT_THAT(colorAt({5, 5}), IsColor(CGColor::white()));
}

TEST_F(ShapeTest, ViewHasAShapeLayerOnlyOnceItNeedsOne) {
    EXPECT_THAT(make<NRUKShapeView>(NRUKShapeView::Background{})->layer().sublayers(), IsEmpty());
    // A rectangle passed on construction isn't taken over as the frame.
    EXPECT_EQ(make<NRUKShapeView>(CGRect{1, 2, 3, 4})->frame(), CGRect{});

    const NRUKShapeView::Background capsule{NSColor::blue(), NRUKShapeComputable::CornerRadius::round.function()};
    view = place(make<NRUKShapeView>(capsule), {20, 100, 100, 40});
    ui.settle();
    // Full rounding is half the height, 40 / 2.
    EXPECT_EQ(view->shapeLayer().cornerRadius(), 20);
    EXPECT_THAT(colorAt({95, 20}), IsColor(blue));
}

TEST_F(ShapeTest, AnimatesOnlyWhatIsSetInsideAnAnimatingGroup) {
    drawLine();
    NRUKShape& shape = view->shape();
    shape.setStrokeEnd(0.5);
    EXPECT_EQ(shape.presentedStrokeEnd(), 0.5);

    NRUKAnimate(1, CAMediaTimingFunctions::linear, [&] {
        shape.setStrokeEnd(1);
        // The path is set on the layer directly, moving the line from y = 20 to 30, so it should
        // pass 25 at half time.
        view->shapeLayer().setPath(midline(shape)->transformed(CGAffineTransform::translation(0, 10)));
        shape.setCornerRadius(NRUKShapeComputable::CornerRadius::ratio(0.25));
        // Removing the function keeps the display below from computing the midline again over the
        // path just set.
        shape.setPath(nullptr);
        // Displaying inside the group applies the corner radius, 0.25 of 40, while animations are
        // enabled. It still gets no animation of its own.
        view->shapeLayer().displayIfNeeded();
    });
    EXPECT_THAT(view->shapeLayer().animationKeys(), ElementsAre("strokeEnd", "path"));
    EXPECT_EQ(view->shapeLayer().cornerRadius(), 10);
    ui.advance(500ms);
    EXPECT_NEAR(shape.presentedStrokeEnd(), 0.75, 0.02);
    EXPECT_NEAR(shape.presentedPath()->boundingBox().minY(), 25, 0.2);

    EXPECT_FALSE(view->animationForKey("progress"));
    NRUKAnimate(1, [&] { EXPECT_TRUE(view->animationForKey("progress")); });
}

TEST_F(ShapeTest, FlashesFadeBackToTheOriginalBackground) {
    view->shape().setBackgroundColor(NSColor::blue());
    ui.settle();
    view->shape().flashBackground(NSColor::green());
    // This flash starts while the first is running. It must later fade to blue, not to the green
    // it interrupts.
    view->shape().flashBackground(NSColor::red());
    ui.settle();
    EXPECT_THAT(colorAt({50, 20}), IsColor(red));
    ui.advance(250ms);
    EXPECT_NEAR(colorAt({50, 20}).red, 0.5, 0.06);

    // Starting again halfway must not take the current mixture for the background to return to.
    view->shape().flashBackground(NSColor::red());
    ui.advance(600ms);
    EXPECT_THAT(colorAt({50, 20}), IsColor(blue));
}

TEST_F(ShapeTest, FlashShowsOnALayerThatWasMadeForIt) {
    // Nothing has been set on the shape so far, so the flash is the first thing to need a layer,
    // and it must be visible even so.
    ui.settle();
    view->shape().flashBackground(NSColor::red());
    ui.advance(50ms);
    EXPECT_LT(colorAt({50, 20}).green, 0.1);
    ui.advance(500ms);
    EXPECT_THAT(colorAt({50, 20}), IsColor(CGColor::white()));
}

TEST_F(ShapeTest, SurvivesTheLossOfItsLayer) {
    auto layer = make<NRUKShapeLayer>();
    const Ref shape = &layer->shape();
    addAutosizableLayer(*view, layer);
    shape->flashBackground(NSColor::red());
    shape->setPath([&](NRUKShape& self) {
        // Gives up both owners of the layer in the middle of its own update. The variable is null
        // afterwards, so a second call would dereference null; updateComputables below must not
        // run this function once the layer is gone.
        std::exchange(layer, nullptr)->removeFromSuperlayer();
        return midline(self);
    });
    ui.settle();
    ASSERT_FALSE(shape->layer());

    shape->apply({.color = NSColor::red(), .width = 7});
    shape->flashBackground(NSColor::red());
    shape->updateComputables();
    ui.settle();
    // Unlike a fill view's style, a shape without its layer keeps no settings: the width of 7 is
    // dropped and 1 is reported.
    EXPECT_EQ(shape->lineWidth(), 1);
    EXPECT_EQ(shape->containerBounds(), CGRect{});
}

}  // namespace
}  // namespace NuvriUIKit
