/*
 * Compares status glyphs with reference drawings and single pixels. The fixture makes a glyph for
 * a state, styles it and places it, by default at 48 by 48; the strokes expected of it are then
 * drawn in red and held against it. Further tests cover the ground, the tokens behind each state
 * and the animation, which is moved on by ticks. A change of style shows after the glyph is marked
 * for display, so some tests do that before they look.
 */
#include "NuvriUIKit/indicators/NRUKStatusView.h"

#include "NuvriUIKit/style/tokens/NRUKStyleGuide+NRUKStatusView.h"
#include "tests/NuvriUIKit/indicators/IndicatorTest.h"

namespace NuvriUIKit {
namespace {

using State = NRUKStatusView::State;

class NRUKStatusViewTest : public IndicatorTest {
protected:
    using Strokes = std::vector<std::vector<CGPoint>>;

    Ref<NRUKStatusView> makeGlyph(State state, const NRUKStatusViewSettings& settings, CGSize size = {48, 48}) {
        // Glyphs share the spot at (20, 20), so the former one has to go before the next is
        // placed, or the two would overlap.
        if (last_)
            last_->removeFromSuperview();
        last_ = make<NRUKStatusView>(state);
        last_->style().apply(settings);
        return place(last_, {{20, 20}, size});
    }

    testing::AssertionResult showsStrokes(NSView& view, const Strokes& strokes) {
        return showsDrawing(view, [&](CGContext& context) {
            CGPath lines;
            for (const auto& points : strokes) {
                lines.moveTo(points.front());
                std::ranges::for_each(points, [&](CGPoint point) { lines.addLineTo(point); });
            }
            context.setStrokeColor(red->cgColor());
            context.setStrokeStyle({2, CGLineCap::round, CGLineJoin::round});
            context.stroke(lines);
        });
    }

