#pragma once

#include "platform/controls/NSControl.h"
#include "platform/controls/text/NSTextCommand.h"
#include "platform/controls/text/NSTextFieldCell.h"
#include "platform/controls/text/NSTextView.h"
#include "platform/views/events/NSTrackingArea.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace NuvriUIKit {

/// Hears what the user does in a text field; changes that the program makes are not reported. Any of these members may
/// change the text, move the focus or remove the field.
class NSTextFieldDelegate {
public:
    virtual ~NSTextFieldDelegate() = default;

    /// Just before the first change since the field got the focus.
    virtual void controlTextDidBeginEditing(NSTextField&) {}

    /// After every change, also of a composition that is not finished yet.
    virtual void controlTextDidChange(NSTextField&) {}

    /// At every loss of focus, with or without a change, after the field's `resignFirstResponder`.
    virtual void controlTextDidEndEditing(NSTextField&) {}

    /// Offers the command of a key before the editor performs it; true says that it has been dealt with.
    virtual bool control(NSTextField&, NSTextView&, NSTextCommand) { return false; }
};

enum class NSFocusRingType : std::uint8_t { default_, none };

/// A label or a box to type in; Return sends its action. Text and settings are its cell's, and are described there.
///
/// A field that becomes first responder selects its text and hands the focus on to an editor, without being told to
/// resign. It gets its `resignFirstResponder` when the editor is asked for the focus, and may refuse.
class NSTextField : public NSControl {
public:
    explicit NSTextField(CGRect frame = {});

    void initWithCoder(NSCoder& coder) override;

    NSTextFieldCell& cell() const { return *cell_; }

    /// Takes any editor away first, leaving the text as edited. The cell must belong to no other field.
    void setCell(Ref<NSTextFieldCell> cell);

    /// Held weakly.
    NSTextFieldDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(NSTextFieldDelegate* delegate) { delegate_ = delegate; }

    /// None unless the field is being edited.
    NSTextView* currentEditor() const { return editor_.get(); }

    std::string stringValue() const { return cell_->stringValue(); }
    virtual void setStringValue(std::string_view text) { cell_->setStringValue(text); }
    NSAttributedString attributedStringValue() const { return cell_->attributedStringValue(); }
    void setAttributedStringValue(const NSAttributedString& text) { cell_->setAttributedStringValue(text); }

    std::optional<NSAttributedString> placeholderAttributedString() const;
    void setPlaceholderAttributedString(std::optional<NSAttributedString> placeholder);

    Ref<NSFont> font() const { return cell_->font(); }
    void setFont(Ref<NSFont> font) { cell_->setFont(std::move(font)); }
    Ref<NSColor> textColor() const { return cell_->textColor(); }
    void setTextColor(Ref<NSColor> color) { cell_->setTextColor(std::move(color)); }
    Ref<NSColor> backgroundColor() const { return cell_->backgroundColor(); }
    void setBackgroundColor(Ref<NSColor> color) { cell_->setBackgroundColor(std::move(color)); }

    NSTextAlignment alignment() const { return cell_->paragraphStyle().alignment; }
    void setAlignment(NSTextAlignment alignment) { cell_->setAlignment(alignment); }
    NSLineBreakMode lineBreakMode() const { return cell_->paragraphStyle().lineBreakMode; }
    void setLineBreakMode(NSLineBreakMode mode) { cell_->setLineBreakMode(mode); }

    bool isEditable() const { return cell_->isEditable(); }
    void setEditable(bool editable) { cell_->setEditable(editable); }
    bool isSelectable() const { return cell_->isSelectable(); }
    void setSelectable(bool selectable) { cell_->setSelectable(selectable); }
    bool isBezeled() const { return cell_->isBezeled(); }
    void setBezeled(bool bezeled) { cell_->setBezeled(bezeled); }
    bool isBordered() const { return cell_->isBordered(); }
    void setBordered(bool bordered) { cell_->setBordered(bordered); }
    bool drawsBackground() const { return cell_->drawsBackground(); }
    void setDrawsBackground(bool draws) { cell_->setDrawsBackground(draws); }

