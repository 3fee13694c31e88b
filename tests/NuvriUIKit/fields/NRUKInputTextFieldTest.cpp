/*
 * Measures how paddings move and enlarge text, then follows focus, password mode and editor
 * colours in an input field. Paddings are judged by comparing drawn pixels and intrinsic heights
 * with those of a plain field. One log serves as responder delegate, focus delegate and action
 * target, so its entries also show the order in which the notices arrive.
 */
#include "NuvriUIKit/fields/text/NRUKInputTextField.h"

#include "NuvriUIKit/fields/text/NRUKTextField.h"
#include "NuvriUIKit/style/fonts/NRUKFontConfig.h"
#include "NuvriUIKit/text/NRUKNSTextField+Extensions.h"
#include "tests/NuvriUIKit/fields/TypingTest.h"

namespace NuvriUIKit {
namespace {

// Ignores the font, so the expected numbers depend on the padding alone.
NRUKTextField::TextPadding padding(CGFloat points) {
    return [points](const NSFont&) { return points; };
}

class PaddedTextTest : public TypingTest {
protected:
    template <class Field> Ref<Field> makeLabel() {
        auto field = make<Field>();
        setupAsLabel(*field);
        field->setStringValue("Text");
        return field;
    }

    /// How far the text lies below that of a plain field, and how much taller the field is.
    std::pair<int, int> shiftAndGrowth(const Ref<NSTextField>& field) {
        // The plain field has the same text and set-up, so its own height and glyph shapes cancel
        // out in the differences.
        const auto plain = makeLabel<NSTextField>();
        const CGFloat growth = field->intrinsicContentSize().height - plain->intrinsicContentSize().height;
        return {lowestInk(field) - lowestInk(plain), static_cast<int>(growth)};
    }

    int lowestInk(const Ref<NSTextField>& field) {
        const auto picture = ui.snapshot(*place(field, {20, 20, 60, 40}));
        field->removeFromSuperview();
        const auto pixels = picture->pixels();
        const auto ink = std::find_if(pixels.rbegin(), pixels.rend(), [](auto pixel) { return pixel != 0xffffffff; });
        // Searching backwards finds the last pixel that is not white, and dividing its position by
        // the row width gives its row. With 60 pixels to a row, a last ink pixel at index 1205
        // gives 1206 / 60 = 20. A blank picture gives 0.
        return static_cast<int>(pixels.rend() - ink) / picture->pixelWidth();
    }
};

TEST_F(PaddedTextTest, NegativePaddingsCountOnlyInAnInputField) {
    const struct {
        CGFloat top, bottom;
        std::pair<int, int> label, input;
    } cases[] = {{0, 0, {0, 0}, {0, 0}}, {4, 2, {4, 6}, {4, 6}}, {-3, 5, {0, 2}, {-3, 2}}, {-1, -2, {0, 0}, {-1, -3}}};
    // An input field shifts by the top padding and grows by the sum. A label keeps both results
    // from falling below zero, but not each padding: -3 and 5 give no shift and a growth of 2.
    for (const auto& [top, bottom, label, input] : cases) {
        // The defaults must be set before the fields are made, because an existing cell does not
        // follow them.
        NRUKTextField::defaultTopTextPadding = padding(top);
        NRUKTextField::defaultBottomTextPadding = padding(bottom);
        EXPECT_EQ(shiftAndGrowth(makeLabel<NRUKTextField>()), label) << top;
        EXPECT_EQ(shiftAndGrowth(makeLabel<NRUKInputTextField>()), input) << top;
    }
}

TEST_F(PaddedTextTest, ExistingCellFollowsTheFontConfigurationButNotANewDefault) {
    const auto field = makeLabel<NRUKTextField>();
    const auto input = makeLabel<NRUKInputTextField>();
    replace(NRUKFontConfig::shared().textFieldTopOffset, padding(3));
    replace(NRUKFontConfig::shared().textFieldBottomOffset, padding(2));
    NRUKTextField::defaultTopTextPadding = padding(7);
    // Both cells take the configured 3 and 2, giving a growth of 5, and ignore the default of 7
    // that was set after they were made.
    EXPECT_EQ(shiftAndGrowth(field), std::pair(3, 5));
    EXPECT_EQ(shiftAndGrowth(input), std::pair(3, 5));

    // Setting the mode renews the padding from the current default, so the shift becomes 7 and the
    // growth 7 + 2 = 9.
    input->setPasswordMode(false);
    EXPECT_EQ(shiftAndGrowth(input), std::pair(7, 9));
    field->setTopTextPadding(padding(1));
    field->setBottomTextPadding(padding(10));
    EXPECT_EQ(shiftAndGrowth(field), std::pair(1, 11));

    // A plain cell has no place for a padding, so the value set next is dropped and the getter
    // answers with the default, 7.
    field->setCell(make<NSTextFieldCell>());
    field->setTopTextPadding(padding(1));
    EXPECT_EQ(field->topTextPadding()(*field->font()), 7);
}

class FocusLog : public NoticeLog, public NRUKResponderDelegate, public NRUKKeyFocusControllerDelegate {
public:
    void didBecomeActive() override { note("active"); }
    void viewDidChangeFocus(NSView&, bool focused) override { note(focused ? "focus" : "blur"); }
    void act() { note("action"); }
};

class NRUKInputTextFieldTest : public TypingTest {
protected:
    NRUKInputTextFieldTest() {
        field->setResponderDelegate(log);
        field->focus().setDelegate(log);
        field->setStringValue("secret");
    }

