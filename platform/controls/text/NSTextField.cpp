#include "platform/controls/text/NSTextField.h"

#include "platform/controls/text/NSTextView.h"
#include "platform/core/NSCoder.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSWindow.h"
#include "platform/views/events/NSTrackingArea.h"

#include <algorithm>

namespace NuvriUIKit {
namespace {

// Lines that start below the height are left out, so this leaves the first alone.
constexpr CGFloat oneLine = 1;

constexpr std::pair<std::string_view, void (NSTextField::*)(bool)> codedFlags[] = {
    {"enabled", &NSTextField::setEnabled},       {"editable", &NSTextField::setEditable},
    {"selectable", &NSTextField::setSelectable}, {"bezeled", &NSTextField::setBezeled},
    {"bordered", &NSTextField::setBordered},     {"drawsBackground", &NSTextField::setDrawsBackground},
};

}  // namespace

NSTextField::NSTextField(CGRect frame) : NSTextField(frame, make<NSTextFieldCell>()) {}

NSTextField::NSTextField(CGRect frame, Ref<NSTextFieldCell> cell) : NSControl(frame), cell_(std::move(cell)) {
    cell_->controlView_ = this;
    setAccessibilityElement(true);
    setContentHuggingPriority(NSLayoutPriorities::defaultHigh, NSLayoutOrientation::vertical);
}

void NSTextField::initWithCoder(NSCoder& coder) {
    NSControl::initWithCoder(coder);
    if (const auto text = coder.decodeString("stringValue"))
        setStringValue(*text);
    if (const auto placeholder = coder.decodeString("placeholderString"))
        setPlaceholderAttributedString(NSAttributedString(*placeholder));
    for (const auto& [key, setter] : codedFlags) {
        if (const auto flag = coder.decodeBool(key))
            (this->*setter)(*flag);
    }
}

void NSTextField::setCell(Ref<NSTextFieldCell> cell) {
    removeEditor();
    cell_->controlView_ = nullptr;
    cell_ = std::move(cell);
    cell_->controlView_ = this;
    cell_->didChange(NSTextFieldCell::Change::size);
}

std::optional<NSAttributedString> NSTextField::placeholderAttributedString() const {
    return cell_->placeholderAttributedString();
}

void NSTextField::setPlaceholderAttributedString(std::optional<NSAttributedString> placeholder) {
    cell_->setPlaceholderAttributedString(std::move(placeholder));
}

void NSTextField::setFocusRingType(NSFocusRingType type) {
    focusRingType_ = type;
    setNeedsDisplay();
}

void NSTextField::setPreferredMaxLayoutWidth(CGFloat width) {
    preferredMaxLayoutWidth_ = width;
    invalidateIntrinsicContentSize();
}

void NSTextField::setEnabled(bool enabled) {
    if (enabled == isEnabled())
        return;
    const Ref keep = this;
    NSControl::setEnabled(enabled);
    cell_->didChange(NSTextFieldCell::Change::look);
}

void NSTextField::cellDidChange(bool sizeMayDiffer) {
    if (sizeMayDiffer)
        invalidateIntrinsicContentSize();
    setNeedsDisplay();
    if (window())
        updateCursorArea();
    if (editor_ && editor_->isFirstResponder() && !canSelect())
        window()->makeFirstResponder(nullptr);
}

CGRect NSTextField::expansionFrame(const CGRect& frame) const {
    const TextLayout layout = cell_->layOut(cell_->shownText(), frame.size);
    const bool isCut = layout.isTruncated() || (frame.width() == 0 && !cell_->stringValue().empty());
    return isCut && !cell_->isMasked() ? CGRect{frame.origin, cell_->cellSizeForBounds({})} : CGRect();
}

void NSTextField::setFrame(CGRect frame) {
    const CGFloat oldWidth = this->frame().width();
    NSControl::setFrame(frame);
    if (editor_)
        editor_->setFrame(bounds());
    if (heightFollowsWidth() && this->frame().width() != oldWidth)
        invalidateIntrinsicContentSize();
}

CGSize NSTextField::measuringSize() const {
    if (cell_->wraps() && preferredMaxLayoutWidth_ > 0)
        return {preferredMaxLayoutWidth_, 0};
    return {heightFollowsWidth() ? frame().width() : 0, isEditable() ? oneLine : 0};
}

CGSize NSTextField::intrinsicContentSize() const {
    CGSize size = cell_->cellSizeForBounds({{}, measuringSize()});
    if (isEditable())
        size.width = noIntrinsicMetric;
    else if (heightFollowsWidth() && frame().width() > 0)
        size.width = cell_->cellSizeForBounds({}).width;
    return size;
}

CGFloat NSTextField::firstBaselineOffsetFromTop() const {
    return cell_->insets().height + cell_->layOut(cell_->shownText(), measuringSize()).lines().front().baseline;
}

CGFloat NSTextField::lastBaselineOffsetFromBottom() const {
    const TextLayout::Line last = cell_->layOut(cell_->shownText(), measuringSize()).lines().back();
    return cell_->insets().height + last.rect.maxY() - last.baseline;
}

void NSTextField::draw(const CGRect&) {
    Ref(cell_)->drawWithFrame(bounds(), *this);
}

bool NSTextField::canBecomeKeyView() const {
    return isEditable() && NSControl::canBecomeKeyView();
}

bool NSTextField::becomeFirstResponder() {
    if (isHiddenOrHasHiddenAncestor())
        return false;
    if (!canSelect() || !window() || window()->firstResponder() != this)
        return true;

    removeEditor();
    const Ref editor = editor_ = make<NSTextView>(*this);
    addSubview(editor);
    window()->handOverFirstResponder(editor.get());
    cell_->didChange(NSTextFieldCell::Change::look);
    editor->doCommand(NSTextCommand::selectAll);
    NSAccessibility::post(this, NSAccessibilityNotification::focusedUIElementChanged);
    Ref(cell_)->setUpFieldEditorAttributes(*editor);
    return true;
}

void NSTextField::removeEditor() {
    const Ref editor = std::exchange(editor_, nullptr);
    if (!editor)
        return;
    if (editor->isFirstResponder())
        window()->handOverFirstResponder(nullptr);
    editor->retire();
    cell_->didChange(NSTextFieldCell::Change::look);
}

void NSTextField::updateTrackingAreas() {
    updateCursorArea();
}

void NSTextField::updateCursorArea() {
    using Option = NSTrackingArea::Option;
    if (canSelect() && !cursorArea_) {
        constexpr NSTrackingArea::Options options{Option::mouseEnteredAndExited, Option::activeAlways,
                                                  Option::inVisibleRect};
        cursorArea_ = make<NSTrackingArea>(CGRect(), options);
        addTrackingArea(cursorArea_);
    } else if (!canSelect() && cursorArea_) {
        removeTrackingArea(*std::exchange(cursorArea_, nullptr));
        showTextCursor(false);
    }
}

void NSTextField::showTextCursor(bool shows) {
    if (std::exchange(showsTextCursor_, shows) != shows)
        NSApplication::shared().setCursor(shows ? NSCursor::iBeam : NSCursor::arrow);
}

void NSTextField::viewWillMoveToWindow(NSWindow*) {
    showTextCursor(false);
}

void NSTextField::mouseEntered(const NSEvent&) {
    showTextCursor(canSelect());
}

void NSTextField::mouseExited(const NSEvent&) {
    showTextCursor(false);
}

// The click that starts the editing is routed to the field, and so is the rest of its drag. That goes where the press
// went, although an editor may have come or gone since: whoever took the press waits for its release.
void NSTextField::mouseDown(const NSEvent& event) {
    pressReceiver_ = CompactWeak(editor_ ? editor_.get() : nextResponder());
    if (const Ref receiver = pressReceiver_.lock())
        receiver->mouseDown(event);
}

void NSTextField::mouseDragged(const NSEvent& event) {
    if (const Ref receiver = pressReceiver_.lock())
        receiver->mouseDragged(event);
}

void NSTextField::mouseUp(const NSEvent& event) {
    if (const Ref receiver = std::exchange(pressReceiver_, {}).lock())
        receiver->mouseUp(event);
}

NSAccessibilityRole NSTextField::accessibilityRole() const {
    if (const auto role = NSControl::accessibilityRole(); role != NSAccessibilityRole::unknown)
        return role;
    return isEditable() ? NSAccessibilityRole::textField : NSAccessibilityRole::staticText;
}

NSAccessibilitySubrole NSTextField::accessibilitySubrole() const {
    return cell_->isMasked() ? NSAccessibilitySubrole::secureTextField : NSControl::accessibilitySubrole();
}

NSAccessibilityValue NSTextField::accessibilityValue() const {
    NSAccessibilityValue value = NSControl::accessibilityValue();
    if (cell_->isMasked() || std::holds_alternative<std::monostate>(value))
        return cell_->shownText().string();
    return value;
}

auto NSTextField::accessibilityTextSelection() const -> std::optional<TextSelection> {
    if (!editor_)
        return {};
    return TextSelection{editor_->shownOffset(editor_->anchor_), editor_->shownOffset(editor_->caret_.offset)};
}

bool NSTextField::setAccessibilityTextSelection(TextSelection selection) {
    const Ref keep = this;
    if (!canSelect())
        return false;
    // Selecting starts editing, as a click would.
    if (!editor_)
        accessibilityPerformFocus();
    const Ref editor = editor_;
    if (!editor)
        return false;
    editor->select(editor->textPosition({selection.anchor}).offset, editor->textPosition({selection.caret}));
    return true;
}

bool NSTextField::accessibilityReplaceText(NSRange range, std::string_view text) {
    const Ref keep = this;
    if (!isEditable() || !setAccessibilityTextSelection({range.location, range.end()}))
        return false;
    const Ref editor = editor_;
    if (!editor)
        return false;
    editor->endComposition();
    editor->replaceSelection(text);
    return true;
}

std::pair<const TextLayout&, CGPoint> NSTextField::shownLayout() const {
    if (editor_)
        return {editor_->textLayout(), editor_->textOrigin()};
    return {cell_->textLayout(bounds().size), cell_->textRect(bounds()).origin};
}

CGRect NSTextField::accessibilityFrameForRange(NSRange range) const {
    if (!window())
        return {};
    const auto [layout, origin] = shownLayout();
    const CGRect rect = layout.boundingRect(range).offsetBy(origin.x, origin.y);
    return window()->convertToScreen(convertTo(rect, nullptr));
}

std::optional<std::size_t> NSTextField::accessibilityCharacterIndexAtPoint(CGPoint point) const {
    if (!window())
        return {};
    const auto [layout, origin] = shownLayout();
    const CGPoint inLayout = convertFrom(window()->convertFromScreen(point), nullptr) - origin;
    const auto character = layout.characterAt(inLayout);
    if (!bounds().contains(inLayout + origin) || !character ||
        !layout.boundingRect(character->range).contains(inLayout))
        return {};
    return character->range.location;
}

bool NSTextField::isAccessibilityFocused() const {
    return editor_ ? editor_->isAccessibilityFocused() : NSControl::isAccessibilityFocused();
}

void NSTextField::announceValue() {
    if (window() && isEditable())
        NSAccessibility::post(this, NSAccessibilityNotification::valueChanged);
}

}  // namespace NuvriUIKit
