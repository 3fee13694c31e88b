/*
 * Scrolls documents of known size by wheel, knob and program, and checks how far they have moved.
 * The table tests build on the same scroll view: a data source with rows of fixed heights counts
 * the cells it makes, which shows what the table asks for and reuses. Several tests change the
 * source or the table while a cell is being asked for or added. Positions are read after the
 * interface has settled, as layout may still be pending.
 */
#include "platform/controls/scroll/NSScrollView.h"

#include "platform/controls/table/NSTableView.h"
#include "tests/support/UITest.h"

namespace NuvriUIKit {
namespace {

using testing::ElementsAre;

struct Page : NSView {
    Page(CGSize size, bool flipped) : NSView({{}, size}), flipped(flipped) {}
    bool isFlipped() const override { return flipped; }
    bool flipped;
};

class NSScrollViewTest : public UITest {
protected:
    NSScrollViewTest() { scrollView->setHasVerticalScroller(true); }

    /// How much of the document has gone out at the top.
    CGFloat scrolled() {
        ui.settle();
        const NSView& document = *scrollView->documentView();
        // Measured in the scroll view's coordinates, so the result means the same for a flipped
        // document and an unflipped one.
        return -document.convertTo(document.bounds(), scrollView.get()).minY();
    }

    Ref<NSScrollView> scrollView = place(make<NSScrollView>(), {10, 10, 200, 100});
};

TEST_F(NSScrollViewTest, WheelAndKnobMoveTheDocumentWithinItsEndsWhicheverWayUpItIs) {
    for (const bool flipped : {true, false}) {
        SCOPED_TRACE(flipped);
        scrollView->setDocumentView(make<Page>(CGSize{200, 400}, flipped));
        NSScroller& scroller = *scrollView->verticalScroller();
        ui.scroll(*scrollView, {0, 1000});
        EXPECT_EQ(scrolled(), 0);
        // The offset snaps to a whole pixel, and the sideways part does nothing, as the document
        // is no wider than the view.
        ui.scroll(*scrollView, {-20, -60.2});
        EXPECT_EQ(scrolled(), 60);
        // The knob takes 100/400 of the 100 points, which is 25, and lies at 60/300 of the 75 left
        // over, which is 15.
        EXPECT_EQ(scroller.rect(NSScroller::Part::knob), (CGRect{0, 15, 10, 25}));

        // The knob moves 25 points and the document four times as far, from 60 to 160. That the
        // pointer strays off the scroller sideways does not matter.
        ui.drag({scroller, {5, 20}}, {scroller, {50, 45}});
        EXPECT_EQ(scrolled(), 160);
        // A click on the track jumps to that place: one page down from 160 would give just 260.
        ui.click({scroller, {5, 99}});
        EXPECT_EQ(scrolled(), 300);
    }
}

TEST_F(NSScrollViewTest, ShrinkingDocumentPullsThePositionBackAndHidesTheScroller) {
    const auto page = make<Page>(CGSize{200, 400}, true);
    scrollView->setDocumentView(page);
    ui.scroll(*scrollView, {0, -1000});
    page->setFrameSize({200, 150});
    // With 150 points of document in a view of 100, the furthest position is 50.
    EXPECT_EQ(scrolled(), 50);
    page->setFrameSize({200, 80});
    EXPECT_EQ(scrolled(), 0);
    EXPECT_TRUE(scrollView->verticalScroller()->isHidden());
}

TEST_F(NSScrollViewTest, WheelGoesOnToTheOuterViewAtTheInnerOnesEnd) {
    const auto page = make<Page>(CGSize{200, 400}, true);
    scrollView->setDocumentView(page);
    const auto inner = place(make<NSScrollView>(), {0, 0, 100, 100}, page.get());
    inner->setDocumentView(make<Page>(CGSize{100, 110}, true));
    // The inner view has 10 points to go and uses up the whole event; the 20 left over are not
    // passed on. The next event finds it at its end and goes to the outer view entire.
    ui.scroll(*inner, {0, -30});
    EXPECT_EQ(scrolled(), 0);
    ui.scroll(*inner, {0, -30});
    EXPECT_EQ(scrolled(), 30);
}

TEST_F(NSScrollViewTest, WheelStepsOfLessThanAPixelAddUp) {
    scrollView->setDocumentView(make<Page>(CGSize{200, 400}, true));
    // Twelve steps of 0.25 make 3. Rounding each step by itself would lose them all.
    for (int step = 0; step < 12; ++step)
        ui.scroll(*scrollView, {0, -0.25});
    EXPECT_EQ(scrolled(), 3);
}

TEST_F(NSScrollViewTest, ScrollerLiesAtTheTrailingEdge) {
    app.setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    ui.settle();
    EXPECT_EQ(scrollView->verticalScroller()->frame(), (CGRect{0, 0, 10, 100}));
}

struct Rows : NSObject, NSTableViewDataSource {
    std::size_t numberOfRows(NSTableView&) override { return count; }
    // Row 0 ends at 10 and each later row adds 30, so a view of 100 points holds exactly rows 0 to
    // 3.
    CGFloat heightOfRow(NSTableView&, std::size_t row) override { return row == 0 ? 10 : 30; }
    Ref<NSView> viewFor(NSTableView& table, std::size_t, std::size_t) override {
        // Called before a cell is made, so that a test can change the table in the middle of its
        // request.
        onView(table);
        if (auto cell = table.makeView("cell"))
            return cell;
        const auto cell = make<NSTableCellView>();
        cell->setIdentifier("cell");
        // Counts new cells alone, as a reused one has returned above.
        ++made;
        return cell;
    }

