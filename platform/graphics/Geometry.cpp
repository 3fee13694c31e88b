/*
 * Rounds rectangles out to pixels, tests a point against them, and builds and inverts transforms.
 */
#include "platform/graphics/Geometry.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

CGRect spanning(CGPoint min, CGPoint max) {
    return {min, {max.x - min.x, max.y - min.y}};
}

}  // namespace

// At scale 2, edges at 0.3 and 1.2 become floor(0.6) / 2 = 0 and ceil(2.4) / 2 = 1.5.
CGRect CGRect::integral(CGFloat scale) const {
    return spanning({std::floor(minX() * scale) / scale, std::floor(minY() * scale) / scale},
                    {std::ceil(maxX() * scale) / scale, std::ceil(maxY() * scale) / scale});
}

bool NSMouseInRect(CGPoint point, const CGRect& rect, bool flipped) {
    if (flipped)
        return rect.contains(point);
    return point.x >= rect.minX() && point.x < rect.maxX() && point.y > rect.minY() && point.y <= rect.maxY();
}

CGAffineTransform CGAffineTransform::rotation(CGFloat radians) {
    const CGFloat cos = std::cos(radians), sin = std::sin(radians);
    return {cos, sin, -sin, cos, 0, 0};
}

CGAffineTransform CGAffineTransform::mapping(const CGRect& from, const CGRect& to) {
    // Also keeps two equal rectangles without an area from dividing zero by zero.
    if (from == to)
        return {};
    // The step named last acts on a point first: move to the origin, stretch, then move to the
    // target.
    return translation(to.minX(), to.minY())
        .scaledBy(to.width() / from.width(), to.height() / from.height())
        .translatedBy(-from.minX(), -from.minY());
}

CGAffineTransform CGAffineTransform::inverted() const {
    if (!isInvertible())
        return *this;
    // The result first takes the translation off, then undoes the linear part.
    const CGFloat determinant = a * d - b * c;
    return CGAffineTransform{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0}.translatedBy(
        -tx, -ty);
}

}  // namespace NuvriUIKit
