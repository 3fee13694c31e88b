/*
 * Presses keys in a window and compares the order in which stacked key monitors and the focused
 * view hear of them. A press goes to the monitor activated last and moves down the stack as far as
 * the options allow; when no monitor consumes it, it reaches the first responder. Monitors and
 * listener append names to one shared log, which is emptied after each press. The tests also cover
 * ownership by the window, changes to the stack during a walk, and controls used as aliases.
 */
#include "NuvriUIKit/foundation/keys/NRUKKeyMonitor.h"

#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"
#include "NuvriUIKit/foundation/keys/NRUKKeyCodes.h"
#include "NuvriUIKit/foundation/windows/NRUKWindow.h"
#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

using enum NRUKKeyMonitor::Option;

static_assert(NRUKKeyCodeFromRawValue(124) == NRUKKeyCodes::arrow_rigt && !NRUKKeyCodeFromRawValue(77));

// Stands for the window's ordinary key handling: its entry in the log means that the key got past
// the monitors.
class Listener final : public NSView {
public:
    void keyDown(const NSEvent&) override { log += "window "; }

    std::string log;
};

class KeyMonitorTest : public ThemedTest {
protected:
    // Members are initialised before this body runs, so the listener already exists when it is
    // made first responder.
    KeyMonitorTest() : ThemedTest([](CGRect frame) -> Ref<NSWindow> { return make<NRUKWindow>(frame); }) {
        window->makeFirstResponder(listener.get());
    }

    NRUKKeyMonitor::Action logging(const std::string& name, bool consumes) {
        return [=, this](const NSEvent&) {
            listener->log += name + " ";
            return consumes;
        };
    }

    // Callers may drop the result, since the window keeps an activated monitor alive.
    Ref<NRUKKeyMonitor> activate(const NRUKKeyMonitor::Action& submit) {
        auto monitor = make<NRUKKeyMonitor>();
        monitor->setSubmit(submit);
        monitor->activate(*window);
        return monitor;
    }

    /// Who hears of the key, in order.
    std::string press(std::uint16_t keyCode = KeyCode::return_) {
        ui.key(keyCode);
        return std::exchange(listener->log, {});
    }

    Ref<Listener> listener = place(make<Listener>(), {0, 0, 10, 10});
};

TEST_F(KeyMonitorTest, TheWalkGoesDownOnlyAsFarAsEachMonitorLetsIt) {
    // The first column is what the upper action returns, or no action at all. A consumed key stops
    // whatever the options are. passWhenNotConsumed matters only when an action ran and declined,
    // passWhenNoAction only when there was none.
    const std::tuple<std::optional<bool>, NRUKKeyMonitor::Options, std::string> rows[] = {
        {true, {passWhenNotConsumed, passWhenNoAction}, "upper "},
        {false, {}, "upper window "},
        {false, passWhenNoAction, "upper window "},
        {false, passWhenNotConsumed, "upper lower "},
        {std::nullopt, {}, "window "},
        {std::nullopt, passWhenNotConsumed, "window "},
        {std::nullopt, passWhenNoAction, "lower "},
    };
    activate(logging("lower", true));
    // Submit also occupies the return key, so the setAction in the first row must replace this
    // action; "replaced" is never expected.
    const auto upper = activate(logging("replaced", true));
    for (const auto& [consumes, options, expected] : rows) {
        if (consumes)
            upper->setAction(KeyCode::return_, logging("upper", *consumes));
        else
            upper->removeAction(KeyCode::return_);
        upper->setOptions(options);
        EXPECT_EQ(press(), expected);
    }
    // The upper monitor still has passWhenNoAction from the last row and lets escape through. The
    // lower one has no action for it and default options, so the walk ends there and the window
    // gets the key.
    EXPECT_EQ(press(KeyCode::escape), "window ");
}

TEST_F(KeyMonitorTest, TheWindowOwnsAMonitorForAsLongAsItIsOnTheStack) {
    const Weak monitor = activate(logging("submit", true));
    // Activated twice and deactivated once, the monitor must still answer. Submit covers the
    // keypad's enter key as well as return.
    monitor.get()->activate(*window);
    monitor.get()->deactivate();
    EXPECT_EQ(press(KeyCode::keypadEnter), "submit ");

    removeAllKeyMonitors(*window);
    // The test holds only a weak reference, so this shows that the window's was the last strong
    // one.
    EXPECT_FALSE(monitor);
    EXPECT_EQ(press(), "window ");
    activate(logging("again", true));
    EXPECT_EQ(press(), "again ");
}

TEST_F(KeyMonitorTest, KeysOfAnotherWindowPassBy) {
    activate(logging("main", true));
    const auto panel = make<NRUKPanel>(CGRect{900, 100, 50, 50});
    const auto monitor = make<NRUKKeyMonitor>();
    monitor->setSubmit(logging("panel", false));
    monitor->activate(*panel);
    EXPECT_EQ(press(), "main ");
    panel->makeKeyAndOrderFront();
    EXPECT_EQ(press(), "panel ");
}

TEST_F(KeyMonitorTest, AnActionMayRemoveItselfAndTheMonitorsBeneathIt) {
    activate(logging("bottom", false));
    const Weak middle = activate(logging("middle", true));
    const Weak top = activate(nullptr);
    top.get()->setOptions(passWhenNotConsumed);
    // Set after activation because the action needs the weak references. It removes itself while
    // running and then goes on using its captures, so the walk must keep both action and monitor
    // alive until it returns. The middle monitor would consume the key, but it is gone by the time
    // the walk moves on.
    top.get()->setSubmit([&](const NSEvent&) {
        top.get()->removeAction(KeyCode::return_);
        top.get()->deactivate();
        middle.get()->deactivate();
        return false;
    });
    EXPECT_EQ(press(), "bottom window ");
    EXPECT_FALSE(top);
}

TEST_F(KeyMonitorTest, AnAliasConsumesItsKeyOnlyWhileTheControlCanBeUsed) {
    // The button is passed as a reference to the Ref, so that the last change can also give up the
    // test's own hold on it.
    const Callback<void(Ref<NRUKStatefulView>&)> changes[] = {
        [](auto& button) { button->setEnabled(false); },
        [](auto& button) { button->setHidden(true); },
        [](auto& button) { button->removeFromSuperview(); },
        [](auto& button) { std::exchange(button, nullptr)->removeFromSuperview(); },
    };
    const auto monitor = activate(nullptr);
    for (const auto& makeUnusable : changes) {
        auto button = place(make<NRUKStatefulView>(), {50, 50, 10, 10});
        button->setActionBlock([&](NRUKStatefulView&) { listener->log += "button "; });
        monitor->setSubmit(*button);
        monitor->setCancel(*button);
        // The operands may be evaluated in either order, which doesn't matter as each press logs
        // the same word.
        EXPECT_EQ(press() + press(KeyCode::keypadEnter) + press(KeyCode::escape), "button button button ");
        makeUnusable(button);
        EXPECT_EQ(press(), "window ");
    }
}

TEST_F(KeyMonitorTest, APlainWindowStopsTheProcess) {
    // The death test runs the statement in a child process and matches the pattern against its
    // error output.
    EXPECT_DEATH(make<NRUKKeyMonitor>()->activate(*make<NSWindow>()), "^NSWindow does not support key monitor\\.");
}

}  // namespace
}  // namespace NuvriUIKit
