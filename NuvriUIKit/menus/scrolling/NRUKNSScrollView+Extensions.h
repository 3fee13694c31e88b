#pragma once

namespace NuvriUIKit {

class NSScrollView;
class NSView;

struct NRUKScrollerSetup {
    /// An `NRUKScroller`, which hides while the document fits.
    bool withVerticalScroller{};
    /// Leaves the scroller's width free beside the document.
    bool scrollerOutOfBounds{};
};

/// Gives the scroll view a new, flipped document of its own width and hands that back. The document's height is left to
/// the constraints of its content.
NSView& setupScrollerAndDocumentView(NSScrollView& scrollView, NRUKScrollerSetup setup);

struct NRUKScrollTarget {
    /// Whether to go to the subview's origin itself, and not one height of it before that.
    bool bottom{};
    bool animated{};
};

/// Does nothing without a document, or for a subview that has no superview.
void scrollTo(NSScrollView& scrollView, const NSView& subview, NRUKScrollTarget target);

/// Works for a document of either way up.
void scrollToTop(NSScrollView& scrollView);

}  // namespace NuvriUIKit
