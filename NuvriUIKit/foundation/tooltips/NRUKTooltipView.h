#pragma once

#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "platform/views/NSView.h"

#include <cstdint>
#include <optional>

namespace NuvriUIKit {

class NSColor;

/// The bubble of a tooltip: a rounded rectangle with a curved arrow on one edge, at least as wide as the frame it was
/// made with. A change to the arrow or the style shows at the next resize or redraw, or after `updateMask`.
class NRUKTooltipView : public NSView, public Styleable {
public:
    /// The edge that carries the arrow.
    enum class ArrowOrientations : std::uint8_t { none, right, bottom, left, top };

    /// Named fractions for `ArrowPosition::relative`.
    struct ArrowRelativePositions {
        static constexpr CGFloat beginning = 0.1, firstQuarter = 0.25, middle = 0.5, end = 0.75;
    };

    /// Where the arrow's tip lies along its edge.
    struct ArrowPosition {
        enum class Kind : std::uint8_t { relative, absolute };

        Kind kind{};
        CGFloat value{};

        /// A fraction of the edge, from the left or the bottom.
        static constexpr ArrowPosition relative(CGFloat fraction) { return {Kind::relative, fraction}; }

        /// A distance from the right or the top.
        static constexpr ArrowPosition absolute(CGFloat distance) { return {Kind::absolute, distance}; }

        bool operator==(const ArrowPosition&) const = default;
    };

    class Style final : public ComponentStyle<NRUKTooltipView> {
    public:
        /// What is absent stays as it is.
        struct Changes {
            Ref<NSColor> backgroundColor{};
            std::optional<CGFloat> arrowHeight{};
            std::optional<CGFloat> arrowWidth{};
            std::optional<CGFloat> cornerRadius{};
        };

        Style();

        CGFloat arrowHeight() const { return arrowHeight_; }
        CGFloat arrowWidth() const { return arrowWidth_; }
        void apply(const Changes& changes);

    private:
        friend class NRUKTooltipView;

        Ref<NSColor> backgroundColor_;
        CGFloat arrowHeight_;
        CGFloat arrowWidth_;
        CGFloat cornerRadius_;
    };

    explicit NRUKTooltipView(CGRect frame = {});

    Style& style() const { return *style_; }

    ArrowOrientations arrowOrientation() const { return arrowOrientation_; }
    virtual void setArrowOrientation(ArrowOrientations orientation) { arrowOrientation_ = orientation; }
    ArrowPosition arrowPosition() const { return arrowPosition_; }
    virtual void setArrowPosition(ArrowPosition position) { arrowPosition_ = position; }

    /// Whether right-to-left layout measures the position from the other end, on any edge.
    bool mirrorArrowPositionForRTL() const { return mirrorArrowPositionForRTL_; }
    virtual void setMirrorArrowPositionForRTL(bool mirrors) { mirrorArrowPositionForRTL_ = mirrors; }

    /// The room that the arrow takes from each edge of the bounds.
    NSEdgeInsets arrowInsets() const;

    /// A view that is set replaces all subviews and fills the body, as the arrow leaves it at that moment.
    NSView* nestedView() const { return nestedView_.get(); }
    virtual void setNestedView(Ref<NSView> view);

    /// Outlines the layer anew. A negative corner radius, or one whose double exceeds the body's extent from the
    /// arrow's edge to the opposite one, leaves the outline as it was and refreshes only the background colour.
    virtual void updateMask();

    void setFrame(CGRect frame) override;
    void viewWillDraw() override { updateMask(); }

private:
    bool isArrowOnSide() const;
    CGFloat arrowOffset() const;
    void addArrow(CGPath& outline, const CGRect& body) const;

    Ref<Style> style_;
    Ref<NSView> nestedView_;
    ArrowPosition arrowPosition_ = ArrowPosition::relative(ArrowRelativePositions::firstQuarter);
    ArrowOrientations arrowOrientation_ = ArrowOrientations::top;
    bool mirrorArrowPositionForRTL_ = true;
};

}  // namespace NuvriUIKit
