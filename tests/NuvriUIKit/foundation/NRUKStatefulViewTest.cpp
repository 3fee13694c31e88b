/*
 * Drives a control with simulated pointer, keyboard, focus and window events and checks which
 * callbacks it makes and in what order. Control overrides the hooks, while Observer plays
 * delegate, action target and focus delegate. Both write to the one log kept in the Control, so
 * the order between them shows. takeLog empties that log, so an expectation covers only what
 * happened since the previous call.
 */
#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"

#include "NuvriUIKit/foundation/shapes/NRUKShapeLayer.h"
#include "platform/graphics/NSImage.h"
#include "tests/platform/graphics/Matchers.h"
#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

using enum NRUKStatefulViewStates;
using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

// The enumerator's value is the index, so the names must stand in the order of those values: 1
// gives "hover", 3 gives "disabled".
std::string nameOf(NRUKStatefulViewStates state) {
    return std::array{"normal", "hover", "pressed", "disabled"}[static_cast<std::size_t>(state)];
}

class Control final : public NRUKStatefulView {
public:
    void stateChanged(States state) override { log.push_back(nameOf(state)); }
    // Records the selection as the hook finds it, which shows that a click switches it before the
    // hook runs, not after.
    void performAction() override { log.push_back(isSelected() ? "hook, selected" : "hook"); }
    bool shouldUserEventPerformAction() const override { return acts; }
    bool shouldUserEventChangeSelection() const override { return selects; }

    Log log;
    bool acts = true;
    bool selects = true;
};

class Observer final : public NSObject, public NRUKStatefulViewDelegate, public NRUKKeyFocusControllerDelegate {
public:
    void stateDidChange(NRUKStatefulViewStates state, NRUKStatefulView& view) override {
        // The cast holds because this observer is only ever added to the delegates of a Control.
        as<Control>(&view)->log.push_back("delegate: " + nameOf(state));
        onStateChange();
    }
    void viewDidChangeFocus(NSView&, bool focused) override { focusChanges.push_back(focused); }
    void act(Control& sender) { sender.log.emplace_back("target"); }

    // Left empty in the first test, so calling an empty Callback has to do nothing.
    Callback<void()> onStateChange;
    std::vector<bool> focusChanges;
};

class StatefulViewTest : public ThemedTest {
protected:
    // Members are built before this body runs, so the control is already placed and the first
    // layout is over before a test moves the pointer.
    StatefulViewTest() { ui.settle(); }

    Log takeLog() { return std::exchange(control->log, {}); }
    // Another window takes the key status, which leaves the fixture's window inactive while the
    // application stays active.
    void deactivateWindow() { make<NSWindow>(CGRect{900, 100, 50, 50})->makeKeyAndOrderFront(); }

    Ref<Control> control = place(make<Control>(), {100, 100, 80, 40});
    Ref<Observer> observer = make<Observer>();
    Headless::Spot outside{content(), {10, 10}};
};

// A state change reaches the delegates before the control's own override. On release the whole
// action runs first, in the order hook, target, block, and only then does the state go from
// pressed back to hover.
TEST_F(StatefulViewTest, AHoverAndAClickTellDelegatesHooksTargetAndBlockInOrder) {
    control->delegates() += observer;
    control->setTarget(observer.get());
    control->setAction(&Observer::act);
    control->setActionBlock([](NRUKStatefulView& view) { as<Control>(&view)->log.emplace_back("block"); });

    ui.move(*control);
    EXPECT_THAT(takeLog(), ElementsAre("delegate: hover", "hover"));
    ui.press(*control);
    EXPECT_THAT(takeLog(), ElementsAre("delegate: pressed", "pressed"));
    ui.release();
    EXPECT_THAT(takeLog(), ElementsAre("hook, selected", "target", "block", "delegate: hover", "hover"));
    ui.move(outside);
    EXPECT_THAT(takeLog(), ElementsAre("delegate: normal", "normal"));
}

// Leaving with the button down shows normal, and a release out there logs no hook. Coming back
// shows hover, not pressed, yet the release still acts. "hook, selected" at the end also proves
// that the cancelled drag left the selection alone, since a second switch would log plain "hook".
TEST_F(StatefulViewTest, DraggingOutCancelsTheClickAndDraggingBackRevivesIt) {
    ui.drag(*control, outside);
    EXPECT_THAT(takeLog(), ElementsAre("hover", "pressed", "normal"));

    ui.press(*control);
    ui.move(outside);
    ui.move(*control);
    ui.release();
    EXPECT_THAT(takeLog(), ElementsAre("hover", "pressed", "normal", "hover", "hook, selected"));
}

