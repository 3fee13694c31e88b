/*
 * Places small views in a test window, changes them, and reads back the colours on screen, the
 * converted coordinates, the hit-test results or the callbacks each view logged. Corner is the
 * main instrument: it paints only one quarter of itself, so a wrong flip, offset or scale shows up
 * as a wrong colour. Callbacks and pixels follow a change only once a frame has run, so tests that
 * depend on drawing or time advance or settle the interface, or read a colour, before they
 * compare.
 */
#include "platform/views/NSView.h"

#include "platform/controls/NSImageView.h"
#include "platform/graphics/NSGraphicsContext.h"
#include "platform/graphics/NSImage.h"
#include "platform/graphics/NSShadow.h"
#include "platform/layers/CALayer.h"
#include "platform/layers/NSAnimationContext.h"
#include "tests/support/UITest.h"

#include <cmath>
#include <ranges>
#include <string>

namespace NuvriUIKit {
namespace {

using testing::ElementsAre;

constexpr CGColor red{1, 0, 0, 1}, blue{0, 0, 1, 1};

/// Fills the quarter at its origin: red in the light appearance, blue in the dark one.
struct Corner : NSView {
    explicit Corner(bool flipped = false) : flipped(flipped) {}

    bool isFlipped() const override { return flipped; }
    // Each override appends one letter, so the order of a display pass can be compared as a
    // string: "wud" is viewWillDraw, then updateLayer, then draw.
    void viewWillDraw() override { calls += 'w'; }
    void updateLayer() override { calls += 'u'; }
    void viewDidChangeEffectiveAppearance() override { calls += 'a'; }
    void draw(const CGRect&) override {
        calls += 'd';
        // The colour is chosen while drawing, so a changed appearance shows only after the view
        // has been drawn again.
        make<NSColor>(effectiveAppearance() == NSAppearance::aqua ? red : blue)->setFill();
        // A view 40 wide is filled from 0 to 20. In a flipped view the same rectangle lies at the
        // top left of the screen area instead of the bottom left.
        NSRectFill({0, 0, bounds().width() / 2, bounds().height() / 2});
    }

