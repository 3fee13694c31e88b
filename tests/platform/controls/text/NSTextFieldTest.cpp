/*
 * Checks how NSTextField sizes and paints itself, and how it shares focus, clicks and the
 * clipboard with the editor that comes up inside it. Sizes are compared with the same text
 * measured on its own, painting by sampling a pixel or by comparing snapshots from before and
 * after a change. Small views, a cell and a delegate around the field count clicks, shift the
 * drawing or pull the focus back. After a change to a label, the layout is settled before its new
 * size is read.
 */
#include "platform/controls/text/NSTextField.h"

#include "platform/controls/text/NSTextView.h"
#include "platform/graphics/NSColor.h"
#include "tests/support/UITest.h"

#include <cmath>

namespace NuvriUIKit {
namespace {

constexpr std::string_view sentence = "The quick brown fox jumps";

Ref<NSTextField> makeLabel(std::string_view text) {
    auto label = make<NSTextField>();
    label->setBezeled(false);
    label->setSelectable(false);
    label->setDrawsBackground(false);
    label->setStringValue(text);
    return label;
}

CGFloat widthOf(std::string_view text) {
    // Rounded up because a label comes out a whole number wide.
    return std::ceil(NSAttributedString(text).size().width);
}

class NSTextFieldTest : public UITest {};

TEST_F(NSTextFieldTest, LabelTakesTheSizeOfItsTextAndGrowsDownWhenItIsSqueezed) {
    const auto label = show(makeLabel(sentence));
    EXPECT_EQ(label->frame().size, (CGSize{widthOf(sentence), 16}));
    EXPECT_EQ(std::pair(label->firstBaselineOffsetFromTop(), label->lastBaselineOffsetFromBottom()),
              std::pair(13., 3.));

    // At 75 wide the sentence breaks into three lines of 16, 48 in all, and the limit of two lines
    // then cuts that to 32.
    const auto width = label->widthAnchor().constraintEqualToConstant(75);
    width->setActive(true);
    ui.settle();
    EXPECT_EQ(label->frame().height(), 48);
    label->cell().setMaximumNumberOfLines(2);
    ui.settle();
    EXPECT_EQ(label->frame().height(), 32);

    width->setActive(false);
    ui.settle();
    EXPECT_EQ(label->frame().size, (CGSize{widthOf(sentence), 16}));

    label->setPreferredMaxLayoutWidth(120);
    ui.settle();
    // The text wraps within 120, but the label is only as wide as its longest line.
    EXPECT_EQ(label->frame().size, (CGSize{widthOf("The quick brown"), 32}));
}

TEST_F(NSTextFieldTest, EditableFieldAsksForOneLineOfItsFontWhateverItHolds) {
    const auto field = make<NSTextField>();
    field->setFont(NSFont::systemFont(20));
    const CGSize empty = field->intrinsicContentSize();
    // One line of this font takes 24, and the field adds 6. It asks for no width of its own, and
    // the line break set next must not make it ask for a second line.
    EXPECT_EQ(empty, (CGSize{NSView::noIntrinsicMetric, 24 + 6}));
    field->setStringValue("two\nlines");
    EXPECT_EQ(field->intrinsicContentSize(), empty);
}

TEST_F(NSTextFieldTest, ExpansionFrameTellsWhetherTheTextIsCut) {
    const auto label = makeLabel(sentence);
    label->setLineBreakMode(NSLineBreakMode::byTruncatingMiddle);
    // An empty rectangle says that nothing is cut. Otherwise the frame keeps its origin and widens
    // to the whole text.
    EXPECT_EQ(label->expansionFrame({5, 5, widthOf(sentence), 16}), CGRect());
    EXPECT_EQ(label->expansionFrame({5, 5, 80, 16}), (CGRect{5, 5, widthOf(sentence), 16}));
}

TEST_F(NSTextFieldTest, NewColourReachesTheRunsThatHadTheOldOneAndShapesNothing) {
    const auto label = show(makeLabel("link text"));
    label->setTextColor(NSColor::blue());
    NSAttributedString text = label->attributedStringValue();
    text.addAttributes({.underlineStyle = NSUnderlineStyle::single});
    // Covers "text", the four characters from 5 on, so the label's blue is left on "link " alone.
    text.addAttributes({.foregroundColor = NSColor::green()}, {5, 4});
    label->setAttributedStringValue(text);
    ui.settle();

    // Counted after the first layout, so what is measured is the colour change and the two
    // paintings that follow.
    const std::size_t shapings = TextLayout::shapingCount();
    label->setTextColor(NSColor::red());
    // Both points lie on the underline, a solid stroke that is easier to hit than a letter: x = 3
    // is under "link" and x = 40 under "text".
    EXPECT_EQ(ui.colorAt(*label, {3, 15.5}), NSColor::red()->cgColor());
    EXPECT_EQ(ui.colorAt(*label, {40, 15.5}), NSColor::green()->cgColor());
    EXPECT_EQ(TextLayout::shapingCount(), shapings);
}

TEST_F(NSTextFieldTest, BackgroundIsTheThemesUntilOneIsSetAndAgainOnceItIsCleared) {
    const auto field = place(make<NSTextField>(), {20, 20, 120, 22});
    const CGPoint inside{100, 11};
    EXPECT_TRUE(isEqual(field->backgroundColor(), NSColor::textBackgroundColor()));
    EXPECT_EQ(ui.colorAt(*field, inside), NSColor::textBackgroundColor()->cgColor());

    field->setBackgroundColor(NSColor::red());
    EXPECT_TRUE(isEqual(field->backgroundColor(), NSColor::red()));
    EXPECT_EQ(ui.colorAt(*field, inside), NSColor::red()->cgColor());

    field->setBackgroundColor(nullptr);
    EXPECT_EQ(ui.colorAt(*field, inside), NSColor::textBackgroundColor()->cgColor());
}

TEST_F(NSTextFieldTest, PlaceholderShowsUntilThereIsText) {
    const auto field = place(make<NSTextField>(), {20, 20, 120, 22});
    const auto blank = ui.snapshot(*field);
    field->setPlaceholderAttributedString(NSAttributedString("Search"));
    EXPECT_FALSE(ui.snapshot(*field)->isEqual(*blank));

    // A space counts as text but leaves no ink, so the picture matches the empty field only if the
    // placeholder is gone.
    field->setStringValue(" ");
    EXPECT_TRUE(ui.snapshot(*field)->isEqual(*blank));
}

// Draws the text 4 lower than its base class does, so an editor that took the usual place instead
// of the cell's would make it jump.
class LoweredCell : public NSTextFieldCell {
public:
    void drawWithFrame(const CGRect& frame, NSView& view) override {
        NSTextFieldCell::drawWithFrame(frame.offsetBy(0, 4), view);
    }
};

TEST_F(NSTextFieldTest, TextStaysWhereItsCellDrawsItWhenEditingStarts) {
    const auto field = place(makeLabel("Text"), {20, 20, 120, 22});
    const auto cell = make<LoweredCell>();
    cell->copySettings(field->cell());
    cell->setStringValue("Text");
    // The label was made unselectable, so editing has to be switched on before the field can get
    // the editor that is used unchecked below.
    cell->setEditable(true);
    field->setCell(cell);
    // A focus ring, like the selection's colours cleared further down, would change the picture by
    // itself and hide whether the text has moved.
    field->setFocusRingType(NSFocusRingType::none);
    const auto before = ui.snapshot(*field);

    window->makeFirstResponder(field.get());
    field->currentEditor()->setSelectedTextAttributes({});
    EXPECT_TRUE(ui.snapshot(*field)->isEqual(*before));
    EXPECT_EQ(field->convertFrom(field->currentEditor()->caretRectInWindow(), nullptr).minY(), 4);
}

class ClickCounter : public NSView {
public:
    void mouseDown(const NSEvent&) override { ++clicks; }

