/*
 * Checks a displayer that attaches a child window to an anchor view: where the window appears,
 * what closes it and how the closing is reported. The fixture logs the openings and sorts the
 * closings by the event that comes with them. A displayer holds one window at a time, so a test
 * has to close it before another can open. The later tests cover closing from within callbacks,
 * along with the parent window and through the release of the displayer.
 */
#include "NuvriUIKit/foundation/windows/NRUKAttachedWindowDisplayer.h"

#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"
#include "NuvriUIKit/foundation/controls/NRUKTriggerView.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "tests/platform/graphics/Matchers.h"
#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

using Attachment = NRUKAttachedWindowDisplayer::Attachment;
using Alignment = NRUKAttachedWindowDisplayer::HorizontalAlignment;
using enum Alignment::Kind;
using testing::ElementsAre;

class AttachedWindowTest : public ThemedTest {
protected:
    AttachedWindowTest() {
        displayer->setWindowDidOpenCallback([this] { log.emplace_back("opened"); });
        displayer->setWindowDidCloseCallback([this](const NSEvent* event) {
            // A closing without an event comes from code or from the parent window. A key press is
            // taken for Escape, and other events for a click outside.
            log.emplace_back(!event ? "closed" : event->type == NSEvent::Type::keyDown ? "escaped" : "clicked away");
        });
    }

    /// Opens a content of 60 by 30 points.
    Ref<NSView> open(const Attachment& attachment = {}) {
        auto view = make<NSView>();
        addExactConstraints(*view, {.width = 60, .height = 30});
        // The view is returned even if the displayer declines to open it, so a test has to ask the
        // displayer whether a window is up.
        displayer->openInAttachedWindow(view, *anchor, attachment);
        return view;
    }

    /// The window's frame in the coordinates of the anchor.
    CGRect frameFor(const Attachment& attachment) {
        open(attachment);
        ui.settle();
        const CGRect frame = displayer->attachedWindow()->frame();
        // Closes again, since a second opening would be ignored while this window is up.
        displayer->closeAttachedWindow();
        // Takes the origin from the screen through the parent window to the anchor, where y grows
        // upwards and a window below has a negative y.
        return {anchor->convertFrom(window->convertFromScreen(frame.origin), nullptr), frame.size};
    }

    std::vector<std::string> log;
    Ref<NSView> anchor = place(make<NSView>(), {150, 150, 100, 20});
    Ref<NRUKAttachedWindowDisplayer> displayer = make<NRUKAttachedWindowDisplayer>();
};

TEST_F(AttachedWindowTest, LinesUpWithTheAnchorInBothDirections) {
    // The anchor is 100 wide and the content 60, so trailing starts at 40, and mirroring turns x
    // into 40 - x. The row with -0.5 and 4 gives 40 - 30 + 4 = 14, because the share is taken of
    // the content's width, and 26 when mirrored.
    const std::tuple<decltype(Attachment::placement), CGFloat, CGFloat> rows[] = {
        {Alignment{leading}, 0, 40},
        {Alignment{leadingToCenter}, 50, -10},
        {Alignment{center}, 20, 20},
        {Alignment{trailingToCenter}, -10, 50},
        {Alignment{trailing, -0.5, 4}, 14, 26},
        {NSTextAlignment::natural, 0, 40},
        {NSTextAlignment::center, 20, 20},
        {NSTextAlignment::right, 40, 0},
        {CGPoint{7, 0}, 7, 33},
    };
    for (const auto& [placement, leftToRight, rightToLeft] : rows) {
        app.setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::leftToRight);
        EXPECT_EQ(frameFor({.placement = placement}).minX(), leftToRight);
        app.setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
        EXPECT_EQ(frameFor({.placement = placement}).minX(), rightToLeft);
        EXPECT_EQ(frameFor({.placement = placement, .mirrorForRTL = false}).minX(), leftToRight);
    }
}

TEST_F(AttachedWindowTest, TheOffsetLeadsAwayFromTheAnchorAboveAndBelow) {
    // Below, the top edge is at -5, and above, the bottom edge is at 25 over an anchor 20 high:
    // the offset of 4 plus one point. A positive offset therefore widens the gap on both sides.
    EXPECT_THAT(frameFor({.showBelow = true, .placement = CGPoint{0, 4}}), IsRect(0, -35, 60, 30));
    EXPECT_THAT(frameFor({.showBelow = false, .placement = CGPoint{0, 4}}), IsRect(0, 25, 60, 30));
}

