/*
 * Supplies ready-made functions for a shape's corner radius, path and path length, all worked out
 * from the shorter side of the bounds that the shape last recorded. A circle's path and length
 * share one radius function, so they should be chosen as a pair for dashes to close evenly.
 */
#include "NuvriUIKit/foundation/shapes/NRUKShapeComputable.h"

#include <algorithm>
#include <numbers>

namespace NuvriUIKit::NRUKShapeComputable {
namespace {

constexpr CGFloat fullTurn = 2 * std::numbers::pi;

CGFloat shorterSide(const NRUKShape& shape) {
    return std::min(shape.bounds().width(), shape.bounds().height());
}

CGFloat outerRadius(NRUKShape& shape) {
    return shorterSide(shape) / 2;
}

// A stroke lies half on either side of its path. In bounds of 100 by 60 with a width of 4, the
// radius is 28 and the outer edge reaches 30.
CGFloat innerStrokeRadius(NRUKShape& shape) {
    return (shorterSide(shape) - shape.lineWidth()) / 2;
}

template <CGFloat (*radiusOf)(NRUKShape&)> std::optional<CGPath> circlePath(NRUKShape& shape) {
    CGPath path;
    // Clockwise means falling angles to CGPath, hence the negative end.
    path.addArc(
        {.center = shape.bounds().center(), .radius = radiusOf(shape), .endAngle = -fullTurn, .clockwise = true});
    return path;
}

template <CGFloat (*radiusOf)(NRUKShape&)> CGFloat circumference(NRUKShape& shape) {
    return radiusOf(shape) * fullTurn;
}

}  // namespace

// The side is read at each run, so the radius follows the size; a fraction of 0.5 equals round.
NRUKShape::Computable<CGFloat> CornerRadius::ratio(CGFloat fraction) {
    return [fraction](NRUKShape& shape) { return fraction * shorterSide(shape); };
}

constinit DesignToken<CGFloat(NRUKShape&)> CornerRadius::round{outerRadius};

constinit DesignToken<std::optional<CGPath>(NRUKShape&)> Path::circle{circlePath<outerRadius>};
constinit DesignToken<std::optional<CGPath>(NRUKShape&)> Path::circleInnerStroke{circlePath<innerStrokeRadius>};

constinit DesignToken<CGFloat(NRUKShape&)> PathLength::circle{circumference<outerRadius>};
constinit DesignToken<CGFloat(NRUKShape&)> PathLength::circleInnerStroke{circumference<innerStrokeRadius>};

}  // namespace NuvriUIKit::NRUKShapeComputable
