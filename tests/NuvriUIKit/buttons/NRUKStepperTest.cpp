/*
 * Drives a stepper and an option selector with simulated pointer, key and accessibility input,
 * then checks what they report and what they draw. The fixtures share helpers that reach the two
 * arrows and look for a colour in the rendered pixels. The plain stepper reports to a delegate
 * that logs one character per step, the selector to a callback that appends the title of the new
 * option, so one string comparison proves both the number and the order of events. Held arrows are
 * timed by advancing the test's clock between press and release.
 */
#include "NuvriUIKit/buttons/steppers/NRUKStepper.h"

#include "NuvriUIKit/buttons/steppers/NRUKOptionSelectorWithStepper.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+Control.h"
#include "tests/support/ThemedTest.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace NuvriUIKit {
namespace {

using Colors = NRUKStatefulSettings<NSColor>;

class SteppingTest : public ThemedTest {
protected:
    static NRUKStepperButton& up(NRUKStepper& stepper) { return *stepper.accessibilityIncrementButton(); }
    static NRUKStepperButton& down(NRUKStepper& stepper) { return *stepper.accessibilityDecrementButton(); }

    /// How many pixels of a row, counted from the bottom, have that colour.
    int inkInRow(NSView& view, int row, const Ref<NSColor>& color) {
        ui.settle();
        const CGColor wanted = color->cgColor();
        int count = 0;
        for (int x = 0; x < view.bounds().width(); ++x) {
            const CGColor shown = ui.colorAt(view, {x + 0.5, row + 0.5});
            // The differences of the three channels are summed, so softened edge pixels still
            // count. For red, a pixel of (1, 0.2, 0.2) is off by 0.4 and counts, while white is
            // off by 2 and does not. The comparison itself is added, as 0 or 1.
            count += std::abs(shown.red - wanted.red) + std::abs(shown.green - wanted.green) +
                         std::abs(shown.blue - wanted.blue) <
                     0.6;
        }
        return count;
    }

    // Row 6 crosses the middle of an arrow that is 12 high, and one matching pixel there is
    // enough.
    bool isTinted(NSView& arrow, const Ref<NSColor>& color) { return inkInRow(arrow, 6, color) > 0; }

    const Ref<NSColor> red = make<NSColor>(1, 0, 0);
    const Ref<NSColor> green = make<NSColor>(0, 1, 0);
    const Ref<NSColor> blue = make<NSColor>(0, 0, 1);
};

class StepLog final : public NSObject, public NRUKStepperDelegate {
public:
    void stepperDidIncrease(NRUKStepper&) override { steps += '+'; }
    void stepperDidDecrease(NRUKStepper&) override { steps += '-'; }

    std::string steps;
};

class StepperTest : public SteppingTest {
protected:
    // The log and the stepper already exist here, made by their member initialisers. The exact
    // size matters because stepEveryWay() clicks at fixed points.
    StepperTest() {
        addExactConstraints(*stepper, {.width = 12, .height = 24});
        show(stepper)->setDelegate(log);
        ui.settle();
    }

    // Yields "+-" three times if every route works. In a stepper 24 high, y 13 lies just above the
    // middle and y 11 just below it, as y grows upwards. The two keys need the stepper to be first
    // responder.
    void stepEveryWay() {
        ui.click({*stepper, {6, 13}});
        ui.click({*stepper, {6, 11}});
        ui.key(KeyCode::upArrow);
        ui.key(KeyCode::downArrow);
        up(*stepper).accessibilityPerformPress();
        down(*stepper).accessibilityPerformPress();
    }

