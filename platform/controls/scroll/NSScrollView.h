#pragma once

#include "platform/controls/scroll/NSClipView.h"
#include "platform/controls/scroll/NSScroller.h"

namespace NuvriUIKit {

class NSColor;

/// Shows a share of a larger document view, moved by the wheel, the scrollers and the paging keys. The scrollers lie
/// over the document and take no room. To lay the document out, constrain it to `contentView()`.
class NSScrollView : public NSView {
public:
    explicit NSScrollView(CGRect frame = {});

    NSClipView& contentView() const { return *contentView_; }
    NSView* documentView() const { return contentView_->documentView(); }
    void setDocumentView(Ref<NSView> view) { contentView_->setDocumentView(std::move(view)); }

    /// There is none at first. The vertical one lies at the trailing edge.
    NSScroller* verticalScroller() const { return verticalScroller_.get(); }
    void setVerticalScroller(Ref<NSScroller> scroller) { replace(verticalScroller_, std::move(scroller)); }
    NSScroller* horizontalScroller() const { return horizontalScroller_.get(); }
    void setHorizontalScroller(Ref<NSScroller> scroller) { replace(horizontalScroller_, std::move(scroller)); }

    /// Adds a plain scroller if there is none, or removes it.
    void setHasVerticalScroller(bool has);
    void setHasHorizontalScroller(bool has);

    /// Whether a scroller is hidden while the document fits. On at first.
    void setAutohidesScrollers(bool autohides);

    /// Shows behind the document; none at first.
    Ref<NSColor> backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Ref<NSColor> color);

    /// Brings a point of the document to the clip view's origin, as far as that can be done.
    void scrollToPoint(CGPoint pointInDocument);

    /// Scrolls as little as it takes to show a rectangle of the document.
    void scrollToVisible(const CGRect& rectInDocument);

    bool isFlipped() const override { return true; }
    void layout() override { updateScrollers(); }
    void updateLayer() override;
    void scrollWheel(const NSEvent& event) override;
    void keyDown(const NSEvent& event) override;

protected:
    ~NSScrollView() override;

private:
    friend class NSClipView;

    void replace(Ref<NSScroller>& slot, Ref<NSScroller> scroller);
    void updateScrollers();
    void scrollerDidMove(NSScroller& scroller);

    /// From the document's top left corner, whichever way up it is.
    CGPoint offset() const;
    bool scrollBy(CGPoint distance);

    Ref<NSClipView> contentView_;
    Ref<NSScroller> verticalScroller_;
    Ref<NSScroller> horizontalScroller_;
    Ref<NSColor> backgroundColor_;
    /// What a slow touchpad has asked for, until it comes to a pixel.
    CGPoint wheelRemainder_;
    bool autohidesScrollers_ = true;
};

}  // namespace NuvriUIKit
