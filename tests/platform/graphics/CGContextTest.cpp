/*
 * Draws small scenes into bitmaps and compares the pixels with known colours, formulas or a second
 * rendering of the same scene. The parameterised tests run at one and at two pixels per point, on
 * a fixture that pairs a bitmap with a context; render draws on an independent bitmap. Drawing
 * coordinates start at the bottom left, while raw pixel rows count from the top. Saved states
 * restore the context when their scope ends, so the inner braces matter to the results.
 */
#include "platform/graphics/CGContext.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CGGradient.h"
#include "platform/graphics/NSBezierPath.h"
#include "platform/graphics/NSGraphicsContext.h"
#include "platform/graphics/NSShadow.h"
#include "platform/graphics/Region.h"
#include "tests/platform/graphics/Matchers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>

namespace NuvriUIKit {
namespace {

constexpr CGRect whole{0, 0, 40, 40};

CGGradient redToBlue() {
    return {{{red, 0}, {blue, 1}}};
}

void fill(CGContext& context, const CGRect& rect, const CGColor& color) {
    context.setFillColor(color);
    context.fill(rect);
}

class CGContextTest : public testing::TestWithParam<CGFloat> {
protected:
    CGColor at(CGFloat x, CGFloat y) const { return bitmap->colorAt({x, y}); }

    /// The middle of the pixel that starts at a coordinate.
    static CGFloat sampled(CGFloat coordinate) { return coordinate + 0.5 / GetParam(); }

    static Ref<Bitmap> render(const std::function<void(CGContext&)>& draw) {
        const auto result = make<Bitmap>(whole.size, GetParam());
        CGContext own(*result);
        draw(own);
        return result;
    }