TEST_F(AttachedWindowTest, OpensOnceAndOnlyForAnAnchorInAWindowAndFreesTheContentOnClosing) {
    const Weak first = open();
    // Ignored, as a window is already open, so the first content stays in place.
    open();
    EXPECT_EQ(displayer->attachedWindow()->contentView(), first.get());
    EXPECT_EQ(displayer->attachedWindow()->parentWindow(), window.get());

    displayer->mouseExitedAttachedView();
    EXPECT_TRUE(displayer->expanded());
    displayer->setCloseOnMouseExit(true);
    displayer->mouseExitedAttachedView();
    // The window has already closed on the mouse exit. Closing again must not be reported, which
    // the single "closed" below confirms.
    displayer->closeAttachedWindow();
    ui.settle();
    EXPECT_FALSE(first);

    anchor->removeFromSuperview();
    open();
    EXPECT_FALSE(displayer->expanded());
    EXPECT_THAT(log, ElementsAre("opened", "closed"));
}

TEST_F(AttachedWindowTest, EscapeClosesOnlyAKeyWindowAndAClickElsewhereAny) {
    ui.click(*open());
    // The window is not key and does not get the Escape, so the click that follows is what closes
    // it.
    ui.key(KeyCode::escape);
    ui.clickElsewhere();
    EXPECT_THAT(log, ElementsAre("opened", "clicked away"));

    // The application has to be active for the attached window to become key. After Escape the
    // parent must be key again.
    app.setActive(true);
    ui.click(*open({.makeKey = true}));
    ui.key(KeyCode::escape);
    EXPECT_EQ(log.back(), "escaped");
    EXPECT_TRUE(window->isKeyWindow());
}

TEST_F(AttachedWindowTest, TheClosingClickReachesItsTargetOnlyPastAWindowThatIsNotKey) {
    const auto button = place(make<NRUKStatefulView>(), {10, 10, 40, 20});
    button->setActionBlock([&](NRUKStatefulView&) { log.emplace_back("button"); });
    open();
    // Past a window that is not key, the click first closes it and then reaches the button. With a
    // key window, the same click is used up by the closing and the button's action does not run.
    ui.click(*button);
    open({.makeKey = true});
    ui.click(*button);
    EXPECT_THAT(log, ElementsAre("opened", "clicked away", "button", "opened", "clicked away"));
    EXPECT_EQ(button->state(), NRUKStatefulView::States::hover);
}

TEST_F(AttachedWindowTest, APressThatOpenedAKeyWindowStillGetsItsRelease) {
    const auto trigger = place(make<NRUKTriggerView>(), {10, 10, 40, 20});
    trigger->setActionBlock([&](NRUKTriggerView&) { open({.makeKey = true}); });
    // The trigger opens the window in the middle of this click and must still see the release, or
    // it would stay pressed. No other input follows, so this one click also accounts for the
    // closing.
    ui.click(*trigger);
    EXPECT_EQ(trigger->state(), NRUKTriggerView::States::hover);
    ui.advance(1s);
    EXPECT_THAT(log, ElementsAre("opened", "clicked away"));
}

TEST_F(AttachedWindowTest, ClosesWithItsParentAndWithItsDisplayer) {
    open();
    window->close();
    EXPECT_FALSE(displayer->expanded());

    window->orderFront();
    open();
    // Dropping the last reference closes the window too, and the callback still hears of it, with
    // no event.
    displayer = nullptr;
    EXPECT_THAT(window->childWindows(), testing::IsEmpty());
    EXPECT_THAT(log, ElementsAre("opened", "closed", "opened", "closed"));
}

TEST_F(AttachedWindowTest, TheCloseCallbackMayCloseAgainAndReleaseTheDisplayer) {
    // The callback runs while the displayer still counts as expanded. The nested closing must not
    // call it a second time, and the displayer has to survive being released from inside its own
    // callback.
    displayer->setWindowDidCloseCallback([&](const NSEvent*) {
        log.emplace_back(displayer->expanded() ? "still expanded" : "collapsed");
        displayer->closeAttachedWindow();
        displayer = nullptr;
    });
    open();
    displayer->closeAttachedWindow();
    EXPECT_THAT(log, ElementsAre("opened", "still expanded"));
}

TEST_F(AttachedWindowTest, ASubclassHearsOfEachClosingOnce) {
    struct Counting final : NRUKAttachedWindowDisplayer {
        void closeAttachedWindowWithEvent(const NSEvent* event) override {
            hadEvent.push_back(event != nullptr);
            NRUKAttachedWindowDisplayer::closeAttachedWindowWithEvent(event);
        }

        std::vector<bool> hadEvent;
    };
    // Kept under its own type, so that the record can be read after the fixture's displayer has
    // been replaced.
    const auto counting = make<Counting>();
    displayer = counting;
    open();
    ui.clickElsewhere();
    open();
    window->close();
    // The click passes its event and the parent's closing passes none. One entry for either shows
    // that both go through the overridden method once.
    EXPECT_THAT(counting->hadEvent, ElementsAre(true, false));
}

}  // namespace
}  // namespace NuvriUIKit
