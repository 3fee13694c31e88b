/*
 * Checks the editor that an NSTextField brings up while it has the focus: keys, pointer,
 * scrolling, composition, notices, accessibility and the work done on long text. The fixture
 * writes text and selection as one string, with a bar for the caret and brackets for a selection;
 * edit() reads such a string in and state() gives it back. A field that is its own delegate
 * records what it is told and can refuse to let go, take a command or run a callback in the middle
 * of a notice. The editor exists only during editing, so the helpers that use it need a focused
 * field.
 */
#include "platform/controls/text/NSTextView.h"

#include "platform/controls/text/NSTextField.h"
#include "platform/graphics/NSColor.h"
#include "platform/text/Unicode.h"
#include "tests/support/UITest.h"

#include <random>

namespace NuvriUIKit {
namespace {

using testing::ElementsAre;
using Modifiers = NSEvent::ModifierFlags;

constexpr Modifiers shift = NSEvent::Modifier::shift;
constexpr Modifiers control = NSEvent::Modifier::control;

struct Key {
    std::uint16_t code;
    Modifiers modifiers{};
};

/// A field that is its own delegate and notes what it is told.
class Field : public NSTextField, public NSTextFieldDelegate {
public:
    Field() { setDelegate(this); }

    bool resignFirstResponder() override {
        note("resign");
        return letsGo;
    }
    void controlTextDidBeginEditing(NSTextField&) override { note("begin"); }
    void controlTextDidChange(NSTextField&) override { note("change"); }
    void controlTextDidEndEditing(NSTextField&) override { note("end"); }
    // While no command is set, nothing compares equal and the editor handles every command itself.
    bool control(NSTextField&, NSTextView&, NSTextCommand command) override { return command == takenCommand; }
    void submit() { note("action"); }

    std::vector<std::string> notes;
    Callback<void(std::string_view)> onNote;
    std::optional<NSTextCommand> takenCommand;
    bool letsGo = true;

private:
    void note(std::string_view what) {
        // Noted first, so the callback finds its own notice already in the list.
        notes.emplace_back(what);
        onNote(what);
    }
};

class NSTextViewTest : public UITest {
protected:
    NSTextViewTest() { field->cell().setScrollable(true); }

    NSTextView& editor() const { return *field->currentEditor(); }

    /// Starts editing a text in which "|" marks the caret.
    void edit(std::string text) {
        // The selection needs the mark's place in the units of NSRange and the string needs it in
        // bytes, so it is looked up twice, the first time before it is erased. A text without a
        // mark throws.
        const NSRange mark = unicode::find(text, "|").value();
        field->setStringValue(text.erase(text.find('|'), 1));
        window->makeFirstResponder(field.get());
        editor().setSelectedRange({mark.location, 0});
    }

    /// The text, with "|" for the caret or brackets around the selection.
    std::string state() const {
        std::string text = field->stringValue();
        const NSRange selection = editor().selectedRange();
        // The closing mark goes in first, since an opening one would shift every offset behind it.
        text.insert(unicode::byteOffset(text, selection.end()), selection.isEmpty() ? "|" : "]");
        return selection.isEmpty() ? text : text.insert(unicode::byteOffset(text, selection.location), "[");
    }

    CGRect caret() const { return field->convertFrom(editor().caretRectInWindow(), nullptr); }

    Headless::Spot after(std::string_view prefix) const {
        // Text starts 5 in from the field's left edge, and 11 is half its height. The sum holds
        // only while the line runs from left to right and is not scrolled.
        return {*field, {5 + NSAttributedString(prefix).size().width, 11}};
    }

    void mask() {
        const auto cell = make<NSSecureTextFieldCell>();
        cell->copySettings(field->cell());
        field->setCell(cell);
    }