// Tab logs "hover", because focus shows that way. The first Space selects, Return adds nothing,
// and the accessibility press deselects, hence a plain "hook". With selects off, the last Space
// acts without switching the selection.
TEST_F(StatefulViewTest, SpaceAndAnAccessibilityPressActUnlessVetoed) {
    ui.key(KeyCode::tab);
    ui.key(KeyCode::space);
    ui.key(KeyCode::return_);
    EXPECT_TRUE(control->accessibilityPerformPress());
    control->selects = false;
    ui.key(KeyCode::space);
    EXPECT_THAT(takeLog(), ElementsAre("hover", "hook, selected", "hook", "hook"));

    // With the action vetoed a click still shows pressed and hover, but no hook runs, and the
    // accessibility press reports false.
    control->acts = false;
    EXPECT_FALSE(control->accessibilityPerformPress());
    ui.click(*control);
    EXPECT_THAT(takeLog(), ElementsAre("pressed", "hover"));

    // No other view takes the keyboard here, so Tab leads back to the control.
    ui.key(KeyCode::tab);
    EXPECT_EQ(window->firstResponder(), control.get());
}

TEST_F(StatefulViewTest, ADisabledControlIgnoresTheUserAndWakesUpHoveringUnderThePointer) {
    // Disabling from inside the action must win over the return to hover that normally follows a
    // release, so "disabled" is the last entry.
    control->setActionBlock([](NRUKStatefulView& view) { view.setEnabled(false); });
    ui.click(*control);
    EXPECT_THAT(takeLog(), ElementsAre("hover", "pressed", "hook, selected", "disabled"));
    EXPECT_THAT(control->trackingAreas(), IsEmpty());

    ui.move(outside);
    ui.click(*control);
    ui.key(KeyCode::space);
    // Neither losing the focus nor being disabled a second time may count as a state change.
    window->makeFirstResponder(nullptr);
    control->setEnabled(false);
    EXPECT_FALSE(control->accessibilityPerformPress());
    EXPECT_THAT(takeLog(), IsEmpty());

    // The last click left the pointer over the control. Enabling first resets the state to normal
    // and then finds the pointer there, which gives two entries.
    control->setEnabled(true);
    EXPECT_THAT(takeLog(), ElementsAre("normal", "hover"));
}

TEST_F(StatefulViewTest, ACoveredControlHoversOnlyIfItAsksTo) {
    // A plain view with the same frame, added later and so lying on top, takes the hits in place
    // of the control.
    place(make<NSView>(), control->frame());
    ui.move(*control);
    EXPECT_EQ(control->state(), normal);

    control->setChangeStateWhenNotHittable(true);
    // Leaving and returning gives the control a fresh entry to judge under the new setting.
    ui.move(outside);
    ui.move(*control);
    EXPECT_EQ(control->state(), hover);
}

// The pointer moves once only. Afterwards the frame and the visibility change around it, and the
// state has to be worked out again without any mouse event.
TEST_F(StatefulViewTest, TheStateFollowsAControlThatMovesOrReappearsUnderAStillPointer) {
    ui.move(*control);
    control->setFrame({{200, 200}, control->frame().size});
    ui.settle();
    EXPECT_EQ(control->state(), normal);

    control->setHidden(true);
    // Moved back under the pointer while hidden, the control has no tracking areas to notice it,
    // so showing it must look up the pointer by itself.
    control->setFrame({{100, 100}, control->frame().size});
    ui.settle();
    EXPECT_THAT(control->trackingAreas(), IsEmpty());
    control->setHidden(false);
    EXPECT_EQ(control->state(), hover);
}

TEST_F(StatefulViewTest, OnlyAControlThatCanActRespondsInAnInactiveWindow) {
    // The icon is a plain subview, so hover and clicks on it have to count for the control around
    // it.
    const auto icon = place(make<NSView>(), {0, 0, 20, 20}, control.get());
    // A target without an action gives the control nothing to do, so in an inactive window it
    // neither hovers nor takes the click.
    control->setTarget(observer.get());
    deactivateWindow();
    ui.move(*icon);
    EXPECT_EQ(control->state(), normal);
    ui.click(*icon);
    EXPECT_FALSE(control->isSelected());

    control->setAction(&Observer::act);
    // Clicking can make a window key again, so it is made inactive once more before the second
    // half.
    deactivateWindow();
    ui.move(outside);
    ui.move(*icon);
    EXPECT_EQ(control->state(), hover);
    ui.click(*icon);
    EXPECT_TRUE(control->isSelected());

    // Without an explicit setting the answer follows what is installed at the moment: an action or
    // a block alone makes it true, and taking it away makes it false again.
    control->setAction(nullptr);
    EXPECT_FALSE(control->registerStateWhenWindowInactive());
    control->setActionBlock([](NRUKStatefulView&) {});
    EXPECT_TRUE(control->registerStateWhenWindowInactive());
    control->setActionBlock(nullptr);
    EXPECT_FALSE(control->registerStateWhenWindowInactive());
}

