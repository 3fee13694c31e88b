/*
 * Checks a control that fires at once when pressed and goes on firing while the mouse button or
 * Space is held. Time passes only through ui.advance, so the fires can be counted exactly. The
 * action block counts them in fired and runs duringNextFire once, which lets a test release, free
 * or re-enter the view from within its own action.
 */
#include "NuvriUIKit/foundation/controls/NRUKTriggerView.h"

#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

using enum NRUKStatefulViewStates;
using testing::ElementsAre;
using testing::IsEmpty;

class Trigger final : public NRUKTriggerView {
public:
    void stateChanged(States state) override {
        shown.push_back(state);
        // The base class does work of its own here, so the override must pass the state on after
        // recording it.
        NRUKTriggerView::stateChanged(state);
    }

    std::vector<States> shown;
};

class TriggerViewTest : public ThemedTest {
protected:
    TriggerViewTest() {
        trigger->setActionBlock([this](NRUKTriggerView&) {
            ++fired;
            // The slot is emptied before the call, so the callback runs for one fire only, even if
            // it lets further events in.
            std::exchange(duringNextFire, nullptr)();
        });
        ui.settle();
    }

    // Sends no key-up, so the key counts as held until the test ends that in some way.
    void holdSpace() {
        window->makeFirstResponder(trigger.get());
        ui.keyDown(KeyCode::space);
    }

    /// How often it fires from now on, in the next second.
    int laterFires() {
        const int before = fired;
        ui.advance(1s);
        return fired - before;
    }

    Ref<Trigger> trigger = place(make<Trigger>(), {100, 100, 40, 20});
    Headless::Spot outside{content(), {10, 10}};
    Callback<void()> duringNextFire;
    int fired = 0;
};

// One fire comes with the press, the second between 399 and 469 ms, and two more by 550 ms: the
// first wait is much longer than the later ones. The release selects but adds no fire.
TEST_F(TriggerViewTest, RepeatsWhileHeldAndStopsOnRelease) {
    ui.press(*trigger);
    EXPECT_EQ(trigger->state(), pressed);
    ui.advance(399ms);
    EXPECT_EQ(fired, 1);
    ui.advance(70ms);
    EXPECT_EQ(fired, 2);
    ui.advance(81ms);
    EXPECT_EQ(fired, 4);

    ui.release();
    EXPECT_EQ(laterFires(), 0);
    EXPECT_EQ(fired, 4);
    EXPECT_EQ(trigger->state(), hover);
    EXPECT_EQ(trigger->accessibilityValue(), NSAccessibilityValue(true));
}

// Coming back with the button still down does not restart the ticks, yet the release inside
// selects. The later drag ends outside, and the selection stays as it was instead of being
// switched off.
TEST_F(TriggerViewTest, LeavingEndsTheRepetitionButAReleaseBackInsideStillSelects) {
    ui.press(*trigger);
    ui.move(outside);
    EXPECT_EQ(trigger->state(), normal);
    ui.move(*trigger);
    EXPECT_EQ(laterFires(), 0);
    ui.release();
    EXPECT_TRUE(trigger->isSelected());

    ui.drag(*trigger, outside);
    EXPECT_TRUE(trigger->isSelected());
}

TEST_F(TriggerViewTest, SpaceRepeatsAtTheViewsOwnPaceWhateverTheKeyboardRepeats) {
    trigger->setDelayAfterFirstTick(0.2);
    trigger->setDelayBetweenTicks(0.1);
    holdSpace();
    // Stands for the keyboard's own repeat and must not fire. By 450 ms there are four fires, at
    // 0, 200, 300 and 400 ms.
    ui.keyDown(KeyCode::space);
    ui.advance(450ms);
    EXPECT_EQ(fired, 4);
    EXPECT_EQ(trigger->state(), hover);

    ui.keyUp(KeyCode::space);
    EXPECT_EQ(laterFires(), 0);
    EXPECT_FALSE(trigger->isSelected());
}

// Losing the first responder and losing the active application each end the hold without a key-up.
// The total of 2 is the one immediate fire of each hold.
TEST_F(TriggerViewTest, SpaceStopsRepeatingWhenTheKeyboardGoesElsewhere) {
    holdSpace();
    window->makeFirstResponder(nullptr);
    EXPECT_EQ(laterFires(), 0);

    holdSpace();
    app.setActive(false);
    EXPECT_EQ(laterFires(), 0);
    EXPECT_EQ(fired, 2);
}

