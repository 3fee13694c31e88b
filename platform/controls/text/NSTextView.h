#pragma once

#include "platform/controls/text/NSTextCommand.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NotificationCenter.h"
#include "platform/text/TextLayout.h"
#include "platform/views/NSView.h"
#include "platform/views/events/NSTextInputClient.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace NuvriUIKit {

class NSTextField;
class NSTextFieldCell;

/// The editor of a text field: it lies over the field for as long as that has the focus, takes its keys and clicks, and
/// edits the text in its cell, which also draws it. Outside a composition, both ends of the selection always lie
/// between whole characters. Once its editing has ended, an editor changes nothing any more.
class NSTextView final : public NSView, public NSTextInputClient {
public:
    explicit NSTextView(NSTextField& field);

    NSRange selectedRange() const { return NSRange::between(anchor_, caret_.offset); }

    /// Takes any composition as it stands.
    void setSelectedRange(NSRange range);

    /// The text that the input method is still composing. It is part of the field's text.
    std::optional<NSRange> markedRange() const { return markedRange_; }

    const Ref<NSColor>& insertionPointColor() const { return insertionPointColor_; }
    void setInsertionPointColor(Ref<NSColor> color);

    /// The background and foreground colours count; without the latter, selected text keeps its own.
    const NSTextAttributes& selectedTextAttributes() const { return selectedTextAttributes_; }
    void setSelectedTextAttributes(NSTextAttributes attributes);

    /// Performs a command without asking the field's delegate. A move that `extendsSelection` leaves the selection's
    /// other end where it is. False when the command is left to the responder chain.
    bool doCommand(NSTextCommand command, bool extendsSelection = false);
    void moveToEndOfLine() { doCommand(NSTextCommand::moveToEndOfLine); }

    void insertText(std::string_view text) override;
    void setMarkedText(std::string_view text, std::size_t caret) override;
    CGRect caretRectInWindow() const override;
    bool isSecureTextInput() const override;

    bool isFlipped() const override { return true; }
    bool wantsUpdateLayer() const override { return true; }
    CGRect focusRingMaskBounds() const override;
    void drawFocusRingMask() override;

    bool resignFirstResponder() override;
    void keyDown(const NSEvent& event) override;
    void mouseDown(const NSEvent& event) override;
    void mouseDragged(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;

private:
    friend class NSTextField;
    friend class NSTextFieldCell;

    /// A drag that selects, and what its first click selected.
    struct Drag {
        NSRange origin;
        int clickCount;
    };

    ~NSTextView() override;

    bool isFirstResponder() const;
    bool isEditable() const;
    std::string_view text() const;
    void retire();

    // Places. The layout counts in the text as it is shown, which for masked text is not the text itself.
    const TextLayout& textLayout() const;
    const TextLayout::Line& caretLine() const;
    std::size_t shownOffset(std::size_t offset) const;
    NSRange shownRange(NSRange range) const;
    TextPosition shownPosition(TextPosition position) const;
    TextPosition textPosition(TextPosition shown) const;
    TextPosition positionAt(CGPoint pointInLayout) const;
    std::size_t characterStart(std::size_t offset) const;
    std::size_t characterEnd(std::size_t offset) const;
    TextPosition positionBeside(bool toTheRight) const;
    TextPosition positionOnNextLine(bool downwards, CGFloat x) const;
    TextPosition wordBoundary(bool forwards) const;
    TextPosition destinationOf(NSTextCommand command) const;
    NSRange unitAt(CGPoint pointInLayout, int clickCount) const;

    // Changes
    void select(std::size_t anchor, TextPosition caret);
    void move(NSTextCommand command, bool extendsSelection);
    void deleteTo(NSTextCommand command);
    bool copySelection() const;
    void replaceSelection(std::string_view text, std::optional<std::size_t> compositionCaret = {});
    void endComposition();
    void textWasReplaced(std::size_t oldLength);

    // Display
    CGPoint textOrigin() const;
    CGPoint pointInLayout(const NSEvent& event) const;
    CGRect caretRect() const;
    void drawText(CGContext& context, const CGRect& cellFrame);
    bool wantsCaret() const;
    void restartBlinking();
    void blink();
    void redisplay() const;

    Weak<NSTextField> field_;
    const Ref<NSTextFieldCell> cell_;

    std::size_t anchor_ = 0;
    TextPosition caret_;
    std::optional<NSRange> markedRange_;
    std::optional<Drag> drag_;

    /// Where a row of moves up and down tries to stay.
    std::optional<CGFloat> goalX_;
    bool hasBegunEditing_ = false;

    Ref<NSColor> insertionPointColor_;
    NSTextAttributes selectedTextAttributes_;

    /// How far from the bounds the cell last drew.
    CGPoint cellOffset_;
    mutable CGPoint scrollOffset_;

    Ref<NSTimer> blinkTimer_;
    int blinkCount_ = 0;
    Ref<NSObservation> keyObservations_[2];
};

}  // namespace NuvriUIKit
