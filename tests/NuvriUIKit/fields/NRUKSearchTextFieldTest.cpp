/*
 * Drives a search field with simulated clicks, keys, pastes and time, and checks what it tells its
 * delegate and its submit block. The fixture shows one field, 300 points wide, whose delegate and
 * block write into the same log, so a test can compare the order of both kinds of notice. Taking
 * the notices empties the log, so an expectation covers just what happened since the previous one.
 * Delayed submissions come due as a test advances the time.
 */
#include "NuvriUIKit/fields/text/NRUKSearchTextField.h"

#include "NuvriUIKit/buttons/NRUKImageButton.h"
#include "NuvriUIKit/fields/text/NRUKInputTextField.h"
#include "tests/NuvriUIKit/fields/TypingTest.h"

namespace NuvriUIKit {
namespace {

using Size = NRUKComponentType::Control::Size;

class SearchLog : public NoticeLog, public NRUKSearchTextFieldDelegate {
public:
    void searchTextFieldDidBeginEditing(NRUKSearchTextField&) override { note("begin"); }
    void searchTextFieldDidEndEditing(NRUKSearchTextField&) override { note("end"); }
    void searchTextFieldDidSubmit(NRUKSearchTextField&) override { note("submit"); }
};

class NRUKSearchTextFieldTest : public TypingTest {
protected:
    // Initialises a member, so it runs before the body of any test and needs the log to exist
    // already. The block reads the log through the fixture when it is called.
    Ref<NRUKSearchTextField> showSearch() {
        auto search = showField(make<NRUKSearchTextField>());
        search->setDelegate(log);
        search->setSubmitBlock([this](const std::string& text) { log->note("block", text); });
        return search;
    }

    NSTextField& input() { return *part<NSTextField>(*field); }
    NSView& button() { return *part<NRUKImageButton>(*field); }

