/*
 * Drives a named text field with simulated clicks, keys and pastes and compares its border colour,
 * name label, placeholder, error text and notices with what is expected. One log acts as both
 * delegates and is also written to by the validation, so the order of its entries is the order of
 * the calls. start() replaces the current field with a freshly configured one, and the accessors
 * look their parts up in whichever field is current. look() settles the interface and
 * placeOfName() advances the clock first, so both read the state after the animations.
 */
#include "NuvriUIKit/fields/text/NRUKNamedTextField.h"

#include "NuvriUIKit/buttons/NRUKImageButton.h"
#include "NuvriUIKit/fields/text/NRUKInputTextField.h"
#include "NuvriUIKit/fields/text/NRUKTextField.h"
#include "tests/NuvriUIKit/fields/TypingTest.h"

namespace NuvriUIKit {
namespace {

using Field = NRUKNamedTextField;

// Notes the text as it stands at the moment of the call, so "change a!" followed by "change a"
// tells two keystrokes apart. An empty text leaves the bare word, as in "change" after clearing.
class EditingLog : public NoticeLog, public NRUKNamedTextFieldDelegate, public NRUKNamedTextFieldSubmitDelegate {
public:
    void namedTextFieldDidBeginEditing(Field&) override { note("begin"); }
    void namedTextFieldDidChange(Field& field) override { note("change", field.stringValue()); }
    void namedTextFieldDidEndEditing(Field& field) override { note("end", field.stringValue()); }
    void namedTextFieldDidSubmit(Field& field) override { note("submit", field.stringValue()); }
};

class NRUKNamedTextFieldTest : public TypingTest {
protected:
    // The four colours differ, which lets look() tell the state from the border alone. They are in
    // the style guide before start() makes the first field.
    NRUKNamedTextFieldTest() {
        const NRUKStatefulSettings<NSColor> colors({.normal = blue, .hover = green, .pressed = red, .disabled = cyan});
        NRUKStyleGuide::NRUKNamedTextField::borderSettings = [colors](auto) { return NRUKStatefulBorder{colors, 1.0}; };
        start();
    }

    /// Shows a new field that takes anything but an exclamation mark.
    void start(Field::Rows rows = {}) {
        // The old field leaves the window before its successor is made, so a second start() within
        // one test doesn't leave two fields there.
        discard();
        field = make<Field>(rows);
        field->setName("Name");
        field->setPlaceholderString("Hint");
        field->setDelegate(log);
        field->setSubmitDelegate(log);
        // Returns nothing for accepted text and the message for refused text: "a" passes, "a!"
        // gives "Too loud". The note comes first, so that the log places the check among the
        // delegate calls.
        field->setValidation([this](const std::string& text) {
            log->note("validate");
            return text.find('!') == std::string::npos ? std::nullopt : std::optional<std::string>("Too loud");
        });
        showField(field);
    }

    void discard() {
        // The member is emptied before the view is removed, so a notice raised by the removal that
        // leads back here finds nothing to do. The local reference holds the field until
        // removeFromSuperview() has returned.
        if (const Ref old = std::exchange(field, nullptr))
            old->removeFromSuperview();
    }

    NSView& box() { return *part<NRUKFillView>(*field); }
    NRUKInputTextField& input() { return *part<NRUKInputTextField>(*field); }
    NRUKLabel& name() { return *part<NRUKLabel>(*field); }
    NRUKImageButton& button() { return *part<NRUKImageButton>(*field); }
    std::string error() { return part<NRUKTextField>(*field)->stringValue(); }
    bool showsPlaceholder() { return input().placeholderAttributedString().has_value(); }
    void leave() { window->makeFirstResponder(nullptr); }

    // Samples the middle of the 1 point border, half a point in from the edge and away from the
    // corners. The comparison is exact, so a colour still in transition would come out as
    // "unknown".
    std::string look() {
        ui.settle();
        const CGColor border = ui.colorAt(box(), {100, 0.5});
        const std::pair<Ref<NSColor>, const char*> looks[] = {
            {blue, "normal"}, {green, "valid"}, {red, "error"}, {cyan, "disabled"}};
        for (const auto& [color, word] : looks) {
            if (color->cgColor() == border)
                return word;
        }
        return "unknown";
    }

