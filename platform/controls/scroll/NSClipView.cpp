/*
 * Shows part of a document view and scrolls by moving its own bounds origin. setBoundsOrigin
 * passes the wanted origin through constrained, which rounds it to pixels and clamps it to
 * scrollRange, and then has the enclosing scroll view update its scrollers. layout goes the same
 * way when the origin no longer fits the range.
 */
#include "platform/controls/scroll/NSClipView.h"

#include "platform/controls/scroll/NSScrollView.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {

NSClipView::NSClipView(CGRect frame) : NSView(frame) {
    layer().setMasksToBounds(true);
}

void NSClipView::setDocumentView(Ref<NSView> view) {
    if (documentView_)
        documentView_->removeFromSuperview();
    isFlipped_ = view && view->isFlipped();
    flippednessDidChange();
    addSubview(view);
    // Set before the origin is reset, since the clamping there reads the new document's frame.
    documentView_ = view && view->superview() == this ? view.get() : nullptr;
    setBoundsOrigin({});
    setNeedsLayout();
}

void NSClipView::willRemoveSubview(NSView& view) {
    if (&view == documentView_)
        documentView_ = nullptr;
    setNeedsLayout();
}

CGRect NSClipView::documentVisibleRect() const {
    return documentView_ ? convertTo(bounds(), documentView_) : CGRect{};
}

CGRect NSClipView::scrollRange() const {
    const CGRect document = documentView_ ? documentView_->frame() : CGRect{};
    // A document from 0 to 1000 in a view 300 wide scrolls from 0 to 700, a narrower one not at
    // all.
    const CGPoint min{std::min(document.minX(), 0.0), std::min(document.minY(), 0.0)};
    const CGPoint max{std::max(document.maxX() - frame().width(), 0.0),
                      std::max(document.maxY() - frame().height(), 0.0)};
    return {min, {max.x - min.x, max.y - min.y}};
}

CGPoint NSClipView::constrained(CGPoint origin) const {
    const CGRect range = scrollRange();
    const CGFloat scale = backingScaleFactor();
    return {std::clamp(std::round(origin.x * scale) / scale, range.minX(), range.maxX()),
            std::clamp(std::round(origin.y * scale) / scale, range.minY(), range.maxY())};
}

void NSClipView::setBoundsOrigin(CGPoint origin) {
    // Holds the view until the scrollers have been updated.
    const Ref keep = this;
    NSView::setBoundsOrigin(constrained(origin));
    reflectInScrollView();
}

void NSClipView::layout() {
    if (constrained(boundsOrigin()) != boundsOrigin())
        setBoundsOrigin(boundsOrigin());
    else
        reflectInScrollView();
}

void NSClipView::reflectInScrollView() const {
    if (auto* scrollView = as<NSScrollView>(superview()))
        scrollView->updateScrollers();
}

}  // namespace NuvriUIKit
