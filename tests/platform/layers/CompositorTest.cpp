/*
 * Checks that the compositor repaints, draws and keeps no more than it must, and still shows what
 * a full repaint would. The tests change layers, run a frame and look at the damaged region, the
 * number of drawings, the cached pixels or single colours, at one and at two pixels per point. The
 * last two compare whole bitmaps: a resized window with a new one, and partial repaints of
 * randomly changed trees with full ones. Drawing callbacks may alter the tree, or even end the
 * compositor, while a frame is under way.
 */
#include "platform/layers/CAGradientLayer.h"
#include "platform/layers/CAShapeLayer.h"
#include "tests/platform/layers/Stage.h"

#include <functional>
#include <map>
#include <random>

namespace NuvriUIKit {
namespace {

using namespace std::chrono_literals;
using CompositorTest = ScaledStage;
INSTANTIATE_TEST_SUITE_P(Scales, CompositorTest, testing::Values(1.0, 2.0));

void fillRed(CALayer& layer, CGContext& context) {
    context.setFillColor(red);
    context.fill(layer.bounds());
}

TEST_P(CompositorTest, AsksForOneFrameAndRepaintsOnlyWhatChanged) {
    auto& panel = add({0, 0, 100, 100}, green);
    auto &left = add({10, 10, 10, 10}, red, &panel), &right = add({70, 70, 10, 10}, red, &panel);
    auto& away = add({0, 500, 10, 10}, red, &panel);
    EXPECT_EQ(frame().bounds(), (CGRect{0, 0, 100, 100}));

    framesRequested = 0;
    // Setting the colour a layer already has must not ask for a frame.
    left.setBackgroundColor(red);
    EXPECT_FALSE(compositor->needsFrame());
    left.setBackgroundColor(blue);
    right.removeFromSuperlayer();
    // Wiping the bitmap shows what the next frame really paints. The damage is two squares with
    // joint bounds from 10 to 80, but the middle, which neither covers, has to stay empty.
    compositor->bitmap().clear();
    const Region damage = frame();
    EXPECT_EQ(framesRequested, 1);
    EXPECT_EQ(damage.bounds(), (CGRect{10, 10, 70, 70}));
    EXPECT_TRUE(shows(15, 15, blue));
    EXPECT_TRUE(shows(75, 75, green));
    EXPECT_TRUE(shows(50, 50, nothing));

    // A change out of sight still asks for a frame, which then finds nothing to repaint.
    away.setBackgroundColor(blue);
    EXPECT_TRUE(frame().isEmpty());
    // The pixel at 50, 50 is only partly covered here and is painted whole.
    compositor->damage({49.9, 50, 1, 1});
    EXPECT_EQ(framesRequested, 3);
    EXPECT_TRUE(shows(50, 50, green));
}

TEST_P(CompositorTest, DrawsAndKeepsPixelsOnlyForLayersInSight) {
    Artist artist;
    artist.onDraw = fillRed;
    auto& clip = add({0, 0, 100, 50});
    clip.setMasksToBounds(true);
    // All 200 rows are displayed, but just the five within the 50 points of the clip are drawn.
    for (int row = 0; row < 200; ++row)
        artist.adopt(add({0, row * 10.0, 100, 10}, {}, &clip));
    const std::size_t pixelsInSight = 100 * 50 * GetParam() * GetParam();
    frame();
    EXPECT_EQ(std::pair(artist.displays, artist.draws), std::pair(200, 5));

    // Scrolling by 20 points brings in two new rows, hence seven drawings. The two rows that left
    // give up their pixels, and the plain blue layer needs none, so the count stays at what is in
    // sight.
    clip.setBounds({0, 20, 100, 50});
    add({0, 0, 20, 20}, blue);
    frame();
    EXPECT_EQ(artist.draws, 7);
    EXPECT_EQ(compositor->cachedPixelCount(), pixelsInSight);

    // With the cache gone, the five visible rows have to be drawn again, 7 + 5 = 12.
    compositor->dropCachedPixels();
    frame();
    EXPECT_EQ(artist.draws, 12);
    // Three pixels per point make nine for each square point.
    compositor->setSize({100, 100}, 3);
    frame();
    EXPECT_EQ(compositor->cachedPixelCount(), 100 * 50 * 9);

    clip.removeFromSuperlayer();
    frame();
    EXPECT_EQ(compositor->cachedPixelCount(), 0);
}

TEST_P(CompositorTest, DrawsATallLayerPieceByPieceAndKeepsNothingOfABlankOne) {
    Artist artist;
    artist.onDraw = [](CALayer&, CGContext& context) {
        context.setFillColor(red);
        context.fill(CGRect{0, 70'010, 100, 10});
    };
    auto& document = add({0, 0, 100, 100'000});
    artist.adopt(document);
    frame();
    // The piece in sight at first lies far from the red bar and comes out blank, so no pixels are
    // kept.
    EXPECT_EQ(compositor->cachedPixelCount(), 0);

    document.setFrame({0, -70'000, 100, 100'000});
    EXPECT_TRUE(shows(50, 10, red));
    EXPECT_TRUE(shows(50, 20, nothing));
    // The bar is now at 60 to 70, still within the piece drawn last. The layer has been drawn
    // twice in all, once for each place it was first looked at.
    document.setFrame({0, -69'950, 100, 100'000});
    EXPECT_TRUE(shows(50, 60, red));
    EXPECT_EQ(artist.draws, 2);
    EXPECT_LT(compositor->cachedPixelCount(), 100 * 1000 * GetParam() * GetParam());
}

TEST_P(CompositorTest, KeepsOnlyThePixelsAroundWhatALayerDrew) {
    Artist artist;
    artist.onDraw = [](CALayer&, CGContext& context) {
        context.setFillColor(red);
        context.fill(CGRect{300, 4, 12, 10});
    };
    // The mark lies at x 10 to 22 and y 34 to 44 in the window. Of the layer's 400 by 20 points
    // only a small area around it may be kept.
    auto& wide = add({-290, 30, 400, 20});
    artist.adopt(wide);
    EXPECT_TRUE(shows(15, 39, red));
    EXPECT_TRUE(shows(9.5, 39, nothing));
    EXPECT_TRUE(shows(22.5, 39, nothing));
    const CGFloat scale = GetParam();
    EXPECT_LT(compositor->cachedPixelCount(), std::size_t(30 * 30 * scale * scale));

    // Moved by half a point, the mark reaches from 10.5 to 22.5, and the kept pixels serve again
    // without a new drawing.
    wide.setFrame({-289.5, 30, 400, 20});
    EXPECT_TRUE(shows(21.8, 39, red));
    EXPECT_TRUE(shows(23, 39, nothing));
    EXPECT_EQ(artist.draws, 1);
}

// The marked part is found in stretches of pixels, and a mark must count wherever it falls among them.
TEST_P(CompositorTest, KeepsAMarkOfOnePixelWhereverItFalls) {
    Artist artist;
    CGPoint dot;
    const CGFloat pixel = 1 / GetParam();
    // The mark is captured by reference, so each drawing uses the place that the loops below have
    // reached. The second mark stays put and must not be lost while the first one wanders.
    artist.onDraw = [&](CALayer&, CGContext& context) {
        context.setFillColor(red);
        context.fill(CGRect{dot, {pixel, pixel}});
        context.fill(CGRect{{40, 5}, {pixel, pixel}});
    };
    auto& strip = add({0, 0, 90, 10});
    artist.adopt(strip);
    // Takes the first, a middle and the last row of the strip, and each pixel along them.
    for (const CGFloat y : {0.0, 5.0, 10 - pixel})
        for (dot = {0, y}; dot.x < 90; dot.x += pixel) {
            strip.setNeedsDisplay();
            ASSERT_TRUE(shows(dot.x + pixel / 2, dot.y + pixel / 2, red)) << dot.x << ", " << dot.y;
            ASSERT_TRUE(shows(40 + pixel / 2, 5 + pixel / 2, red)) << dot.x << ", " << dot.y;
        }
}

TEST_P(CompositorTest, ContentsMayOverflowTheBoundsUnlessTheLayerMasksToThem) {
    Artist artist;
    CGColor color = red;
    artist.onDraw = [&](CALayer&, CGContext& context) {
        context.setFillColor(color);
        context.fill(CGRect{-50, -50, 200, 200});
    };
    auto& layer = add({40, 40, 20, 20});
    artist.adopt(layer);
    EXPECT_TRUE(shows(50, 62, nothing));

    // The layer covers 40 to 60, so contents may now show from 35.5 to 64.5 vertically, and no
    // further sideways.
    layer.setContentsOverflow({0, 4.5});
    EXPECT_TRUE(shows(50, 64, red));
    EXPECT_TRUE(shows(50, 65, nothing));
    EXPECT_TRUE(shows(61, 50, nothing));
    color = blue;
    // The new drawing has to replace the overflow as well, not just the part within the bounds.
    layer.setNeedsDisplay();
    EXPECT_TRUE(shows(50, 36, blue));
    layer.setMasksToBounds(true);
    EXPECT_TRUE(shows(50, 36, nothing));
}

TEST_P(CompositorTest, ALayerShowsBeyondAllThatItsUnchangedAncestorsPaintedBefore) {
    const auto inner = make<CALayer>(), leaf = make<CALayer>();
    add({0, 0, 20, 20}).addSublayer(inner);
    inner->addSublayer(leaf);
    // Without easing, the leaf is at its new place in the very next frame.
    const CATransaction::WithoutActions atOnce;
    leaf->setBackgroundColor(red);
    // The second place lies outside everything the first frame painted for the two ancestors,
    // neither of which changes itself. What is remembered about their extent must grow with the
    // leaf, or it would be skipped.
    for (const CGFloat place : {10, 70}) {
        leaf->setFrame({place, place, 10, 10});
        EXPECT_TRUE(shows(place + 5, place + 5, red));
    }
    EXPECT_TRUE(shows(15, 15, nothing));
}

TEST_P(CompositorTest, LikeShadowsShareTheirPixels) {
    add({10, 10, 20, 20}, red).setShadowOpacity(1);
    frame();
    const std::size_t one = compositor->cachedPixelCount();
    // Colour and opacity differ, but the shape and size are the same, so one set of shadow pixels
    // serves both layers.
    add({60, 60, 20, 20}, blue).setShadowOpacity(0.5);
    frame();
    EXPECT_EQ(compositor->cachedPixelCount(), one);
    EXPECT_GT(at(70, 57).alpha, 0.1);
}

TEST_P(CompositorTest, DrawingMayChangeTheTreeAndTheCompositor) {
    Artist artist, doomed;
    auto& host = add({0, 0, 50, 50});
    auto &track = add({}, {}, &host), &sibling = add({50, 50, 50, 50});
    artist.adopt(host);
    doomed.adopt(sibling);
    doomed.onDraw = fillRed;
    // In the middle of a frame this moves a layer beyond its host, removes one that has yet to be
    // drawn, drops the cache and asks for a frame within the frame, which must do nothing.
    artist.onDraw = [&](CALayer&, CGContext&) {
        track.setFrame({0, 0, 90, 10});
        track.setBackgroundColor(blue);
        if (artist.draws > 1)
            return;
        sibling.removeFromSuperlayer();
        compositor->dropCachedPixels();
        EXPECT_TRUE(frame().isEmpty());
    };
    frame();
    // Read from the bitmap directly, to see what that one frame left behind.
    EXPECT_EQ(compositor->bitmap().colorAt({80, 5}), blue);
    EXPECT_EQ(compositor->bitmap().colorAt({80, 80}), nothing);
    EXPECT_FALSE(compositor->needsFrame());

    framesRequested = 0;
    // A mark set while drawing waits for the next frame instead of keeping this one going, so two
    // frames are requested: one for the mark below and one for the mark made here.
    artist.onDraw = [](CALayer& layer, CGContext&) { layer.setNeedsDisplay(); };
    host.setNeedsDisplay();
    frame();
    EXPECT_EQ(framesRequested, 2);

    // The layer leaves the tree and the compositor is destroyed while its own frame is still
    // running; frame() has to return all the same.
    artist.onDraw = [&](CALayer& layer, CGContext&) {
        layer.removeFromSuperlayer();
        compositor = nullptr;
    };
    frame();
}

/// Makes random changes of every kind to a random tree. Unless it is smooth, all edges stay upright and on whole
/// points.
class Vandal {
public:
    Vandal(CALayer& root, unsigned seed, bool isSmooth) : root_(root), random_(seed), isSmooth_(isSmooth) {
        artist_.animates = true;
        // The colour depends on how often the layer has been inked, so pixels kept from an earlier
        // drawing would differ. The ellipse goes three points beyond the bounds to test the
        // clipping.
        artist_.onDraw = [this](CALayer& layer, CGContext& context) {
            context.setFillColor({0.2, 0.6, std::fmod(inks_[&layer] * 0.3, 1), 0.8});
            context.fill(CGPath::ellipse(layer.bounds().insetBy(-3, -3)));
        };
        for (int i = 0; i < 14; ++i)
            addLayer();
    }

    void strike() {
        CALayer& layer = any();
        // Some changes may name the layer itself or one of its ancestors as mask or sublayer; the
        // tree has to refuse those. Returning to the root is listed twice, so layers come back
        // more often than they are removed.
        const std::function<void()> changes[] = {
            [&] { layer.setFrame(rect()); },
            [&] {
                layer.setBounds({{number(-10, 10), number(-10, 10)}, layer.bounds().size});
            },
            [&] { layer.setBackgroundColor(chance(3) ? std::nullopt : std::optional(color())); },
            [&] { layer.setCornerRadius(radius()); },
            [&] { layer.setBorderWidth(number(0, 3)); },
            [&] { layer.setOpacity(chance(2) ? 1 : float(fraction())); },
            [&] { layer.setHidden(chance(4)); },
            [&] { layer.setMasksToBounds(chance(2)); },
            [&] { layer.setGeometryFlipped(chance(2)); },
            [&] { layer.setTransform(chance(2) ? CATransform3D() : turn()); },
            [&] { layer.setShadowOpacity(chance(2)); },
            [&] {
                layer.setShadowOffset({number(-15, 15), number(-15, 15)});
            },
            [&] { layer.setShouldRasterize(chance(3)); },
            [&] { layer.setMask(chance(2) ? nullptr : &any()); },
            [&] { layer.setValue(isSmooth_ ? fraction() : chance(2), "strokeEnd"); },
            [&] { layer.removeFromSuperlayer(); },
            [&] { layer.insertSublayer(&any(), random_() % 3); },
            [&] { root_.addSublayer(&layer); },
            [&] { root_.addSublayer(&layer); },
            [&] {
                ++inks_[&layer];
                artist_.adopt(layer);
            },
        };
        CATransaction::begin();
        // Scenes that are not smooth never animate, since values between two states would fall off
        // whole points. In smooth ones about one change in four may ease.
        CATransaction::setDisableActions(!isSmooth_ || !chance(4));
        changes[random_() % std::size(changes)]();
        CATransaction::commit();
    }

private:
    bool chance(unsigned oneIn) { return random_() % oneIn == 0; }
    // Gives 0, 0.25, 0.5, 0.75 or 1.
    CGFloat fraction() { return CGFloat(random_() % 5) / 4; }
    // The upper end must be greater than the lower. Whole numbers stop one short of it: 0 and 3
    // give 0, 1 or 2, and smooth scenes add up to one point in quarters.
    CGFloat number(int least, int most) {
        return least + int(random_() % (most - least)) + (isSmooth_ ? fraction() : 0);
    }
    CGFloat radius() { return isSmooth_ ? number(0, 12) : 0; }
    // Smooth scenes rotate by some angle in radians. The others only mirror, which keeps edges
    // upright.
    CATransform3D turn() {
        return isSmooth_ ? CATransform3D::rotation(number(0, 6), 0, 0, 1) : CATransform3D::scale(-1, 1, 1);
    }
    CGRect rect() { return {number(-20, 50), number(-20, 50), number(0, 60), number(0, 60)}; }
    CGColor color() { return {fraction(), fraction(), fraction(), chance(2) ? 1 : 0.6}; }
    CALayer& any() { return *layers_[random_() % layers_.size()]; }

    void addLayer() {
        Ref<CALayer> layer = make<CALayer>();
        if (chance(4)) {
            layer = make<CAShapeLayer>();
            layer->setValue(CGPath::roundedRect(rect(), radius()), "path");
            layer->setValue(color(), "strokeColor");
            // The width is even when the scene is not smooth, so half of it on either side of the
            // path ends on whole points.
            layer->setValue(2 * number(1, 3), "lineWidth");
        } else if (chance(4)) {
            layer = make<CAGradientLayer>();
            layer->setValue(std::vector{color(), color()}, "colors");
        }
        layer->setFrame(rect());
        layer->setBackgroundColor(color());
        (layers_.empty() || chance(3) ? root_ : any()).addSublayer(layer);
        layers_.push_back(layer);
    }

    CALayer& root_;
    std::mt19937 random_;
    bool isSmooth_;
    Artist artist_;
    std::map<const CALayer*, int> inks_;
    // Keeps removed layers alive and within reach of later changes.
    std::vector<Ref<CALayer>> layers_;
};

/// Layers that follow the root's width and draw marks that follow their own, as labels do.
struct StretchedScene {
    StretchedScene(CALayer& root, std::optional<CGColor> background, CGFloat cornerRadius) {
        root.setBackgroundColor(background);
        root.setCornerRadius(cornerRadius);
        // The callback holds this object's address, so a scene must stay where it was built.
        // Drawing looks layers up by index and has to wait until the constructor has filled the
        // list.
        artist.onDraw = [this](CALayer& layer, CGContext& context) {
            const CGRect bounds = layer.bounds();
            if (&layer == layers[0].get())
                return;
            context.setFillColor(&layer == layers[1].get() ? green : red);
            // The second layer fills itself with green. The last two draw a red mark that ends 2.5
            // points before their right edge and so moves when they are stretched.
            context.fill(&layer == layers[1].get() ? bounds : CGRect{bounds.maxX() - 7.5, bounds.minY() + 3, 5, 4});
        };
        for (const CGRect& frame : {CGRect{50, 30, 40, 20}, {5, 30, 40, 20}, {5, 5, 90, 20}, {5, 55, 60, 40}}) {
            const auto layer = make<CALayer>();
            layer->setFrame(frame);
            layer->setNeedsDisplayOnBoundsChange(true);
            root.addSublayer(layer);
            // The list does not yet hold the current layer, so the first two keep their width and
            // only the last two stretch.
            if (layers.size() > 1)
                layer->setAutoresizingMask(CAAutoresizing::widthSizable);
            artist.adopt(*layer);
            layers.push_back(layer);
        }
    }

    Artist artist;
    std::vector<Ref<CALayer>> layers;
};

// The window's bitmap keeps its memory where that is enough, and so does the bitmap that contents are drawn into:
// neither may show what was drawn in it before.
TEST_P(CompositorTest, AResizedWindowShowsWhatANewOneOfItsSizeShows) {
    struct Root {
        std::optional<CGColor> background;
        CGFloat cornerRadius;
    };
    // Opaque, translucent and absent backgrounds and rounded corners differ in how much of the old
    // picture they would let through.
    for (const auto& [background, cornerRadius] :
         {Root{green, 0}, Root{blue.withAlpha(0.5), 0}, Root{{}, 0}, Root{green, 12}}) {
        compositor = make<Compositor>();
        compositor->setSize({100, 100}, GetParam());
        const StretchedScene scene(compositor->rootLayer(), background, cornerRadius);
        // One compositor goes through all the sizes in turn, so each starts with the memory and
        // pixels of the one before. Some are larger, some smaller, and some differ by part of a
        // point.
        for (const CGSize size :
             {CGSize{130, 100}, {120, 100}, {90, 80}, {60, 40}, {100.5, 100}, {100, 100.25}, {300, 200}, {20, 20}}) {
            SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << ", corners " << cornerRadius
                                            << ", alpha " << (background ? background->alpha : 0));
            compositor->setSize(size, GetParam());
            frame();
            const auto fresh = make<Compositor>();
            fresh->setSize(size, GetParam());
            const StretchedScene again(fresh->rootLayer(), background, cornerRadius);
            // The new scene was never resized from 100 by 100, so it takes over the frames that
            // autoresizing has given the other one.
            for (std::size_t index = 0; index < scene.layers.size(); ++index)
                again.layers[index]->setFrame(scene.layers[index]->frame());
            // frame() serves the fixture's own compositor; this one is displayed and then painted
            // by hand.
            fresh->displayLayers();
            fresh->repaint();
            EXPECT_TRUE(compositor->bitmap().isEqual(fresh->bitmap()));
        }
    }
}

// Cairo samples a slanted edge in 15 rows or exactly, depending on what else the clip lets it see. Only scenes without
// such edges can be held to rounding errors.
TEST_P(CompositorTest, PartialRepaintsEqualAFullOneWhateverChanges) {
    for (unsigned seed = 0; seed < 10; ++seed) {
        // Odd seeds give smooth scenes with slanted edges and easing, even ones scenes on whole
        // points.
        const bool isSmooth = seed % 2;
        Vandal vandal(compositor->rootLayer(), seed, isSmooth);
        for (int round = 0; round < 25; ++round) {
            for (int step = 0; step < 3; ++step) {
                vandal.strike();
                vandal.strike();
                // Moves running animations on, so that frames also fall in the middle of them.
                clock.advance(50ms);
                frame();
            }
            const auto partial = compositor->bitmap().copy();
            // The clock stands still from here, so both pictures show the same moment. Without
            // kept pixels the second one is drawn entirely anew.
            compositor->dropCachedPixels();
            frame();
            ASSERT_LE(partial->maximumDifference(compositor->bitmap()), isSmooth ? 34 : 2)
                << "seed " << seed << ", round " << round;
        }
        // The layers draw through the vandal's artist, which ends with this round of the loop.
        // Emptying the root first detaches them and gives the next seed a bare tree.
        compositor->rootLayer().setSublayers({});
    }
}

}  // namespace
}  // namespace NuvriUIKit
