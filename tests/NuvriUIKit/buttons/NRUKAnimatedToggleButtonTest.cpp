/*
 * Drives one switch in a test window with a controlled clock and checks it by its flags, pixels,
 * accessibility posts and view tree. The fixture paints the track red or green and the disc blue,
 * so the helpers can find a part by its colour alone. Tests put the switch into a starting state
 * without animation, act on it, and read the result at once or after moving the clock on. The
 * three colours must stay distinct from each other and from the white window, or the samples mean
 * nothing.
 */
#include "NuvriUIKit/buttons/toggles/NRUKAnimatedToggleButton.h"

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/indicators/NRUKSpiningView.h"
#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "platform/controls/text/NSTextField.h"
#include "tests/platform/graphics/Matchers.h"
#include "tests/support/ThemedTest.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace NuvriUIKit {
namespace {

using enum NRUKAnimatedToggleState;
using Colors = NRUKStatefulSettings<NSColor>;
using State = NRUKAnimatedToggleState;
using Toggle = NRUKAnimatedToggleButton;

constexpr Toggle::Transition atOnce{.animated = false};

class ToggleTest : public ThemedTest {
protected:
    ToggleTest() {
        addExactConstraints(*toggle, {.width = 60, .height = 24});
        toggle->style().apply(
            {.colorSettings = Colors({.normal = red, .pressed = green}), .iconBackgroundColor = Colors(blue)});
        show(toggle);
        ui.settle();
    }

    State state() const {
        if (toggle->isBusy())
            return toggle->isSelected() ? busyOn : busyOff;
        return toggle->isSelected() ? on : off;
    }

    void enter(State state) {
        toggle->setSelected(state == on || state == busyOn, atOnce);
        toggle->setBusy(state == busyOn || state == busyOff, atOnce);
        ui.advance(2s);
    }

    /// What screen readers were told since the last call.
    std::vector<std::string> told() {
        std::vector<std::string> posts;
        // The exchange empties the whole record, so posts for other elements are dropped here too
        // and a second call in a row returns nothing.
        for (const auto& post : std::exchange(ui.record().accessibility, {}))
            if (post.element == toggle.get())
                posts.push_back(post.notification == NSAccessibilityNotification::valueChanged ? "value" : post.text);
        return posts;
    }

    CGColor colorAt(CGPoint point) { return ui.colorAt(*toggle, point); }

    /// The middle of the disc as the window shows it, along a line that passes under the glyph.
    CGFloat knobCentre() {
        CGFloat sum = 0, count = 0;
        // Samples the middle of each of the 60 columns and averages those that are exactly blue,
        // so blended pixels at the rim do not count. With no blue at all the result is 0 / 0, a
        // NaN, which fails the comparisons made with it.
        for (CGFloat x = 0.5; x < 60; ++x) {
            if (colorAt({x, 4.5}) == blue->cgColor()) {
                sum += x;
                ++count;
            }
        }
        return sum / count;
    }

    bool keepsMoving() {
        // The first 400 ms outlast the knob's slide, so a difference found in the next 200 ms
        // comes from the tick or the ring.
        ui.advance(400ms);
        const auto before = ui.snapshot(*toggle);
        ui.advance(200ms);
        return before->maximumDifference(*ui.snapshot(*toggle)) > 0;
    }

    std::vector<NSTextField*> shownTexts() const {
        std::vector<NSTextField*> texts;
        for (const auto& view : toggle->subviews())
            if (auto* text = as<NSTextField>(view); text && !text->isHidden())
                texts.push_back(text);
        return texts;
    }

    NRUKSpinningView* spinner() const {
        // The cast gives null when the last view two levels down is not a spinning view, which the
        // tests take to mean that no ring is there.
        return as<NRUKSpinningView>(toggle->subviews().front()->subviews().front()->subviews().back());
    }

