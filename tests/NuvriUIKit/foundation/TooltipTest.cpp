/*
 * Checks when tooltips open and close, where the bubble stands, how text wraps in it and how its
 * outline is drawn. The TooltipTest cases show it through a control, by hover or by request, and
 * find it as the content view of the window's first child window. The TooltipViewTest cases set up
 * the bubble view directly and read its outline from the path of its mask layer.
 */
#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/foundation/tooltips/NRUKTextTooltipCreator.h"
#include "NuvriUIKit/foundation/tooltips/NRUKTooltipView.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Tooltips.h"
#include "platform/layers/CAShapeLayer.h"
#include "tests/platform/graphics/Matchers.h"
#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

using Position = NRUKTooltipDisplayer::TooltipPosition;
using Edge = NRUKTooltipView::ArrowOrientations;
using ArrowPosition = NRUKTooltipView::ArrowPosition;
using Width = NRUKTextTooltipCreator::TooltipWidth;

// Content of a fixed size, which lets the bubble's frame be worked out exactly.
class Swatch final : public NSObject, public NRUKTooltipCreationContext {
public:
    Ref<NSView> createContent(NRUKTooltipView&, NSView&) override {
        auto view = make<NSView>();
        addExactConstraints(*view, {.width = 84, .height = 20});
        return view;
    }
};

const CGPath& outlineOf(const NSView& bubble) {
    return *as<CAShapeLayer>(bubble.layer().mask())->path();
}

// The outline ends with the two curves of the arrow. The last but one runs up to the tip, so its
// end point is the tip; this holds only for a bubble with an arrow.
CGPoint tipOf(const NSView& bubble) {
    const auto elements = outlineOf(bubble).elements();
    return elements[elements.size() - 2].usedPoints().back();
}

class TooltipTest : public ThemedTest {
protected:
    TooltipTest() {
        control->setToolTipCreationContext(make<Swatch>());
        ui.settle();
    }

    // Null while no tooltip window is open, and also when a host shows the bubble by itself.
    NSView* bubble() { return window->childWindows().empty() ? nullptr : window->childWindows()[0]->contentView(); }

    // Leaves first, so that the pointer enters anew even if it was already on the control, and
    // then waits well past the half second of the default delay.
    bool hoverShowsTooltip() {
        ui.move(outside);
        ui.move(*control);
        ui.advance(1s);
        return bubble() != nullptr;
    }

    // Positions are relative to the control with y upwards: negative means below it, and 20 is its
    // upper edge.
    CGRect inControl(const NSView& view) {
        const CGRect frame = view.accessibilityFrame();
        return {frame.origin - control->accessibilityFrame().origin, frame.size};
    }

    Ref<NRUKStatefulView> control = place(make<NRUKStatefulView>(), {100, 150, 160, 20});
    Headless::Spot outside{content(), {10, 10}};
};

// The second entry starts the delay afresh. At 499 ms after it, 899 ms after the first, nothing is
// open; at 501 ms it is. Closing needs no time at all.
TEST_F(TooltipTest, OpensHalfASecondAfterTheLastEntryAndClosesOnExit) {
    std::string log;
    control->setToolTipDisplayContext(
        {.tooltipDidOpen = [&] { log += "open "; }, .tooltipDidClose = [&](const NSEvent*) { log += "close"; }});
    ui.move(*control);
    ui.advance(400ms);
    ui.move(outside);
    ui.move(*control);
    ui.advance(499ms);
    EXPECT_EQ(log, "");
    ui.advance(2ms);
    EXPECT_EQ(log, "open ");
    // The tooltip's window must not take the key status from the window it belongs to.
    EXPECT_TRUE(window->isKeyWindow());
    ui.move(outside);
    EXPECT_EQ(log, "open close");
}

