/*
 * Draws a path as a fill with a stroke over it, and tells how much room the two need. Drawing and
 * bounds both ask `hasFill` and `hasStroke`, so a part gets room under the same conditions as it
 * gets paint. The table ties key names to getters and setters; a key it lacks is looked up in
 * `CALayer`.
 */
#include "platform/layers/CAShapeLayer.h"

#include "platform/graphics/CGContext.h"
#include "platform/layers/internal/LayerProperty.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace NuvriUIKit {
namespace {

using Shape = CAShapeLayer;

constexpr CGFloat longestMitre = 1000;

constexpr LayerProperty properties[] = {
    LayerProperty::of<&Shape::path, &Shape::setPath>("path"),
    LayerProperty::of<&Shape::fillColor, &Shape::setFillColor>("fillColor"),
    LayerProperty::of<&Shape::strokeColor, &Shape::setStrokeColor>("strokeColor"),
    LayerProperty::of<&Shape::strokeStart, &Shape::setStrokeStart>("strokeStart"),
    LayerProperty::of<&Shape::strokeEnd, &Shape::setStrokeEnd>("strokeEnd"),
    LayerProperty::of<&Shape::lineWidth, &Shape::setLineWidth>("lineWidth"),
    LayerProperty::of<&Shape::miterLimit, &Shape::setMiterLimit>("miterLimit"),
    LayerProperty::of<&Shape::lineDashPattern, &Shape::setLineDashPattern>("lineDashPattern"),
    LayerProperty::of<&Shape::lineDashPhase, &Shape::setLineDashPhase>("lineDashPhase"),
};

/// How far a stroke can stick out from its path: at the corner of a square cap, or at the tip of a mitre.
CGFloat reachOf(const CGStrokeStyle& stroke) {
    // A width of 10 reaches 50 with mitres limited to 10, but about 7.07 with another join. The
    // ceiling keeps a huge or infinite limit from swelling the bounds, and `fmin` passes over NaN.
    const CGFloat mitre = stroke.join == CGLineJoin::miter ? std::fmin(stroke.miterLimit, longestMitre) : 0;
    return stroke.width / 2 * std::max(mitre, std::numbers::sqrt2);
}

}  // namespace

Ref<CALayer> CAShapeLayer::makeCopy() const {
    return make<CAShapeLayer>(*this);
}

const LayerProperty* CAShapeLayer::property(std::string_view key) const {
    const LayerProperty* own = LayerProperty::find(properties, key);
    return own ? own : CALayer::property(key);
}

bool CAShapeLayer::hasFill() const {
    return fillColor_ && fillColor_->alpha > 0;
}

bool CAShapeLayer::hasStroke() const {
    // A stretch that is empty, reversed or wholly outside 0 to 1 counts as no stroke: 1.2 to 1.5
    // compares 1.2 with 1 and fails.
    return strokeColor_ && strokeColor_->alpha > 0 && stroke_.width > 0 && std::isfinite(stroke_.width) &&
           std::max(strokeStart_, 0.0) < std::min(strokeEnd_, 1.0);
}

CGRect CAShapeLayer::figureBounds() const {
    if (!path_ || path_->isEmpty() || !path_->isFinite())
        return {};
    if (hasStroke())
        return path_->boundingBox().insetBy(-reachOf(stroke_), -reachOf(stroke_));
    return hasFill() ? path_->boundingBox() : CGRect{};
}

// Dereferences the path without a check, so one must be set by then.
void CAShapeLayer::paintFigure(CGContext& context) const {
    if (hasFill()) {
        context.setFillColor(*fillColor_);
        context.fill(*path_, fillRule_);
    }
    if (!hasStroke())
        return;
    context.setStrokeColor(*strokeColor_);
    context.setStrokeStyle(stroke_);
    if (lineDashPattern_) {
        // The dashes keep their places along the whole path, wherever the stroke starts.
        const CGFloat skipped = strokeStart_ > 0 ? strokeStart_ * path_->length() : 0;
        // Starting a quarter of the way along a path of length 200 adds 50 to the phase.
        context.setLineDash(lineDashPhase_ + skipped, *lineDashPattern_);
    }
    context.stroke(strokeStart_ > 0 || strokeEnd_ < 1 ? path_->trimmed(strokeStart_, strokeEnd_) : *path_);
}

}  // namespace NuvriUIKit
