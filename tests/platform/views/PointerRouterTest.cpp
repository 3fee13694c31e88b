#include "tests/platform/views/ProbeTest.h"

namespace NuvriUIKit {
namespace {

using Option = NSTrackingArea::Option;
using Type = NSEvent::Type;
using Verdict = NSEventMonitor::Verdict;

class PointerRouterTest : public ProbeTest {
protected:
    Ref<Probe> a = probe("a", {10, 10, 50, 50});
    Ref<Probe> b = probe("b", {100, 10, 50, 50});
};

TEST_F(PointerRouterTest, DragStaysWithItsViewAndOnlyAreasThatAskFollowIt) {
    a->track({Option::activeAlways, Option::enabledDuringMouseDrag});
    b->track(Option::activeAlways);
    ui.press(*a);
    ui.move(*b);
    EXPECT_EQ(heard(), "a:enter a:down a:exit a:drag");
    ui.release();
    EXPECT_EQ(heard(), "a:up b:enter");
}

TEST_F(PointerRouterTest, UnhandledClickClimbsToTheSuperview) {
    const auto inner = place(make<NSView>(), {5, 5, 10, 10}, a.get());
    ui.click(*inner);
    EXPECT_EQ(heard(), "a:down a:up");
}

TEST_F(PointerRouterTest, ClicksCountUpOnlyWhenSoonAndNear) {
    const auto pressAndRelease = [&](CGPoint point) {
        ui.press({*a, point});
        ui.release();
        return a->clickCount;
    };
    EXPECT_EQ(pressAndRelease({10, 10}), 1);
    EXPECT_EQ(pressAndRelease({11, 11}), 2);
    EXPECT_EQ(pressAndRelease({30, 30}), 1);
    ui.advance(1s);
    EXPECT_EQ(pressAndRelease({30, 30}), 1);
}

TEST_F(PointerRouterTest, InactiveWindowGivesTheFirstClickAndHoverOnlyToThoseWhoAsk) {
    a->track(Option::activeInKeyWindow);
    ui.clickElsewhere();
    ui.click(*a);
    EXPECT_EQ(heard(), "a:enter");
    EXPECT_TRUE(window->isKeyWindow());

    b->takesFirstMouse = true;
    ui.clickElsewhere();
    ui.click(*b);
    EXPECT_EQ(heard(), "a:exit b:down b:up");
}

TEST_F(PointerRouterTest, ViewsThatMoveUnderARestingPointerAreTold) {
    a->track(Option::activeAlways);
    b->track(Option::activeAlways);
    ui.move(*a);
    heard();

    a->setFrameSize({60, 60});
    ui.settle();
    EXPECT_EQ(heard(), "") << "a replaced area carries on";
    content().setBoundsOrigin({90, 0});
    ui.settle();
    EXPECT_EQ(heard(), "a:exit b:enter");
    b->setHidden(true);
    ui.settle();
    EXPECT_EQ(heard(), "b:exit");
}

TEST_F(PointerRouterTest, TrackingAreasAreUpdatedOnceAndOnlyAfterARealChange) {
    const auto inner = probe("inner", {5, 5, 10, 10}, a.get());
    inner->track(Option::activeAlways);
    const auto updatesAfter = [&](auto change) {
        inner->trackingUpdates = 0;
        change();
        EXPECT_EQ(inner->trackingUpdates, 0);
        ui.settle();
        return inner->trackingUpdates;
    };
    EXPECT_EQ(updatesAfter([&] {
                  a->setFrame({{11, 10}, a->frame().size}), a->setFrame({{12, 10}, a->frame().size});
              }),
              1);
    EXPECT_EQ(updatesAfter([&] { inner->setNeedsDisplay(); }), 0);
    EXPECT_EQ(updatesAfter([&] { a->setFrameSize({70, 70}); }), 0);
    EXPECT_EQ(updatesAfter([&] { a->setHidden(true), a->setHidden(false); }), 1);
    EXPECT_EQ(updatesAfter([&] { a->setFrame({{1000, 10}, a->frame().size}); }), 0);
    EXPECT_EQ(updatesAfter([&] { content().setBoundsOrigin({900, 0}); }), 1);
}

TEST_F(PointerRouterTest, HandlerMayRemoveItsViewOrCloseItsWindow) {
    const Weak view = a;
    const Headless::Spot spot = *a;
    a->on["down"] = [&] { std::exchange(a, nullptr)->removeFromSuperview(); };
    ui.click(spot);
    EXPECT_EQ(heard(), "a:down");
    EXPECT_FALSE(view);

    const Weak closed = window;
    b->on["down"] = [&] { std::exchange(window, nullptr)->close(); };
    ui.click(*b);
    EXPECT_FALSE(closed);
    EXPECT_EQ(b->window(), nullptr);
}

TEST_F(PointerRouterTest, MonitorsComeFirstAndMayChangeWhileTheyRun) {
    Ref<NSEventMonitor> first, second;
    first = NSEventMonitor::local(Type::leftMouseDown, [&](const NSEvent&) {
        second = NSEventMonitor::local(NSEvent::anyMouseDown, [](const NSEvent&) { return Verdict::swallow; });
        first = nullptr;
        return Verdict::pass;
    });
    ui.click(*a);
    EXPECT_EQ(heard(), "a:down a:up");
    ui.click(*a);
    EXPECT_EQ(heard(), "");
}

TEST_F(PointerRouterTest, SwallowedReleaseEndsTheDrag) {
    b->track(Option::activeAlways);
    const auto monitor = NSEventMonitor::local(NSEvent::anyMouseUp, [](const NSEvent&) { return Verdict::swallow; });
    ui.click(*a);
    ui.move(*b);
    EXPECT_EQ(heard(), "a:down b:enter");
}

TEST_F(PointerRouterTest, ScriptedStepsReachALoopThatTracksTheDrag) {
    window->setMovableByWindowBackground(true);
    const CGPoint origin = window->frame().origin;
    const Headless::Spot grip(content(), {300, 200});
    ui.later([&] { ui.move(Headless::Spot(grip.onScreen + CGPoint{10, 5})); });
    ui.later([&] { ui.move(Headless::Spot(grip.onScreen + CGPoint{30, -20})); });
    ui.later([&] { ui.release(); });
    ui.press(grip);
    EXPECT_EQ(window->frame().origin, (origin + CGPoint{30, -20}));
}

}  // namespace
}  // namespace NuvriUIKit
