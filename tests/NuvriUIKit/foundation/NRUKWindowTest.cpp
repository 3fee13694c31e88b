/*
 * Checks how the framework's window handles focus, scrolling, resizing and dragging. The fixture
 * has ThemedTest build an NRUKWindow, so the inherited window is the one under test. Scroll,
 * resize and drag results are read as plain offsets and frames, after enough simulated time for an
 * animation to finish.
 */
#include "NuvriUIKit/foundation/windows/NRUKWindow.h"

#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSWindow+Extensions.h"
#include "NuvriUIKit/foundation/windows/NRUKFlippedView.h"
#include "platform/controls/scroll/NSScrollView.h"
#include "platform/core/NotificationCenter.h"
#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

class Handle final : public NSView {
public:
    // Takes the press instead of passing it up the responder chain, so that the drag events come
    // to this view.
    void mouseDown(const NSEvent&) override {}
    void mouseDragged(const NSEvent& event) override { dragWindow(*this, event); }
};

class FrameworkWindowTest : public ThemedTest {
protected:
    FrameworkWindowTest() : ThemedTest([](CGRect frame) -> Ref<NSWindow> { return make<NRUKWindow>(frame); }) {}

    /// A scroll view of 100 points square, over a document ten times as high.
    Ref<NSScrollView> placeScrollView(CGFloat y = 0, NSView* superview = nullptr) {
        // The document is flipped, so offsets count from its top. Settling first gives the scroll
        // view its layout before a test reads one.
        auto scrollView = place(make<NSScrollView>(), {0, y, 100, 100}, superview);
        scrollView->setDocumentView(make<NRUKFlippedView>(CGRect{0, 0, 100, 1000}));
        ui.settle();
        return scrollView;
    }

    static CGFloat offsetOf(const Ref<NSScrollView>& scrollView) { return scrollView->contentView().boundsOrigin().y; }
};

// The notification carries the responder that was asked for. The panel refuses a control that
// belongs to another window, but its request is posted all the same, which makes the third entry.
TEST_F(FrameworkWindowTest, EveryRequestForTheFocusIsPostedGrantedOrNot) {
    std::vector<NSObject*> requested;
    const auto observation = NotificationCenter::default_().addObserver(
        "firstResponderChange", nullptr, [&](const NSNotification& note) { requested.push_back(note.object); });
    const auto control = place(make<NRUKStatefulView>(), {0, 0, 10, 10});

    EXPECT_TRUE(window->makeFirstResponder(control.get()));
    EXPECT_EQ(ui.record().accessibility.back().notification, NSAccessibilityNotification::focusedUIElementChanged);
    EXPECT_EQ(ui.record().accessibility.back().element, control.get());
    EXPECT_TRUE(window->makeFirstResponder(nullptr));
    EXPECT_FALSE(make<NRUKPanel>()->makeFirstResponder(control.get()));
    EXPECT_THAT(requested, testing::ElementsAre(control.get(), nullptr, control.get()));
}

TEST_F(FrameworkWindowTest, TabCentresTheNewFocusInEveryScrollViewAroundIt) {
    const auto outer = placeScrollView();
    const auto inner = placeScrollView(300, outer->documentView());
    const auto control = place(make<NRUKStatefulView>(), {0, 500, 50, 20}, inner->documentView());
    ui.key(KeyCode::tab);
    ui.advance(200ms);
    // The control's centre is at 510, and half the opening of 100 is 50, which gives 460. It then
    // sits at 300 + 40 in the outer document with its centre at 350, hence 300 there.
    EXPECT_EQ(offsetOf(inner), 460);
    EXPECT_EQ(offsetOf(outer), 300);

    // With outer back at 0, inner lies at 300 and out of sight. Asking for the control returns
    // false and leaves outer alone.
    outer->scrollToPoint({0, 0});
    EXPECT_FALSE(scrollToBeVisible(*control, 0.1));
    EXPECT_EQ(offsetOf(outer), 0);
    EXPECT_TRUE(scrollToBeVisible(*outer, 0.1));
}

TEST_F(FrameworkWindowTest, AViewTallerThanTheOpeningIsShownFromItsStart) {
    const auto scrollView = placeScrollView();
    // Centring would give 200 + 150 - 50 = 300 and cut off the beginning, so the start at 200 is
    // used. A duration of 0 needs no advance.
    EXPECT_TRUE(scrollToBeVisible(*place(make<NSView>(), {0, 200, 50, 300}, scrollView->documentView()), 0));
    EXPECT_EQ(offsetOf(scrollView), 200);
}

TEST_F(FrameworkWindowTest, AHalfHiddenControlGetsItsClickBeforeItIsScrolledIntoSight) {
    const auto scrollView = placeScrollView();
    const auto control = place(make<NRUKStatefulView>(), {0, 90, 50, 20}, scrollView->documentView());
    // Only half of the control, from 90 to 100, is in sight. Scrolling while the button is down
    // would pull it from under the pointer, so it waits for the release and then centres 100 at an
    // offset of 50.
    ui.press({*control, {10, 15}});
    ui.advance(200ms);
    EXPECT_EQ(control->state(), NRUKStatefulView::States::pressed);
    ui.release();
    ui.advance(200ms);
    EXPECT_TRUE(control->isSelected());
    EXPECT_EQ(offsetOf(scrollView), 50);
}

TEST_F(FrameworkWindowTest, ResizingKeepsTheTopEdge) {
    window->setFrame({50, 100, 400, 300});
    // The top edge is at 100 + 300 = 400. It has to stay there halfway through the animation too,
    // so origin and height must change together, ending at y = 0.
    resizeWithFixedTop(*window, 400);
    ui.advance(100ms);
    EXPECT_EQ(window->frame().maxY(), 400);
    EXPECT_LT(window->frame().height(), 400);
    ui.advance(1s);
    EXPECT_EQ(window->frame(), (CGRect{50, 0, 400, 400}));
}

TEST_F(FrameworkWindowTest, AFloatingWindowIsTransparentAndCanBeDraggedByAView) {
    const auto floating = makeFloatingWindow({900, 500, 100, 100});
    const auto handle = place(make<Handle>(), {0, 0, 100, 100}, floating->contentView());
    floating->orderFront();
    ui.press(*handle);
    EXPECT_EQ(ui.colorAt(*handle, {5, 5}).alpha, 0);

    // Both steps are queued before the first move, because dragWindow follows the pointer from
    // inside that move until the release.
    ui.later([&] { ui.move(Headless::Spot(CGPoint{990, 530})); });
    ui.later([&] { ui.release(); });
    ui.move(Headless::Spot(CGPoint{960, 550}));
    // The distance counts from the event given to dragWindow, not from the press: from (960, 550)
    // to (990, 530) is (30, -20), added to (900, 500).
    EXPECT_EQ(floating->frame().origin, (CGPoint{930, 480}));
}

}  // namespace
}  // namespace NuvriUIKit
