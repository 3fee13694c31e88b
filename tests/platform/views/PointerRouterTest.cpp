/*
 * Sends scripted pointer input to a window and compares the log of its probe views with the
 * expected order of enter, exit, down, drag and up. Tracking areas are brought up to date when the
 * interface settles, not at the moment a view changes, so tests settle before they look at the
 * effect of a change. The last test applies hundreds of random changes and checks the events
 * against plain geometry and the final picture against a newly built window.
 */
#include "tests/platform/views/ProbeTest.h"

#include <random>
#include <set>
#include <sstream>

namespace NuvriUIKit {
namespace {

using Option = NSTrackingArea::Option;
using Type = NSEvent::Type;
using Verdict = NSEventMonitor::Verdict;

class PointerRouterTest : public ProbeTest {
protected:
    // Created after the ProbeTest part of the fixture is complete, so its window already exists.
    // The fixture owns both views, which lets a handler give up its reference or a view outlive
    // its window.
    Ref<Probe> a = probe("a", {10, 10, 50, 50});
    Ref<Probe> b = probe("b", {100, 10, 50, 50});
};

// During a drag a hears its exit, because its area asks for events then, while b's enter is held
// back until the release.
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

// {11, 11} is near enough to {10, 10} to count as a second click. {30, 30} is too far away and
// starts again at 1, and a second later the same spot is too late.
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

// The first click only makes the window key, and that is what brings a's enter; the press itself
// is not delivered. A view that takes the first mouse gets it at once.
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
    // Scrolling by 90 puts b's 100 to 150 exactly where a's 10 to 60 was, so a pointer resting on
    // a is now over b without having moved.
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
    // Counts the updates caused by one change. None may happen during the change itself; they wait
    // for settle, which is how several changes can end in a single update.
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
    // Only the far edges of a move, so the place and visible part of inner stay the same and no
    // update is due.
    EXPECT_EQ(updatesAfter([&] { a->setFrameSize({70, 70}); }), 0);
    EXPECT_EQ(updatesAfter([&] { a->setHidden(true), a->setHidden(false); }), 1);
    // Out of sight no update is made; it is made up for when scrolling by 900 brings the view back
    // to x = 100.
    EXPECT_EQ(updatesAfter([&] { a->setFrame({{1000, 10}, a->frame().size}); }), 0);
    EXPECT_EQ(updatesAfter([&] { content().setBoundsOrigin({900, 0}); }), 1);
}

TEST_F(PointerRouterTest, HandlerMayRemoveItsViewOrCloseItsWindow) {
    const Weak view = a;
    const Headless::Spot spot = *a;
    // The exchange empties the fixture's reference first, and the temporary keeps the view alive
    // until it has been removed. The release that follows must find no view, so no "up" is logged.
    a->on["down"] = [&] { std::exchange(a, nullptr)->removeFromSuperview(); };
    ui.click(spot);
    EXPECT_EQ(heard(), "a:down");
    EXPECT_FALSE(view);

    const Weak closed = window;
    // Comes second, because the window is gone afterwards. The probe survives through the
    // fixture's reference and reports no window.
    b->on["down"] = [&] { std::exchange(window, nullptr)->close(); };
    ui.click(*b);
    EXPECT_FALSE(closed);
    EXPECT_EQ(b->window(), nullptr);
}

TEST_F(PointerRouterTest, MonitorsComeFirstAndMayChangeWhileTheyRun) {
    Ref<NSEventMonitor> first, second;
    // The monitor replaces itself while it runs: it installs another and drops its own reference,
    // which removes it. The newcomer must not see the current event, so the first click goes
    // through and only the next is swallowed.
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

// The view never hears "up", but the press has to end even so; otherwise the move would be logged
// as "a:drag" and b would hear no enter.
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
    // Taken in screen coordinates before the window moves, so later positions don't shift along
    // with it.
    const Headless::Spot grip(content(), {300, 200});
    ui.later([&] { ui.move(Headless::Spot(grip.onScreen + CGPoint{10, 5})); });
    ui.later([&] { ui.move(Headless::Spot(grip.onScreen + CGPoint{30, -20})); });
    ui.later([&] { ui.release(); });
    // The press doesn't return until the drag is over, so the moves and the release must have been
    // queued before it.
    ui.press(grip);
    // The window follows the distance from the grip, not the sum of the moves: {30, -20} rather
    // than {40, -15}.
    EXPECT_EQ(window->frame().origin, (origin + CGPoint{30, -20}));
}

// More siblings than a hit test looks at one by one, most of them out of sight, change under a resting pointer: it
// hears what a window built at once would say, and a sibling that comes into sight has the areas of its new size.
TEST_F(PointerRouterTest, ChangesAmongManySiblingsTellThePointerWhatAWindowBuiltAtOnceWould) {
    // With these two gone, only the siblings can add to the log or to the final picture.
    a->removeFromSuperview();
    b->removeFromSuperview();
    const auto box = place(make<NSView>(), {20, 20, 200, 200});
    // A fixed seed gives the same changes on every run, so a failure at some step can be repeated.
    std::mt19937 random(3);
    // The upper end is excluded: number(0, 4) gives 0 to 3. Values inside braces are evaluated
    // from left to right, so the order of the draws is fixed too.
    const auto number = [&](int least, int most) { return CGFloat(least + int(random() % unsigned(most - least))); };
    const auto somewhere = [&] { return CGRect{number(-150, 300), number(-150, 300), number(1, 60), number(1, 60)}; };
    std::vector<Ref<Probe>> siblings;
    for (int index = 0; index < 80; ++index) {
        siblings.push_back(probe("p" + std::to_string(index), somewhere(), box.get()));
        // The identifier equals the name in the log, so names from events and names from geometry
        // can be compared as sets.
        siblings.back()->setIdentifier("p" + std::to_string(index));
        siblings.back()->track(Option::activeAlways);
        siblings.back()->layer().setBackgroundColor(CGColor{number(0, 4) / 4, number(0, 4) / 4, 0.5, 1});
    }
    ui.move({*box, {60, 70}});

    std::set<std::string> inside;
    const auto expectWhatGeometrySays = [&](int step) {
        std::istringstream events(heard());
        for (std::string event; events >> event;) {
            const std::string name = event.substr(0, event.find(':'));
            // An enter must add a new name and an exit must remove a present one, so a repeated
            // enter or an exit without an enter fails at once.
            ASSERT_TRUE(event.ends_with(":enter") ? inside.insert(name).second : inside.erase(name) == 1)
                << event << " at step " << step;
        }
        // A view that has left the window hears no more of the pointer.
        const CGPoint inBox = box->convertFrom(window->mouseLocationOutsideOfEventStream(), nullptr);
        std::set<std::string> under;
        for (const auto& sibling : siblings) {
            if (!sibling->window())
                inside.erase(sibling->identifier());
            const CGRect visible = sibling->visibleRect();
            if (sibling->window() && !visible.isEmpty()) {
                // Checked only for siblings in sight, since the areas of the others may wait until
                // they are seen.
                ASSERT_EQ(sibling->trackingAreas().front()->rect(), sibling->bounds()) << "step " << step;
            }
            const CGPoint point = sibling->convertFrom(inBox, box.get());
            // Overlapping siblings all count here, not just the topmost, because each tracks the
            // pointer for itself.
            if (sibling->window() && NSMouseInRect(point, visible, false) && NSMouseInRect(inBox, box->bounds(), false))
                under.insert(sibling->identifier());
        }
        ASSERT_EQ(inside, under) << "step " << step;
    };
    ui.settle();
    expectWhatGeometrySays(-1);

    for (int step = 0; step < 400; ++step) {
        Probe& sibling = *siblings[random() % siblings.size()];
        switch (random() % 8) {
        case 0:
        case 1: sibling.setFrame(somewhere()); break;
        case 2: sibling.setFrameSize({number(1, 90), number(1, 90)}); break;
        case 3: sibling.setHidden(!sibling.isHidden()); break;
        // The vector still holds a reference, so the removed sibling lives on and case 5 can bring
        // it back.
        case 4: sibling.removeFromSuperview(); break;
        case 5: {
            // Chosen in a statement of its own, so this draw always comes before the one that
            // picks above or below.
            const Ref<NSView> other = siblings[random() % siblings.size()];
            box->addSubview(&sibling, random() % 2 ? NSView::Ordering::above : NSView::Ordering::below, other.get());
            break;
        }
        case 6: sibling.setNeedsDisplay(); break;
        default:
            if (random() % 4 == 0)
                box->setBoundsOrigin({number(-60, 60), number(-60, 60)});
        }
        // Settling only about every third time lets several changes pile up and be handled
        // together.
        if (random() % 3 == 0) {
            ui.settle();
            expectWhatGeometrySays(step);
        }
    }
    ui.settle();
    expectWhatGeometrySays(400);

    // Builds the end state in one go, with plain views in the same order, so a part of the old
    // window that was not repainted shows up as a different pixel.
    const auto fresh = make<NSWindow>(window->frame());
    fresh->setBackgroundColor(window->backgroundColor());
    const auto freshBox = make<NSView>(box->frame());
    fresh->contentView()->addSubview(freshBox);
    freshBox->setBoundsOrigin(box->boundsOrigin());
    for (const auto& sibling : box->subviews()) {
        const auto copy = make<NSView>(sibling->frame());
        copy->setHidden(sibling->isHidden());
        copy->layer().setBackgroundColor(sibling->layer().backgroundColor());
        freshBox->addSubview(copy);
    }
    fresh->orderFront();
    ui.settle();
    EXPECT_TRUE(fresh->pixels().isEqual(window->pixels()));
}

}  // namespace
}  // namespace NuvriUIKit