// Unlike Space, the mouse button does not depend on the focus. Disabling only suspends the ticks:
// the button is still down, so they resume on enabling.
TEST_F(TriggerViewTest, AHeldButtonOutlastsTheFocusAndPausesWhileDisabled) {
    ui.press(*trigger);
    window->makeFirstResponder(nullptr);
    EXPECT_GT(laterFires(), 0);
    trigger->setEnabled(false);
    EXPECT_EQ(laterFires(), 0);
    trigger->setEnabled(true);
    EXPECT_GT(laterFires(), 0);
}

TEST_F(TriggerViewTest, WhileDisabledItDoesNotFireAndTheReleaseStillEndsTheRepetition) {
    trigger->shown.clear();
    trigger->setEnabled(true);
    EXPECT_THAT(trigger->shown, IsEmpty());

    ui.press(*trigger);
    trigger->shown.clear();
    trigger->setEnabled(false);
    // Repeating the same value is not a change, so disabled is reported once.
    trigger->setEnabled(false);
    EXPECT_THAT(trigger->shown, ElementsAre(disabled));
    EXPECT_EQ(laterFires(), 0);
    // The release arrives while the view is disabled. It must still end the hold, or the ticks
    // would resume on enabling, and it must not select.
    ui.release();
    trigger->setEnabled(true);
    EXPECT_EQ(laterFires(), 0);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(trigger->isSelected());
    EXPECT_EQ(trigger->state(), hover);
}

TEST_F(TriggerViewTest, LeavingTheWindowEndsTheRepetitionAndFreesTheView) {
    // The fixture's Ref keeps the view alive through this removal, so it can be put back and shown
    // to be silent although the button is still down.
    ui.press(*trigger);
    trigger->removeFromSuperview();
    EXPECT_EQ(trigger->state(), NRUKStatefulViewStates::normal);
    content().addSubview(trigger);
    EXPECT_EQ(laterFires(), 0);
    ui.release();

    const Weak weak = trigger;
    ui.press(*trigger);
    // Set after the press has fired, so it runs on the next tick and gives up the last owners in
    // the middle of that fire. The idle run loop afterwards shows that no timer was left behind.
    duringNextFire = [&] { std::exchange(trigger, nullptr)->removeFromSuperview(); };
    EXPECT_EQ(laterFires(), 1);
    EXPECT_FALSE(weak);
    EXPECT_TRUE(NSRunLoop::main().isIdle());
}

// The first action runs an event loop in which the button is released, before the press has been
// fully handled. The repetition must not start afterwards: one fire for each loop makes 2.
TEST_F(TriggerViewTest, AReleaseDuringTheFirstActionLeavesNothingRepeating) {
    const Callback<void()> loops[] = {
        [&] { app.handleEvents(NSRunLoopMode::default_, [] { return false; }); },
        [&] { app.nextEvent(NSEvent::Type::leftMouseUp, NSRunLoopMode::eventTracking); },
    };
    for (const auto& loop : loops) {
        duringNextFire = loop;
        // Queued before the press, because ui.press does not return until the action and its
        // nested loop are done.
        ui.later([&] { ui.release(); });
        ui.press(*trigger);
        EXPECT_EQ(trigger->state(), hover);
        EXPECT_EQ(laterFires(), 0);
    }
    EXPECT_EQ(fired, 2);
}

// Disabling blocks everything that stands for the user: clicks, hover, the simulated action,
// accessibility and the keyboard. performUserAction is the host's own call and fires regardless.
TEST_F(TriggerViewTest, OnlyTheHostCanFireADisabledView) {
    trigger->setEnabled(false);
    ui.click(*trigger);
    trigger->mouseEntered({});
    trigger->mouseExited({});
    EXPECT_EQ(trigger->state(), disabled);
    EXPECT_FALSE(trigger->simulateUserAction());
    EXPECT_FALSE(trigger->accessibilityPerformPress());
    EXPECT_FALSE(trigger->canBecomeKeyView());
    EXPECT_EQ(fired, 0);

    EXPECT_TRUE(trigger->performUserAction());
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace NuvriUIKit