TEST_F(TooltipTest, TheBubbleWrapsItsContentAndPointsAtTheControl) {
    control->showTooltip();
    ui.settle();
    // The width is 84 + 2 * 8 = 100, centred on 160 at x = 30. The height is 20 + 2 * 8 plus 8 for
    // the arrow, 44, and the top at -1 leaves a gap of one point below the control.
    EXPECT_THAT(inControl(*bubble()), IsRect(30, -45, 100, 44));
    EXPECT_THAT(bubble()->subviews()[0]->frame(), IsRect(8, 8, 84, 20));
    EXPECT_THAT(tipOf(*bubble()), IsPoint(50, 44));
    control->hideTooltip();

    control->setToolTipDisplayContext(
        {.position = Position::end, .showBelow = false, .backgroundColor = NSColor::red()});
    control->showTooltip();
    ui.settle();
    // Aligned at the end, the bubble finishes with the control at 60 + 100 = 160. It stands above,
    // so the arrow takes the lowest 8 points and the content moves up from 8 to 16.
    EXPECT_THAT(inControl(*bubble()), IsRect(60, 21, 100, 44));
    EXPECT_THAT(bubble()->subviews()[0]->frame(), IsRect(8, 16, 84, 20));
    // Both points lie in the arrow's strip. Red at 75 and clear at 50 show that the arrow has left
    // the middle and that the mask cuts away the rest.
    EXPECT_THAT(ui.colorAt(*bubble(), {75, 4}), IsColor(red));
    EXPECT_THAT(ui.colorAt(*bubble(), {50, 4}), IsColor(clear));
    control->hideTooltip();

    app.setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    control->setToolTipDisplayContext({.position = Position::beginning});
    ui.settle();
    control->showTooltip();
    ui.settle();
    // From right to left the beginning is the right edge, so x is 60 again, with the tip 10 points
    // from the bubble's right side.
    EXPECT_THAT(inControl(*bubble()), IsRect(60, -45, 100, 44));
    EXPECT_THAT(tipOf(*bubble()), IsPoint(90, 44));
}

// The veto and the delay apply to hovering alone; showTooltip is a direct request and opens
// regardless.
TEST_F(TooltipTest, AVetoOrAMissingDelayStopsTheHoverButNotARequest) {
    control->setShouldShowTooltip([] { return false; });
    EXPECT_FALSE(hoverShowsTooltip());
    control->showTooltip();
    EXPECT_TRUE(bubble());

    control->setShouldShowTooltip(nullptr);
    control->setToolTipDisplayContext({.delay = std::nullopt});
    EXPECT_FALSE(hoverShowsTooltip());
}

TEST_F(TooltipTest, ADisabledControlShowsItsTooltipOnlyIfItAsksTo) {
    control->setEnabled(false);
    EXPECT_FALSE(hoverShowsTooltip());

    control->setEnabled(true);
    control->setToolTipDisplayContext({.showOnDisabledView = true});
    control->setEnabled(false);
    EXPECT_TRUE(hoverShowsTooltip());
    // Showing the tooltip must not enable the control as a side effect.
    EXPECT_FALSE(control->isEnabled());
}

TEST_F(TooltipTest, ClosesWhenTheControlChangesOrGoes) {
    // Each row pairs a change with the step that takes it back. Removing the control cannot be
    // undone here, so that row has to stay last.
    const std::pair<Callback<void()>, Callback<void()>> rows[] = {
        {[&] { control->setEnabled(false); }, [&] { control->setEnabled(true); }},
        {[&] { control->setHidden(true); }, [&] { control->setHidden(false); }},
        {[&] { control->superview()->setHidden(true); }, [&] { control->superview()->setHidden(false); }},
        {[&] {
             // A shift of one point is enough to close the tooltip. The control may stay there,
             // since the next row can still hover over it.
             control->setFrame({{101, 150}, control->frame().size});
         },
         nullptr},
        {[&] { control->removeFromSuperview(); }, nullptr},
    };
    for (const auto& [change, undo] : rows) {
        ASSERT_TRUE(hoverShowsTooltip());
        change();
        ui.settle();
        EXPECT_FALSE(bubble());
        // Some rows have no undo, which again relies on an empty Callback doing nothing.
        undo();
    }
}