    // Has to stay above the field: members are initialised in the order of their declaration, and
    // making the field hands this log over as its delegate.
    Ref<SearchLog> log = make<SearchLog>();
    Ref<NRUKSearchTextField> field = showSearch();
};

TEST_F(NRUKSearchTextFieldTest, ClickOnTheMagnifierStartsTheEditing) {
    ui.click(*field->firstImageView());
    ui.type("a");
    EXPECT_EQ(field->stringValue(), "a");
}

TEST_F(NRUKSearchTextFieldTest, SubmitsOnReturnAndOnClearAndEndsEditingOnce) {
    EXPECT_TRUE(button().isHidden());
    // The line break turns into a space, giving "a d". Tab puts the caret at the end and the left
    // arrow moves it before the "d". The pasted "\r\n" becomes two spaces, one for each character,
    // and the committed "c" replaces the composed "ku", which ends in "a b  c d".
    field->setStringValue("a\nd");
    ui.key(KeyCode::tab);
    ui.key(KeyCode::leftArrow);
    paste("b\r\n");
    ui.compose("k");
    ui.compose("ku");
    ui.commit("c");
    ui.type(" ");
    // Continuous submission is off here, so the pause must add nothing to the log.
    ui.advance(5s);
    ui.key(KeyCode::keypadEnter);
    EXPECT_EQ(log->take(), (Notices{"begin", "submit", "block a b  c d"}));

    // Clearing submits the empty text, which the log writes as a bare "block". Neither Enter nor
    // this click ends the editing, so the click on the image brings no second "begin", and "end"
    // comes once, when the focus goes.
    ui.click(button());
    EXPECT_TRUE(button().isHidden());
    ui.click(*field->firstImageView());
    ui.type("e");
    EXPECT_FALSE(button().isHidden());
    window->makeFirstResponder(nullptr);
    EXPECT_EQ(log->take(), (Notices{"submit", "block", "end"}));
}

TEST_F(NRUKSearchTextFieldTest, DelayRunsFromTheLastKeyWhateverTheWallClockDoes) {
    field->setContinuousSubmit(true);
    ui.click(input());
    ui.type("a");
    ui.advance(500ms);
    ui.type("b");
    // The delay must not depend on the date: putting the wall clock back may neither hurry nor
    // hold up the submission. At 990 ms after the "b" the "a" is already 1490 ms old, so a delay
    // counted from the first key would have fired by now.
    ui.setTimeIntervalSince1970(0);
    ui.advance(990ms);
    EXPECT_EQ(log->take(), Notices{"begin"});
    ui.advance(20ms);
    EXPECT_EQ(log->take(), (Notices{"submit", "block ab"}));
    ui.advance(5s);
    EXPECT_EQ(log->take(), Notices());

    // With no delay the submission goes out during the keystroke itself, before time is advanced.
    field->setContinuousSubmitDelay(0);
    ui.type("c");
    EXPECT_EQ(log->take(), (Notices{"submit", "block abc"}));
}

TEST_F(NRUKSearchTextFieldTest, DelayedSubmissionWaitsUntilTheRunLoopStopsTracking) {
    NSRunLoop& loop = NSRunLoop::main();
    field->setContinuousSubmit(true);
    ui.click(input());
    ui.type("a");
    const NSTimeInterval typed = loop.now();
    NSTimeInterval submittedAfter = 0;
    field->setSubmitBlock([&](const std::string&) { submittedAfter = loop.now() - typed; });
    // The nested loop runs for two seconds in the tracking mode, as during a drag. The delay of
    // one second ends inside it, but the submission has to wait for the default mode, hence the 2
    // expected below.
    loop.async([&] { loop.run(NSRunLoopMode::eventTracking, nullptr, loop.now() + 2); });
    ui.advance(3s);
    EXPECT_NEAR(submittedAfter, 2, 0.01);
}

TEST_F(NRUKSearchTextFieldTest, ATimerThatRoundingBringsForwardEndsTheDelay) {
    field->setContinuousSubmit(true);
    ui.click(input());
    ui.type("a");
    // The timer fires although the clock is one nanosecond short of the full second. The field has
    // to accept that as the end of the delay and submit.
    ui.advance(1s - 1ns);
    EXPECT_EQ(log->take(), (Notices{"begin", "submit", "block a"}));
}

TEST_F(NRUKSearchTextFieldTest, OnlyCancellingCallsOffADelayedSubmission) {
    // Return and clearing submit at once and leave the delayed submission standing, so two notices
    // are expected. The delayed one sends the text as it is when it fires: after clearing, that is
    // the empty text.
    const std::pair<Callback<void()>, Notices> cases[] = {
        {[&] { ui.key(KeyCode::return_); }, {"block a", "block a"}},
        {[&] { field->clear(); }, {"block", "block"}},
        {[&] { field->cancelDelayedSubmit(); }, {}},
    };
    field->setDelegate(nullptr);
    field->setContinuousSubmit(true);
    ui.click(input());
    for (const auto& [interrupt, expected] : cases) {
        ui.type("a");
        interrupt();
        ui.advance(5s);
        EXPECT_EQ(log->take(), expected);
    }
}

TEST_F(NRUKSearchTextFieldTest, BorderCaretAndTextFollowFocusAndEnabling) {
    const auto fonts = NRUKSearchTextField::Style::Fonts::withColors({.colors = {{.normal = green, .disabled = cyan}}});
    field->style().apply({.fontSettings = fonts,
                          .borderSettings = NRUKStatefulBorder{blue, 1.0},
                          .borderFocusSettings = NRUKStatefulBorder{red, 1.0}});
    ui.advance(100ms);
    EXPECT_TRUE(showsColor(*field, blue));
    ui.key(KeyCode::tab);
    ui.advance(100ms);
    EXPECT_TRUE(showsColor(*field, red));
    // The field is still empty, so the green in the input comes from the caret.
    EXPECT_TRUE(showsColor(input(), green));

    ui.type("a");
    // Disabling takes the focus look away, and the tab, the key and the click on the clear button
    // that follow must leave the text alone.
    field->setEnabled(false);
    ui.key(KeyCode::tab);
    ui.type("b");
    ui.click(button());
    ui.advance(100ms);
    EXPECT_EQ(field->stringValue(), "a");
    EXPECT_TRUE(showsColor(*field, blue));
    EXPECT_EQ(input().textColor(), cyan);

    field->setEnabled(true);
    ui.key(KeyCode::tab);
    ui.type("c");
    EXPECT_EQ(field->stringValue(), "ac");
}

// The host takes the focus back once, as the other field loses it to the click.
class FocusKeeper : public NSObject, public NRUKKeyFocusControllerDelegate {
public:
    void viewDidChangeFocus(NSView& view, bool focused) override {
        // The flag is cleared before the focus is moved, because that move reports further changes
        // of focus and would otherwise lead back in here.
        if (!focused && std::exchange(keeps, false))
            view.window()->makeFirstResponder(&view);
    }

