#pragma once

#include "platform/views/NSView.h"

namespace NuvriUIKit {

/// The opening through which a scroll view shows its document. It is flipped when the document is, and its bounds
/// origin is the scroll position, which stays within the document and on whole pixels.
class NSClipView final : public NSView {
public:
    explicit NSClipView(CGRect frame = {});

    NSView* documentView() const { return documentView_; }
    void setDocumentView(Ref<NSView> view);

    /// What the opening shows, in the document's coordinates.
    CGRect documentVisibleRect() const;

    /// The bounds origins that can be reached; a side is 0 long where the document fits.
    CGRect scrollRange() const;

    bool isFlipped() const override { return isFlipped_; }
    void setBoundsOrigin(CGPoint origin) override;
    void layout() override;

protected:
    void willRemoveSubview(NSView& view) override;
    void subviewDidChangeFrame(NSView&) override { setNeedsLayout(); }

private:
    CGPoint constrained(CGPoint origin) const;
    void reflectInScrollView() const;

    NSView* documentView_ = nullptr;
    bool isFlipped_ = false;
};

}  // namespace NuvriUIKit