    std::size_t count = 10000;
    int made = 0;
    Callback<void(NSTableView&)> onView;
};

class NSTableViewTest : public NSScrollViewTest {
protected:
    NSTableViewTest() {
        table->addColumn(200);
        table->setDataSource(rows.get());
    }

    Ref<Rows> rows = make<Rows>();
    Ref<NSTableView> table = make<NSTableView>();
};

TEST_F(NSTableViewTest, MakesOnlyTheRowsInSightAndReusesThem) {
    scrollView->setDocumentView(table);
    ui.settle();
    EXPECT_THAT(table->availableRows(), ElementsAre(0, 1, 2, 3));
    scrollView->scrollToVisible(table->rectOfRow(9999));
    ui.settle();
    EXPECT_THAT(table->availableRows(), ElementsAre(9996, 9997, 9998, 9999));
    // The first four cells have served the last four rows too.
    EXPECT_EQ(rows->made, 4);
}

TEST_F(NSTableViewTest, MakesTheRowsThatItsClipViewShowsWhileAnOuterViewHasScrolledItAway) {
    const auto page = make<Page>(CGSize{200, 1000}, true);
    scrollView->setDocumentView(page);
    scrollView->scrollToVisible({0, 900, 10, 10});
    ui.settle();
    place(make<NSScrollView>(), {0, 0, 200, 70}, page.get())->setDocumentView(table);
    ui.settle();
    // The outer view is scrolled far past the table, yet the rows are those that fit the inner
    // height of 70.
    EXPECT_THAT(table->availableRows(), ElementsAre(0, 1, 2));
}

TEST_F(NSTableViewTest, FocusedRowOutlastsScrolling) {
    scrollView->setDocumentView(table);
    window->makeFirstResponder(table->view(0, 500, true));
    // This row is made but has no focus, so scrolling drops it while row 500 stays.
    table->view(0, 600, true);
    ui.scroll(*scrollView, {0, -10});
    EXPECT_THAT(table->availableRows(), ElementsAre(1, 2, 3, 4, 500));
}

TEST_F(NSTableViewTest, ReportsItsSizeToLayoutAndMirrorsItsColumns) {
    rows->count = 3;
    table->addColumn(50);
    table->setIntercellSpacing({2, 1});
    show(table);
    // Spacing lies between cells and not around them: 200 + 2 + 50 across, and 10 + 30 + 30 + 2
    // down.
    EXPECT_EQ(table->frame().size, (CGSize{252, 72}));
    EXPECT_EQ(table->view(1, 2, false)->frame(), (CGRect{202, 42, 50, 30}));
    app.setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    ui.settle();
    EXPECT_EQ(table->view(1, 2, false)->frame(), (CGRect{0, 42, 50, 30}));
}

TEST_F(NSTableViewTest, CellMayEmptyTheTableAsItArrives) {
    struct Emptying : Rows {
        struct Cell : NSView {
            // Runs as the table adds the cell, and takes the data source away before the table has
            // finished the row.
            void viewDidMoveToSuperview() override {
                if (auto* table = as<NSTableView>(superview()))
                    table->setDataSource(nullptr);
            }
        };
        Ref<NSView> viewFor(NSTableView&, std::size_t, std::size_t) override {
            ++made;
            return make<Cell>();
        }
    };
    const auto source = make<Emptying>();
    table->addColumn(50);
    table->setDataSource(source.get());
    EXPECT_EQ(table->view(0, 0, true), nullptr);
    // The table has two columns, so going on with the row would have asked for a second cell.
    EXPECT_EQ(source->made, 1) << "it is not asked about a row that has gone";
}

TEST_F(NSTableViewTest, DataSourceMayReloadWhileItIsAskedForAView) {
    rows->onView = [&](NSTableView& asking) {
        // Cleared before the reload, which asks for views again and would otherwise come back
        // here.
        rows->onView = nullptr;
        rows->count = 1;
        asking.reloadData();
    };
    scrollView->setDocumentView(table);
    ui.settle();
    EXPECT_THAT(table->availableRows(), ElementsAre(0));
    // The cell from the interrupted request must not stay behind beside that of the reloaded row.
    EXPECT_EQ(table->subviews().size(), 1U);
}

}  // namespace
}  // namespace NuvriUIKit