    // With no colour given for ground or border, the glyph can be held against red strokes of
    // width 2 and nothing else.
    const NRUKStatusViewSettings symbolAlone{.symbolColor = red, .symbolRatio = 0.5, .symbolWidth = 2};
    const Strokes finishedTick{{{14.4, 21.76}, {20.571, 16}, {33.6, 29.959}}};

private:
    Ref<NRUKStatusView> last_;
};

TEST_F(NRUKStatusViewTest, DrawsTheSymbolOfEachState) {
    // Here y grows upwards: the dot of the exclamation, near 12, lies below its bar, which starts
    // at 19.886. Inside the triangle the bar is shorter, 10.8 instead of 14.4, and everything sits
    // lower.
    const Strokes exclamation{{{24, 34.286}, {24, 19.886}}, {{24, 12.686}, {24, 11.486}}};
    const Strokes triangleExclamation{{{24, 27.84}, {24, 17.04}}, {{24, 10.56}, {24, 9.48}}};
    const std::pair<State, Strokes> cases[] = {
        {State::success, finishedTick},
        {State::info, {{{24, 36}, {24, 33.6}}, {{24, 26.4}, {24, 14.4}}}},
        {State::attention, exclamation},
        {State::warning, exclamation},
        {State::attentionTriangle, triangleExclamation},
        {State::warningTriangle, triangleExclamation},
    };
    for (const auto& [state, strokes] : cases)
        EXPECT_TRUE(showsStrokes(*makeGlyph(state, symbolAlone), strokes)) << static_cast<int>(state);

    // The cross is measured in points, and stays square.
    const auto cross =
        makeGlyph(State::failure, {.symbolColor = red, .symbolRatio = 1, .symbolWidth = 2, .padding = 3}, {40, 30});
    // The short side of 30 less the padding of 3 at both ends leaves 24, so each arm reaches 12
    // from the centre (20, 15). On the diagonal that is 8.485 along x and y, and 20 - 8.485 =
    // 11.515.
    EXPECT_TRUE(showsStrokes(*cross, {{{11.515, 6.515}, {28.485, 23.485}}, {{28.485, 6.515}, {11.515, 23.485}}}));
}

TEST_F(NRUKStatusViewTest, LinesAreHeavierInSmallGlyphsAndLighterInLargeOnes) {
    // The set width of 8 holds at a side of 48, where it is a sixth of the side. At 12 the line is
    // 4, a third of the side; at 144 it is 16, a ninth.
    const std::pair<CGFloat, int> thicknesses[] = {{12, 4}, {24, 6}, {48, 8}, {96, 16}, {144, 16}};
    for (const auto& [side, thickness] : thicknesses) {
        const auto glyph =
            makeGlyph(State::warning, {.symbolColor = red, .symbolRatio = 0.5, .symbolWidth = 8}, {side, side});
        // The bar is centred: a side of 48 and a thickness of 8 give 20, so the run is 20 to 28.
        // The row at 0.55 of the side crosses the bar and misses the dot.
        const int left = (static_cast<int>(side) - thickness) / 2;
        EXPECT_EQ(runs(*glyph, red, side * 0.55), (Runs{{left, left + thickness}})) << side;
    }
}

TEST_F(NRUKStatusViewTest, GroundIsADiscOrATriangleInsideThePadding) {
    const NRUKStatusViewSettings ground{.backgroundColor = blue, .borderColor = green, .borderWidth = 4, .padding = 4};
    const auto disc = makeGlyph(State::attention, ground);
    // From the edge inwards come 4 of padding, 4 of border and then the ground, and the same again
    // on the far side.
    EXPECT_EQ(runs(*disc, green, 24), (Runs{{4, 8}, {40, 44}}));
    EXPECT_EQ(runs(*disc, blue, 24), (Runs{{8, 40}}));

    const auto triangle = makeGlyph(State::attentionTriangle, ground);
    EXPECT_TRUE(shows(*triangle, {12, 8}, blue));
    // The border of the triangle reaches into the padding: this point is 2.5 from the bottom,
    // while the disc keeps the outer 4 free.
    EXPECT_TRUE(shows(*triangle, {12, 2.5}, green));
    // The sides slope inwards, so 12 from the left is inside the triangle near the base and
    // outside it at this height.
    EXPECT_TRUE(shows(*triangle, {12, 32}, white));
    EXPECT_TRUE(shows(*triangle, {3, 3}, white));
}

TEST_F(NRUKStatusViewTest, TakesItsStatesTokenUntilItHasSettingsAndIsRedrawn) {
    namespace Tokens = NRUKStyleGuide::NRUKStatusView;
    // Pointers to the tokens, so that the loop can replace each one in turn. The triangle states
    // share the token of their plain counterparts.
    const std::pair<State, decltype(&Tokens::infoSettings)> cases[] = {
        {State::success, &Tokens::successSettings},     {State::info, &Tokens::infoSettings},
        {State::attention, &Tokens::attentionSettings}, {State::attentionTriangle, &Tokens::attentionSettings},
        {State::warning, &Tokens::warningSettings},     {State::warningTriangle, &Tokens::warningSettings},
        {State::failure, &Tokens::failureSettings},
    };
    for (const auto& [state, token] : cases) {
        *token = [this] { return NRUKStatusViewSettings{.backgroundColor = green}; };
        const auto glyph = place(make<NRUKStatusView>(state), {20, 20, 48, 48});
        EXPECT_TRUE(shows(*glyph, {24, 24}, green)) << static_cast<int>(state);
        *token = [] { return NRUKStatusViewSettings{}; };

        // The token is empty again by now. The glyph stays green all the same, as neither that nor
        // the new style makes it draw again.
        glyph->style().apply({.backgroundColor = blue});
        EXPECT_TRUE(shows(*glyph, {24, 24}, green));
        glyph->setNeedsDisplay();
        EXPECT_TRUE(shows(*glyph, {24, 24}, blue));
    }
}

TEST_F(NRUKStatusViewTest, TickSlidesInAndTheRunReportsItsPhasesToItsFirstHandler) {
    std::vector<NRUKAnimationPhases> phases;
    const auto glyph = makeGlyph(State::success, symbolAlone);
    // The handler given to the start below takes the place of this one, which must not be called
    // in that run.
    glyph->setAnimationPhaseHandler([](auto) { ADD_FAILURE(); });
    glyph->startAnimating([&](NRUKAnimationPhases phase) { phases.push_back(phase); });
    // A start during a run changes nothing: the first handler stays and this one is not called.
    glyph->startAnimating([](auto) { ADD_FAILURE(); });
    glyph->setNeedsDisplay();
    // At the start the tick has just its leading stroke, coming in from the left edge and cut off
    // at 12, where the symbol's half of the width begins. After 30 ticks it is cut at 12 and 24,
    // and after 60 it is whole.
    EXPECT_TRUE(showsStrokes(*glyph, {{{0, 35.2}, {12, 25.184}}}));
    tick(30);
    EXPECT_TRUE(showsStrokes(*glyph, {{{12, 24}, {20.571, 16}, {24, 19.673}}}));
    tick(30);
    EXPECT_TRUE(showsStrokes(*glyph, finishedTick));
    EXPECT_THAT(phases, testing::ElementsAre(NRUKAnimationPhases::middle, NRUKAnimationPhases::finish));

    glyph->startAnimating();
    // A finished run can be started again, and halfway through the tick is incomplete once more.
    tick(30);
    EXPECT_FALSE(showsStrokes(*glyph, finishedTick));
}

TEST_F(NRUKStatusViewTest, OutlineIsDrawnOnInTwoHalvesAndIsWholeAfterAStop) {
    const auto glyph = makeGlyph(State::info, {.borderColor = green, .borderWidth = 4});
    glyph->startAnimating();
    // One tick short of the half at 30. The four points lie between 21 and 23 from the centre, on
    // the outline, one in each diagonal direction; the two halves have so far covered two opposite
    // ones.
    tick(29);
    EXPECT_TRUE(shows(*glyph, {8, 8}, green) && shows(*glyph, {39, 39}, green));
    EXPECT_TRUE(shows(*glyph, {8, 39}, white) && shows(*glyph, {39, 8}, white));

    glyph->stopAnimating();
    tick();
    glyph->setNeedsDisplay();
    EXPECT_TRUE(shows(*glyph, {8, 39}, green) && shows(*glyph, {39, 8}, green));
}

}  // namespace
}  // namespace NuvriUIKit
