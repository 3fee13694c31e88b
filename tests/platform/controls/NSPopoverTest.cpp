/*
 * Opens a popover on a small anchor view and checks where it appears, what closes it and how it
 * follows its parent window.
 */
#include "platform/controls/NSPopover.h"

#include "platform/views/NSViewController.h"
#include "tests/support/UITest.h"

namespace NuvriUIKit {
namespace {

class NSPopoverTest : public UITest {
protected:
    // The local references end here, so the popover lives on only through being shown; a weak
    // reference is enough to see it freed.
    Weak<NSPopover> open() {
        const auto controller = make<NSViewController>();
        controller->setView(make<NSView>(CGRect{0, 0, 100, 60}));
        const auto popover = make<NSPopover>();
        popover->setContentViewController(controller);
        popover->show(anchor->bounds(), *anchor, NSRectEdge::minY);
        ui.settle();
        return popover;
    }

    Ref<NSView> anchor = place(make<NSView>(), {100, 20, 20, 20});
};

TEST_F(NSPopoverTest, OpensAtThePreferredEdgeUnlessTheScreenEndsThere) {
    open();
    EXPECT_EQ(app.keyWindow()->frame(), (CGRect{160, 452, 100, 60}));
    ui.key(KeyCode::escape);
    window->setFrame({100, 0, 400, 300});
    open();
    // Below the anchor it would leave the screen, so it opens above: 20 + 20 for the anchor's top
    // and a gap of 8 give 48. It is centred on the anchor at 210, hence 160.
    EXPECT_EQ(app.keyWindow()->frame(), (CGRect{160, 48, 100, 60}));
}

TEST_F(NSPopoverTest, SurvivesClicksInsideAndIsFreedByEveryWayOut) {
    // Closing the window comes last, since the other ways need it open.
    const Callback<void()> waysOut[] = {
        [&] { ui.click(*anchor); },
        [&] { ui.clickElsewhere(); },
        [&] { ui.key(KeyCode::escape); },
        [&] { window->close(), ui.settle(); },
    };
    for (const auto& leave : waysOut) {
        const Weak popover = open();
        ui.click(popover.get()->contentViewController()->view());
        EXPECT_TRUE(popover.get()->isShown());
        leave();
        EXPECT_FALSE(popover);
    }
}

TEST_F(NSPopoverTest, ComesBackAloneAndAtItsSize) {
    const Ref popover = open().lock();
    window->orderOut();
    // Shown again while its parent is hidden, it must not come back a second time with the parent.
    popover->show(anchor->bounds(), *anchor, NSRectEdge::minY);
    window->orderFront();
    ASSERT_EQ(window->childWindows().size(), 1U);
    EXPECT_EQ(window->childWindows().front()->frame().size, (CGSize{100, 60}));
}

TEST_F(NSPopoverTest, SwallowsNoClickWhileItIsHiddenWithItsParent) {
    open();
    window->orderOut();
    const auto other = make<NSWindow>(CGRect{600, 600, 100, 100});
    other->makeKeyAndOrderFront();
    // A popover that still watched for clicks outside it would take this press.
    ui.press(*other->contentView());
    EXPECT_TRUE(other->isMouseDown());
}

}  // namespace
}  // namespace NuvriUIKit
