/*
 * Drives a popup button with simulated clicks, keys and accessibility calls and checks its look,
 * its popup window and its callbacks. The creator and the two callbacks write into a shared log,
 * so a test can compare both the number and the order of events. The popup is found as the first
 * child window of the test window, which is null while nothing is open. A close is reported only
 * after the event loop settles, so tests settle before they read the log.
 */
#include "NuvriUIKit/menus/NRUKPopupButton.h"

#include "NuvriUIKit/buttons/NRUKAccessoriesArrowView.h"
#include "tests/NuvriUIKit/menus/MenuTest.h"

namespace NuvriUIKit {
namespace {

using Width = NRUKPopupButton::MenuWidth;

class NRUKPopupButtonTest : public MenuTest {
protected:
    NRUKPopupButtonTest() {
        button->setPopupViewCreator([this] {
            log.emplace_back("create");
            const auto view = sized({.height = 50});
            // Priority 750 is below required, so the button's width rule can overrule the
            // content's wish without a constraint conflict. The width is read at each creation, so
            // a changed contentWidth counts from the next opening.
            withPriority(view->widthAnchor().constraintEqualToConstant(contentWidth), 750)->setActive(true);
            return view;
        });
        // The opened callback has to run before the popup becomes a child window. Otherwise
        // "opened late" lands in the log and the comparisons fail.
        button->setMenuOpenedCallback([this] { log.emplace_back(popup() ? "opened late" : "open"); });
        button->setMenuClosedCallback([this] { log.emplace_back("closed"); });
    }

    NSWindow* popup() const { return window->childWindows().empty() ? nullptr : window->childWindows()[0].get(); }
    NRUKRotation arrow() const { return find<NRUKAccessoriesArrowView>(*button)->rotation(); }

    Ref<NRUKPopupButton> button = show(make<NRUKPopupButton>(), {100, 100});
    CGFloat contentWidth = 300;
};

TEST_F(NRUKPopupButtonTest, LooksPressedWhileOpenAndReportsEveryKindOfClose) {
    const std::vector<std::pair<const char*, Callback<void()>>> closings{
        {"Escape", [&] { ui.key(KeyCode::escape); }},
        {"a click on the button", [&] { ui.click(*button); }},
        {"a click beside it",
         [&] {
             ui.click({content(), {5, 5}});
         }},
        {"hideMenu", [&] { button->hideMenu(); }},
        {"collapsing", [&] { button->setAccessibilityExpanded(false); }},
        {"loss of focus", [&] { window->makeFirstResponder(nullptr); }},
    };
    for (const auto& [name, close] : closings) {
        SCOPED_TRACE(name);
        log.clear();
        // The space key goes to the focused view, and a way of closing may have moved the focus,
        // so each round sets it again.
        window->makeFirstResponder(button.get());
        ui.key(KeyCode::space);
        ASSERT_TRUE(popup());
        EXPECT_TRUE(popup()->isKeyWindow() && button->isAccessibilityExpanded());
        EXPECT_EQ(button->state(), States::pressed);
        EXPECT_EQ(arrow(), NRUKRotation::up());

        close();
        ui.settle();
        EXPECT_FALSE(popup() || button->isAccessibilityExpanded());
        // Not compared with the normal state, because a click on the button leaves the pointer
        // over it.
        EXPECT_NE(button->state(), States::pressed);
        EXPECT_EQ(arrow(), NRUKRotation::down());
        EXPECT_THAT(log, ElementsAre("create", "open", "closed"));
    }
}

TEST_F(NRUKPopupButtonTest, WindowFollowsTheWidthRuleAndTheDirections) {
    const auto frameWith = [&](Width width, CGFloat wanted) {
        contentWidth = wanted;
        button->setMenuWidth(width);
        ui.click(*button);
        EXPECT_THAT(conflictsIn(*popup()->contentView()), IsEmpty());
        // Both frames are taken while the popup is open, since popup() is null after hideMenu. The
        // result is relative to the button's lower left corner.
        const CGRect frame = popup()->frame(), anchor = button->accessibilityFrame();
        button->hideMenu();
        return frame.offsetBy(-anchor.minX(), -anchor.minY());
    };
    // The popup hangs one point below the button: -51 is its height of 50 plus 1.
    EXPECT_EQ(frameWith(Width::asButton(), 300), (CGRect{0, -51, 120, 50}));
    EXPECT_EQ(frameWith(Width::asContent(), 300).width(), 300);
    // Without an argument the button's own width of 120 is the minimum; the next line lowers that
    // minimum to 60.
    EXPECT_EQ(frameWith(Width::asContent(), 10).width(), 120);
    EXPECT_EQ(frameWith(Width::asContent(60), 10).width(), 60);
    EXPECT_EQ(frameWith(Width::limitWidth(20, 90), 300).width(), 90);
    // With the bounds crossed, 90 still wins over 20.
    EXPECT_EQ(frameWith(Width::limitWidth(90, 20), 300).width(), 90);

    button->setScrollsDownwards(false);
    app.setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    ui.settle();
    // Upwards, the popup starts one point above the 40 point high button. From right to left the
    // right edges meet: 120 - 300 = -180.
    EXPECT_EQ(frameWith(Width::asContent(), 300), (CGRect{-180, 41, 300, 50}));
}

TEST_F(NRUKPopupButtonTest, DisablingItWhileOpenHolds) {
    ui.click(*button);
    button->setEnabled(false);
    ui.moveAway();
    ui.click(*button);
    ui.click(*button);
    EXPECT_FALSE(button->accessibilityPerformPress());
    EXPECT_EQ(button->state(), States::disabled);
    // One closing is reported, and neither the two clicks nor the refused press asks for another
    // view.
    EXPECT_THAT(log, ElementsAre("create", "open", "closed"));
}

TEST_F(NRUKPopupButtonTest, OpensNothingWithoutAViewOrAWindow) {
    button->removeFromSuperview();
    EXPECT_TRUE(button->accessibilityPerformPress());
    show(button)->setPopupViewCreator(nullptr);
    ui.click(*button);
    EXPECT_FALSE(popup());
    // The single pair comes from the press outside a window, which still creates the view and
    // reports an opening. The click without a creator logs nothing.
    EXPECT_THAT(log, ElementsAre("create", "open"));
}

TEST_F(NRUKPopupButtonTest, ReleasedButtonTakesItsWindowAlongAndTellsNobody) {
    button->accessibilityPerformPress();
    button->hideMenu();
    button->accessibilityPerformPress();
    // The fixture gives up its reference before the button leaves the view tree, so the button is
    // released at the end of this statement with its popup still open. The closing begun by
    // hideMenu has not been reported by then and stays unreported.
    std::exchange(button, nullptr)->removeFromSuperview();
    ui.settle();
    EXPECT_FALSE(popup());
    EXPECT_THAT(log, ElementsAre("create", "open", "create", "open"));
}

}  // namespace
}  // namespace NuvriUIKit
