/*
 * Moves a document view behind a clip view and keeps overlaid scrollers in step with it. The clip
 * view's bounds origin holds the scroll position: the wheel, the paging keys and the scrollers
 * change it through `scrollBy`, while `scrollToPoint` and `scrollToVisible` set it directly.
 * `updateScrollers` goes the other way and writes the range and offset back to the scrollers.
 * Offsets and distances count downward from the document's top, and `offset` and `scrollBy` turn
 * them round for a document that is not flipped.
 */
#include "platform/controls/scroll/NSScrollView.h"

#include "platform/graphics/NSColor.h"
#include "platform/layers/CATransaction.h"
#include "platform/views/events/NSEvent.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

// Paging leaves a little of the old page in sight.
constexpr CGFloat pageShare = 0.9;

/// The start of an opening of that length, moved as little as it takes to show the stretch from `min` to `max`.
CGFloat startShowing(CGFloat start, CGFloat length, CGFloat min, CGFloat max) {
    // `min` is applied last, so a stretch longer than the opening shows its beginning. From a
    // start of 0 with a length of 100, the stretch 150 to 180 gives 80, and 150 to 400 gives 150
    // rather than 300.
    return std::min(std::max(start, max - length), min);
}

}  // namespace

NSScrollView::NSScrollView(CGRect frame) : NSView(frame), contentView_(make<NSClipView>(bounds())) {
    setAccessibilityElement(true);
    setAccessibilityRole(NSAccessibilityRole::scrollArea);
    layer().setMasksToBounds(true);
    // Constraints made from the autoresizing mask would compete with the four below.
    contentView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(contentView_);
    addConstraints({
        contentView_->leftAnchor().constraintEqualTo(leftAnchor()),
        contentView_->topAnchor().constraintEqualTo(topAnchor()),
        contentView_->widthAnchor().constraintEqualTo(widthAnchor()),
        contentView_->heightAnchor().constraintEqualTo(heightAnchor()),
    });
}

NSScrollView::~NSScrollView() = default;

void NSScrollView::setHasVerticalScroller(bool has) {
    if (has != bool(verticalScroller_))
        setVerticalScroller(has ? make<NSScroller>() : nullptr);
}

void NSScrollView::setHasHorizontalScroller(bool has) {
    if (has != bool(horizontalScroller_))
        setHorizontalScroller(has ? make<NSScroller>() : nullptr);
}

void NSScrollView::replace(Ref<NSScroller>& slot, Ref<NSScroller> scroller) {
    // The old scroller is detached before the new one is attached, so setting the same one again
    // leaves it wired up. `previous` keeps it alive once the slot has let go of it.
    if (const Ref previous = std::exchange(slot, scroller)) {
        previous->setAction(nullptr);
        previous->removeFromSuperview();
    }
    if (scroller) {
        scroller->setTarget(this);
        scroller->setAction(&NSScrollView::scrollerDidMove);
        addSubview(scroller);
    }
    setNeedsLayout();
}

void NSScrollView::setAutohidesScrollers(bool autohides) {
    autohidesScrollers_ = autohides;
    setNeedsLayout();
}

void NSScrollView::setBackgroundColor(Ref<NSColor> color) {
    backgroundColor_ = std::move(color);
    setNeedsDisplay();
}

void NSScrollView::updateLayer() {
    contentView_->layer().setBackgroundColor(backgroundColor_ ? std::optional(backgroundColor_->cgColor())
                                                              : std::nullopt);
    // A new layout direction moves the vertical scroller.
    updateScrollers();
}

