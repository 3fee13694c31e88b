/*
 * Checks which window and which view receive the keyboard and the mouse as focus moves, child
 * windows and sheets come and go, and the application loses activation. Probe views write what
 * they receive into a shared log; heard() hands over the entries and empties the log, so each
 * comparison covers what happened since the last one. Many tests change focus or windows from
 * inside a callback, where the outer operation must notice that the state has changed beneath it.
 */
#include "platform/graphics/NSGraphicsContext.h"
#include "platform/views/NSViewController.h"
#include "tests/platform/views/ProbeTest.h"

namespace NuvriUIKit {
namespace {

using testing::ElementsAre;

constexpr NSEvent::Modifier shift = NSEvent::Modifier::shift;

// A borderless window does not become key by default, so the override is needed for the panel to
// take the keyboard.
struct KeyPanel : NSPanel {
    KeyPanel() : NSPanel({150, 550, 100, 100}, borderless) {}
    bool canBecomeKeyWindow() const override { return true; }
};

using NSWindowTest = ProbeTest;

// The old holder is asked first. If it refuses, nothing changes; if the new one refuses, the old
// one has already given up the focus, so it falls to the window itself.
TEST_F(NSWindowTest, EitherSideMayRefuseAChangeOfFocus) {
    const auto a = focusable("a", {0, 0, 10, 10}), b = focusable("b", {20, 0, 10, 10});
    ASSERT_TRUE(window->makeFirstResponder(a.get()));

    a->keepsFocus = true;
    EXPECT_FALSE(window->makeFirstResponder(b.get()));
    EXPECT_EQ(window->firstResponder(), a.get());

    a->keepsFocus = false;
    b->refusesFocus = true;
    EXPECT_FALSE(window->makeFirstResponder(b.get()));
    EXPECT_EQ(window->firstResponder(), window.get());
}

// Hiding or removing an ancestor is enough to take the focus away. The view's refusal counts only
// for requests, since a view outside the window can't hold its focus.
TEST_F(NSWindowTest, FocusLeavesAViewThatIsHiddenOrRemovedEvenAgainstItsWill) {
    const auto box = place(make<NSView>(), {0, 0, 50, 50});
    const auto a = focusable("a", {0, 0, 10, 10}, box.get());
    window->makeFirstResponder(a.get());
    box->setHidden(true);
    EXPECT_EQ(heard(), "a:focus a:blur");

    box->setHidden(false);
    window->makeFirstResponder(a.get());
    a->keepsFocus = true;
    box->removeFromSuperview();
    EXPECT_EQ(window->firstResponder(), window.get());
}

// The inner call made during blur wins. The outer one then reports failure instead of clearing the
// focus that b has just received, and a hears only one blur.
TEST_F(NSWindowTest, ViewThatResignsMayPassTheFocusOnItself) {
    const auto a = focusable("a", {0, 0, 10, 10}), b = focusable("b", {20, 0, 10, 10});
    window->makeFirstResponder(a.get());
    a->on["blur"] = [&] { window->makeFirstResponder(b.get()); };
    EXPECT_FALSE(window->makeFirstResponder(nullptr));
    EXPECT_EQ(heard(), "a:focus a:blur b:focus");
}

// Views whose heights overlap form one row: right reaches up to 225 and left only to 220, yet left
// comes first. The views are created in another order, so the order of subviews can't produce the
// expected result.
TEST_F(NSWindowTest, TabWalksInReadingOrderAndSkipsThoseWhoRefuse) {
    const auto lower = focusable("lower", {10, 10, 20, 20});
    const auto right = focusable("right", {200, 195, 20, 30});
    const auto refusing = focusable("refusing", {100, 200, 20, 20});
    const auto left = focusable("left", {10, 200, 20, 20});
    refusing->refusesFocus = true;
    const auto walk = [&](Headless::Modifiers modifiers) {
        // Each walk starts with no view focused, so it does not depend on where the last one
        // ended.
        window->makeFirstResponder(nullptr);
        std::vector<NSResponder*> stops;
        // The fourth step shows that the walk wraps around from the last view to the first.
        for (int step = 0; step < 4; ++step) {
            ui.key(KeyCode::tab, modifiers);
            stops.push_back(window->firstResponder());
        }
        return stops;
    };
    EXPECT_THAT(walk({}), ElementsAre(left.get(), right.get(), lower.get(), left.get()));
    EXPECT_THAT(walk(shift), ElementsAre(lower.get(), right.get(), left.get(), lower.get()));
    // Only the order within a row is reversed; the upper row still comes before the lower one.
    app.setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    EXPECT_THAT(walk({}), ElementsAre(right.get(), left.get(), lower.get(), right.get()));
}

TEST_F(NSWindowTest, KeysClimbThroughTheControllerAndEscapeCancels) {
    struct Controller : NSViewController {
        // Notes the key and passes it on, so the usual handling continues after the controller.
        void keyDown(const NSEvent& event) override { keys.push_back(event.keyCode), NSViewController::keyDown(event); }
        std::vector<std::uint16_t> keys;
    };
    const auto controller = make<Controller>();
    // Comes before the focusable view is made, because that view must sit beneath the controller's
    // view for its keys to climb there.
    window->setContentViewController(controller);
    window->makeFirstResponder(focusable("a", {0, 0, 10, 10}).get());
    ui.type("é");
    ui.key(KeyCode::escape);
    EXPECT_EQ(heard(), "a:focus a:é a:cancel");
    // The view used up the typed letter, so only escape reached the controller.
    EXPECT_THAT(controller->keys, ElementsAre(KeyCode::escape));
}

// The field hears no blur when the child becomes key and no second focus when the keyboard comes
// back: each window keeps its own first responder.
TEST_F(NSWindowTest, KeyChildLeavesItsParentsFocusAloneFollowsItAndIsFreedOnClosing) {
    window->makeFirstResponder(focusable("field", {0, 0, 10, 10}).get());
    Weak<NSWindow> child;
    Weak<NSView> item;
    {
        // The only strong reference here ends with the block. From then on the parent's list of
        // children keeps the panel alive, and the weak references can tell when it is freed.
        const auto panel = make<KeyPanel>();
        item = focusable("item", {0, 0, 10, 10}, panel->contentView());
        window->addChildWindow(panel);
        panel->makeKey();
        child = panel;
    }
    ui.type("x");
    EXPECT_EQ(heard(), "field:focus item:focus item:x");

    window->setFrame(window->frame().offsetBy(7, 9));
    // The child moves by the same distance as its parent: 150 + 7 and 550 + 9.
    EXPECT_EQ(child.get()->frame(), (CGRect{157, 559, 100, 100}));

    child.get()->close();
    EXPECT_TRUE(child) << "it lasts until the current event ends";
    // Typing runs another event, after which both the closed panel and its view must be gone.
    ui.type("y");
    EXPECT_EQ(heard(), "field:y");
    EXPECT_FALSE(child || item);
}

// The second sheet waits unseen until the first has ended. Meanwhile clicks, closing the window
// and termination are all refused, even though the view behind takes first clicks and tracks the
// pointer at all times.
TEST_F(NSWindowTest, SheetsTakeAllInputOneAfterTheOtherAndHoldOffTermination) {
    const auto behind = probe("behind", {0, 0, 20, 20});
    behind->takesFirstMouse = true;
    behind->track(Probe::Option::activeAlways);
    std::vector<NSModalResponse> responses;
    const auto first = make<KeyPanel>(), second = make<KeyPanel>();
    for (const auto& sheet : {first, second})
        window->beginSheet(sheet, [&](NSModalResponse response) { responses.push_back(response); });

    ui.click(*behind);
    window->performClose();
    EXPECT_EQ(heard(), "");
    EXPECT_TRUE(first->isKeyWindow());
    EXPECT_EQ(first->frame().center(), window->frame().center());
    EXPECT_FALSE(second->isVisible());
    EXPECT_FALSE(app.terminate());

    window->endSheet(*first, 7);
    EXPECT_TRUE(second->isKeyWindow());
    // Closing a sheet without a response counts as ending it with NSModalResponseStop.
    second->close();
    ui.settle();
    EXPECT_THAT(responses, ElementsAre(7, NSModalResponseStop));
    EXPECT_TRUE(window->isKeyWindow());
    // The pointer has rested on the view since the refused click, so the view hears of it as soon
    // as the window can be reached again.
    EXPECT_EQ(heard(), "behind:enter");
}

// The sheet must be fully detached before its completion runs, or showing it again from there
// would fail. The first end() therefore leaves it key again; the second, without a completion,
// returns the keyboard to the window.
TEST_F(NSWindowTest, CompletionMayShowTheSheetAgainHoweverItEnded) {
    const auto sheet = make<KeyPanel>();
    const Callback<void()> endings[] = {
        [&] { window->endSheet(*sheet); },
        [&] { sheet->close(); },
        [&] { sheet->orderOut(); },
    };
    for (const auto& end : endings) {
        window->beginSheet(sheet, [&](NSModalResponse) { window->beginSheet(sheet); });
        end();
        EXPECT_TRUE(sheet->isKeyWindow());
        end();
        EXPECT_TRUE(window->isKeyWindow());
    }
}

// The child belongs to the window, but while a sheet is attached the keyboard must not go back to
// that window.
TEST_F(NSWindowTest, KeyboardReturnsToTheSheetRatherThanToTheWindowBehindIt) {
    const auto sheet = make<KeyPanel>(), child = make<KeyPanel>();
    window->beginSheet(sheet);
    window->addChildWindow(child);
    child->makeKey();
    child->close();
    EXPECT_TRUE(sheet->isKeyWindow());
}

// The press moves the focus to the button, and the field's blur handler then opens a sheet or
// closes the window. The button gets the focus but no "down", and the window must not go on
// believing that the mouse is pressed.
TEST_F(NSWindowTest, ClickEndsWhereTheLossOfFocusPutsItsWindowOutOfReach) {
    const auto field = focusable("field", {0, 0, 20, 20}), button = focusable("button", {30, 0, 20, 20});
    const auto sheet = make<KeyPanel>();
    // Closing comes last, because after it the window is of no more use to the loop.
    const Callback<void()> reactions[] = {[&] { window->beginSheet(sheet); }, [&] { window->close(); }};
    for (const auto& react : reactions) {
        window->makeFirstResponder(field.get());
        field->on["blur"] = react;
        heard();
        ui.click(*button);
        EXPECT_EQ(heard(), "field:blur button:focus");
        EXPECT_FALSE(window->isMouseDown());
        window->endSheet(*sheet);
    }
    // The handler captures this test's locals by reference, so it must not remain for a blur that
    // comes after they are gone.
    field->on.clear();
}

TEST_F(NSWindowTest, ModalLoopShutsOtherWindowsOut) {
    const auto behind = probe("behind", {0, 0, 20, 20});
    behind->takesFirstMouse = true;
    const auto dialog = make<KeyPanel>();
    const auto button = probe("button", {0, 0, 20, 20}, dialog->contentView());
    dialog->makeKeyAndOrderFront();
    // Both clicks are queued beforehand, since runModal returns only when its condition holds.
    ui.later([&] { ui.click(*behind); });
    ui.later([&] { ui.click(*button); });
    // Looks at the log without emptying it, so that heard() can still return all of it.
    app.runModal(*dialog, [&] { return log.ends_with("up"); });
    EXPECT_EQ(heard(), "button:down button:up");
}

// The mask fills only the lower half of the view, up to y = 10. The ring is therefore found at y =
// 11, inside the bounds, but neither within the mask nor at y = 15.
TEST_F(NSWindowTest, FocusRingSurroundsTheMaskWhileTheWindowIsKey) {
    struct Ringed : NSView {
        CGRect focusRingMaskBounds() const override { return bounds(); }
        void drawFocusRingMask() override { NSRectFill({0, 0, 20, 10}); }
    };
    const auto view = place(make<Ringed>(), {50, 50, 20, 20});
    const auto isRing = [&](CGPoint point) { return ui.colorAt(*view, point) != CGColor::white(); };
    window->makeFirstResponder(view.get());
    EXPECT_TRUE(isRing({-2, 5}) && isRing({10, 11}));
    EXPECT_FALSE(isRing({10, 5}) || isRing({10, 15}) || isRing({-5, 5}));

    view->setFrame({{150, 50}, view->frame().size});
    EXPECT_TRUE(isRing({-2, 5}));
    // The view moved by 100, so the ring's old place at -2 is now -102 in its coordinates, and it
    // must have been cleared.
    EXPECT_FALSE(isRing({-102, 5}));
    ui.clickElsewhere();
    EXPECT_FALSE(isRing({-2, 5}));
}

// A global monitor hears only clicks outside the application. Such a click takes away the key
// window but leaves the main one.
TEST_F(NSWindowTest, LosingActivationStandsForAClickElsewhere) {
    int clicks = 0;
    const auto monitor = NSEventMonitor::global(NSEvent::anyMouseUp, [&](const NSEvent&) { ++clicks; });
    ui.click(content());
    EXPECT_EQ(clicks, 0);
    ui.clickElsewhere();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(app.keyWindow(), nullptr);
    EXPECT_EQ(app.mainWindow(), window.get());
}

}  // namespace
}  // namespace NuvriUIKit
