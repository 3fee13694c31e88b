/*
 * Converts paths to cubic curves and paints them into the current context; without one, painting
 * does nothing.
 */
#include "platform/graphics/NSBezierPath.h"

#include "platform/graphics/NSGraphicsContext.h"
#include "platform/graphics/internal/Contour.h"

namespace NuvriUIKit {

NSBezierPath::NSBezierPath(const CGPath& path) {
    for (const CGPathElement& element : path.elements()) {
        if (element.type == CGPathElement::Type::addQuadCurveToPoint) {
            // A quadratic curve starts where the path built so far ends, so the elements must be
            // added in order.
            const auto curve = geometry::Segment::quadratic(currentPoint(), element.points[0], element.points[1]);
            curveTo(curve.end, curve.control1, curve.control2);
        } else {
            path_.addElement(element);
        }
    }
}

void NSBezierPath::fill() const {
    if (CGContext* context = NSGraphicsContext::currentCGContext())
        context->fill(path_);
}

void NSBezierPath::stroke() const {
    if (CGContext* context = NSGraphicsContext::currentCGContext()) {
        // Restores the context's own style on leaving the block. The dash is cleared because a
        // dash set on the context would otherwise break up this line.
        const CGContext::SavedState saved(*context);
        context->setStrokeStyle(style_);
        context->setLineDash(0, {});
        context->stroke(path_);
    }
}

}  // namespace NuvriUIKit