void NSScrollView::updateScrollers() {
    const auto reflect = [&](NSScroller& scroller, CGRect frame, CGFloat shown, CGFloat offset, CGFloat range) {
        scroller.setFrame(frame);
        scroller.setHidden(autohidesScrollers_ && range <= 0);
        // An opening of 200 with 600 left to scroll gives a knob of 200 / 800 = 0.25, and an
        // offset of 150 a value of 0.25. Without a range there is nothing to divide by, so the
        // knob fills the slot.
        scroller.setKnobProportion(range > 0 ? shown / (shown + range) : 1);
        scroller.setDoubleValue(range > 0 ? offset / range : 0);
    };
    const CATransaction::WithoutActions atOnce;
    const auto [width, height] = frame().size;
    const CGSize range = contentView_->scrollRange().size;
    if (verticalScroller_) {
        const CGFloat thickness = verticalScroller_->scrollerWidth();
        reflect(*verticalScroller_, {isInterfaceRightToLeft() ? 0 : width - thickness, 0, thickness, height}, height,
                offset().y, range.height);
    }
    if (horizontalScroller_) {
        const CGFloat thickness = horizontalScroller_->scrollerWidth();
        reflect(*horizontalScroller_, {0, height - thickness, width, thickness}, width, offset().x, range.width);
    }
}

void NSScrollView::scrollerDidMove(NSScroller& scroller) {
    const CGSize range = contentView_->scrollRange().size;
    // The value is a place and not a step, so the present offset is taken off: 0.5 of a range of
    // 600 is 300, which from an offset of 100 scrolls by 200.
    if (verticalScroller_ == &scroller)
        scrollBy({0, scroller.doubleValue() * range.height - offset().y});
    else
        scrollBy({scroller.doubleValue() * range.width - offset().x, 0});
}

CGPoint NSScrollView::offset() const {
    const CGRect range = contentView_->scrollRange();
    const CGPoint origin = contentView_->boundsOrigin();
    // In an unflipped document y grows upward and the top is the range's far end: with a range
    // from 0 to 600, an origin of 600 is an offset of 0.
    return {origin.x - range.minX(), contentView_->isFlipped() ? origin.y - range.minY() : range.maxY() - origin.y};
}

bool NSScrollView::scrollBy(CGPoint distance) {
    const CGPoint before = contentView_->boundsOrigin();
    contentView_->setBoundsOrigin(before + CGPoint{distance.x, contentView_->isFlipped() ? distance.y : -distance.y});
    // The clip view may have cut the distance short, so the origin is read back. False means that
    // nothing moved, and the wheel and key handlers then pass the event on.
    return contentView_->boundsOrigin() != before;
}

void NSScrollView::scrollToPoint(CGPoint pointInDocument) {
    if (const NSView* document = documentView())
        contentView_->setBoundsOrigin(contentView_->convertFrom(pointInDocument, document));
}

void NSScrollView::scrollToVisible(const CGRect& rectInDocument) {
    const NSView* document = documentView();
    if (!document)
        return;
    const CGRect wanted = contentView_->convertFrom(rectInDocument, document), shown = contentView_->bounds();
    contentView_->setBoundsOrigin({startShowing(shown.minX(), shown.width(), wanted.minX(), wanted.maxX()),
                                   startShowing(shown.minY(), shown.height(), wanted.minY(), wanted.maxY())});
}

void NSScrollView::scrollWheel(const NSEvent& event) {
    // At a backing scale of 2 a pixel is 0.5. Deltas of -0.2 add up to 0.2 and 0.4, which are
    // kept, and then to 0.6, which scrolls. The remainder is emptied as it is read, so that no
    // distance counts twice.
    const CGPoint distance = std::exchange(wheelRemainder_, {}) - event.scrollingDelta;
    const CGFloat pixel = 1 / backingScaleFactor();
    if (std::abs(distance.x) < pixel && std::abs(distance.y) < pixel)
        wheelRemainder_ = distance;
    else if (!scrollBy(distance))
        NSView::scrollWheel(event);
}

void NSScrollView::keyDown(const NSEvent& event) {
    const CGFloat page = frame().height() * pageShare;
    const bool isPagingKey = event.keyCode == KeyCode::pageUp || event.keyCode == KeyCode::pageDown;
    if (!isPagingKey || !scrollBy({0, event.keyCode == KeyCode::pageUp ? -page : page}))
        NSView::keyDown(event);
}

}  // namespace NuvriUIKit