    Ref<StepLog> log = make<StepLog>();
    Ref<NRUKStepper> stepper = make<NRUKStepper>();
};

TEST_F(StepperTest, StepsByPointerKeyAndAccessibilityWhileEnabled) {
    ui.key(KeyCode::tab);
    ui.key(KeyCode::tab);
    EXPECT_EQ(window->firstResponder(), stepper.get()) << "the arrows are no tab stops";
    stepEveryWay();
    EXPECT_EQ(log->steps, "+-+-+-");
    EXPECT_EQ(stepper->accessibilityRole(), NSAccessibilityRole::incrementor);

    // The disabled round must add nothing, so the seventh character comes from the single click
    // after enabling.
    stepper->setEnabled(false);
    stepEveryWay();
    stepper->setEnabled(true);
    ui.click(down(*stepper));
    EXPECT_EQ(log->steps, "+-+-+--");

    // The fixture's reference is what keeps the log alive, as the stepper does not retain its
    // delegate. Stepping must go on working once the delegate reads as null.
    log = nullptr;
    stepEveryWay();
    EXPECT_EQ(stepper->delegate(), nullptr);
}

TEST_F(StepperTest, AHeldArrowRepeatsAtThePaceOfTheStepper) {
    ui.press(up(*stepper));
    ui.advance(1s);
    ui.release();
    // Reads the log and empties it in one go, so that the second half counts from zero.
    EXPECT_EQ(std::exchange(log->steps, ""), "++++++++++");

    stepper->setDelayAfterFirstTick(1);
    stepper->setDelayBetweenTicks(0.5);
    ui.press(down(*stepper));
    // Steps fall at 0, 1, 1.5 and 2 seconds, which makes four. The spare 100 ms keeps the release
    // clear of the last one, and the wait after it shows that the repeat has ended.
    ui.advance(2100ms);
    ui.release();
    ui.advance(2s);
    EXPECT_EQ(log->steps, "----");
}

TEST_F(StepperTest, EachArrowPointsItsWayInTheTintOfItsOwnState) {
    // The pointer rests on the upper arrow, so that one takes the hover colour while the lower one
    // stays normal. The normal colour is themed, red in light and green in dark, and must change
    // without being set again.
    stepper->setButtonColor(Colors({.normal = make<NRUKThemedColor>(red, green), .hover = blue}));
    ui.move(up(*stepper));
    EXPECT_TRUE(isTinted(up(*stepper), blue));
    EXPECT_TRUE(isTinted(down(*stepper), red));
    ui.setSystemAppearance(NSAppearance::darkAqua);
    EXPECT_TRUE(isTinted(down(*stepper), green));

    // An arrow's tip is the only part of it on the centre line.
    const auto tipHeight = [&](NSView& arrow) {
        // By now the arrows are blue and green, neither of which has any red, so the row with the
        // least red on the centre line is the tip. The projection makes min() return that row and
        // not its brightness.
        const auto brightness = [&](int y) { return ui.colorAt(arrow, {6.5, y + 0.5}).red; };
        return std::ranges::min({2, 3, 4, 5, 6, 7, 8, 9}, {}, brightness);
    };
    EXPECT_GT(tipHeight(up(*stepper)), 6);
    EXPECT_LT(tipHeight(down(*stepper)), 5);
}

TEST_F(StepperTest, ArrowsStartInThePlainForeground) {
    // The token is replaced before the new stepper is made. Answering red for the plain style and
    // blue for others tells the two sources apart: the arrows are drawn in red although
    // buttonColor() reports blue.
    NRUKComponentTypeSettings::Control::foreground = [&](NRUKComponentType::Control::Style style, NRUKThemeColorBase) {
        return Colors(style == NRUKComponentType::Control::Style::plain ? red : blue);
    };
    const auto other = place(make<NRUKStepper>(), {100, 100, 12, 24});
    EXPECT_TRUE(isTinted(up(*other), red));
    EXPECT_TRUE(isEqual(other->buttonColor().normal(), blue));
}

class Choice final : public NSObject, public NRUKOptionSelectorWithStepperOptionProtocol {
public:
    explicit Choice(std::string title) : title_(std::move(title)) {}

    std::string title() const override { return title_; }
    // The first character serves as identifier, so "C" and "C again" count as the same option. A
    // title must therefore not be empty.
    std::int64_t identifier() const override { return title_.front(); }

private:
    std::string title_;
};

class OptionSelectorTest : public SteppingTest {
protected:
    using Option = NRUKOptionSelectorWithStepper::Option;

    // Options are set before the callback is installed, and the selector becomes first responder
    // so that arrow keys reach it.
    OptionSelectorTest() {
        showSelector();
        selector->setSelectedOptionChangedCallback([this](Option& option) { heard += option.title(); });
        window->makeFirstResponder(selector.get());
        ui.settle();
    }

    // Kept apart from the constructor so that a test can set up a second selector in the same way,
    // without callback or focus.
    void showSelector() {
        addExactConstraints(*selector, {.width = 180});
        selector->setOptions({make<Choice>("A"), make<Choice>("B"), make<Choice>("C")});
        show(selector);
    }

    NRUKStepper& stepper() const { return *as<NRUKStepper>(selector->views().back()); }