    // Needs a field that is being edited, since there is no current editor otherwise.
    NSRange selection() const { return field->currentEditor()->selectedRange(); }

    Ref<FocusLog> log = make<FocusLog>();
    Ref<NRUKInputTextField> field = showField(make<NRUKInputTextField>());
};

TEST_F(NRUKInputTextFieldTest, FocusPutsTheCaretAtTheEndOfTheFirstLine) {
    ui.key(KeyCode::tab);
    EXPECT_EQ(selection(), (NSRange{6, 0}));
    window->makeFirstResponder(nullptr);
    EXPECT_EQ(log->take(), (Notices{"focus", "active", "blur"}));

    field->setStringValue("one\ntwo");
    ui.key(KeyCode::tab);
    // The caret stops before the line break, at 3, and not at the end of the whole text.
    EXPECT_EQ(selection(), (NSRange{3, 0}));
}

TEST_F(NRUKInputTextFieldTest, HiddenOrDisabledFieldTakesNoFocus) {
    // The first pass is hidden but enabled, the second visible but disabled, so each condition has
    // to refuse the focus by itself.
    for (const bool isHidden : {true, false}) {
        field->setHidden(isHidden);
        field->setEnabled(isHidden);
        EXPECT_FALSE(field->canBecomeKeyView());
        EXPECT_FALSE(window->makeFirstResponder(field.get()));
        // Changing the mode can start editing, as the next test shows, but must not do so here.
        field->setPasswordMode(true);
        EXPECT_EQ(log->take(), Notices());
    }
}

TEST_F(NRUKInputTextFieldTest, PasswordModeMasksAndKeepsTextSettingsActionAndSelection) {
    field->setTarget(log.get());
    field->setAction(&FocusLog::act);
    field->setTextColor(red);
    field->cell().setScrollable(true);
    EXPECT_EQ(field->accessibilityValue(), NSAccessibilityValue("secret"));

    field->setPasswordMode(true);
    // No key was pressed: the change of mode itself gave the field focus, with the caret at the
    // start.
    EXPECT_EQ(selection(), NSRange());
    ui.shortcut('a');
    ui.shortcut('c');
    ui.key(KeyCode::return_);
    EXPECT_EQ(log->take(), (Notices{"focus", "active", "action"}));
    // Select all and copy ran on the masked text, yet nothing reached the clipboard.
    EXPECT_EQ(ui.clipboardText(), std::nullopt);
    EXPECT_EQ(field->accessibilityValue(), NSAccessibilityValue("••••••"));
    EXPECT_EQ(field->textColor(), red);
    EXPECT_TRUE(field->cell().isScrollable());

    field->currentEditor()->setSelectedRange({1, 2});
    // The selected "ec" must survive the change of editor, so that typing replaces it and "secret"
    // becomes "s-ret".
    field->setPasswordMode(false);
    ui.type("-");
    EXPECT_EQ(field->accessibilityValue(), NSAccessibilityValue("s-ret"));
}

TEST_F(NRUKInputTextFieldTest, StyleColoursEveryEditor) {
    field->style().apply({.cursorColor = red, .selectionColor = cyan});
    ui.key(KeyCode::tab);
    EXPECT_TRUE(showsColor(*field, red));
    // Applied while the field is being edited, so the open editor has to change colour and not
    // just the next one.
    field->style().apply({.cursorColor = blue, .selectionColor = cyan});
    EXPECT_TRUE(showsColor(*field, blue));
    ui.shortcut('a');
    EXPECT_TRUE(showsColor(*field, cyan));

    field->style().apply({});
    field->setPasswordMode(true);
    EXPECT_FALSE(showsColor(*field, cyan));
    ui.key(KeyCode::end);
    // End leaves a bare caret, which is still blue in the password editor although the last style
    // named no cursor colour.
    EXPECT_TRUE(showsColor(*field, blue));
}

}  // namespace
}  // namespace NuvriUIKit
