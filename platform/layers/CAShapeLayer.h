/*
 * Holds what a shape layer draws: a path, its colours, and the style, stretch and dashes of the
 * stroke. Setters hand the field and its new value to the inherited `change`; those for properties
 * in the table of CAShapeLayer.cpp also pass the name used there. Through the protected overrides
 * the shape supplies its own copying, key lookup, painting and bounds.
 */
#pragma once

#include "platform/layers/CALayer.h"

namespace NuvriUIKit {

/// Fills and strokes a path in its own coordinates, also outside its bounds.
class CAShapeLayer : public CALayer {
public:
    CAShapeLayer() = default;
    // Explicit, so that a layer is not copied by accident when passed by value; `makeCopy` asks
    // for the copy outright.
    explicit CAShapeLayer(const CAShapeLayer& layer) = default;

    const std::optional<CGPath>& path() const { return path_; }
    void setPath(const std::optional<CGPath>& path) { change(path_, path, "path"); }

    const std::optional<CGColor>& fillColor() const { return fillColor_; }
    void setFillColor(const std::optional<CGColor>& color) { change(fillColor_, color, "fillColor"); }

    CGPathFillRule fillRule() const { return fillRule_; }
    // Passes no key, as the fill rule has no entry in the property table; the setters for cap and
    // join do the same.
    void setFillRule(CGPathFillRule rule) { change(fillRule_, rule); }

    const std::optional<CGColor>& strokeColor() const { return strokeColor_; }
    void setStrokeColor(const std::optional<CGColor>& color) { change(strokeColor_, color, "strokeColor"); }

    /// The stretch that is stroked, in fractions of the path's length. The fill is never trimmed.
    CGFloat strokeStart() const { return strokeStart_; }
    // Stored as given, even outside 0 to 1; `hasStroke` clamps when it compares.
    void setStrokeStart(CGFloat start) { change(strokeStart_, start, "strokeStart"); }
    CGFloat strokeEnd() const { return strokeEnd_; }
    void setStrokeEnd(CGFloat end) { change(strokeEnd_, end, "strokeEnd"); }

    CGFloat lineWidth() const { return stroke_.width; }
    void setLineWidth(CGFloat width) { change(stroke_.width, width, "lineWidth"); }

    CGLineCap lineCap() const { return stroke_.cap; }
    void setLineCap(CGLineCap cap) { change(stroke_.cap, cap); }

    CGLineJoin lineJoin() const { return stroke_.join; }
    void setLineJoin(CGLineJoin join) { change(stroke_.join, join); }

    CGFloat miterLimit() const { return stroke_.miterLimit; }
    void setMiterLimit(CGFloat limit) { change(stroke_.miterLimit, limit, "miterLimit"); }

    /// The lengths of dashes and gaps in turn; none draws a solid line.
    const std::optional<std::vector<CGFloat>>& lineDashPattern() const { return lineDashPattern_; }
    void setLineDashPattern(const std::optional<std::vector<CGFloat>>& pattern) {
        change(lineDashPattern_, pattern, "lineDashPattern");
    }

    CGFloat lineDashPhase() const { return lineDashPhase_; }
    void setLineDashPhase(CGFloat phase) { change(lineDashPhase_, phase, "lineDashPhase"); }

protected:
    Ref<CALayer> makeCopy() const override;
    const LayerProperty* property(std::string_view key) const override;
    void paintFigure(CGContext& context) const override;
    CGRect figureBounds() const override;

private:
    bool hasFill() const;
    bool hasStroke() const;

    std::optional<CGPath> path_;
    std::optional<CGColor> fillColor_ = CGColor::black();
    // Absent at first, so a new layer fills in black and strokes nothing until a colour is set.
    std::optional<CGColor> strokeColor_;
    std::optional<std::vector<CGFloat>> lineDashPattern_;
    // Painting hands this to the context whole, and `reachOf` takes the width, join and mitre
    // limit from it.
    CGStrokeStyle stroke_;
    CGFloat strokeStart_ = 0;
    CGFloat strokeEnd_ = 1;
    CGFloat lineDashPhase_ = 0;
    CGPathFillRule fillRule_ = CGPathFillRule::winding;
};

}  // namespace NuvriUIKit