    Ref<NRUKOptionSelectorWithStepper> selector = make<NRUKOptionSelectorWithStepper>();
    std::string heard;
};

// From A the steps lead to B, C, round the end to A, and back round to C.
TEST_F(OptionSelectorTest, StepsRoundBothEndsByPointerKeyAndAccessibility) {
    ui.click(up(stepper()));
    ui.key(KeyCode::upArrow);
    up(stepper()).accessibilityPerformPress();
    ui.key(KeyCode::downArrow);
    EXPECT_EQ(std::exchange(heard, ""), "BCAC");
    EXPECT_EQ(selector->accessibilityLabel(), "C");
    EXPECT_FALSE(stepper().canBecomeKeyView());

    // Starting at C, one second of holding gives three steps, B, A and C, and the last one wraps.
    ui.press(down(stepper()));
    ui.advance(1s);
    ui.release();
    EXPECT_EQ(heard, "BAC");
}

TEST_F(OptionSelectorTest, TheProgramSelectsByIdentifierAndNobodyHears) {
    // The first call matches by identifier and selects the selector's own third option, not the
    // object passed in. The second matches nothing and leaves the selection as it was.
    selector->setSelectedOption(*make<Choice>("C again"));
    selector->setSelectedOption(*make<Choice>("Z"));
    EXPECT_EQ(selector->selectedOption(), selector->options()[2].get());
    EXPECT_EQ(selector->title(), "C");

    selector->removeAll();
    selector->setOptions({make<Choice>("X"), make<Choice>("Y")});
    EXPECT_EQ(selector->title(), "X");
    EXPECT_EQ(heard, "");
}

TEST_F(OptionSelectorTest, DoesNotStepWhileDisabledOrEmpty) {
    const auto tryToStep = [&] {
        ui.key(KeyCode::upArrow);
        ui.click(up(stepper()));
    };
    selector->setEnabled(false);
    tryToStep();
    selector->setOptions({});
    EXPECT_EQ(selector->selectedOption(), nullptr);
    EXPECT_EQ(selector->title(), "");
    // Enabling an empty selector does not enable its stepper, as there is nothing to step through.
    selector->setEnabled(true);
    EXPECT_FALSE(stepper().isEnabled());
    tryToStep();
    selector->setOptions({});
    EXPECT_FALSE(selector->isEnabled());
    EXPECT_EQ(heard, "");

    // Options bring the selector back to life without another setEnabled(). A lone option wraps
    // round to itself, and both the key and the click are still reported.
    selector->setOptions({make<Choice>("X")});
    tryToStep();
    EXPECT_EQ(heard, "XX");
}

// The callback drops the options, the fixture's reference and the place in the window while a step
// is under way. The option it was given must outlive that, as its title is read last. The arrow is
// still held for a second, yet no further step may be heard, and nothing may keep the selector
// alive.
TEST_F(OptionSelectorTest, TheCallbackMayReplaceTheOptionsAndRemoveTheSelector) {
    const Weak weak = selector;
    selector->setSelectedOptionChangedCallback([&](Option& option) {
        selector->setOptions({make<Choice>("X")});
        std::exchange(selector, nullptr)->removeFromSuperview();
        heard += option.title();
    });
    ui.press(up(stepper()));
    ui.advance(1s);
    ui.release();
    EXPECT_EQ(heard, "B");
    EXPECT_FALSE(weak);
}

TEST_F(OptionSelectorTest, ALongTitleGivesWayToTheStepperAtTheTrailingEnd) {
    const CGRect place = stepper().convertTo(stepper().bounds(), selector.get());
    EXPECT_EQ(place.size, (CGSize{12, 24}));
    // With a field of 180 and a stepper of 12, a left edge beyond 150 means the trailing end.
    EXPECT_GT(place.minX(), 150);
    selector->setOptions({make<Choice>("A title that is much too long for a field as narrow as this one")});
    ui.settle();
    EXPECT_EQ(stepper().convertTo(stepper().bounds(), selector.get()), place);
    EXPECT_EQ(selector->frame().width(), 180);
}

TEST_F(OptionSelectorTest, ArrowsAndTitleFollowTheStateOfTheWholeField) {
    NRUKComponentTypeSettings::Stepper::buttonsForeground = [&](NRUKComponentType::Control::Style) {
        return Colors({.normal = red, .hover = blue});
    };
    const auto font = [](Ref<NSColor> color) { return NRUKFontSettings::withStyle(NRUKBrandFont::body1, color); };
    selector->style().apply(NRUKStatefulLabel::Fonts({.normal = font(red), .hover = font(green)}));
    // Without focus the field starts in its normal state. Hovering anywhere on it then tints both
    // arrows, unlike in a plain stepper, where each arrow follows its own state.
    window->makeFirstResponder(nullptr);
    EXPECT_TRUE(isTinted(up(stepper()), red));
    ui.move(*selector);
    EXPECT_TRUE(isTinted(up(stepper()), blue));
    EXPECT_TRUE(isTinted(down(stepper()), blue));
    EXPECT_TRUE(isEqual(selector->firstTitleLabel()->textColor(), green));
}

TEST_F(OptionSelectorTest, FollowsAChangeOfAppearanceAsIfItWereMadeAfterwards) {
    // The second selector never gets the focus, so the first must lose it or the snapshots would
    // differ for that reason.
    window->makeFirstResponder(nullptr);
    ui.settle();
    const Ref light = ui.snapshot(*selector);
    ui.setSystemAppearance(NSAppearance::darkAqua);
    ui.settle();
    const Ref dark = ui.snapshot(*selector);
    selector->removeFromSuperview();
    selector = make<NRUKOptionSelectorWithStepper>();
    showSelector();
    ui.settle();
    // Guards the next check, which would prove little if the appearance changed nothing.
    EXPECT_FALSE(dark->isEqual(*light));
    EXPECT_TRUE(dark->isEqual(*ui.snapshot(*selector)));
}

}  // namespace
}  // namespace NuvriUIKit
