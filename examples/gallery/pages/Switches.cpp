/*
 * Shows switches, steppers and tooltip buttons, each in its still states and, where it matters, at
 * work. The switches appear first as a table of looks against states, then as live ones that
 * either flip at once or stay busy until a timer reports success or failure. The steppers drive
 * small hosts defined here: a counter that listens as a delegate, and options that wrap a number
 * of minutes.
 */
#include "NuvriUIKit/buttons/NRUKTooltipButton.h"
#include "NuvriUIKit/buttons/steppers/NRUKOptionSelectorWithStepper.h"
#include "NuvriUIKit/buttons/toggles/NRUKAnimatedToggleButton.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/foundation/tooltips/NRUKTextTooltipCreator.h"
#include "NuvriUIKit/style/theme/NRUKBrandColor.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Tooltips.h"
#include "examples/gallery/Kit.h"

namespace Gallery {
namespace {

using Switch = NRUKAnimatedToggleButton;
using SwitchState = NRUKAnimatedToggleState;

constexpr CGSize switchSize{52, 28};
// Seconds between the click and the reported outcome, long enough for the busy state to be seen.
constexpr NSTimeInterval workTime = 1.5;

// Splits the four states into two independent flags. For example, busyOn gives selected and busy,
// while busyOff gives busy alone. Selection is set without animation, so that a new switch stands
// in its state from the start.
Ref<Switch> switchIn(SwitchState state, CGSize size = switchSize) {
    auto toggle = make<Switch>();
    sized(toggle, size);
    toggle->setSelected(state == SwitchState::on || state == SwitchState::busyOn, {.animated = false});
    toggle->setBusy(state == SwitchState::busyOn || state == SwitchState::busyOff);
    return toggle;
}

View switchStates() {
    using enum NRUKAnimatedToggleState;
    using Dress = Callback<View(SwitchState)>;
    const Cases<SwitchState> states{{"Off", off}, {"Busy from off", busyOff}, {"On", on}, {"Busy from on", busyOn}};
    // Each look is a function and not a finished switch, because a view can stand in only one
    // place. Three looks against four states need twelve separate switches.
    const Cases<Dress> looks{
        {"Plain", [](SwitchState state) { return switchIn(state); }},
        {"Disabled",
         [](SwitchState state) {
             auto toggle = switchIn(state);
             toggle->setEnabled(false);
             return toggle;
         }},
        {"Text and shadow",
         [](SwitchState state) {
             auto toggle = switchIn(state, {84, 36});
             toggle->setOnText("On");
             toggle->setOffText("Off");
             toggle->style().apply({.shadowColor = NRUKBrandColor::shadow()->withAlphaComponent(0.7)});
             return toggle;
         }},
    };
    // Rows and columns come from the two lists, so a new look or state needs only a new entry
    // there.
    return card(matrix(looks, states, [](const Dress& dress, SwitchState state) { return dress(state); }));
}

/// A switch whose work takes a moment, and has that outcome.
View workingSwitch(const std::string& caption, bool succeeds) {
    const auto toggle = switchIn(SwitchState::off);
    // The switch holds its action block, and that block holds this callback, so the callback must
    // not own the switch. The timer may also still be waiting when the page is replaced.
    const auto finish = weakly(toggle.get(), [succeeds](Switch& self) { self.finishBusy(succeeds); });
    // With busy states in use, a click leaves the switch busy, and it is finishBusy that settles
    // it after workTime. An action block that never led to that call would leave it busy.
    toggle->setUseBusyStates(true);
    toggle->setActionBlock([finish](NRUKStatefulView&) { NSTimer::scheduled({.interval = workTime}, finish); });
    toggle->setAccessibilityLabel(caption);
    toggle->setAccAnnounceBusy("Working");
    toggle->setAccAnnounceSuccess("Done");
    toggle->setAccAnnounceFailure("Failed");
    return captioned(caption, toggle);
}

View liveSwitches() {
    const auto plain = switchIn(SwitchState::off);
    // The visible caption is a view of its own beside the switch, so the switch needs the same
    // words as its spoken label.
    plain->setAccessibilityLabel("Flips at once");
    return card(shelf({captioned("Flips at once", plain), workingSwitch("Works, then flips", true),
                       workingSwitch("Works, then fails", false)}));
}

/// A number that its stepper counts up and down.
class Counter final : public NSView, public NRUKStepperDelegate {
public:
    // The counter is its stepper's delegate, so both directions arrive in the two methods below.
    // Only the stepper is disabled; the label looks the same in either case.
    explicit Counter(bool enabled) {
        const auto stepper = make<NRUKStepper>();
        stepper->setDelegate(this);
        stepper->setEnabled(enabled);
        stepper->setAccessibilityLabel("Copies");
        emplaceContentView(*this, row({label_, sized(stepper, {12, 24})}, 8));
        // A step of zero changes nothing but writes the starting 12 into the label, which is
        // created empty.
        count(0);
    }