    const Ref<NSColor> red = make<NSColor>(1, 0, 0);
    const Ref<NSColor> green = make<NSColor>(0, 1, 0);
    const Ref<NSColor> blue = make<NSColor>(0, 0, 1);
    Ref<Toggle> toggle = make<Toggle>();
};

TEST_F(ToggleTest, EachOperationLeadsFromEachStateToItsOwnAndTellsOnlyOfChanges) {
    struct Row {
        const char* name;
        Callback<void()> operation;
        std::array<State, 4> results;
    };
    const auto click = [&](bool useBusyStates) {
        toggle->setUseBusyStates(useBusyStates);
        ui.click(*toggle);
    };
    // The order matters: even indices are selected and the last two are busy, which the set-up in
    // the loop relies on, and the results arrays follow the same order.
    const std::array starts{on, off, busyOn, busyOff};
    // Success moves a waiting switch to the other side and failure leaves it on its own, so from
    // busyOn they end in off and on. Finishing changes nothing when the switch is not busy. A
    // plain click on a busy switch ends the wait on the other side, while in busy mode such a
    // click is ignored.
    const Row rows[] = {
        {"select", [&] { toggle->setSelected(true); }, {on, on, on, on}},
        {"deselect", [&] { toggle->setSelected(false); }, {off, off, off, off}},
        {"busy", [&] { toggle->setBusy(true); }, {busyOn, busyOff, busyOn, busyOff}},
        {"not busy", [&] { toggle->setBusy(false); }, {on, off, on, off}},
        {"success", [&] { toggle->finishBusy(true); }, {on, off, off, on}},
        {"failure", [&] { toggle->finishBusy(false); }, {on, off, on, off}},
        {"click", [&] { click(false); }, {off, on, off, on}},
        {"click in busy mode", [&] { click(true); }, {busyOn, busyOff, busyOn, busyOff}},
    };
    for (const Row& row : rows) {
        for (std::size_t index = 0; index < starts.size(); ++index) {
            SCOPED_TRACE(testing::Message() << row.name << " from state " << index);
            toggle->setSelected(index % 2 == 0, atOnce);
            toggle->setBusy(index >= 2, atOnce);
            // Drops what the set-up itself posted, so that only the operation is counted.
            told();
            row.operation();
            EXPECT_EQ(state(), row.results[index]);
            EXPECT_EQ(toggle->accessibilityValue(), NSAccessibilityValue(state() == on || state() == busyOn));
            EXPECT_EQ(told().size(), state() == starts[index] ? 0u : 1u);
        }
    }
}

TEST_F(ToggleTest, TheHostHearsOfEveryKindOfPressUnlessTheSwitchIsDisabledOrWaiting) {
    std::vector<State> heard;
    toggle->setActionBlock([&](NRUKStatefulView&) { heard.push_back(state()); });
    window->makeFirstResponder(toggle.get());
    const auto pressEveryWay = [&] {
        ui.click({*toggle, {12, 12}});
        ui.key(KeyCode::space);
        toggle->accessibilityPerformPress();
    };
    pressEveryWay();
    toggle->setEnabled(false);
    pressEveryWay();
    toggle->setEnabled(true);
    toggle->setUseBusyStates(true);
    pressEveryWay();
    // The first round flips the switch three times, from off to on, off and on. The disabled round
    // adds nothing. In the last round the click makes it busyOn, and the key and the accessibility
    // press then find it waiting and go unheard.
    EXPECT_THAT(heard, testing::ElementsAre(on, off, on, busyOn));
    EXPECT_EQ(toggle->accessibilityRole(), NSAccessibilityRole::checkBox);
}

TEST_F(ToggleTest, AnnouncesTheWorkAndItsOutcomeBeforeTheNewValue) {
    toggle->setAccAnnounceBusy("busy");
    toggle->setAccAnnounceSuccess("done");
    toggle->setAccAnnounceFailure("failed");
    // Finishing before any work has begun must say nothing, which is why the expected list opens
    // with the busy text of the next call.
    toggle->finishBusy(true);
    toggle->setBusy(true, atOnce);
    toggle->finishBusy(true);
    toggle->setAccAnnounceBusy(std::nullopt);
    toggle->setBusy(true);
    toggle->finishBusy(false);
    EXPECT_THAT(told(), testing::ElementsAre("busy", "value", "done", "value", "value", "failed", "value"));
}

TEST_F(ToggleTest, KnobTextAndTrackShowTheStateInEitherDirection) {
    struct Row {
        State state;
        CGFloat knob;
        std::string text;
        CGFloat textStart, textEnd;
    };
    toggle->setOnText("On");
    toggle->setOffText("Off");
    for (const bool mirrored : {false, true}) {
        app.setUserInterfaceLayoutDirection(mirrored ? NSUserInterfaceLayoutDirection::rightToLeft
                                                     : NSUserInterfaceLayoutDirection::leftToRight);
        for (const Row& row : {Row{on, 48, "On", 6, 36}, Row{off, 12, "Off", 19, 60}, Row{busyOn, 30, "", 0, 0},
                               Row{busyOff, 30, "", 0, 0}}) {
            SCOPED_TRACE(testing::Message() << "state " << int(row.state) << ", mirrored " << mirrored);
            enter(row.state);
            // Rows hold left-to-right positions, and mirroring swaps the sides of the 60 point
            // width: a knob at 48 goes to 12, and the text from 6 to 36 starts at 60 - 36 = 24 and
            // stays 30 wide.
            EXPECT_NEAR(knobCentre(), mirrored ? 60 - row.knob : row.knob, 0.5);
            // A selected track takes the colour given as pressed, green here, and an unselected
            // one the normal colour, red.
            EXPECT_EQ(colorAt({21, 0.5}).green > 0.5, toggle->isSelected());
            EXPECT_EQ(spinner() != nullptr, toggle->isBusy());
            ASSERT_EQ(shownTexts().size(), row.text.empty() ? 0u : 1u);
            for (const NSTextField* text : shownTexts()) {
                EXPECT_EQ(text->stringValue(), row.text);
                EXPECT_EQ(text->frame().minX(), mirrored ? 60 - row.textEnd : row.textStart);
                EXPECT_EQ(text->frame().width(), row.textEnd - row.textStart);
            }
        }
    }
}

TEST_F(ToggleTest, TheKnobSlidesOrJumps) {
    toggle->setSelected(true);
    ui.advance(175ms);
    // Without a transition argument the change is animated: going from 12 to 48, the knob is still
    // on its way at 175 ms and has arrived by 375 ms.
    EXPECT_THAT(knobCentre(), testing::AllOf(testing::Gt(20), testing::Lt(44)));
    ui.advance(200ms);
    EXPECT_NEAR(knobCentre(), 48, 0.5);
    toggle->setSelected(false, atOnce);
    EXPECT_NEAR(knobCentre(), 12, 0.5);

    toggle->setBusy(true);
    ui.advance(100ms);
    EXPECT_FALSE(spinner()->layer().presentation()) << "the ring rides in the knob, and does not grow out of a corner";
}

TEST_F(ToggleTest, TheTickIsDrawnOnExceptForTheFirstValue) {
    toggle->setSelected(true);
    EXPECT_FALSE(keepsMoving());
    enter(off);
    toggle->setSelected(true);
    // The knob's slide is over when sampling starts, so what still moves here is the tick, which
    // the first selection showed complete.
    EXPECT_TRUE(keepsMoving());
}

TEST_F(ToggleTest, TheRingTurnsFromTheFirstAnimatedEntryAndOnlyWhileItShows) {
    toggle->setBusy(true, atOnce);
    EXPECT_FALSE(keepsMoving());
    for (const State side : {off, on}) {
        enter(side);
        EXPECT_TRUE(NSRunLoop::main().isIdle());
        toggle->setBusy(true);
        EXPECT_TRUE(keepsMoving());
        EXPECT_EQ(spinner()->progressView().animateRotationClockwise(), side == off);
    }
    enter(busyOff);
    EXPECT_TRUE(keepsMoving()) << "after a rest of less than a frame";

    const Weak weak = toggle;
    // The temporary holds the test's last reference while the view leaves the window. The ring is
    // still turning, and must neither keep the switch alive nor leave work in the run loop.
    std::exchange(toggle, nullptr)->removeFromSuperview();
    ui.advance(1s);
    EXPECT_FALSE(weak);
    EXPECT_TRUE(NSRunLoop::main().isIdle());
}

TEST_F(ToggleTest, TheTrackIgnoresThePointerButFollowsTheAppearanceAndDisabling) {
    const auto track = [&] {
        ui.advance(1s);
        return colorAt({45, 12});
    };
    toggle->style().apply(
        {.colorSettings = Colors({.normal = make<NRUKThemedColor>(red, green), .hover = blue, .pressed = blue})});
    ui.press(*toggle);
    EXPECT_EQ(track(), red->cgColor());
    EXPECT_EQ(colorAt({59.5, 0.5}), CGColor::white());
    toggle->setEnabled(false);
    EXPECT_NEAR(track().blue, 0.7, 0.01);
    toggle->setEnabled(true);
    ui.setSystemAppearance(NSAppearance::darkAqua);
    EXPECT_EQ(track(), green->cgColor());
}

TEST_F(ToggleTest, TheShadowSurroundsTheTrackAndGoesAgain) {
    const auto cast = [&](const Ref<NSColor>& color) {
        toggle->style().apply({.shadowColor = color});
        toggle->setNeedsDisplay();
        // The point lies 1.5 outside the bounds, where the white window gives a red of 1 and a
        // dark shadow lowers it.
        return colorAt({30, -1.5}).red;
    };
    EXPECT_LT(cast(NSColor::black()), 0.9);
    EXPECT_EQ(colorAt({45, 12}), red->cgColor());
    EXPECT_EQ(cast(NSColor::clear()), 1);
}

TEST_F(ToggleTest, NewGlyphsAndFontsShowAtOnceButSpareTheRingFromOn) {
    const NRUKStatusViewSettings plainGreen{.backgroundColor = green};
    toggle->style().apply({.offSettings = plainGreen,
                           .busySettings = plainGreen,
                           .offFontSettings = NRUKFontSettings::withStyle(NRUKBrandFont::body1, blue)});
    EXPECT_EQ(colorAt({12, 12}), green->cgColor());
    EXPECT_TRUE(isEqual(shownTexts().at(0)->textColor(), blue));
    enter(busyOff);
    EXPECT_EQ(colorAt({30, 12}), green->cgColor());
    enter(busyOn);
    // The plain busy background shows only for a wait on the off side; on the other side the
    // middle keeps the blue of the disc.
    EXPECT_EQ(colorAt({30, 12}), blue->cgColor());

    // Holding the style past the end of its switch checks that it does not own the switch:
    // applying still works, and component() is then empty.
    const Ref style = &toggle->style();
    std::exchange(toggle, nullptr)->removeFromSuperview();
    style->apply({.onSettings = plainGreen});
    EXPECT_FALSE(style->component());
}

}  // namespace
}  // namespace NuvriUIKit