    bool flipped;
    std::string calls;
};

class NSViewTest : public UITest {
protected:
    // Runs the changes inside a one-second group, so the halfway values that tests look for belong
    // to 500 ms. Implicit animation is left as it is; a test that wants it has to allow it within
    // its own changes.
    static void animate(const std::function<void()>& changes, Callback<void()> completion = {}) {
        NSAnimationContext::runAnimationGroup(
            [&](NSAnimationContext& context) {
                context.setDuration(1);
                context.setTimingFunction(CAMediaTimingFunction{});
                changes();
            },
            std::move(completion));
    }
};

// Bit 0 of flips turns the outer view over and bit 1 the inner one, so four values cover each
// combination, at both scales.
TEST_F(NSViewTest, PixelsCoordinatesAndHitsAgreeHoweverViewsAreFlippedAndScrolled) {
    for (const CGFloat scale : {1, 2}) {
        for (const int flips : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", flips " << flips);
            ui.setScale(scale);
            const auto outer = place(make<Corner>(flips & 1), {20, 20, 200, 200});
            const auto inner = place(make<Corner>(flips & 2), {130, 150, 40, 40}, outer.get());
            // Scrolling the outer view makes bounds and frame differ, so a conversion that forgets
            // the bounds origin gives a wrong point.
            outer->setBoundsOrigin({10, 20});

            // Bottom edge of the inner view in the window. Unflipped, it is 20 + 150 - 20 = 150.
            // Flipped, the inner top lies 150 - 20 = 130 below the outer top at 220, which is 90,
            // and its height of 40 takes the bottom to 50.
            const CGFloat bottom = flips & 1 ? 50 : 150;
            const CGPoint inWindow = inner->convertTo(CGPoint{5, 5}, nullptr);
            // Across, 20 + 130 - 10 + 5 = 145. Five units down from the top of a flipped view 40
            // high are 35 units up from its bottom.
            EXPECT_EQ(inWindow, (CGPoint{145, bottom + (flips & 2 ? 35 : 5)}));
            EXPECT_EQ(inner->convertFrom(outer->convertFrom(inWindow, nullptr), outer.get()), (CGPoint{5, 5}));
            EXPECT_EQ(content().hitTest(inWindow), inner.get());
            EXPECT_EQ(ui.colorAt(*inner, {19, 19}), red);
            // The filled quarter ends at 20, so 19 is its last row and 20 the first beyond it. The
            // outer view's own quarter ends at 100 and so never lies behind the inner one, which
            // starts at 130.
            EXPECT_EQ(ui.colorAt(*inner, {19, 20}), CGColor::white());
            outer->removeFromSuperview();
        }
    }
}

/// A view that lets the pointer through to whatever lies under it.
struct Glass : NSView {
    using NSView::NSView;
    // Returning null means the search must go on to the siblings below, not stop here.
    NSView* hitTest(CGPoint) override { return nullptr; }
};

// Enough subviews for the hit test to look them up by place, in tiles that touch, under a few that cover many.
TEST_F(NSViewTest, AHitAmongManySubviewsFindsTheTopmostOneUnderThePointWhateverMoves) {
    for (const bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "flipped" : "not flipped");
        const auto board = place(make<Corner>(flipped), {10, 10, 400, 400});
        // Ten columns and twenty rows of 20 by 15 tiles: index 55 is column 5, row 5, at {100,
        // 75}. The integer division in index / 10 picks the row before the multiplication by 15.0.
        for (int index = 0; index < 200; ++index)
            board->addSubview(make<NSView>(CGRect{index % 10 * 20.0, index / 10 * 15.0, 20, 15}));
        // This view and the glass come after the tiles, so they lie on top of them. They end up at
        // indices 200 and 201.
        board->addSubview(make<NSView>(CGRect{30, 40, 90, 70}));
        board->addSubview(make<Glass>(CGRect{0, 0, 400, 30}));
        board->subviews()[55]->setHidden(true);

        // Compares the hit test with a plain walk over the subviews from front to back. Asking the
        // same twelve points six times also catches an answer that changes when the question is
        // repeated.
        const auto expectTopmostHits = [&](const std::string& step) {
            SCOPED_TRACE(step);
            for (int round = 0; round < 6; ++round)
                for (const CGPoint local : {CGPoint{0, 0}, CGPoint{20, 15}, CGPoint{19.5, 14.5}, CGPoint{35, 45},
                                            CGPoint{120, 110}, CGPoint{110, 82.5}, CGPoint{199, 299}, CGPoint{300, 5},
                                            CGPoint{-1, 3}, CGPoint{45, 5}, CGPoint{260, 210}, CGPoint{210, 310}}) {
                    // The hit test takes its point in the superview's coordinates, while the
                    // expected result is worked out in the board's own.
                    const CGPoint point = board->convertTo(local, &content());
                    // Outside the board nothing is hit, as at local x = -1. Inside it the board
                    // itself is the answer when no subview matches, as at {300, 5}, where only the
                    // glass lies.
                    NSView* expected = NSMouseInRect(point, board->frame(), false) ? board.get() : nullptr;
                    for (const auto& subview : std::ranges::reverse_view(board->subviews()))
                        if (expected && !subview->isHidden() && !as<Glass>(subview.get()) &&
                            NSMouseInRect(local, subview->frame(), flipped)) {
                            expected = subview.get();
                            break;
                        }
                    // A failed ASSERT leaves only this lambda; the steps after it still run.
                    ASSERT_EQ(board->hitTest(point), expected) << local.x << ", " << local.y;
                }
        };
        expectTopmostHits("at first");
        // The moved tile now covers {260, 210}, where before only the board was hit.
        board->subviews()[3]->setFrame({250, 200, 50, 50});
        expectTopmostHits("after one moved");
        board->subviews()[3]->setHidden(true);
        board->subviews()[12]->removeFromSuperview();
        expectTopmostHits("after one hid and one went");
        // Inserted in the middle of the order: it is the only subview at {210, 310}, but at {199,
        // 299} the last tile still lies above it.
        board->addSubview(make<NSView>(CGRect{180, 290, 40, 40}), NSView::Ordering::below,
                          board->subviews()[150].get());
        expectTopmostHits("after one came");
        board->removeFromSuperview();
    }
}

// Without a sibling to refer to, below means beneath all, so the list grows from a to b, a and
// then b, c, a. Adding the content view to its own descendant would close a loop, and must leave
// the order untouched.
TEST_F(NSViewTest, SubviewsAndTheirLayersKeepOneOrder) {
    const auto a = make<NSView>(), b = make<NSView>(), c = make<NSView>();
    content().addSubview(a);
    content().addSubview(b, NSView::Ordering::below);
    content().addSubview(c, NSView::Ordering::above, b.get());
    a->addSubview(&content());
    EXPECT_THAT(content().subviews(), ElementsAre(b, c, a));
    EXPECT_THAT(content().layer().sublayers(), ElementsAre(&b->layer(), &c->layer(), &a->layer()));

    // Adding a view elsewhere takes it out of its old superview first, and it stays in the same
    // window.
    a->addSubview(c);
    EXPECT_THAT(content().subviews(), ElementsAre(b, a));
    EXPECT_EQ(c->window(), window.get());
}