    Ref<Bitmap> bitmap = make<Bitmap>(whole.size, GetParam());
    CGContext context{*bitmap};
};

INSTANTIATE_TEST_SUITE_P(Scales, CGContextTest, testing::Values(1, 2));

TEST_P(CGContextTest, OriginIsAtTheBottomLeftAndRestoringUndoesEverything) {
    {
        const CGContext::SavedState outer(context);
        const CGContext::SavedState inner(context);
        // Turns y into 40 - y, so the clip below, 0 to 10 in the new coordinates, is the top left
        // corner of the bitmap.
        context.concatenate({1, 0, 0, -1, 0, 40});
        context.clip(CGRect{0, 0, 10, 10});
        EXPECT_THAT(context.boundingBoxOfClipPath(), IsRect(0, 0, 10, 10));
        fill(context, whole, red);
    }
    // No colour is set here: black at (4.9, 4.9) shows that the flip, the clip and the red are all
    // gone.
    context.fill(CGRect{0, 0, 5, 5});

    EXPECT_EQ(bitmap->pixel(0, 0), 0xFFFF0000);
    EXPECT_EQ(at(9.9, 30), red);
    EXPECT_EQ(at(10, 30), clear);
    EXPECT_EQ(at(4.9, 4.9), CGColor::black());
}

TEST_P(CGContextTest, ClipsNest) {
    fill(context, whole, blue);
    context.clip(CGPath::ellipse(whole));
    context.clip(CGRect{0, 0, 20, 30});
    context.setBlendMode(CGBlendMode::copy);
    fill(context, whole, red);

    EXPECT_EQ(at(15, 20), red);
    // Each point fails just one clip: (1, 1) is outside the ellipse, while (25, 20) and (15, 35)
    // are inside it but beyond the rectangle. A second clip that replaced the first would paint
    // (1, 1).
    for (const CGPoint untouched : {CGPoint{1, 1}, {25, 20}, {15, 35}})
        EXPECT_EQ(bitmap->colorAt(untouched), blue);
}

TEST_P(CGContextTest, BlendModesChangeOnlyWhatTheShapeCovers) {
    using enum CGBlendMode;
    // Needed because the using enum above makes the name clear mean the blend mode here, hiding
    // the colour that other tests use.
    constexpr CGColor none{};
    const struct {
        CGBlendMode mode;
        CGColor overBlue, overNothing;
    } cases[] = {{normal, red, red},          {multiply, CGColor::black(), red},
                 {clear, none, none},         {copy, red, red},
                 {sourceIn, red, none},       {sourceOut, none, red},
                 {sourceAtop, red, none},     {destinationOver, blue, red},
                 {destinationIn, blue, none}, {destinationOut, none, none}};
    // Three ways to cover the same band, y from 10 to 30: a fill, a stroke 20 wide centred on y =
    // 20, and a layer whose rectangle cuts down a larger fill.
    const std::function<void(CGContext&)> bands[] = {[](CGContext& own) {
                                                         own.fill(CGRect{0, 10, 40, 20});
                                                     },
                                                     [](CGContext& own) {
                                                         CGPath line;
                                                         line.moveTo({0, 20});
                                                         line.addLineTo({40, 20});
                                                         own.setLineWidth(20);
                                                         own.stroke(line);
                                                     },
                                                     [](CGContext& own) {
                                                         own.beginTransparencyLayer(CGRect{0, 10, 40, 20});
                                                         own.fill(whole);
                                                         own.endTransparencyLayer();
                                                     }};
    for (const auto& row : cases) {
        for (const auto& drawBand : bands) {
            SCOPED_TRACE(testing::Message() << "mode " << int(row.mode) << ", band " << &drawBand - bands);
            bitmap = render([&](CGContext& own) {
                fill(own, {0, 0, 20, 40}, blue);
                own.setBlendMode(row.mode);
                own.setFillColor(red);
                own.setStrokeColor(red);
                drawBand(own);
            });
            EXPECT_EQ(at(10, 20), row.overBlue);
            EXPECT_EQ(at(30, 20), row.overNothing);
            EXPECT_EQ(at(10, 5), blue);
        }
    }
}

TEST_P(CGContextTest, TransparencyLayerFadesAndCastsItsShadowAsOneShape) {
    context.setAlpha(0.5);
    context.setShadow({.offset = {0, -20}, .color = CGColor::black()});
    {
        const CGContext::SavedState saved(context);
        context.beginTransparencyLayer();
        fill(context, {0, 25, 20, 10}, red);
        // Neither this save nor the layer is ended by a call: the outer saved state has to unwind
        // both when the scope closes, compositing the layer as it does so.
        context.saveGState();
        fill(context, {10, 25, 20, 10}, blue);
    }
    EXPECT_THAT(at(5, 30), IsColor(red.withAlpha(0.5)));
    // Blue hides red inside the layer before the half alpha applies. Fading the shapes one by one
    // would let red show through here and raise the shadow's alpha in the next check to 1 - 0.5 *
    // 0.5 = 0.75.
    EXPECT_THAT(at(15, 30), IsColor(blue.withAlpha(0.5)));
    EXPECT_THAT(at(15, 10), IsColor(CGColor::black().withAlpha(0.5)));
    EXPECT_EQ(context.fillColor(), CGColor::black());
}

TEST_P(CGContextTest, ShadowIsGaussianAndIgnoresTheTransformEvenFromOutsideTheBitmap) {
    context.scaleBy(2, -2);
    for (const CGFloat blur : {3, 8, 11}) {
        bitmap->clear();
        context.setShadow({{0, 200}, blur, CGColor::black()});
        // Scaled by (2, -2), the shape spans x -100 to 20 and y -280 to -80, wholly below the
        // bitmap. The shadow's offset of 200 is not scaled, which puts it at y -80 to 120, so at y
        // = 20 only its right edge, at x = 20, matters.
        context.fill(CGRect{-50, 40, 60, 100});
        for (CGFloat x = 0; x < 40; x += 2) {
            // The blur is two standard deviations. With blur 8 at scale 1, x = 24 is sampled at
            // 24.5, which is 4.5 / 4 = 1.125 deviations past the edge, for an alpha of about 0.13.
            const CGFloat deviations = (sampled(x) - 20) / (blur / 2);
            EXPECT_NEAR(at(x, 20).alpha, std::erfc(deviations / std::numbers::sqrt2) / 2, 0.015) << blur << " " << x;
        }
    }
}

TEST_P(CGContextTest, ShadowStaysWithinItsExtent) {
    for (CGFloat blur = 0; blur < 7; blur += 0.7) {
        const CGShadow shadow{{2, -1}, blur, CGColor::black()};
        const CGRect shape{16, 16, 8, 8};
        context.setShadow(shadow);
        context.fill(shape);
        // Rounding out to whole points avoids erasing border pixels only in part. Shadow that
        // survives lies outside the extent and makes the comparison with a blank bitmap fail.
        context.clear(shadow.extent(shape).union_(shape).integral());
        EXPECT_TRUE(bitmap->isEqual(*render([](CGContext&) {}))) << blur;
    }
}

TEST_P(CGContextTest, PartialRepaintEqualsAFullOne) {
    const auto scene = [](CGContext& own) {
        own.drawLinearGradient(redToBlue(), {0, 0}, {40, 30});
        own.setShadow({{3, -4.5}, 6, CGColor::black()});
        own.beginTransparencyLayer();
        own.setFillColor(CGColor::white());
        own.fill(CGRect{6.25, 18, 18, 14.5});
        own.endTransparencyLayer();
        own.stroke(CGPath::rect({20, 5, 14, 14}));
    };
    for (const CGFloat x : {0, 10, 20, 30}) {
        for (const CGFloat y : {0, 10}) {
            // Each pass repaints two separate tiles, for example those at (0, 10) and (30, 30)
            // when x = 0 and y = 10. The eight passes cover each of the 16 tiles once, so nothing
            // is blended twice, and shadows that cross tile borders have to join up.
            Region region({x, y, 10, 10});
            region.add({30 - x, y + 20, 10, 10});
            const CGContext::SavedState saved(context);
            context.clip(region);
            scene(context);
        }
    }
    EXPECT_LE(bitmap->maximumDifference(*render(scene)), 1);
}

TEST_P(CGContextTest, APartDrawsExactlyAsTheClearWholeAroundItUnderAnyTransform) {
    const CGFloat scale = GetParam();
    const auto whole = make<Bitmap>(CGSize{20, 12}, scale);
    {
        CGContext own(*whole);
        own.setFillColor(red);
        own.fill(CGPath::ellipse({5, 3, 6.5, 5}));
    }
    // In points the part spans x 3 to 13 and y 2 to 10, and the ellipse x 5 to 11.5 and y 3 to 8.
    // The pixels left out are therefore all clear, without which the two drawings could not match
    // exactly.
    const PixelPoint offset{int(3 * scale), int(2 * scale)};
    const PixelSize size{int(10 * scale), int(8 * scale)};
    const auto part = Bitmap::withPixelSize(size, scale);
    for (int row = 0; row < size.height; ++row)
        for (int column = 0; column < size.width; ++column)
            part->pixels()[std::size_t(row * size.width + column)] = whole->pixel(offset.x + column, offset.y + row);

    const CGAffineTransform transforms[] = {
        CGAffineTransform::translation(7, 9),
        CGAffineTransform::translation(7.3, 9.6),
        CGAffineTransform::translation(20, 20).rotatedBy(0.7),
        CGAffineTransform::translation(2, 30).scaledBy(1.7, -0.4),
    };
    for (const CGAffineTransform& transform : transforms) {
        const auto drawn = [&](const auto& draw) {
            return render([&](CGContext& own) {
                own.concatenate(transform);
                draw(own);
            });
        };
        const auto fromWhole = drawn([&](CGContext& own) { own.draw(*whole, whole->bounds()); });
        const auto fromPart =
            drawn([&](CGContext& own) { own.draw(*part, offset, whole->pixelSize(), whole->bounds()); });
        EXPECT_TRUE(fromPart->isEqual(*fromWhole)) << &transform - transforms;
        // Guards against the two drawings being equal merely because both are empty.
        EXPECT_GT(fromWhole->maximumDifference(*render([](CGContext&) {})), 200);
    }
}

TEST_P(CGContextTest, GradientsRunBetweenTheirEndsAndRadialOnesAreEllipses) {
    context.drawLinearGradient(redToBlue(), {0, 10}, {0, 30});
    EXPECT_EQ(at(5, 2), red);
    EXPECT_THAT(at(5, 15), IsColor(red.blended((sampled(15) - 10) / 20, blue)));
    EXPECT_EQ(at(5, 38), blue);

    // Centred on a pixel's middle so that distances come out exact: 8 of 16 across and 4 of 8 up
    // both give one half, and 10 of 8 lies past the end.
    context.drawRadialGradient(redToBlue(), {sampled(20), sampled(20)}, {16, 8});
    EXPECT_THAT(at(28, 20), IsColor(red.blended(0.5, blue)));
    EXPECT_THAT(at(20, 24), IsColor(red.blended(0.5, blue)));
    EXPECT_EQ(at(20, 30), blue);
}

TEST_P(CGContextTest, FilledOutlineLooksLikeTheStroke) {
    CGPath path = CGPath::roundedRect({22, 22, 13, 13}, CGCornerRadii{.minXMinY = 6});
    path.moveTo({5, 5});
    path.addLineTo({14, 30});
    path.addLineTo({16, 8});
    path.addCurveTo({35, 12}, {22, 0}, {26, 20});
    const std::vector<CGFloat> patterns[] = {{}, {7, 5}};
    for (const CGStrokeStyle style : {CGStrokeStyle{3},
                                      {3, CGLineCap::round, CGLineJoin::round},
                                      {3, CGLineCap::square, CGLineJoin::bevel},
                                      {.width = 3, .miterLimit = 2}}) {
        for (const auto& pattern : patterns) {
            const auto stroked = render([&](CGContext& own) {
                own.setStrokeStyle(style);
                own.setLineDash(9, pattern);
                own.stroke(path);
            });
            // Dashes are cut before outlining, as the other order would dash the outline itself.
            // The phase comes second here but first in setLineDash.
            const auto filled = render([&](CGContext& own) { own.fill(path.dashed(pattern, 9).stroked(style)); });
            EXPECT_LE(filled->maximumDifference(*stroked), 64) << int(style.cap) << " " << pattern.size();
        }
    }
}

TEST_P(CGContextTest, DashesOfNoLengthAreDots) {
    context.setStrokeStyle({4, CGLineCap::round});
    // Dots 4 across sit at x = 5, 15, 25 and 35; x = 20 is 5 away from the nearest ones, beyond
    // their radius of 2.
    context.setLineDash(0, std::array{0.0, 10.0});
    CGPath line;
    line.moveTo({5, 20});
    line.addLineTo({38, 20});
    context.stroke(line);
    EXPECT_EQ(at(15, 20), CGColor::black());
    EXPECT_EQ(at(20, 20), clear);
}

TEST_P(CGContextTest, ColoursShadowsAndPathsDrawIntoTheInnermostCurrentContext) {
    NSBezierPath line;
    line.moveTo({0, 30});
    line.lineTo({40, 30});
    line.setLineWidth(4);
    {
        const NSGraphicsContext current(context);
        // The returned bitmap is dropped. The fill has to land there and not in the outer context,
        // or (5, 5) would not be clear at the end. Once inner goes out of scope, the outer context
        // is current again.
        render([](CGContext& own) {
            const NSGraphicsContext inner(own);
            NSRectFill(whole);
        });
        NSColor::red()->set();
        NSShadow{.shadowOffset = {0, -10}, .shadowColor = NSColor::blue()}.set();
        line.stroke();
    }
    // With no current context left, this must leave the bitmap untouched.
    NSRectFill(whole);
    EXPECT_EQ(at(5, 31), red);
    EXPECT_EQ(at(5, 21), blue);
    EXPECT_EQ(at(5, 5), clear);
}

TEST_P(CGContextTest, HugeShapeStillCoversTheBitmap) {
    fill(context, {-1e12, -1e12, 2e12, 2e12}, red);
    EXPECT_EQ(at(20, 20), red);
}

TEST_P(CGContextTest, BadInputNeverSpoilsLaterDrawing) {
    // The fixed seed makes the sequence repeatable. The steps share this one generator, so adding
    // a step or drawing another number changes what later rounds do.
    std::mt19937 random(7);
    const auto number = [&]() -> CGFloat {
        constexpr CGFloat bad[] = {NAN, INFINITY, -INFINITY, 0, -5, 1e-300, 1e-9, 1e-3, 3e4, 1e9, -1e15, 1e300};
        return random() % 4 == 0 ? bad[random() % std::size(bad)] : random() % 40;
    };
    const auto point = [&] { return CGPoint{number(), number()}; };
    const auto size = [&] { return CGSize{number(), number()}; };
    const auto rect = [&] { return CGRect{point(), size()}; };
    const auto picture = render([](CGContext& own) { fill(own, whole, blue); });
    const std::function<void()> steps[] = {
        [&] {
            context.concatenate({number() / 20, 0, 0, number() / 20, number(), number()});
        },
        [&] { context.concatenate(CGAffineTransform::rotation(number())); },
        [&] { context.setAlpha(number()); },
        [&] { context.setBlendMode(CGBlendMode(random() % 10)); },
        [&] {
            context.setShadow({size(), number(), blue});
        },
        [&] {
            context.setLineDash(number(), std::array{number(), number()});
        },
        [&] {
            context.setStrokeStyle({number(), CGLineCap(random() % 3), CGLineJoin(random() % 3), number()});
        },
        [&] { context.clip(rect()); },
        [&] { context.clip(CGPath::ellipse(rect())); },
        [&] { context.beginTransparencyLayer(rect()); },
        [&] {
            fill(context, rect(), {number(), number(), number(), number()});
        },
        [&] { context.stroke(CGPath::roundedRect(rect(), number()).trimmed(number() / 80, number())); },
        [&] { context.draw(*picture, rect()); },
        [&] {
            context.drawLinearGradient({{{red, number()}, {blue, number()}}}, point(), point());
        },
        [&] { context.drawRadialGradient(redToBlue(), point(), size()); },
        [&] {
            CGPath arcs;
            arcs.addArc({point(), number(), number(), number()});
            arcs.addArc(point(), point(), number());
            context.stroke(arcs);
        }};
    for (int round = 0; round < 500; ++round) {
        {
            // The steps may leave clips, transforms and open layers behind. Restoring this state
            // has to undo them all, or the opaque fill that follows might not give pure red.
            const CGContext::SavedState saved(context);
            for (int step = 0; step < 6; ++step)
                steps[random() % std::size(steps)]();
        }
        fill(context, whole, red);
        ASSERT_EQ(at(20, 20), red) << round;
        bitmap->clear();
    }
}

TEST(RegionTest, CoversAllThatWasAddedWithFewRectanglesThatNeverOverlap) {
    std::mt19937 random(1);
    Region region;
    std::vector<CGRect> added;
    for (int index = 0; index < 100; ++index) {
        added.push_back({CGFloat(random() % 900), CGFloat(random() % 900), 1.0 + random() % 30, 1.0 + random() % 30});
        region.add(added.back());
        // A rectangle with a NaN origin must not disturb the region.
        region.add({NAN, 0, 5, 5});
        const auto rects = region.rects();
        ASSERT_LE(rects.size(), 12u);
        for (const CGRect& rect : added)
            ASSERT_TRUE(std::ranges::any_of(rects, [&](const CGRect& own) { return own.contains(rect); }));
        for (const CGRect& rect : rects)
            ASSERT_EQ(std::ranges::count_if(rects, [&](const CGRect& own) { return own.intersects(rect); }), 1);
    }

    // Distant rectangles have to stay apart: one box around both would span 0 to 100 and hit the
    // middle.
    Region corners({0, 0, 10, 10});
    corners.add({90, 90, 10, 10});
    EXPECT_FALSE(corners.intersects({20, 20, 60, 60}));
}

}  // namespace
}  // namespace NuvriUIKit