    /// Whether a ring surrounds the field while it is being edited.
    NSFocusRingType focusRingType() const { return focusRingType_; }
    void setFocusRingType(NSFocusRingType type);

    /// When positive, the width at which the intrinsic size wraps. Otherwise a label asks for its unwrapped width and
    /// for the height that its present width needs, and an editable field for one line of any width.
    CGFloat preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
    void setPreferredMaxLayoutWidth(CGFloat width);

    /// The rectangle that would show all of the text if `frame` does not; else the zero rectangle.
    CGRect expansionFrame(const CGRect& frame) const;

    void setEnabled(bool enabled) override;

    bool isFlipped() const override { return true; }
    void setFrame(CGRect frame) override;
    CGSize intrinsicContentSize() const override;
    CGFloat firstBaselineOffsetFromTop() const override;
    CGFloat lastBaselineOffsetFromBottom() const override;
    void draw(const CGRect& dirtyRect) override;

    bool acceptsFirstResponder() const override { return canSelect(); }
    bool canBecomeKeyView() const override;
    bool becomeFirstResponder() override;

    void updateTrackingAreas() override;
    void mouseEntered(const NSEvent& event) override;
    void mouseExited(const NSEvent& event) override;
    void mouseDown(const NSEvent& event) override;
    void mouseDragged(const NSEvent& event) override;
    void mouseUp(const NSEvent& event) override;

    NSAccessibilityRole accessibilityRole() const override;
    NSAccessibilitySubrole accessibilitySubrole() const override;
    NSAccessibilityValue accessibilityValue() const override;
    std::optional<TextSelection> accessibilityTextSelection() const override;
    bool setAccessibilityTextSelection(TextSelection selection) override;
    bool accessibilityReplaceText(NSRange range, std::string_view text) override;
    CGRect accessibilityFrameForRange(NSRange range) const override;
    std::optional<std::size_t> accessibilityCharacterIndexAtPoint(CGPoint point) const override;
    bool isAccessibilityFocused() const override;

protected:
    /// For a subclass with a cell of its own kind.
    NSTextField(CGRect frame, Ref<NSTextFieldCell> cell);

    void viewWillMoveToWindow(NSWindow* window) override;

private:
    friend class NSTextFieldCell;
    friend class NSTextView;

    bool canSelect() const { return isEnabled() && isSelectable(); }
    bool heightFollowsWidth() const { return cell_->wraps() && !isEditable() && preferredMaxLayoutWidth_ <= 0; }
    CGSize measuringSize() const;
    void cellDidChange(bool sizeMayDiffer);
    void updateCursorArea();
    void showTextCursor(bool shows);
    void announceValue();
    void removeEditor();
    /// The text as it is shown, and where the layout's origin lies in the field.
    std::pair<const TextLayout&, CGPoint> shownLayout() const;

    CompactRef<NSTextFieldCell> cell_;
    CompactRef<NSTextView> editor_;
    /// The editor or the next responder, whichever had the press of the drag that is going on.
    CompactWeak<NSResponder> pressReceiver_;
    Weak<NSTextFieldDelegate> delegate_;
    CompactRef<NSTrackingArea> cursorArea_;
    CGFloat preferredMaxLayoutWidth_ = 0;
    NSFocusRingType focusRingType_ = NSFocusRingType::default_;
    bool showsTextCursor_ = false;
};

/// A field that starts with a secure cell. It is the cell that masks: with a plain one, this field shows its text.
class NSSecureTextField : public NSTextField {
public:
    explicit NSSecureTextField(CGRect frame = {}) : NSTextField(frame, make<NSSecureTextFieldCell>()) {}
};

}  // namespace NuvriUIKit