    int clicks = 0;
};

class PressCounter : public NSView {
public:
    void mouseDown(const NSEvent&) override {
        ++presses;
        onPress();
    }
    void mouseUp(const NSEvent&) override { ++releases; }

    int presses = 0;
    int releases = 0;
    Callback<void()> onPress;
};

class FocusKeeper : public NSObject, public NSTextFieldDelegate {
public:
    void controlTextDidEndEditing(NSTextField& field) override {
        // The flag is cleared before the focus moves, so the field takes it back once and lets go
        // the next time. Left set, it would never give the focus up.
        if (std::exchange(keeps, false))
            field.window()->makeFirstResponder(&field);
    }

    bool keeps = true;
};

TEST_F(NSTextFieldTest, ReleaseGoesWhereThePressWentThoughAnEditorCameBetween) {
    // The other field takes the focus back, so the press finds no editor and passes on; the view that gets it then
    // starts the editing after all.
    const auto box = place(make<PressCounter>(), {0, 0, 300, 100});
    const auto field = place(make<NSTextField>(), {20, 20, 120, 22}, box.get());
    field->setStringValue(sentence);
    const auto other = place(make<NSTextField>(), {160, 20, 120, 22}, box.get());
    const auto keeper = make<FocusKeeper>();
    other->setDelegate(keeper.get());
    window->makeFirstResponder(other.get());
    // By now the other field has used up its one refusal, so this second attempt does start the
    // editing, in the middle of the press.
    box->onPress = [&] { window->makeFirstResponder(field.get()); };
    ui.click(*field);
    EXPECT_EQ(std::pair(box->presses, box->releases), std::pair(1, 1));
    ASSERT_TRUE(field->currentEditor());

    // From now on the editor has the whole click.
    ui.press({*field, {4, 11}});
    ui.move({*field, {60, 11}});
    ui.release();
    EXPECT_EQ(std::pair(box->presses, box->releases), std::pair(1, 1));
    EXPECT_GT(field->currentEditor()->selectedRange().length, 0);
}

TEST_F(NSTextFieldTest, LabelLetsClicksThroughWhileASelectableOneCopiesButNeverChanges) {
    const auto counter = place(make<ClickCounter>(), {0, 0, 200, 100});
    const auto label = place(makeLabel("Text"), {20, 20, 120, 16}, counter.get());
    // The label is in front, yet the press ends up with the view that contains it.
    ui.click(*label);
    EXPECT_EQ(std::pair(counter->clicks, app.cursor()), std::pair(1, NSCursor::arrow));

    label->setSelectable(true);
    ui.click(*label);
    EXPECT_EQ(std::pair(counter->clicks, app.cursor()), std::pair(1, NSCursor::iBeam));
    ui.shortcut('a');
    ui.shortcut('c');
    // Everything is selected at this point, so the letter, backspace or cut would each replace or
    // empty the text if it could be changed.
    ui.type("x");
    ui.key(KeyCode::backspace);
    ui.shortcut('x');
    EXPECT_EQ(ui.clipboardText(), "Text");
    EXPECT_EQ(label->stringValue(), "Text");
    EXPECT_FALSE(label->canBecomeKeyView());

    // Disabling ends the editing at once, and the cursor goes back to the arrow though the pointer
    // has not moved.
    label->setEnabled(false);
    EXPECT_FALSE(label->currentEditor());
    EXPECT_EQ(app.cursor(), NSCursor::arrow);
}

}  // namespace
}  // namespace NuvriUIKit