// Both controls accept clicks in an inactive window, and the click goes to the inner one alone;
// the outer one must not claim it for itself.
TEST_F(StatefulViewTest, ANestedControlThatCanActKeepsItsFirstClick) {
    const auto nested = place(make<Control>(), {0, 0, 20, 20}, control.get());
    control->setRegisterStateWhenWindowInactive(true);
    nested->setRegisterStateWhenWindowInactive(true);
    deactivateWindow();
    ui.click(*nested);
    EXPECT_TRUE(nested->isSelected());
    EXPECT_FALSE(control->isSelected());
}

// The first trigger lets the delegate remove the control during setEnabled, the other two let the
// action block do so during the action. In each case the control must survive until its own method
// has returned, and be gone right after.
TEST_F(StatefulViewTest, CallbacksMayReleaseTheControl) {
    const Callback<void(Control&)> triggers[] = {
        [](Control& view) { view.setEnabled(false); },
        [](Control& view) { view.performUserAction(); },
        [&](Control& view) { ui.click(view); },
    };
    for (const auto& trigger : triggers) {
        // Only a weak reference is kept, so the superview is the owner and removal frees the
        // control. A Ref in this scope would keep it alive and hide the effect.
        const Weak weak = place(make<Control>(), {10, 200, 40, 40});
        // Captures the weak reference because the observer outlives the control and would
        // otherwise hold on to it.
        observer->onStateChange = [weak] {
            if (!weak.get()->isEnabled())
                weak.get()->removeFromSuperview();
        };
        weak.get()->delegates() += observer;
        weak.get()->setActionBlock([](NRUKStatefulView& view) {
            // The block clears itself while it is running, so whoever calls it must keep it alive
            // until it ends.
            view.setActionBlock(nullptr);
            view.removeFromSuperview();
        });
        trigger(*weak.get());
        EXPECT_FALSE(weak);
    }
}

// Refused requests, from a disabled control or without full keyboard access, leave no trace in
// focusChanges. A focus that is taken and given up leaves exactly true and false.
TEST_F(StatefulViewTest, FocusShowsAsHoverAndIsReportedOnlyWhenItIsTaken) {
    control->focus().setDelegate(observer);
    control->setEnabled(false);
    EXPECT_FALSE(window->makeFirstResponder(control.get()));
    control->setEnabled(true);
    app.setFullKeyboardAccessEnabled(false);
    EXPECT_FALSE(window->makeFirstResponder(control.get()));
    EXPECT_FALSE(control->focus().focused());
    EXPECT_THAT(observer->focusChanges, IsEmpty());

    app.setFullKeyboardAccessEnabled(true);
    ui.key(KeyCode::tab);
    EXPECT_TRUE(control->focus().focused());
    EXPECT_EQ(control->state(), hover);
    window->makeFirstResponder(nullptr);
    EXPECT_EQ(control->state(), normal);
    EXPECT_THAT(observer->focusChanges, ElementsAre(true, false));

    // Focus gained during a press must not turn pressed into hover, and focus lost while disabled
    // must not turn disabled into normal.
    ui.press(*control);
    ui.key(KeyCode::tab);
    EXPECT_TRUE(control->focus().focused());
    EXPECT_EQ(control->state(), pressed);
    control->setEnabled(false);
    window->makeFirstResponder(nullptr);
    EXPECT_EQ(control->state(), disabled);
}

TEST_F(StatefulViewTest, EachPresetTakesTheFocusAsKeyboardAccessAllows) {
    using enum NRUKKeyFocusController::Preset;
    // The two flags are the expected answers without and with full keyboard access.
    const std::tuple<NRUKKeyFocusController::Preset, bool, bool> rows[] = {
        {textField, true, true}, {button, false, true}, {inactive, false, false}};
    for (const auto& [preset, regular, full] : rows) {
        control->setFocus(make<NRUKKeyFocusController>(*control, preset));
        app.setFullKeyboardAccessEnabled(false);
        EXPECT_EQ(control->canBecomeKeyView(), regular);
        app.setFullKeyboardAccessEnabled(true);
        EXPECT_EQ(control->canBecomeKeyView(), full);
        // Hiding the superview is enough to refuse the focus. It is shown again before the next
        // row, which would otherwise fail at its last positive check.
        content().setHidden(true);
        EXPECT_FALSE(control->canBecomeKeyView());
        content().setHidden(false);
    }
}