    Ref<Field> field = place(make<Field>(), {20, 200, 160, 22});
};

TEST_F(NSTextViewTest, KeysMoveSelectAndDelete) {
    using namespace KeyCode;
    // A character is what the reader sees as one, so a single key passes or deletes a whole
    // family, a flag or an accented letter. Control goes by words, and with shift a deletion
    // reaches the end of the line. Arrows go by sight: in Hebrew the left arrow moves on through
    // the text, and it collapses a selection to its left edge, which is the later one. The keys
    // that would run off either end of "ab" do nothing.
    const struct {
        std::string before;
        std::vector<Key> keys;
        std::string after;
    } cases[] = {
        {"a👨‍👩‍👧e\u0301|", {{leftArrow}, {leftArrow, shift}}, "a[👨‍👩‍👧]e\u0301"},
        {"a🇨🇿e\u0301|", {{backspace}, {backspace}}, "a|"},
        {"|🇨🇿🇯🇵", {{forwardDelete}}, "|🇯🇵"},
        {"|ab", {{backspace}, {leftArrow}, {end}, {forwardDelete}, {rightArrow}}, "ab|"},
        {"one, two| three", {{leftArrow, control}, {leftArrow, control | shift}}, "[one, ]two three"},
        {"o|ne, two", {{rightArrow, control}, {forwardDelete, control}}, "one|"},
        {"one two |three", {{backspace, control}}, "one |three"},
        {"one |two", {{backspace, control | shift}}, "|two"},
        {"one| two", {{forwardDelete, control | shift}}, "one|"},
        {"one |two", {{end, shift}, {home, shift}}, "[one ]two"},
        {"a|bcd", {{rightArrow, shift}, {rightArrow, shift}, {leftArrow}}, "a|bcd"},
        {"a|bcd", {{rightArrow, shift}, {forwardDelete, shift}, {downArrow}, {insert, shift}}, "acdb|"},
        {"|אבג דה", {{leftArrow}, {leftArrow, control | shift}}, "א[בג] דה"},
        {"אב|ג", {{rightArrow, shift}, {leftArrow}}, "אב|ג"},
    };
    for (const auto& [before, keys, after] : cases) {
        edit(before);
        for (const Key& key : keys)
            ui.key(key.code, key.modifiers);
        EXPECT_EQ(state(), after) << before;
    }
}

TEST_F(NSTextViewTest, WrappedTextIsWalkedByLinesAndScrollsToTheCaret) {
    field->cell().setWraps(true);
    edit("0000|00\n0\n000000 and then a line that is long enough to wrap");
    // The second line holds one character, so the caret stops at its end, 8. It still remembers
    // its column, and the third line, which starts at 9, puts it at 9 + 4 = 13.
    ui.key(KeyCode::downArrow);
    EXPECT_EQ(editor().selectedRange().location, 8u);
    ui.key(KeyCode::downArrow);
    EXPECT_EQ(editor().selectedRange().location, 13u);

    // The end of a wrapped line and the start of the next are one position in the text but two
    // places on screen. End shows the caret on the right; going on by a character and pressing
    // home shows it at 5, with the same state.
    ui.key(KeyCode::end);
    EXPECT_THAT(state(), testing::HasSubstr("a line |that"));
    EXPECT_GT(caret().minX(), 100);
    EXPECT_EQ(caret().minY(), 3);
    ui.key(KeyCode::rightArrow);
    ui.key(KeyCode::home);
    EXPECT_THAT(state(), testing::HasSubstr("a line |that"));
    EXPECT_EQ(caret().origin, (CGPoint{5, 3}));
}

TEST_F(NSTextViewTest, PointerPlacesTheCaretAndSelectsByCharacterWordOrWhole) {
    field->setStringValue("one two three");
    ui.drag(after("one t"), after("on"));
    EXPECT_EQ(state(), "on[e t]wo three");
    // Shift keeps the end where the drag began, 5, and moves only the other one.
    ui.click(after("one two t"), shift);
    EXPECT_EQ(state(), "one t[wo t]hree");

    ui.click(after("one t"));
    EXPECT_EQ(state(), "one t|wo three");
    // A second press on the same spot right after a click makes it a double click, and moving on
    // before the release extends the selection by whole words.
    ui.press(after("one t"));
    EXPECT_EQ(state(), "one [two] three");
    ui.move(after("o"));
    EXPECT_EQ(state(), "[one two] three");
    ui.release();

    ui.doubleClick(after("one two t"));
    // The third press in a row selects the whole text.
    ui.press(after("one two t"));
    ui.release();
    EXPECT_EQ(state(), "[one two three]");
}

TEST_F(NSTextViewTest, LongLineScrollsInEitherDirectionAndComesBackAsItShrinks) {
    for (const bool isRightToLeft : {false, true}) {
        edit("|");
        for (int count = 0; count < 12; ++count)
            ui.type(isRightToLeft ? "אבג " : "abc ");
        // Twelve words are wider than the field, so the caret is held at the edge towards which
        // the text runs. It stays there after a word is deleted, because the text moves along
        // instead of leaving a gap.
        EXPECT_NEAR(caret().minX(), isRightToLeft ? 5 : 154, 1);
        ui.key(KeyCode::backspace, control);
        EXPECT_NEAR(caret().minX(), isRightToLeft ? 5 : 154, 1);
        ui.key(KeyCode::home);
        EXPECT_NEAR(caret().minX(), isRightToLeft ? 154 : 5, 1);
    }
}

TEST_F(NSTextViewTest, CaretBlinksInTheKeyWindowAndThenRests) {
    edit("|");
    editor().setInsertionPointColor(NSColor::red());
    const auto isLit = [&] { return ui.colorAt(*field, caret().center()) == NSColor::red()->cgColor(); };
    EXPECT_TRUE(isLit());
    ui.advance(600ms);
    EXPECT_FALSE(isLit());
    // Typing lights the caret again at once. A space leaves no ink that could be mistaken for it.
    ui.type(" ");
    EXPECT_TRUE(isLit());

    ui.advance(11s);
    EXPECT_TRUE(isLit());
    // No blink may be left pending once the caret rests, or the run loop would keep waking up.
    EXPECT_TRUE(NSRunLoop::main().isIdle());
    ui.clickElsewhere();
    // The caret is dark though the field still has its editor, which is asked for the caret's
    // place here.
    EXPECT_FALSE(isLit());
}

TEST_F(NSTextViewTest, NoticesFollowTheFocusAndTheUsersChanges) {
    const auto next = place(make<NSTextField>(), {20, 100, 160, 22});
    field->setTarget(field.get());
    field->setAction(&Field::submit);
    field->setStringValue("old");
    ui.key(KeyCode::tab);
    EXPECT_EQ(state(), "[old]");
    // Taking the focus is no notice; the editing begins with the first change.
    EXPECT_THAT(field->notes, ElementsAre());

    ui.type("ab");
    // Text set by the program is not reported, so the two changes noted below are the two letters
    // typed.
    field->setStringValue("set");
    ui.key(KeyCode::return_);
    // The delegate now takes the command, so the second return key sends no action.
    field->takenCommand = NSTextCommand::insertNewline;
    ui.key(KeyCode::keypadEnter);
    ui.key(KeyCode::tab);
    EXPECT_THAT(std::exchange(field->notes, {}), ElementsAre("begin", "change", "change", "action", "resign", "end"));
    EXPECT_TRUE(next->currentEditor());

    ui.key(KeyCode::tab, shift);
    // The refused click notes a "resign" without an "end". Hiding the field then ends the editing
    // for good.
    field->letsGo = false;
    ui.click(*next);
    EXPECT_TRUE(field->currentEditor());
    field->letsGo = true;
    field->setHidden(true);
    EXPECT_THAT(field->notes, ElementsAre("resign", "resign", "end"));
}

TEST_F(NSTextViewTest, CompositionReplacesItselfAndSurvivesADelegateThatCleansTheText) {
    // Replaces the text in the middle of each notice, while the editor is still at work on it.
    field->onNote = [this](std::string_view) {
        field->setStringValue(unicode::newlinesAsSpaces(field->stringValue()));
    };
    edit("a|z");
    ui.setClipboardText("b\r\nc");
    ui.shortcut('v');
    // The carriage return and the line feed become a space each, so the length stays the same and
    // so does the caret's place.
    EXPECT_EQ(state(), "ab  c|z");

    ui.compose("ni");
    ui.compose("にほ");
    EXPECT_EQ(editor().markedRange(), (NSRange{5, 2}));
    EXPECT_EQ(ui.textInputSite()->caretRect, editor().caretRectInWindow());
    ui.commit("日本");
    EXPECT_EQ(state(), "ab  c日本|z");

    ui.compose("ご");
    ui.compose("");
    EXPECT_EQ(state(), "ab  c日本|z");
    ui.compose("ご");
    // Moving the caret keeps the composed text as it stands, so what is committed next goes in at
    // the new place and replaces nothing.
    ui.key(KeyCode::home);
    ui.commit("!");
    EXPECT_EQ(state(), "!|ab  c日本ごz");
}

TEST_F(NSTextViewTest, DelegateMayDestroyTheFieldAtAnyNotice) {
    for (const std::string_view fatal : {"begin", "change", "action", "resign", "end"}) {
        // The weak reference does not keep the field alive, so it tells at the end whether
        // anything else still does.
        const Weak weak = field = place(make<Field>(), {20, 100, 160, 22});
        field->setTarget(field.get());
        field->setAction(&Field::submit);
        // The test gives up its reference and the superview's in the middle of the notice. Later
        // notices find the member null and do nothing.
        field->onNote = [this, fatal](std::string_view note) {
            if (note == fatal && field)
                std::exchange(field, nullptr)->removeFromSuperview();
        };
        edit("|");
        ui.type("ab");
        ui.key(KeyCode::return_);
        window->makeFirstResponder(nullptr);
        // Gives timers and other postponed work the chance to run after the field has gone.
        ui.advance(1s);
        EXPECT_FALSE(weak) << fatal;
    }
}

TEST_F(NSTextViewTest, ScreenReadersGetTextCaretAndSelection) {
    using enum NSAccessibilityNotification;
    edit("a😀|");
    ui.record().accessibility.clear();
    ui.type("b");
    ui.key(KeyCode::home, shift);

    EXPECT_EQ(field->accessibilityValue(), NSAccessibilityValue("a😀b"));
    // Counted in UTF-16 units: one for each letter and two for the emoji, 4 in all.
    EXPECT_EQ(field->accessibilityTextSelection()->anchor, 4u);
    EXPECT_EQ(field->accessibilityTextSelection()->caret, 0u);
    EXPECT_TRUE(field->isAccessibilityFocused());
    EXPECT_THAT(NSAccessibility::unignoredChildren(*field), ElementsAre());
    const auto post = [](auto kind) { return testing::Field(&Headless::AccessibilityPost::notification, kind); };
    EXPECT_THAT(ui.record().accessibility,
                ElementsAre(post(valueChanged), post(selectedTextChanged), post(selectedTextChanged)));
}

TEST_F(NSTextViewTest, MaskedTextReachesNeitherScreenClipboardNorScreenReader) {
    mask();
    edit("ab cd|");
    const auto other = ui.snapshot(*field);
    // Five characters like the text before, though of very different widths and lengths, so only a
    // mask of equal signs gives the same picture.
    edit("😀 א e\u0301|");
    EXPECT_TRUE(ui.snapshot(*field)->isEqual(*other));
    EXPECT_TRUE(ui.textInputSite()->isSecure);
    EXPECT_EQ(field->accessibilityValue(), NSAccessibilityValue("•••••"));
    // Counted in bullets. In the text's own units the caret would be at 7 and give away what is
    // behind them.
    EXPECT_EQ(field->accessibilityTextSelection()->caret, 5u);
    EXPECT_EQ(field->accessibilitySubrole(), NSAccessibilitySubrole::secureTextField);

    ui.click(after("•"));
    EXPECT_EQ(state(), "😀| א e\u0301");
    // A step by words would show where the spaces are, so it takes all the rest instead.
    ui.key(KeyCode::rightArrow, control | shift);
    ui.shortcut('c');
    ui.shortcut('x');
    EXPECT_EQ(state(), "😀[ א e\u0301]");
    EXPECT_EQ(ui.clipboardText(), std::nullopt);
}

TEST_F(NSTextViewTest, RandomEditingNeverSplitsACharacter) {
    using namespace KeyCode;
    constexpr std::string_view pieces[] = {"a",      "word ",  "\u0301",   "👨‍👩‍👧",
                                           "\u200D", "🇨",      "👍🏽", "אב",
                                           "مرحبا",  "\u202E", "\u0600",   "한",
                                           "ᄀ",     "\r\n",   "fi",       "\xFF"};
    // Some choices are listed twice to come up more often, as is pasting among the shortcuts
    // below.
    constexpr std::uint16_t keys[] = {leftArrow, leftArrow, rightArrow, rightArrow, upArrow,
                                      downArrow, home,      end,        backspace,  forwardDelete};
    constexpr Modifiers modifiers[] = {{}, {}, {}, shift, control, control | shift};
    std::mt19937 random(7);
    const auto pick = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
    const auto spot = [&] { return Headless::Spot(*field, {CGFloat(random() % 160), CGFloat(1 + random() % 20)}); };

    // Masking comes last because the cell it puts in is not taken out again.
    for (const std::string_view mode : {"scrolling", "wrapping", "masked"}) {
        field->cell().setWraps(mode == "wrapping");
        if (mode == "masked")
            mask();
        edit("|");
        for (int step = 0; step < 400; ++step) {
            switch (random() % 12) {
            case 0: ui.drag(spot(), spot()); break;
            case 1: ui.doubleClick(spot()); break;
            case 2: ui.shortcut(pick(std::string_view("cxvv"))); break;
            case 3: ui.compose(pick(pieces)); break;
            case 4:
            case 5:
            case 6: ui.commit(std::string(pick(pieces)).append(pick(pieces)).append(pick(pieces))); break;
            default: ui.key(pick(keys), pick(modifiers)); break;
            }
            const std::string text = field->stringValue();
            // One of the pieces is a byte that is never valid in UTF-8, so this also checks that
            // such input is repaired before it is stored.
            ASSERT_EQ(text, unicode::repaired(text));
            // Pieces may join into one character after they are inserted, so both ends of the
            // selection are checked against the text as it is now.
            for (const std::size_t end : {editor().selectedRange().location, editor().selectedRange().end()})
                ASSERT_EQ(unicode::characterRange(text, end).location, end) << mode << " " << step << ": " << state();
            ASSERT_TRUE(field->bounds().contains(caret())) << mode << " " << step << ": " << state();
        }
    }
}

TEST_F(NSTextViewTest, PastedMegabyteLeavesEachKeystrokeLittleToShape) {
    std::mt19937 random(1);
    std::string megabyte(1 << 20, ' ');
    for (char& letter : megabyte)
        letter = random() % 6 ? char('a' + random() % 26) : ' ';
    // One letter in six or so is a space, which gives the wrapped text places to break.
    ui.setClipboardText(megabyte);
    edit("|");
    ui.shortcut('v');

    for (const bool wraps : {false, true}) {
        field->cell().setWraps(wraps);
        // Switching the wrapping lays out the whole text, so that is settled before the counting
        // starts.
        ui.settle();
        const std::size_t shapings = TextLayout::shapingCount();
        ui.type("é");
        EXPECT_TRUE(field->bounds().contains(caret()));
        ui.key(KeyCode::home, control);
        ui.type("é");
        // The limit covers both letters, typed at far ends of the text, and the jump between them.
        EXPECT_LE(TextLayout::shapingCount() - shapings, 8u);
    }
    // The first round adds a letter at the end and one at the start. The second starts behind that
    // one, so it adds two more in front. Compared by hand because EXPECT_EQ would print both texts
    // on failure.
    EXPECT_TRUE(field->stringValue() == "ééé" + megabyte + "é");
}

}  // namespace
}  // namespace NuvriUIKit
