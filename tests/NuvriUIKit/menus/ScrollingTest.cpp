/*
 * Checks the scroller's drawing by sampling pixels, then scrolls a small scroll view by code and
 * watches its position and a cell that tracks hovering. The scrolling fixture shows a document
 * 1000 points high through an opening of 100, so there is room to move. Layout, tracking and
 * animation take effect only when the tests settle the event loop or advance the clock.
 */
#include "NuvriUIKit/menus/scrolling/NRUKNSScrollView+Extensions.h"
#include "NuvriUIKit/menus/scrolling/NRUKScroller.h"
#include "NuvriUIKit/menus/scrolling/NRUKTableCellViewWithHover.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Menus.h"
#include "platform/controls/scroll/NSScrollView.h"
#include "tests/NuvriUIKit/menus/MenuTest.h"

namespace NuvriUIKit {
namespace {

using Hover = NRUKTableCellViewWithHover::States;

constexpr CGColor red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};

class NRUKScrollerTest : public ThemedTest {
protected:
    Ref<NRUKScroller> scroller(CGSize size, Ref<NSColor> grip = {}) {
        const auto bar = make<NRUKScroller>();
        // The knob is red and the slot blue; without a grip colour no lines are drawn.
        bar->style().apply({make<NSColor>(1, 0, 0, 1), make<NSColor>(0, 0, 1, 1), std::move(grip)});
        // Half of the length, so on a bar of 100 points the knob covers 0 to 50 and its middle is
        // at 25.
        bar->setKnobProportion(0.5);
        place(bar, {{10, 10}, size});
        ui.settle();
        return bar;
    }
};

TEST_F(NRUKScrollerTest, DrawsACapsuleOverItsSlotWithGripLinesOnRequest) {
    const auto plain = scroller({8, 100});
    EXPECT_EQ(ui.colorAt(*plain, {4, 25.5}), red);
    // The corner shows the slot because the knob's ends are round.
    EXPECT_EQ(ui.colorAt(*plain, {0.5, 0.5}), blue);
    EXPECT_EQ(ui.colorAt(*plain, {4, 60}), blue);

    const auto gripped = scroller({8, 100}, make<NSColor>(0, 1, 0, 1));
    // Three lines of one point, with gaps of one point, lie around the knob's middle. Adding 0.5
    // samples the centre of each pixel row.
    for (int y = 21; y < 30; ++y)
        EXPECT_EQ(ui.colorAt(*gripped, {4, y + 0.5}), y == 23 || y == 25 || y == 27 ? green : red) << y;
}

TEST_F(NRUKScrollerTest, DrawsNoKnobOnItsSideOrWhenThePaddingLeavesNoRoom) {
    EXPECT_EQ(ui.colorAt(*scroller({100, 8}), {25, 4}), blue);
    replace(NRUKStyleGuide::NRUKScroller::innerPadding, 2);
    // The padding is taken from both sides: 8 - 2 * 2 leaves a width of 4.
    EXPECT_EQ(scroller({8, 100})->rect(NSScroller::Part::knob), (CGRect{2, 0, 4, 50}));
    // Twice 5 is more than the width of 8, so knob and grip lines both disappear.
    replace(NRUKStyleGuide::NRUKScroller::innerPadding, 5);
    EXPECT_EQ(ui.colorAt(*scroller({8, 100}, make<NSColor>(0, 1, 0, 1)), {4, 25.5}), blue);
}

// Records each change of state, so that a test can tell an immediate change from a later one.
struct Cell : NRUKTableCellViewWithHover {
    void stateDidChange(States state) override { heard.push_back(state); }
    std::vector<States> heard;
};

class ScrollingTest : public MenuTest {
protected:
    ScrollingTest() {
        addExactConstraints(document, {.height = 1000});
        ui.settle();
    }

    CGFloat position() const { return scrollView->contentView().boundsOrigin().y; }

    Ref<NSScrollView> scrollView = place(make<NSScrollView>(), {10, 10, 200, 100});
    // Set up on scrollView, which therefore has to be declared first.
    NSView& document = setupScrollerAndDocumentView(*scrollView, {true, true});
};

TEST_F(ScrollingTest, DocumentLeavesRoomForTheScrollerOnRequest) {
    EXPECT_EQ(document.frame(), (CGRect{0, 0, 192, 1000}));
    EXPECT_EQ(scrollView->verticalScroller()->frame(), (CGRect{192, 0, 8, 100}));
    // Setting up again replaces the document and takes the scroller away, so the new document gets
    // the full width instead of 200 - 8 = 192.
    const NSView& plain = setupScrollerAndDocumentView(*scrollView, {});
    ui.settle();
    EXPECT_EQ(plain.frame().width(), 200);
    EXPECT_FALSE(scrollView->verticalScroller());
}

TEST_F(ScrollingTest, ScrollsToASubviewAndToTheTopOfEitherKindOfDocument) {
    const auto target = place(make<NSView>(), {0, 500, 50, 30}, &document);
    scrollTo(*scrollView, *target, {.bottom = true});
    EXPECT_EQ(position(), 500);
    // A view outside the document moves nothing, and the animated call after it has not moved
    // anything either until the clock advances.
    scrollTo(*scrollView, *make<NSView>(), {});
    scrollTo(*scrollView, *target, {.animated = true});
    EXPECT_EQ(position(), 500);
    ui.advance(1s);
    EXPECT_EQ(position(), 470);
    scrollToTop(*scrollView);
    EXPECT_EQ(position(), 0);

    // A plain view counts y upwards, so its top is reached at 400 - 100 = 300 instead of 0.
    scrollView->setDocumentView(make<NSView>(CGRect{0, 0, 200, 400}));
    scrollToTop(*scrollView);
    EXPECT_EQ(position(), 300);
}

TEST_F(ScrollingTest, HoverCellDropsItsHoverTheMomentItIsScrolled) {
    const auto cell = place(make<Cell>(), {0, 0, 150, 30}, &document);
    for (const bool drops : {true, false}) {
        cell->setDisableHoverOnScroll(drops);
        scrollToTop(*scrollView);
        ui.move(*cell);
        EXPECT_EQ(cell->state(), Hover::hover);
        cell->heard.clear();
        // Scrolling by 60 carries the 30 point high cell out from under the pointer. With the
        // option on, the cell hears of it within this call; otherwise it changes only once the
        // loop settles.
        scrollView->scrollToPoint({0, 60});
        EXPECT_EQ(cell->heard, drops ? std::vector{Hover::normal} : std::vector<Hover>{});
        ui.settle();
        EXPECT_EQ(cell->state(), Hover::normal);
        ui.moveAway();
    }
}

TEST_F(ScrollingTest, HoverCellFindsARestingPointerAndKeepsItsStateWhenRemoved) {
    ui.move({content(), {310, 210}});
    // The pointer already rests inside this frame, so the cell has to find it without any mouse
    // movement.
    const auto cell = place(make<Cell>(), {300, 200, 50, 30});
    EXPECT_EQ(cell->state(), Hover::hover);
    ui.settle();
    // Removal takes the tracking areas away, so the later move goes unnoticed and the last state
    // stays.
    cell->removeFromSuperview();
    ui.moveAway();
    EXPECT_EQ(cell->state(), Hover::hover);
    EXPECT_TRUE(cell->trackingAreas().empty());
}

}  // namespace
}  // namespace NuvriUIKit