    bool keeps = true;
};

// The first click focuses the other field. The second takes that focus away, the keeper grabs it
// back in the middle of the click, and the search field must still end up released, with an editor
// that takes the typing.
TEST_F(NRUKSearchTextFieldTest, ClickWhoseFocusAHostTakesBackStillEndsAndStartsTheEditing) {
    const auto other = showField(make<NRUKInputTextField>(), 80);
    const auto keeper = make<FocusKeeper>();
    other->focus().setDelegate(keeper);
    ui.click(*other);
    ui.click(input());
    EXPECT_NE(field->state(), NRUKStatefulViewStates::pressed);
    EXPECT_TRUE(input().currentEditor());
    ui.type("a");
    EXPECT_EQ(field->stringValue(), "a");
}

TEST_F(NRUKSearchTextFieldTest, InputFillsTheFieldAtEverySize) {
    const std::pair<Size, CGFloat> paddings[] = {
        {Size::small, 2}, {Size::medium, 4}, {Size::large, 8}, {Size::extraLarge, 12}};
    for (const auto& [size, padding] : paddings) {
        field->applyFieldSize(size);
        for (const std::string_view text : {"", "text"}) {
            field->setStringValue(text);
            ui.settle();
            // The clear button is hidden while the text is empty, so the input then reaches to the
            // padding. With text the button does. At medium size both end at 300 - 4 = 296.
            NSView& last = text.empty() ? input() : button();
            EXPECT_EQ(last.convertTo(last.bounds(), field.get()).maxX(), 300 - padding);
            EXPECT_EQ(input().frame().height(), input().intrinsicContentSize().height);
            EXPECT_THAT(conflictsIn(*field), testing::IsEmpty());
        }
    }
}

TEST_F(NRUKSearchTextFieldTest, AnyListenerMayDestroyTheFieldAndNoTimerOutlivesIt) {
    for (const char* trigger : {"begin", "submit", "block", "end"}) {
        field = field ? field : showSearch();
        field->setContinuousSubmit(true);
        // A minute is far longer than the test advances, so a timer left behind by the dead field
        // would still be pending when the loop is checked for being idle.
        field->setContinuousSubmitDelay(60);
        const Weak weak = field;
        log->trigger = trigger;
        // The member is emptied first, and the reference it held ends with this statement, so the
        // field can die while it is still calling its listener. The steps that follow must not go
        // through the member.
        log->deed = [this] { std::exchange(field, nullptr)->removeFromSuperview(); };
        ui.click(input());
        ui.type("a");
        ui.key(KeyCode::return_);
        window->makeFirstResponder(nullptr);
        ui.advance(1s);
        EXPECT_FALSE(weak) << trigger;
        EXPECT_TRUE(NSRunLoop::main().isIdle()) << trigger;
    }
}

}  // namespace
}  // namespace NuvriUIKit
