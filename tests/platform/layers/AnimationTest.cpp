/*
 * Checks implicit and explicit animations, the groups that time them and the interpolation
 * beneath. A test changes a layer, moves a simulated clock on and compares the presented value, or
 * the pixels, with the model value, which changes at once. Group completions are counted, and they
 * arrive from the run loop rather than within the call. Most groups run at a linear pace, so half
 * the time means half the way.
 */
#include "platform/graphics/NSColor.h"
#include "platform/layers/CABasicAnimation.h"
#include "platform/layers/CAShapeLayer.h"
#include "platform/layers/FrameAnimation.h"
#include "platform/layers/NSAnimationContext.h"
#include "tests/platform/layers/Stage.h"

#include <numbers>

namespace NuvriUIKit {
namespace {

using namespace std::chrono_literals;
using Keys = std::vector<std::string>;
using Pace = CAMediaTimingFunctionName;

class AnimationTest : public Stage {
protected:
    /// Makes the changes in a group with a steady pace, and counts its completion.
    void animate(NSTimeInterval duration, const std::function<void()>& changes) {
        const auto group = [&](NSAnimationContext& context) {
            context.setDuration(duration);
            // With a linear pace the expected values are plain fractions of the duration.
            context.setTimingFunction(CAMediaTimingFunction::named(Pace::linear));
            changes();
        };
        NSAnimationContext::runAnimationGroup(group, [this] { ++completed; });
    }

    int completed = 0;
};

/// Draws a bar as long as its custom property says.
class BarLayer final : public CALayer {
public:
    BarLayer() = default;
    // The copy constructor serves makeCopy(), which has to yield a BarLayer again: a plain CALayer
    // copy would lose draw() and the custom key.
    explicit BarLayer(const BarLayer&) = default;

