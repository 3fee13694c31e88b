#include "platform/controls/text/NSTextField.h"
#include "platform/controls/text/NSTextView.h"
#include "platform/graphics/NSColor.h"
#include "platform/graphics/NSGraphicsContext.h"
#include "platform/views/NSWindow.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

constexpr CGFloat caretWidth = 1;
constexpr NSTimeInterval blinkInterval = 0.5;

// After ten seconds the caret stays lit, so that an application that is left alone can sleep.
constexpr int blinksBeforeRest = 20;

struct Extent {
    CGFloat min, max;
};

/// The scroll offset nearest to `offset` that shows the caret, and no more than needed beside the content.
CGFloat revealing(CGFloat offset, Extent caret, Extent content, CGFloat room) {
    offset = std::min(std::max(offset, caret.max - room), caret.min);
    return std::clamp(offset, std::min(content.min, 0.0), std::max(content.max - room, 0.0));
}

}  // namespace

void NSTextView::setInsertionPointColor(Ref<NSColor> color) {
    insertionPointColor_ = color ? std::move(color) : NSColor::textColor();
    redisplay();
}

void NSTextView::setSelectedTextAttributes(NSTextAttributes attributes) {
    selectedTextAttributes_ = std::move(attributes);
    redisplay();
}

void NSTextView::redisplay() const {
    if (NSTextField* field = field_.get())
        field->setNeedsDisplay();
}

// Scrolls as it is asked, so that any number of changes between two frames are laid out once.
CGPoint NSTextView::textOrigin() const {
    const CGRect room = cell_->textRect(bounds());
    const CGRect content = textLayout().usedRect();
    const CGRect caret = textLayout().caretRect(shownPosition(caret_));
    const CGFloat margin = content.width() > room.width() ? caretWidth : 0;
    scrollOffset_.x = revealing(scrollOffset_.x, {caret.minX(), caret.minX() + margin},
                                {content.minX(), content.maxX() + margin}, room.width());
    scrollOffset_.y = revealing(scrollOffset_.y, {caret.minY(), caret.maxY()}, {0, content.maxY()}, room.height());
    return room.origin + cellOffset_ - scrollOffset_;
}

CGPoint NSTextView::pointInLayout(const NSEvent& event) const {
    return convertFrom(event.locationInWindow, nullptr) - textOrigin();
}

CGRect NSTextView::caretRect() const {
    const CGPoint origin = textOrigin();
    const CGRect caret = textLayout().caretRect(shownPosition(caret_)).offsetBy(origin.x, origin.y);
    const CGRect room = cell_->textRect(bounds()).offsetBy(cellOffset_.x, cellOffset_.y);
    const CGFloat scale = window() ? window()->backingScaleFactor() : 1;
    const CGFloat x = std::min(std::floor(caret.minX() * scale) / scale, room.maxX() - caretWidth);
    return {std::max(x, room.minX()), caret.minY(), caretWidth, caret.height()};
}

CGRect NSTextView::caretRectInWindow() const {
    return convertTo(caretRect(), nullptr);
}

void NSTextView::drawText(CGContext& context, const CGRect& cellFrame) {
    cellOffset_ = cellFrame.origin - bounds().origin;
    const CGPoint origin = textOrigin();
    const TextLayout& layout = textLayout();
    const NSRange selection = shownRange(selectedRange());

    layout.drawBackgrounds(context, origin);
    if (const Ref<NSColor>& color = selectedTextAttributes_.backgroundColor)
        layout.fill(context, origin, selection, *color);
    if (const Ref<NSColor>& color = selectedTextAttributes_.foregroundColor; color && !selection.isEmpty()) {
        NSAttributedString recoloured = cell_->shownText();
        recoloured.addAttributes({.foregroundColor = color}, selection);
        cell_->layOut(recoloured, {bounds().width(), 0}).drawGlyphs(context, origin, layout.range());
    } else {
        layout.drawGlyphs(context, origin, layout.range());
    }

    if (markedRange_)
        layout.drawUnderline(context, origin, shownRange(*markedRange_), NSUnderlineStyle::single);
    if (wantsCaret() && blinkCount_ % 2 == 0) {
        context.setFillColor(insertionPointColor_->cgColor());
        context.fill(caretRect());
    }
}

bool NSTextView::wantsCaret() const {
    return isEditable() && selectedRange().isEmpty() && isFirstResponder() && window()->isKeyWindow();
}

void NSTextView::restartBlinking() {
    if (blinkTimer_)
        std::exchange(blinkTimer_, nullptr)->invalidate();
    blinkCount_ = 0;
    if (wantsCaret()) {
        blinkTimer_ = NSTimer::scheduled({.interval = blinkInterval, .repeats = true}, weakly(this, &NSTextView::blink),
                                         NSRunLoopMode::common);
    }
    redisplay();
}

void NSTextView::blink() {
    if (++blinkCount_ == blinksBeforeRest)
        blinkTimer_->invalidate();
    redisplay();
}

CGRect NSTextView::focusRingMaskBounds() const {
    return isEditable() && field_.get()->focusRingType() != NSFocusRingType::none ? bounds() : CGRect();
}

void NSTextView::drawFocusRingMask() {
    if (CGContext* context = NSGraphicsContext::currentCGContext())
        context->fill(CGPath::roundedRect(bounds(), cell_->cornerRadius()));
}

}  // namespace NuvriUIKit