TEST_F(StatefulViewTest, TheRingSurroundsImagePathShapeOrBoundsWhicheverComesFirst) {
    // Scans from x = -10 to the right at half the control's height until a colour differs from the
    // background. Adding 3 turns the ring's outer edge into the edge it surrounds: a hit at -3
    // gives 0. Without a hit the scan stops at 80 and returns 83.
    const auto leftEdgeOfRing = [&] {
        control->setNeedsDisplay();
        ui.settle();
        int x = -10;
        while (x < 80 && ui.colorAt(*control, {x + 0.5, 20}) == ui.colorAt(content(), {5, 5}))
            ++x;
        return x + 3;
    };
    ui.key(KeyCode::tab);
    EXPECT_GT(leftEdgeOfRing(), 80);

    NRUKKeyFocusController& focus = control->focus();
    focus.setDrawFocusRing(false);
    EXPECT_NEAR(leftEdgeOfRing(), 0, 1);

    // Without a fill the path paints nothing itself, so what the scan meets can only be the ring.
    control->shapeLayer().setFillColor(std::nullopt);
    control->shapeLayer().setPath(CGPath::rect({10, 0, 70, 40}));
    EXPECT_NEAR(leftEdgeOfRing(), 10, 1);

    // An image callback that returns null passes the choice on to the path, whose left edge of 20
    // then beats the shape's 10.
    focus.setRingImage([] { return nullptr; });
    focus.setRingPath([] { return CGPath::rect({20, 0, 60, 40}); });
    EXPECT_NEAR(leftEdgeOfRing(), 20, 1);

    // Each source has its own left edge, so the number tells which one was used: 30 means the
    // image in its frame, 50 would mean the path.
    focus.setRingFrame([] { return CGRect{30, 0, 50, 40}; });
    focus.setRingPath([] { return CGPath::rect({50, 0, 30, 40}); });
    focus.setRingImage([] {
        return make<NSImage>(CGSize{5, 5}, false, [](CGRect rect) {
            NSBezierPath(CGPath::rect(rect)).fill();
            return true;
        });
    });
    EXPECT_NEAR(leftEdgeOfRing(), 30, 1);
}

TEST_F(StatefulViewTest, TheShapeLayerComesOnDemandAndFollowsTheControl) {
    // _shape() only looks, while shape() creates the layer on first use and hands out the same
    // object afterwards.
    EXPECT_EQ(control->_shape(), nullptr);
    EXPECT_THAT(control->layer().sublayers(), IsEmpty());

    const NRUKShape* shape = &control->shape();
    EXPECT_EQ(control->_shape(), shape);
    control->setFrameSize({120, 60});
    ui.settle();
    EXPECT_THAT(control->shapeLayer().frame(), IsRect(0, 0, 120, 60));
    control->updateLayer();
    EXPECT_TRUE(control->shapeLayer().needsDisplay());
}

TEST_F(StatefulViewTest, DelegatesAreToldOnceEachAndMayLeaveOrDieMeanwhile) {
    auto other = make<Observer>();
    control->delegates() += other;
    control->delegates() += observer;
    // Adding the same delegate twice must not make it hear twice: the two entries come from other
    // and observer.
    control->delegates() += observer;
    control->setState(hover);
    EXPECT_THAT(takeLog(), ElementsAre("delegate: hover", "delegate: hover", "hover"));

    // Drops both delegates during delivery. The single "delegate: pressed" means that observer was
    // reached first and other was gone before its turn; the change to normal then finds nobody.
    observer->onStateChange = [&] {
        other = nullptr;
        control->delegates() -= observer;
    };
    control->setState(pressed);
    control->setState(normal);
    EXPECT_THAT(takeLog(), ElementsAre("delegate: pressed", "pressed", "normal"));
}

TEST_F(StatefulViewTest, AQueuedInvocationReachesTheDelegatesOfThatLaterMoment) {
    int calls = 0;
    // Nobody is registered yet when the call is queued. The list is read when the run loop gets to
    // it, so the observer added in between is counted.
    control->delegates().invoke(NSRunLoop::main(), [&](NRUKStatefulViewDelegate&) { ++calls; });
    control->delegates() += observer;
    EXPECT_EQ(calls, 0);
    ui.settle();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace NuvriUIKit
