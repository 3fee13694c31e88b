#include "platform/controls/text/NSTextView.h"

#include "platform/controls/text/NSTextField.h"
#include "platform/graphics/NSColor.h"
#include "platform/text/Unicode.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSWindow.h"
#include "platform/views/backend/NSPasteboard.h"

#include <algorithm>

namespace NuvriUIKit {
namespace {

using Command = NSTextCommand;

bool typesText(const NSEvent& event) {
    const auto isControl = [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; };
    return !event.characters.empty() && std::ranges::none_of(event.characters, isControl);
}

bool hasShift(const NSEvent& event) {
    return event.modifierFlags.contains(NSEvent::Modifier::shift);
}

}  // namespace

NSTextView::NSTextView(NSTextField& field)
    : NSView(field.bounds()), field_(&field), cell_(&field.cell()),
      insertionPointColor_(NSColor::textColor()), selectedTextAttributes_{.backgroundColor =
                                                                              NSColor::selectedTextBackgroundColor()} {
    const auto observe = [&](std::string_view name) {
        const auto handler = weakly(this, [](NSTextView& self, const NSNotification&) { self.restartBlinking(); });
        return NotificationCenter::default_().addObserver(name, field.window(), handler);
    };
    keyObservations_[0] = observe(NSWindowDidBecomeKeyNotification);
    keyObservations_[1] = observe(NSWindowDidResignKeyNotification);
}

NSTextView::~NSTextView() {
    if (blinkTimer_)
        blinkTimer_->invalidate();
}

bool NSTextView::isFirstResponder() const {
    return window() && window()->firstResponder() == this;
}

bool NSTextView::isEditable() const {
    return field_ && cell_->isEditable();
}

std::string_view NSTextView::text() const {
    return cell_->stringValue();
}

bool NSTextView::isSecureTextInput() const {
    return cell_->isMasked();
}

bool NSTextView::resignFirstResponder() {
    const Ref field = field_.lock();
    if (!field)
        return true;
    if (!field->resignFirstResponder())
        return false;
    if (field->currentEditor() == this)
        field->removeEditor();
    if (const Ref delegate = field->delegate_.lock())
        delegate->controlTextDidEndEditing(*field);
    return true;
}

void NSTextView::retire() {
    endComposition();
    field_ = nullptr;
    restartBlinking();
    removeFromSuperview();
}

void NSTextView::keyDown(const NSEvent& event) {
    const Ref field = field_.lock();
    const std::optional<Command> command = textCommandFor(event);
    if (!field || !(command || (typesText(event) && isEditable())))
        return NSView::keyDown(event);

    endComposition();
    if (!command)
        return insertText(event.characters);
    if (const Ref delegate = field->delegate_.lock(); delegate && delegate->control(*field, *this, *command))
        return;
    if (!doCommand(*command, hasShift(event)))
        NSView::keyDown(event);
}

bool NSTextView::doCommand(NSTextCommand command, bool extendsSelection) {
    const Ref keep = this;
    const Ref field = field_.lock();
    if (!field || !window())
        return false;
    endComposition();

    switch (command) {
    case Command::insertNewline: return field->sendAction();
    case Command::cancelOperation: return false;
    case Command::insertTab: window()->selectNextKeyView(); break;
    case Command::insertBacktab: window()->selectPreviousKeyView(); break;
    case Command::selectAll: select(0, {cell_->value_.length(), true}); break;
    case Command::copy: copySelection(); break;
    case Command::cut:
        if (copySelection())
            replaceSelection({});
        break;
    case Command::paste:
        if (const auto pasted = NSPasteboard::string(); pasted && !pasted->empty())
            replaceSelection(*pasted);
        break;
    case Command::deleteBackward:
    case Command::deleteForward:
    case Command::deleteWordBackward:
    case Command::deleteWordForward:
    case Command::deleteToBeginningOfLine:
    case Command::deleteToEndOfLine: deleteTo(command); break;
    default: move(command, extendsSelection); break;
    }
    return true;
}

void NSTextView::mouseDown(const NSEvent& event) {
    endComposition();
    const bool extends = hasShift(event) && event.clickCount <= 1;
    drag_ = {extends ? NSRange{anchor_, 0} : unitAt(pointInLayout(event), event.clickCount), event.clickCount};
    mouseDragged(event);
}

void NSTextView::mouseDragged(const NSEvent& event) {
    if (!drag_)
        return;
    const CGPoint point = pointInLayout(event);
    const NSRange origin = drag_->origin;
    const NSRange unit = unitAt(point, drag_->clickCount);
    if (drag_->clickCount <= 1)
        select(origin.location, positionAt(point));
    else if (unit.location < origin.location)
        select(origin.end(), {unit.location});
    else
        select(origin.location, {std::max(unit.end(), origin.end()), true});
}

void NSTextView::mouseUp(const NSEvent&) {
    drag_.reset();
}

void NSTextView::setSelectedRange(NSRange range) {
    endComposition();
    range = range.clamped(cell_->value_.length());
    const std::size_t start = characterStart(range.location);
    select(start, {range.isEmpty() ? start : characterEnd(range.end())});
}

void NSTextView::select(std::size_t anchor, TextPosition caret) {
    const bool hasMoved = anchor != anchor_ || caret.offset != caret_.offset;
    anchor_ = anchor;
    caret_ = caret;
    goalX_.reset();
    restartBlinking();
    if (hasMoved && field_)
        NSAccessibility::post(field_.get(), NSAccessibilityNotification::selectedTextChanged);
}

void NSTextView::move(NSTextCommand command, bool extendsSelection) {
    const bool isSideways = command == Command::moveLeft || command == Command::moveRight;
    if (const NSRange selection = selectedRange(); isSideways && !extendsSelection && !selection.isEmpty()) {
        const bool forwards = (command == Command::moveRight) != caretLine().isRightToLeft;
        const std::size_t end = forwards ? selection.end() : selection.location;
        return select(end, {end, forwards});
    }

    const bool isVertical = command == Command::moveUp || command == Command::moveDown;
    const CGFloat goalX = goalX_.value_or(textLayout().caretRect(shownPosition(caret_)).minX());
    const TextPosition destination =
        isVertical ? positionOnNextLine(command == Command::moveDown, goalX) : destinationOf(command);
    select(extendsSelection ? anchor_ : destination.offset, destination);
    if (isVertical)
        goalX_ = goalX;
}

void NSTextView::deleteTo(NSTextCommand command) {
    if (isEditable() && selectedRange().isEmpty())
        caret_ = destinationOf(command);
    replaceSelection({});
}

bool NSTextView::copySelection() const {
    if (cell_->isMasked() || selectedRange().isEmpty())
        return false;
    NSPasteboard::setString(unicode::substring(text(), selectedRange()));
    return true;
}

void NSTextView::insertText(std::string_view text) {
    if (!text.empty() || markedRange_)
        replaceSelection(text);
}

void NSTextView::setMarkedText(std::string_view text, std::size_t caret) {
    if (text.empty())
        insertText({});
    else
        replaceSelection(text, caret);
}

void NSTextView::replaceSelection(std::string_view text, std::optional<std::size_t> compositionCaret) {
    const Ref keep = this;
    const Ref field = field_.lock();
    const NSAttributedString replacement(text);
    const auto tell = [&](void (NSTextFieldDelegate::*notice)(NSTextField&)) {
        if (const Ref delegate = field->delegate_.lock())
            (*delegate.*notice)(*field);
    };
    const auto replaced = [this] { return markedRange_.value_or(selectedRange()); };
    if (!isEditable() || (replacement.isEmpty() && replaced().isEmpty()))
        return;
    if (!std::exchange(hasBegunEditing_, true))
        tell(&NSTextFieldDelegate::controlTextDidBeginEditing);
    if (!isEditable())
        return;

    const NSRange inserted{replaced().location, replacement.length()};
    cell_->value_.replaceCharacters(replaced(), replacement.string());
    cell_->didChange(field->preferredMaxLayoutWidth() > 0 ? NSTextFieldCell::Change::size
                                                          : NSTextFieldCell::Change::look);
    markedRange_ = compositionCaret ? std::optional(inserted) : std::nullopt;
    drag_.reset();
    field->announceValue();

    // What is now on the two sides of the caret may have joined into one character.
    const std::size_t end = inserted.location + std::min(compositionCaret.value_or(inserted.length), inserted.length);
    const std::size_t caret = inserted.isEmpty() ? characterStart(end) : characterEnd(end);
    select(caret, {caret, true});
    tell(&NSTextFieldDelegate::controlTextDidChange);
}

void NSTextView::endComposition() {
    if (std::exchange(markedRange_, std::nullopt)) {
        NSApplication::shared().discardMarkedText();
        redisplay();
    }
}

void NSTextView::textWasReplaced(std::size_t oldLength) {
    const std::size_t length = cell_->value_.length();
    drag_.reset();
    if (length == oldLength)
        return select(characterStart(anchor_), {characterStart(caret_.offset), caret_.isUpstream});
    endComposition();
    select(length, {length, true});
}

}  // namespace NuvriUIKit
