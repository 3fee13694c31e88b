/*
 * Prepares a scroll view for content laid out by constraints, and scrolls it to a subview or to
 * its top. The document's width follows the clip view, while its height comes from its content.
 * The scrolling functions look up the current document on each call, so they also serve one that
 * was set elsewhere.
 */
#include "NuvriUIKit/foundation/windows/NRUKFlippedView.h"
#include "NuvriUIKit/menus/scrolling/NRUKNSScrollView+Extensions.h"
#include "NuvriUIKit/menus/scrolling/NRUKScroller.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Menus.h"
#include "platform/controls/scroll/NSScrollView.h"

namespace NuvriUIKit {

NSView& setupScrollerAndDocumentView(NSScrollView& scrollView, NRUKScrollerSetup setup) {
    const auto document = make<NRUKFlippedView>();
    document->setTranslatesAutoresizingMaskIntoConstraints(false);
    scrollView.setDocumentView(document);
    scrollView.setBackgroundColor(nullptr);
    scrollView.setHasHorizontalScroller(false);
    scrollView.setAutohidesScrollers(true);
    scrollView.setVerticalScroller(setup.withVerticalScroller ? make<NRUKScroller>() : nullptr);

    NSView& clip = scrollView.contentView();
    const CGFloat margin = setup.scrollerOutOfBounds ? NRUKStyleGuide::NRUKScroller::width : 0;
    // There is no constraint for the bottom: tying it to the clip view would hold the document to
    // the visible height and leave nothing to scroll.
    clip.addConstraints({
        document->topAnchor().constraintEqualTo(clip.topAnchor()),
        document->leadingAnchor().constraintEqualTo(clip.leadingAnchor()),
        document->trailingAnchor().constraintEqualTo(clip.trailingAnchor(), -margin),
    });
    return *document;
}

void scrollTo(NSScrollView& scrollView, const NSView& subview, NRUKScrollTarget target) {
    const NSView* document = scrollView.documentView();
    if (!document || !subview.superview())
        return;
    // A frame is in its superview's coordinates, so the conversion starts there and the subview
    // may be nested at any depth.
    const CGFloat y = document->convertFrom(subview.frame().origin, subview.superview()).y;
    // For a subview at y 120 that is 40 high, `bottom` gives 120, and otherwise the result is 80.
    const CGPoint origin{0, target.bottom ? y : y - subview.frame().height()};
    if (target.animated)
        scrollView.contentView().animator().setBoundsOrigin(origin);
    else
        scrollView.contentView().setBoundsOrigin(origin);
}

void scrollToTop(NSScrollView& scrollView) {
    // Pending layout can still change the document's height, which is where the top of an
    // unflipped document lies.
    scrollView.layoutSubtreeIfNeeded();
    if (const NSView* document = scrollView.documentView())
        scrollView.scrollToPoint({0, document->isFlipped() ? 0 : document->bounds().height()});
}

}  // namespace NuvriUIKit