    void stepperDidIncrease(NRUKStepper&) override { count(1); }
    void stepperDidDecrease(NRUKStepper&) override { count(-1); }

private:
    // The one place that changes the number, so the value and the label stay in step: from 12,
    // count(-1) stores 11 and shows "11".
    void count(int step) {
        value_ += step;
        label_->setStringValue(std::to_string(value_));
    }

    int value_ = 12;
    Ref<NSTextField> label_ = text("", TextStyle::strong);
};

// An option for the selector. The minutes serve as both text and identity: 15 gives "Every 15
// minutes" and identifier 15, so two options in one selector must not share a number.
class Interval final : public NSObject, public NRUKOptionSelectorWithStepperOptionProtocol {
public:
    explicit Interval(int minutes) : minutes_(minutes) {}

    std::string title() const override { return "Every " + std::to_string(minutes_) + " minutes"; }
    std::int64_t identifier() const override { return minutes_; }

private:
    int minutes_;
};

View intervalSelector(bool enabled) {
    const auto selector = make<NRUKOptionSelectorWithStepper>();
    selector->setOptions({make<Interval>(5), make<Interval>(15), make<Interval>(30)});
    selector->setEnabled(enabled);
    // Only the width is fixed; the zero leaves the height to the selector.
    return sized(selector, {180, 0});
}

View tooltipButton(std::string_view symbol, std::string_view hint) {
    const auto button = make<NRUKTooltipButton>();
    button->setTooltipSymbol(symbol);
    // The spoken label is the same for every symbol, since a lone "?" or "i" tells a listener
    // little.
    button->setAccessibilityLabel("Help");
    button->setToolTipCreationContext(
        make<NRUKTextTooltipCreator>(hint, NRUKTextTooltipCreator::TooltipWidth::limitWidth(80, 240),
                                     NRUKStyleGuide::NRUKTextTooltipCreator::font()));
    return sized(button, {28, 28});
}

}  // namespace

View switchSections() {
    const Views steppers{
        captioned("Stepper", make<Counter>(true)),
        captioned("Disabled", make<Counter>(false)),
        captioned("Option selector", intervalSelector(true)),
        captioned("Disabled", intervalSelector(false)),
    };
    const Views tooltipButtons{
        captioned("Plain", tooltipButton("?", "This stays open until the next click.")),
        captioned("Own symbol", tooltipButton("i", "Any text can be the symbol.")),
    };
    return sections({
        section("Switches", "A switch can stay busy until the host knows how its work went.",
                column({switchStates(), liveSwitches()})),
        section("Steppers", "Click an arrow, hold it, or use the up and down keys.", card(shelf(steppers))),
        section("Tooltip buttons", "They explain on a click, and not on hover.", card(shelf(tooltipButtons))),
    });
}

}  // namespace Gallery
