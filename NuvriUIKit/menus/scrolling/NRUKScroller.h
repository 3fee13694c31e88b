#pragma once

#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "platform/controls/scroll/NSScroller.h"
#include "platform/graphics/NSColor.h"

namespace NuvriUIKit {

/// A vertical scroller whose knob is a capsule, with grip lines unless their colour is clear. Lying on its side, it
/// draws no knob.
class NRUKScroller : public NSScroller, public Styleable {
public:
    class ScrollerStyle final : public ComponentStyle<NRUKScroller> {
    public:
        /// What is absent stays as it is.
        struct Changes {
            Ref<NSColor> knobColor{};
            Ref<NSColor> slotColor{};
            Ref<NSColor> gripLinesColor{};
        };

        ScrollerStyle();

        /// The colours show when the scroller is next drawn.
        void apply(const Changes& changes);

    private:
        friend NRUKScroller;

        Ref<NSColor> knobColor_;
        Ref<NSColor> slotColor_;
        Ref<NSColor> gripLinesColor_;
    };

    explicit NRUKScroller(CGRect frame = {});

    ScrollerStyle& style() const { return *style_; }

    CGFloat scrollerWidth() const override;
    CGRect rect(Part part) const override;
    void drawKnob() override;
    void drawKnobSlot(const CGRect& rect, bool highlight) override;

private:
    Ref<ScrollerStyle> style_ = make<ScrollerStyle>();
};

}  // namespace NuvriUIKit