    /// What the delegates have heard.
    Notices heard() {
        // Empties the log as well, so each call tells only what came since the last one.
        Notices notices = log->take();
        std::erase(notices, "validate");
        return notices;
    }

    // "above" means 12 points in size and 2 points over the box; "inside" means 15 points and
    // centred on the box to within half a point. A name stopped on its way is "astray".
    std::string placeOfName() {
        ui.advance(300ms);
        const CGFloat size = name().font()->pointSize();
        if (size == 12 && name().frame().minY() == box().frame().maxY() + 2)
            return "above";
        return size == 15 && std::abs(name().frame().midY() - box().frame().midY()) <= 0.5 ? "inside" : "astray";
    }

    // Declared before the field and therefore destroyed after it, so the log is still there if the
    // field sends a notice while it goes.
    Ref<EditingLog> log = make<EditingLog>();
    Ref<Field> field;
};

TEST_F(NRUKNamedTextFieldTest, ClickInTheBoxBesideTheTextStartsTheEditingUnlessDisabled) {
    for (const bool enabled : {false, true}) {
        field->setEnabled(enabled);
        // The text starts 8 points in, so (3, 3) hits the box but not the text. The disabled turn
        // comes first, when no editor can be left over from an enabled one.
        ui.click({box(), {3, 3}});
        EXPECT_EQ(input().currentEditor() != nullptr, enabled);
    }
}

TEST_F(NRUKNamedTextFieldTest, EachKeystrokeIsValidatedAndShownBeforeTheDelegateHearsOfIt) {
    ui.click(input());
    EXPECT_EQ(look(), "normal");
    EXPECT_TRUE(button().isHidden());

    ui.type("a");
    // take() keeps the "validate" entries that heard() drops, which shows the check running before
    // "change a".
    EXPECT_EQ(log->take(), (Notices{"begin", "validate", "change a"}));
    EXPECT_EQ(look(), "valid");
    EXPECT_FALSE(button().isHidden());

    ui.type("!");
    EXPECT_EQ(look(), "error");
    EXPECT_EQ(error(), "Too loud");
    EXPECT_TRUE(isEqual(input().currentEditor()->insertionPointColor(), NRUKTheme::critical()));
    EXPECT_TRUE(isEqual(name().textColor(), NRUKTheme::critical()));

    // Return submits without ending the editing: "submit a" is logged before the "end a" that
    // leave() causes. The valid colour goes with the focus, although "a" is still valid.
    ui.key(KeyCode::backspace);
    EXPECT_EQ(error(), "");
    ui.key(KeyCode::return_);
    leave();
    EXPECT_EQ(look(), "normal");
    EXPECT_EQ(heard(), (Notices{"change a!", "change a", "submit a", "end a"}));
}

TEST_F(NRUKNamedTextFieldTest, LineBreaksBecomeSpacesWithoutDisturbingCaretOrComposition) {
    // A text set from code is cleaned too, to "< >", but isn't reported to the delegate.
    field->setStringValue("<\n>");
    EXPECT_EQ(heard(), Notices());
    ui.key(KeyCode::tab);
    ui.key(KeyCode::leftArrow);
    // The caret stands before ">". Carriage return and line feed become one space each, hence the
    // two spaces between "a" and "b". The composed "k" and "ka" are provisional and give way to
    // the committed character.
    paste("a\r\nb");
    ui.compose("k");
    ui.compose("ka");
    ui.commit("か");
    EXPECT_EQ(field->stringValue(), "< a  bか>");

    // Ends at 43,479 whole lines, or 1,000,017 characters. The last line break becomes the space
    // before "z", which shows that the caret stayed behind the pasted text.
    std::string lines;
    while (lines.size() < 1'000'000)
        lines += "one of very many lines\n";
    paste(lines);
    ui.type("z");
    EXPECT_TRUE(field->stringValue().ends_with("lines z>"));
}

TEST_F(NRUKNamedTextFieldTest, NameFloatsUpWhileTheBoxIsFocusedOrFilled) {
    EXPECT_EQ(placeOfName(), "inside");
    EXPECT_FALSE(showsPlaceholder());

    const CGFloat start = name().frame().minY();
    ui.click(input());
    // After 100 ms the rise must be under way but not over. The presentation layer gives the
    // position on screen at this moment, and its unchanged left edge shows that the name moves
    // straight up.
    ui.advance(100ms);
    EXPECT_THAT(name().font()->pointSize(), testing::AllOf(testing::Gt(12), testing::Lt(15)));
    const Ref moving = name().layer().presentation();
    ASSERT_TRUE(moving);
    EXPECT_THAT(moving->frame().minY(), testing::AllOf(testing::Gt(start), testing::Lt(box().frame().maxY())));
    EXPECT_EQ(moving->frame().minX(), input().frame().minX());
    EXPECT_EQ(placeOfName(), "above");
    EXPECT_TRUE(showsPlaceholder());
    leave();
    EXPECT_EQ(placeOfName(), "inside");
    EXPECT_FALSE(showsPlaceholder());

    // Typing and leaving 50 ms into the rise must not send the name back, because the box is now
    // filled. Only clearing it with the button does.
    ui.click(input());
    ui.advance(50ms);
    ui.type("a");
    leave();
    EXPECT_EQ(placeOfName(), "above");
    ui.click(button());
    EXPECT_EQ(placeOfName(), "inside");
    EXPECT_FALSE(showsPlaceholder());
}

TEST_F(NRUKNamedTextFieldTest, NameThatStaysAboveTakesCapitalsWhenItIsNextSet) {
    field->setEnableAnimationOnFocus(false);
    EXPECT_EQ(placeOfName(), "above");
    EXPECT_TRUE(showsPlaceholder());
    EXPECT_EQ(name().stringValue(), "Name");

    // The switch to capitals left the present name alone; it takes effect in setName(), where "ß"
    // becomes "SS".
    field->setName("Straße");
    EXPECT_EQ(name().stringValue(), "STRASSE");
    EXPECT_EQ(input().accessibilityTitle(), "STRASSE");
    field->setUppercaseName(false);
    field->setName("Straße");
    EXPECT_EQ(name().stringValue(), "Straße");
}

TEST_F(NRUKNamedTextFieldTest, BareBoxStillShowsErrorsAndItsPlaceholder) {
    start({.showName = false, .showError = false});
    EXPECT_EQ(field->frame().height(), 40);
    EXPECT_EQ(field->subviews().size(), 3U);
    ui.click(input());
    EXPECT_TRUE(showsPlaceholder());
    leave();
    EXPECT_FALSE(showsPlaceholder());
    field->setEnableAnimationOnFocus(false);
    EXPECT_TRUE(showsPlaceholder());
    field->setStringValue("!");
    EXPECT_EQ(look(), "error");
}

TEST_F(NRUKNamedTextFieldTest, WithoutContinuousValidationAnErrorLastsFromValidateToTheNextKey) {
    const auto announcements = [&] {
        return std::ranges::count(ui.record().accessibility, "Too loud", &Headless::AccessibilityPost::text);
    };
    field->setContinuousValidation(false);
    ui.click(input());
    EXPECT_TRUE(field->validate());
    ui.type("!");
    EXPECT_EQ(look(), "valid");

    // Applying a style redraws the error but must not announce it again, so the count stays at 1.
    // The next key removes the error unchecked, though "!!" would be refused as well.
    EXPECT_FALSE(field->validate());
    field->style().apply({.borderedViewHeight = 50});
    EXPECT_EQ(look(), "error");
    EXPECT_EQ(announcements(), 1);
    ui.type("!");
    EXPECT_EQ(error(), "");

    field->setValidation(nullptr);
    EXPECT_TRUE(field->validate());
}

TEST_F(NRUKNamedTextFieldTest, DisabledLookSurvivesRevalidation) {
    ui.click(input());
    field->setEnabled(false);
    // The refused text and the new style both give the border a reason to change, and the disabled
    // colour must win over them. The verdict isn't lost: it shows once the field is enabled again.
    field->setStringValue("!");
    field->style().apply({.borderedViewHeight = 50});
    EXPECT_EQ(look(), "disabled");

    ui.key(KeyCode::tab);
    ui.click(input());
    ui.type("a");
    ui.click(button());
    EXPECT_EQ(field->stringValue(), "!");
    field->setEnabled(true);
    EXPECT_EQ(look(), "error");
}

TEST_F(NRUKNamedTextFieldTest, ButtonClearsOrUnmasksAndTheTypingGoesOn) {
    ui.click(input());
    ui.type("a!");
    heard();
    ui.click(button());
    EXPECT_EQ(heard(), Notices{"change"});
    EXPECT_EQ(look(), "normal");
    EXPECT_TRUE(button().isHidden());

    // Taken while the button is hidden, so the equal frame further down means that the text
    // doesn't shift when the button appears.
    const CGRect line = input().frame();
    field->setAccessoryButtonType(Field::AccessoryButtonType::toggleVisibility);
    ui.type("ab");
    EXPECT_EQ(input().frame(), line);
    const Ref eye = button().image();
    // The first click masks and the second unmasks. The masked value is also what accessibility
    // gets, one dot for each letter of "abc".
    ui.click(button());
    ui.type("c");
    EXPECT_EQ(input().accessibilityValue(), NSAccessibilityValue("•••"));
    EXPECT_NE(button().image(), eye);
    ui.click(button());
    EXPECT_EQ(input().accessibilityValue(), NSAccessibilityValue("abc"));
    EXPECT_EQ(button().image(), eye);
}

TEST_F(NRUKNamedTextFieldTest, MetricsTakeEffectOnApplyAndAbsentOnesAreReset) {
    // The height of 98 is 38 below the box, 40 for the box and 20 above it. With a name of 30 and
    // a box of 60 it becomes 38 + 60 + 30 = 128.
    EXPECT_EQ(box().frame(), (CGRect{0, 38, 300, 40}));
    EXPECT_EQ(field->frame().height(), 98);
    EXPECT_EQ(input().frame().minX(), 8);
    const CGFloat side = input().frame().height();
    EXPECT_EQ(button().frame(), (CGRect{292 - side, input().frame().minY(), side, side}));
    EXPECT_EQ(input().frame().maxX(), button().frame().minX() - 8);

    field->style().apply({.cornerSettings = NRUKCornerSettings::round()});
    field->style().apply({.nameFieldHeight = 30, .borderedViewHeight = 60});
    EXPECT_EQ(placeOfName(), "inside");
    EXPECT_EQ(field->frame().height(), 128);
    EXPECT_EQ(input().frame().minX(), 0);

    // The padding set by its own setter survives applying empty metrics, while the heights fall
    // back to their defaults.
    field->style().setTextFieldPadding(12);
    field->style().apply(Field::Style::Metrics());
    ui.settle();
    EXPECT_EQ(field->frame().height(), 98);
    EXPECT_EQ(input().frame().minX(), 12);
}

TEST_F(NRUKNamedTextFieldTest, AnyListenerMayDestroyTheField) {
    for (const char* trigger : {"begin", "validate", "change", "submit", "end"}) {
        start();
        const Weak weak = field;
        const Ref style = &field->style();
        log->trigger = trigger;
        log->deed = [this] { discard(); };
        // Only this step looks a part up in the field. The later ones go through the window,
        // because the field may be gone by then.
        ui.click(input());
        ui.type("a");
        ui.key(KeyCode::return_);
        leave();
        ui.advance(1s);
        EXPECT_FALSE(weak) << trigger;
        // The style is held separately and outlives its field, so applying metrics to it must work
        // with no field behind it.
        style->apply({.borderedViewHeight = 50});
    }
}

}  // namespace
}  // namespace NuvriUIKit
