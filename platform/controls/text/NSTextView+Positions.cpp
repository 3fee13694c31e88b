#include "platform/controls/text/NSTextFieldCell.h"
#include "platform/controls/text/NSTextView.h"
#include "platform/text/Unicode.h"

#include <algorithm>

namespace NuvriUIKit {

const TextLayout& NSTextView::textLayout() const {
    return cell_->textLayout({bounds().width(), 0});
}

const TextLayout::Line& NSTextView::caretLine() const {
    return textLayout().lineAt(shownPosition(caret_));
}

std::size_t NSTextView::shownOffset(std::size_t offset) const {
    if (!cell_->isMasked())
        return offset;
    const auto offsets = cell_->bulletOffsets();
    return std::size_t(std::lower_bound(offsets.begin(), offsets.end() - 1, offset) - offsets.begin());
}

NSRange NSTextView::shownRange(NSRange range) const {
    return NSRange::between(shownOffset(range.location), shownOffset(range.end()));
}

TextPosition NSTextView::shownPosition(TextPosition position) const {
    return {shownOffset(position.offset), position.isUpstream};
}

TextPosition NSTextView::textPosition(TextPosition shown) const {
    return {cell_->isMasked() ? cell_->bulletOffsets()[shown.offset] : characterStart(shown.offset), shown.isUpstream};
}

TextPosition NSTextView::positionAt(CGPoint pointInLayout) const {
    return textPosition(textLayout().positionAt(pointInLayout));
}

std::size_t NSTextView::characterStart(std::size_t offset) const {
    return unicode::characterRange(text(), offset).location;
}

std::size_t NSTextView::characterEnd(std::size_t offset) const {
    return offset == 0 ? 0 : unicode::characterRange(text(), offset - 1).end();
}

TextPosition NSTextView::positionBeside(bool toTheRight) const {
    // A change of font or direction within a character gives the layout stops that the caret must pass over.
    for (TextPosition shown = shownPosition(caret_);;) {
        const TextPosition next = textLayout().positionBeside(shown, toTheRight);
        const TextPosition position = textPosition(next);
        if (next == shown || shownPosition(position) == next)
            return position;
        shown = next;
    }
}

TextPosition NSTextView::positionOnNextLine(bool downwards, CGFloat x) const {
    const auto lines = textLayout().lines();
    const TextLayout::Line* line = &caretLine();
    if (line == (downwards ? &lines.back() : &lines.front()))
        return {downwards ? cell_->value_.length() : 0};
    return positionAt({x, (downwards ? line + 1 : line - 1)->rect.midY()});
}

// The words of a password are part of the secret, so all of it counts as one.
TextPosition NSTextView::wordBoundary(bool forwards) const {
    if (cell_->isMasked())
        return {forwards ? cell_->value_.length() : 0};
    if (forwards)
        return {characterEnd(unicode::nextWordEnd(text(), caret_.offset)), true};
    return {characterStart(unicode::previousWordStart(text(), caret_.offset))};
}

TextPosition NSTextView::destinationOf(NSTextCommand command) const {
    using enum NSTextCommand;
    switch (command) {
    case moveLeft:
    case moveRight: return positionBeside(command == moveRight);
    case moveWordLeft:
    case moveWordRight: return wordBoundary((command == moveWordRight) != caretLine().isRightToLeft);
    case deleteBackward: return {characterStart(std::max<std::size_t>(caret_.offset, 1) - 1)};
    case deleteForward: return {characterEnd(caret_.offset + 1)};
    case deleteWordBackward:
    case deleteWordForward: return wordBoundary(command == deleteWordForward);
    case moveToBeginningOfLine:
    case deleteToBeginningOfLine: return textPosition({caretLine().range.location});
    case moveToEndOfLine:
    case deleteToEndOfLine: return textPosition({caretLine().range.end(), true});
    case moveToBeginningOfDocument: return {};
    case moveToEndOfDocument: return {cell_->value_.length(), true};
    default: return caret_;
    }
}

NSRange NSTextView::unitAt(CGPoint pointInLayout, int clickCount) const {
    if (clickCount > 2 || (clickCount == 2 && cell_->isMasked()))
        return cell_->value_.fullRange();
    const auto character = textLayout().characterAt(pointInLayout);
    if (clickCount < 2 || !character)
        return {positionAt(pointInLayout).offset, 0};
    const NSRange word = unicode::wordRange(text(), character->range.location);
    return NSRange::between(characterStart(word.location), characterEnd(word.end()));
}

}  // namespace NuvriUIKit