    bool needsDisplayForKey(std::string_view key) const override { return key == "length"; }
    // The animation carries no values of its own; the layer supplies the old and the new length.
    // Other keys get no animation here.
    Ref<CABasicAnimation> defaultAction(std::string_view key) const override {
        return key == "length" ? make<CABasicAnimation>() : nullptr;
    }
    void draw(CGContext& context) override {
        context.setFillColor(red);
        // std::get throws unless the property holds a number, so a length must be set before the
        // first drawing.
        context.fill(CGRect{0, 0, std::get<CGFloat>(value("length")), 10});
    }

private:
    Ref<CALayer> makeCopy() const override { return make<BarLayer>(*this); }
};

TEST_F(AnimationTest, PlainLayerEasesByItselfOnceItHasBeenThroughAFrame) {
    auto& layer = add({0, 0, 10, 10});
    layer.setBackgroundColor(red);
    // A layer that no frame has shown yet takes its values at once; only later changes ease.
    EXPECT_EQ(layer.animationKeys(), Keys{});
    frame();

    layer.setPosition({85, 5});
    EXPECT_EQ(layer.animationKeys(), Keys{"position"});
    EXPECT_EQ(layer.position().x, 85);
    EXPECT_TRUE(shows(5, 5, red));
    // 100 of 250 ms is 0.4 of the time, which the default curve bends to 0.6825: the centre is
    // then at 59.6 and the layer covers about 54.6 to 64.6. The clock runs in event tracking mode,
    // in which animations must go on too.
    clock.advance(100ms, NSRunLoopMode::eventTracking);
    EXPECT_NEAR(layer.presentation()->position().x, 5 + 80 * 0.6825, 0.1);
    EXPECT_TRUE(shows(60, 5, red));
    EXPECT_TRUE(shows(5, 5, nothing));
    clock.advance(150ms);
    EXPECT_TRUE(shows(89, 5, red));
    EXPECT_FALSE(layer.presentation());
    // With the last animation gone, nothing may keep the run loop busy.
    EXPECT_TRUE(NSRunLoop::main().isIdle());
}

TEST_F(AnimationTest, ChangeLandsAtOnceWhenTheDelegateTheTransactionOrTheDurationSaysSo) {
    Artist artist;
    auto& layer = add<CAShapeLayer>({});
    frame();
    layer.setPath(CGPath::rect({0, 0, 5, 5}));
    // A duration of zero, one that is not a number, and a surrounding transaction without actions
    // must each leave no animation, whatever the group itself asks for.
    animate(0, [&] { layer.setLineWidth(2); });
    animate(NAN, [&] { layer.setLineWidth(3); });
    {
        const CATransaction::WithoutActions atOnce;
        animate(1, [&] { layer.setLineWidth(4); });
    }
    EXPECT_EQ(layer.animationKeys(), Keys{});

    animate(1, [&] { layer.setStrokeEnd(0); });
    EXPECT_EQ(layer.animationKeys(), Keys{"strokeEnd"});
    layer.setDelegate(&artist);
    // The delegate wants no animation, so this change also removes the one already running for the
    // key.
    layer.setStrokeEnd(0.5);
    EXPECT_EQ(layer.animationKeys(), Keys{});
    EXPECT_EQ(completed, 0);
    // Four groups have ended, the replaced one among them, but their completions wait for the next
    // turn of the run loop.
    clock.advance(0s);
    EXPECT_EQ(completed, 4);
}

TEST_F(AnimationTest, InterruptedAnimationGoesOnFromThePresentedValue) {
    auto& layer = add({});
    frame();
    animate(1, [&] { layer.setCornerRadius(100); });
    clock.advance(500ms);
    // The radius is at 50 here, so the new animation runs from 50 to 0 and is at 25 half a second
    // later. Starting from the model value of 100 would give 50. The replaced group counts as
    // completed.
    animate(1, [&] { layer.setCornerRadius(0); });
    clock.advance(500ms);
    EXPECT_NEAR(layer.presentation()->cornerRadius(), 25, 1e-6);
    EXPECT_EQ(completed, 1);
}

TEST_F(AnimationTest, AMovingLayerKeepsTheBoxItFillsAndRoundsWhileAPlainOneHasNone) {
    using enum CACorner;
    const auto& plain = add({0, 0, 10, 10});
    EXPECT_EQ(plain.backgroundColor(), std::nullopt);
    EXPECT_EQ(plain.cornerRadius(), 0);
    EXPECT_EQ(plain.maskedCorners(),
              (CACornerMask{layerMinXMinYCorner, layerMaxXMinYCorner, layerMinXMaxYCorner, layerMaxXMaxYCorner}));

    auto& card = add({0, 0, 40, 40}, red);
    card.setCornerRadius(20);
    card.setMaskedCorners({layerMinXMaxYCorner, layerMaxXMinYCorner});
    frame();
    // The centre goes from 20, 20 to 60, 60, so halfway the box covers 20 to 60. Two opposite
    // corners are rounded and the other two stay square, which the four pixels below tell apart.
    animate(1, [&] { card.setPosition({60, 60}); });
    clock.advance(500ms);

    const Ref<CALayer> shown = card.presentation();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->position(), (CGPoint{40, 40}));
    EXPECT_EQ(shown->backgroundColor(), red);
    EXPECT_EQ(shown->cornerRadius(), 20);
    EXPECT_EQ(shown->maskedCorners(), (CACornerMask{layerMinXMaxYCorner, layerMaxXMinYCorner}));
    EXPECT_TRUE(shows(21, 21, red));
    EXPECT_TRUE(shows(58, 58, red));
    EXPECT_TRUE(shows(21, 58, nothing));
    EXPECT_TRUE(shows(58, 21, nothing));
}

TEST_F(AnimationTest, GroupsRestoreTheOuterSettingsAndCompleteAfterAllTheyBegan) {
    // One layer lies far outside the window and the other is removed midway; neither may keep its
    // group from completing.
    auto &offStage = add({0, 900, 5, 5}), &doomed = add({});
    frame();
    bool outerCompleted = false;
    NSAnimationContext::runAnimationGroup(
        [&](NSAnimationContext& context) {
            context.setAllowsImplicitAnimation(true);
            context.setDuration(0.1);
            animate(2, [&] { doomed.setOpacity(0); });
            animate(1, [&] {
                EXPECT_TRUE(context.allowsImplicitAnimation());
                offStage.setOpacity(0);
                // Ends the transaction in the middle of the group and opens another, so that the
                // group still finds one to close. The change made before it has to count for the
                // group all the same.
                CATransaction::commit();
                CATransaction::begin();
            });
            // The inner groups set durations of their own, which must not leak out.
            EXPECT_EQ(CATransaction::animationDuration(), 0.1);
        },
        [&] { outerCompleted = true; });
    EXPECT_FALSE(NSAnimationContext::current().allowsImplicitAnimation());

    clock.advance(990ms);
    EXPECT_EQ(completed, 0);
    clock.advance(10ms);
    EXPECT_EQ(std::pair(completed, outerCompleted), std::pair(1, false));
    // Removal ends the two-second animation early. Its group and the outer one, which waited for
    // it, complete on the next turn.
    doomed.removeFromSuperlayer();
    clock.advance(0s);
    EXPECT_EQ(std::pair(completed, outerCompleted), std::pair(2, true));

    // Set outside any explicit transaction, this lasts only until the run loop turns.
    CATransaction::setDisableActions(true);
    clock.advance(0s);
    EXPECT_FALSE(CATransaction::disableActions());
}

TEST_F(AnimationTest, CustomPropertyRedrawsWithTheValueOfEachFrame) {
    auto& bar = add<BarLayer>({0, 0, 100, 10});
    bar.setValue(20.0, "length");
    EXPECT_TRUE(shows(19, 5, red));
    animate(1, [&] { bar.setValue(100.0, "length"); });
    // Halfway from 20 to 100 the bar is 60 long, and it must be drawn anew for that.
    clock.advance(500ms);
    EXPECT_TRUE(shows(59, 5, red));
    EXPECT_TRUE(shows(61, 5, nothing));
    clock.advance(500ms);
    EXPECT_TRUE(shows(99, 5, red));
}

TEST_F(AnimationTest, SublayersStyledWhileDrawingDoNotEaseInAtFirstSight) {
    Artist artist;
    auto& host = add({0, 0, 50, 50});
    auto& track = add({0, 0, 50, 50}, {}, &host);
    artist.adopt(host);
    // The first drawing gives the track its colour, which must show at once. The second finds the
    // track already seen, so the change to blue eases.
    artist.onDraw = [&](CALayer&, CGContext&) { track.setBackgroundColor(artist.draws == 1 ? red : blue); };
    EXPECT_TRUE(shows(5, 5, red));
    host.setNeedsDisplay();
    frame();
    EXPECT_EQ(track.animationKeys(), Keys{"backgroundColor"});
}

TEST_F(AnimationTest, AddedAnimationRepeatsAtASteadyPaceAndLeavesThePropertyAlone) {
    const auto layer = make<CALayer>();
    const auto pulse = make<CABasicAnimation>("borderWidth");
    pulse->setFromValue(10.0);
    pulse->setToValue(20.0);
    pulse->setDuration(1);
    pulse->setRepeatCount(INFINITY);
    layer->addAnimation(*pulse, "pulse");
    // Three rounds and a quarter have passed, and 10 + 10 * 0.25 = 12.5. Without an end of its
    // own, the animation keeps the run loop busy until it is removed.
    clock.advance(3250ms);
    EXPECT_NEAR(layer->presentation()->borderWidth(), 12.5, 1e-6);
    EXPECT_EQ(layer->borderWidth(), 0);
    layer->removeAnimation("pulse");
    EXPECT_TRUE(NSRunLoop::main().isIdle());
}

TEST_F(AnimationTest, FrameAnimationStepsToOneUnlessCancelledOrLetGo) {
    std::vector<CGFloat> steps;
    Ref<FrameAnimation> whole, dropped, cancelled;
    animate(0.5, [&] {
        whole = make<FrameAnimation>([&](CGFloat progress) { steps.push_back(progress); });
        // Cancels itself from within its first step. The exchange empties the variable first,
        // while the temporary keeps the object alive during the call. It then lets go of the third
        // animation, which has not had a step yet and must never get one.
        cancelled = make<FrameAnimation>([&](CGFloat progress) {
            EXPECT_LT(progress, 0.05);
            std::exchange(cancelled, nullptr)->cancel();
            dropped = nullptr;
        });
        dropped = make<FrameAnimation>([](CGFloat) { ADD_FAILURE(); });
    });
    clock.advance(500ms);
    // Half a second gives 30 steps, so the fifteenth stands at 15/30. The group completes once,
    // although two of its animations never reached the end.
    ASSERT_EQ(steps.size(), 30);
    EXPECT_NEAR(steps[14], 0.5, 1e-6);
    EXPECT_EQ(steps.back(), 1);
    EXPECT_EQ(completed, 1);
}

TEST(InterpolationTest, TimingFunctionsBendTimeTheWayTheirNamesSay) {
    // A quarter of the way through, easeIn lags behind the linear pace and easeOut runs ahead.
    for (const auto& [name, progress] : {std::pair(Pace::linear, 0.25),
                                         {Pace::easeIn, 0.0935},
                                         {Pace::easeOut, 0.3781},
                                         {Pace::easeInEaseOut, 0.1292}})
        EXPECT_NEAR(CAMediaTimingFunction::named(name).progressAt(0.25), progress, 1e-3);
}

TEST(InterpolationTest, FindsTheValueHalfwayOrElseGivesTheEnd) {
    const CGPath oval = CGPath::ellipse({0, 0, 8, 8});
    // Each row holds start, end and expected middle. An absent colour fades in with the end's own
    // hue, whereas a clear one mixes its black in. Lists of unequal length, paths of different
    // build and values of different types have no middle, so they give the end.
    const CAValue cases[][3] = {
        {{}, red, red.withAlpha(0.5)},
        {red, nothing, CGColor{0.5, 0, 0, 0.5}},
        {std::vector{0.0, 4.0}, std::vector{2.0, 8.0}, std::vector{1.0, 6.0}},
        {std::vector{0.0}, std::vector{2.0, 8.0}, std::vector{2.0, 8.0}},
        {CGPath::rect({0, 0, 4, 4}), CGPath::rect({2, 2, 8, 8}), CGPath::rect({1, 1, 6, 6})},
        {CGPath::rect({0, 0, 4, 4}), oval, oval},
        {CATransform3D(), CATransform3D::scale(-3, 1, 1), CATransform3D::scale(-1, 1, 1)},
        {1.0, CGPoint{1, 2}, CGPoint{1, 2}},
    };
    // A row has three values, so the distance from the first value, divided by three, is the row's
    // number.
    for (const auto& [from, to, halfway] : cases)
        EXPECT_TRUE(interpolate(from, to, 0.5) == halfway) << "case " << (&from - cases[0]) / 3;

    EXPECT_EQ(std::get<Ref<NSColor>>(interpolate(NSColor::black(), NSColor::white(), 0.5))->redComponent(), 0.5);

    // Turns from 135 to 225 degrees. Halfway is 180, whose cosine is -1; averaging the matrix
    // entries would give about -0.707.
    const auto turn = [](CGFloat eighths) { return CATransform3D::rotation(eighths * std::numbers::pi / 4, 0, 0, 1); };
    EXPECT_NEAR(std::get<CATransform3D>(interpolate(turn(3), turn(5), 0.5)).m11, -1, 1e-9);
}

}  // namespace
}  // namespace NuvriUIKit