TEST_F(TooltipTest, AClickOpenedTooltipOutlastsTheHoverAndTheNextClickClosesIt) {
    // Without a delay hovering opens nothing, and the pointer's exit closes nothing, so the clicks
    // alone decide.
    control->setToolTipDisplayContext({.delay = std::nullopt, .closeOnMouseExit = false});
    control->setActionBlock([](NRUKStatefulView& view) { view.showTooltip(); });
    ui.click(*control);
    ui.move(outside);
    EXPECT_TRUE(bubble());
    // The block calls showTooltip on this click as well. The click that closes the tooltip must
    // not open it again, while the third one may.
    ui.click(*control);
    EXPECT_FALSE(bubble());
    ui.click(*control);
    EXPECT_TRUE(bubble());
}

// With custom callbacks no child window is made and tooltipDidOpen stays silent. The content view
// holds two subviews, the control and the bubble, until the host takes the bubble out.
TEST_F(TooltipTest, AHostMayShowTheBubbleItselfAndCloseAgainWhileClosing) {
    int closings = 0;
    control->setToolTipDisplayContext({
        .tooltipDidOpen = [] { ADD_FAILURE(); },
        .tooltipOpenCustom = [&](NRUKTooltipView& tooltip, NSView&) { content().addSubview(&tooltip); },
        .tooltipCloseCustom =
            [&](NRUKTooltipView& tooltip) {
                ++closings;
                // Asks for closing from within the closing. The nested call must find nothing left
                // to close, or this callback would run again.
                control->hideTooltip();
                tooltip.removeFromSuperview();
            },
    });
    control->showTooltip();
    control->showTooltip();
    EXPECT_FALSE(bubble());
    EXPECT_EQ(content().subviews().size(), 2U);
    control->hideTooltip();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(content().subviews().size(), 1U);
}

TEST_F(TooltipTest, TheVetoMayReleaseTheControl) {
    // Gives up the last owners and still says yes, so the control's existence has to be checked
    // after the veto returns, not before it.
    control->setShouldShowTooltip([&] {
        std::exchange(control, nullptr)->removeFromSuperview();
        return true;
    });
    EXPECT_FALSE(hoverShowsTooltip());
}

TEST_F(TooltipTest, TextWrapsWithinItsWidthPolicy) {
    // Shows the text once, makes sure that its constraints do not conflict, and returns the size
    // of the content without the bubble's margins.
    const auto sizeOf = [&](std::string_view text, Width width, bool monospace = false) {
        control->setToolTipCreationContext(
            make<NRUKTextTooltipCreator>(text, width, NRUKStyleGuide::NRUKTextTooltipCreator::font(), monospace));
        control->showTooltip();
        ui.settle();
        EXPECT_THAT(conflictsIn(*bubble()), testing::IsEmpty());
        const CGSize size = bubble()->subviews()[0]->frame().size;
        control->hideTooltip();
        return size;
    };
    const std::string_view sentence = "Keeps a copy of every message on this computer as well";
    const CGSize line = sizeOf(sentence, Width::unlimited());
    // The limit is the width of the control, 160. More than one and a half line heights means at
    // least two lines.
    const CGSize wrapped = sizeOf(sentence, Width::maxWidthAsLabel());
    EXPECT_GT(line.width, 160);
    EXPECT_LE(wrapped.width, 160);
    EXPECT_GT(wrapped.height, 1.5 * line.height);
    // The short word is raised to the lower limit of 200 and stays on one line.
    EXPECT_EQ(sizeOf("Copy", Width::limitWidth(200, 300)), (CGSize{200, line.height}));
    EXPECT_EQ(sizeOf("iiii", Width::unlimited(), true), sizeOf("MMMM", Width::unlimited(), true));

    control->setFrameSize({4, 20});
    ui.settle();
    // A control only 4 points wide would leave no room for text, so the width does not go below
    // 10.
    EXPECT_EQ(sizeOf("i", Width::maxWidthAsLabel()).width, 10);
}

using TooltipViewTest = ThemedTest;