TEST_F(NSViewTest, MarksAreCoalescedAndOnlyTheirAreaIsRepainted) {
    const auto view = place(make<Corner>(), {10, 10, 20, 20});
    // Drops what placing the view has logged and recorded, so that the counts below belong to the
    // two marks alone.
    view->calls.clear();
    ui.record() = {};
    view->setNeedsDisplay();
    view->setNeedsDisplay();
    EXPECT_EQ(view->calls, "");
    ui.advance(1s);
    EXPECT_EQ(view->calls, "wud");
    EXPECT_EQ(ui.record().frames, 1);
    // The view covers 20 by 20 = 400 units; the limit of 625 leaves a small margin around it but
    // excludes a repaint of the whole window.
    EXPECT_LT(ui.record().paintedArea, 25 * 25);
    EXPECT_TRUE(NSRunLoop::main().isIdle());
}

// The detached view hears of the change only when it is added again. Either way the callback comes
// once and before the display pass, giving "awud".
TEST_F(NSViewTest, AppearanceReachesViewsOnScreenAtOnceAndOthersWhenTheyReturn) {
    const auto shown = place(make<Corner>(), {10, 10, 20, 20});
    const auto away = place(make<Corner>(), {50, 10, 20, 20});
    away->removeFromSuperview();
    shown->calls = away->calls = "";

    ui.setSystemAppearance(NSAppearance::darkAqua);
    content().addSubview(away);
    for (const auto& view : {shown, away}) {
        EXPECT_EQ(ui.colorAt(*view, {5, 5}), blue);
        EXPECT_EQ(view->calls, "awud");
    }
    // The application's own appearance outranks the system's, which is still dark here.
    app.setAppearance(NSAppearance::aqua);
    EXPECT_EQ(ui.colorAt(*shown, {5, 5}), red);
}

/// Colours two sublayers of its own: the left one when told of a new appearance, the right one in `updateLayer`.
struct Swatches : NSView {
    Swatches() {
        for (const auto& swatch : {left, right}) {
            layer().addSublayer(swatch);
            swatch->setBackgroundColor(red);
        }
        left->setFrame({0, 0, 10, 10});
        right->setFrame({10, 0, 10, 10});
    }
    CGColor ownColor() const { return effectiveAppearance() == NSAppearance::aqua ? red : blue; }
    void viewDidChangeEffectiveAppearance() override { left->setBackgroundColor(ownColor()); }
    void updateLayer() override { right->setBackgroundColor(ownColor()); }

    // Member initialisers run before the constructor body, which can therefore use both layers
    // although they are declared below it.
    Ref<CALayer> left = make<CALayer>(), right = make<CALayer>();
};

TEST_F(NSViewTest, ColoursTakenAgainForANewAppearanceLandAtOnceWhileOtherChangesStillFade) {
    const auto swatches = place(make<Swatches>(), {10, 10, 20, 10});
    // Lets changes made while setting up run their course before the appearance switches.
    ui.advance(1s);
    for (const auto& [appearance, color] : {std::pair{NSAppearance::darkAqua, blue}, {NSAppearance::aqua, red}}) {
        app.setAppearance(appearance);
        ui.settle();
        EXPECT_EQ(ui.colorAt(*swatches, {5, 5}), color);
        EXPECT_EQ(ui.colorAt(*swatches, {15, 5}), color);
    }

    // Outside an appearance change the layer animates implicitly: 100 ms on, the colour is still a
    // mixture of red and blue.
    swatches->left->setBackgroundColor(blue);
    ui.advance(100ms);
    const CGColor between = ui.colorAt(*swatches, {5, 5});
    EXPECT_GT(between.red, 0);
    EXPECT_GT(between.blue, 0);
}

// Every updateLayer moves its view by one and marks the other view, so there is always more to do.
// The frame has to end all the same, and an x beyond 1 shows that the view was updated more than
// once.
TEST_F(NSViewTest, ViewsThatKeepMarkingEachOtherDoNotHangTheFrame) {
    struct Restless : NSView {
        void updateLayer() override {
            setFrame({{frame().minX() + 1, 0}, frame().size}), other.get()->setNeedsDisplay();
        }
        // Weak, because two views holding each other strongly would never be freed.
        Weak<NSView> other;
    };
    const auto a = make<Restless>(), b = make<Restless>();
    a->other = b;
    b->other = a;
    content().addSubview(a);
    content().addSubview(b);
    ui.advance(100ms);
    EXPECT_GT(a->frame().minX(), 1);
}

// The view covers y from 100 to 140 and the offset of -10 puts its shadow at 90 to 130, so y = 95
// is dark and 145 stays white. Masking clips the layer's contents but must not cut off this
// shadow.
TEST_F(NSViewTest, ShadowFallsOutsideAMaskingLayerAndDownwardsInAFlippedViewToo) {
    const auto view = place(make<Corner>(true), {100, 100, 40, 40});
    view->layer().setBackgroundColor(blue);
    view->layer().setMasksToBounds(true);
    view->setShadow(NSShadow{.shadowOffset = {0, -10}, .shadowBlurRadius = 1, .shadowColor = NSColor::black()});
    EXPECT_LT(ui.colorAt(content(), {120, 95}).red, 0.1);
    EXPECT_EQ(ui.colorAt(content(), {120, 145}), CGColor::white());
}

