#pragma once

#include "NuvriUIKit/foundation/shapes/NRUKShape.h"
#include "NuvriUIKit/style/tokens/DesignToken.h"

#include <optional>

/// Ready-made geometry for shapes, which a host may replace:
/// `shape.setPath(NRUKShapeComputable::Path::circle.function());`
namespace NuvriUIKit::NRUKShapeComputable {

namespace CornerRadius {

/// That fraction of the shorter side.
NRUKShape::Computable<CGFloat> ratio(CGFloat fraction);
extern DesignToken<CGFloat(NRUKShape&)> round;

}  // namespace CornerRadius

/// The largest circle in the bounds, clockwise from its rightmost point. An inner stroke stays inside the bounds too.
namespace Path {

extern DesignToken<std::optional<CGPath>(NRUKShape&)> circle;
extern DesignToken<std::optional<CGPath>(NRUKShape&)> circleInnerStroke;

}  // namespace Path

namespace PathLength {

extern DesignToken<CGFloat(NRUKShape&)> circle;
extern DesignToken<CGFloat(NRUKShape&)> circleInnerStroke;

}  // namespace PathLength

}  // namespace NuvriUIKit::NRUKShapeComputable