TEST_F(TooltipViewTest, TheArrowSitsOnItsEdgeAndTheNestedViewFillsTheBody) {
    // The tips are those expected without and with mirroring, and body is the area left for the
    // nested view once the arrow has taken 8 points off its edge.
    struct Row {
        Edge edge;
        ArrowPosition position;
        CGPoint tip;
        CGPoint mirroredTip;
        CGRect body;
    };
    // In 200 by 40, a quarter along the top is 50 from the left, and 20 along the bottom counts
    // from the right, giving 180. On the left edge 15 counts from the top, giving 25, and on the
    // right edge a quarter counts from the bottom, giving 10. Mirroring swaps the end that is
    // counted from.
    const Row rows[] = {
        {Edge::top, ArrowPosition::relative(0.25), {50, 40}, {150, 40}, {0, 0, 200, 32}},
        {Edge::bottom, ArrowPosition::absolute(20), {180, 0}, {20, 0}, {0, 8, 200, 32}},
        {Edge::left, ArrowPosition::absolute(15), {0, 25}, {0, 15}, {8, 0, 192, 40}},
        {Edge::right, ArrowPosition::relative(0.25), {200, 10}, {200, 30}, {0, 0, 192, 40}},
    };
    const auto bubble = place(make<NRUKTooltipView>(), {0, 0, 200, 40});
    for (const bool mirrored : {false, true}) {
        // Right to left applies in both passes, so the difference between them comes from the
        // mirror flag alone.
        app.setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
        bubble->setMirrorArrowPositionForRTL(mirrored);
        for (const Row& row : rows) {
            bubble->setArrowOrientation(row.edge);
            bubble->setArrowPosition(row.position);
            // A new view for each row has to replace the previous one, which the count of one
            // subview confirms.
            bubble->setNestedView(make<NSView>());
            bubble->setNeedsDisplay();
            ui.settle();
            EXPECT_EQ(tipOf(*bubble), mirrored ? row.mirroredTip : row.tip);
            EXPECT_EQ(bubble->nestedView()->frame(), row.body);
            EXPECT_EQ(bubble->subviews().size(), 1U);
        }
    }
}

TEST_F(TooltipViewTest, TheOutlineIsABodyWithTwoCurvesAndARadiusThatMustFitAcrossIt) {
    const auto bubble = make<NRUKTooltipView>();
    bubble->setArrowPosition(ArrowPosition::relative(0.5));
    bubble->style().apply({.cornerRadius = 3});
    bubble->setFrame({0, 0, 200, 40});
    // The body is 200 by 32. The arrow stands on it from 91 to 109 around the middle of 100 and
    // rises 8 points to its tip at 40.
    CGPath expected = CGPath::roundedRect({0, 0, 200, 32}, 3);
    expected.moveTo({91, 32});
    expected.addCurveTo({100, 40}, {95.5, 32}, {98.5, 40});
    expected.addCurveTo({109, 32}, {101.5, 40}, {104.5, 32});
    EXPECT_EQ(outlineOf(*bubble), expected);

    // Twice 25 exceeds the body's 32 below the arrow, and no radius is negative: only the colour is taken.
    const CGColor blue{0, 0, 1, 1};
    for (const CGFloat radius : {25.0, -1.0}) {
        bubble->style().apply({.backgroundColor = make<NSColor>(0, 0, 1), .cornerRadius = radius});
        // Brings the mask up to date at once, without waiting for a layout pass.
        bubble->updateMask();
        EXPECT_EQ(outlineOf(*bubble), expected) << radius;
        EXPECT_EQ(bubble->layer().cornerRadius(), 3) << radius;
        EXPECT_EQ(bubble->layer().backgroundColor(), blue) << radius;
    }

    // Without the arrow the whole height of 40 is there for it.
    bubble->setArrowOrientation(Edge::none);
    // Twice 20 is exactly 40, so a radius that just fits is still taken.
    bubble->style().apply({.cornerRadius = 20});
    bubble->updateMask();
    EXPECT_EQ(outlineOf(*bubble), CGPath::roundedRect(bubble->bounds(), 20));
    EXPECT_EQ(bubble->layer().cornerRadius(), 20);

    // An arrow on the left leaves 192 across; along the height of 40 the radius is held to 20.
    bubble->setArrowOrientation(Edge::left);
    // Twice 50 is 100 and fits into 192, so this radius is not refused as 25 was, only reduced.
    bubble->style().apply({.cornerRadius = 50});
    bubble->updateMask();
    EXPECT_EQ(bubble->layer().cornerRadius(), 20);
}

}  // namespace
}  // namespace NuvriUIKit