TEST_F(NSViewTest, GeometryThatIsNotFiniteIsIgnored) {
    const auto view = place(make<Corner>(), {10, 10, 20, 20});
    view->setFrame({NAN, 0, INFINITY, 10});
    view->setBoundsOrigin({0, NAN});
    view->setAlphaValue(NAN);
    EXPECT_EQ(ui.colorAt(content(), {15, 15}), red);
}

// At half of the linear second, x is near 50. The animator changes the real frame as it goes, so
// the property itself shows the halfway value.
TEST_F(NSViewTest, AnimatorCallsTheSetterEachFrameUntilADirectSet) {
    const auto view = place(make<NSView>(), {0, 0, 10, 10});
    int completions = 0;
    animate(
        [&] {
            view->animator().setFrame({100, 0, 10, 10}), view->animator().setAlphaValue(0);
        },
        [&] { ++completions; });
    ui.advance(500ms);
    EXPECT_NEAR(view->frame().minX(), 50, 2);

    // Setting the same value directly still ends the frame animation, which stays near 50. Alpha
    // was not set, so it runs on to 0, and the completion is still called once.
    view->setFrame(view->frame());
    ui.advance(1s);
    EXPECT_NEAR(view->frame().minX(), 50, 2);
    EXPECT_EQ(view->alphaValue(), 0);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(NSRunLoop::main().isIdle());
}

// Without permission the frame jumps at once. With it, the property reads 200 straight away while
// the picture is at 150 after half a second, so the red quarter covers 150 to 160.
TEST_F(NSViewTest, FrameGlidesOnlyInAGroupThatAllowsImplicitAnimation) {
    const auto view = place(make<Corner>(), {0, 0, 20, 20});
    animate([&] { view->setFrame({{100, 0}, view->frame().size}); });
    EXPECT_EQ(ui.colorAt(content(), {105, 5}), red);

    animate([&] {
        NSAnimationContext::current().setAllowsImplicitAnimation(true), view->setFrame({{200, 0}, view->frame().size});
    });
    ui.advance(500ms);
    EXPECT_EQ(view->frame().minX(), 200);
    EXPECT_EQ(ui.colorAt(content(), {155, 5}), red);
}

// The plain box is passed over in both directions: the picture's parent is the window. The picture
// itself counts only once it has a label, and a hidden view not even when it is marked as an
// element.
TEST_F(NSViewTest, AssistiveToolsSeeThroughPlainViewsAndPastHiddenOnes) {
    const auto box = place(make<NSView>(), {10, 20, 100, 100});
    const auto picture = place(make<NSImageView>(), {1, 2, 10, 10}, box.get());
    const auto hidden = place(make<NSView>(), {}, box.get());
    hidden->setAccessibilityElement(true);
    hidden->setHidden(true);
    EXPECT_THAT(NSAccessibility::unignoredChildren(*window), testing::IsEmpty());

    picture->setAccessibilityLabel("Portrait");
    EXPECT_THAT(NSAccessibility::unignoredChildren(*window), ElementsAre(picture));
    EXPECT_EQ(NSAccessibility::unignoredParent(*picture), window.get());
    // The offsets 10 + 1 and 20 + 2 are added to the content's place on screen, {100, 500}.
    EXPECT_EQ(picture->accessibilityFrame(), (CGRect{111, 522, 10, 10}));
}

// Centring 10 in 41 gives a left edge of 15.5, which has to be moved to a whole pixel. Otherwise
// two half-covered columns would not equal red and only 9 would count.
TEST_F(NSViewTest, ImageViewCentresItsImageAndEnlargesItOnlyWhenAsked) {
    const auto view = place(make<NSImageView>(), {10, 10, 41, 20});
    view->setImage(make<NSImage>(CGSize{10, 10}, false, [](CGRect rect) {
        make<NSColor>(red)->setFill();
        NSRectFill(rect);
        return true;
    }));
    const auto redColumns = [&] {
        int count = 0;
        for (CGFloat x = 0; x < 41; ++x)
            count += ui.colorAt(*view, {x, 10}) == red;
        return count;
    };
    EXPECT_EQ(redColumns(), 10);
    // The height limits the scale: 20 / 10 = 2 is less than 41 / 10, so the image becomes 20 wide.
    view->setImageScaling(NSImageScaling::proportionallyUpOrDown);
    EXPECT_EQ(redColumns(), 20);
}

}  // namespace
}  // namespace NuvriUIKit
