#include "platform/graphics/Geometry.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

CGRect spanning(CGPoint min, CGPoint max) {
    return {min, {max.x - min.x, max.y - min.y}};
}

}  // namespace

bool CGRect::isFinite() const {
    return std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(size.width) &&
           std::isfinite(size.height);
}

bool CGRect::contains(CGPoint point) const {
    return point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
}

bool CGRect::contains(const CGRect& other) const {
    return other.minX() >= minX() && other.maxX() <= maxX() && other.minY() >= minY() && other.maxY() <= maxY();
}

CGRect CGRect::intersection(const CGRect& other) const {
    const CGPoint min{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    const CGPoint max{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
    return min.x < max.x && min.y < max.y && !other.isEmpty() ? spanning(min, max) : CGRect{};
}

CGRect CGRect::union_(const CGRect& other) const {
    if (isEmpty() || other.isEmpty())
        return other.isEmpty() ? *this : other;
    return spanning({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                    {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
}

CGRect CGRect::insetBy(CGFloat dx, CGFloat dy) const {
    dx = std::min(dx, width() / 2);
    dy = std::min(dy, height() / 2);
    return {{minX() + dx, minY() + dy}, {width() - 2 * dx, height() - 2 * dy}};
}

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
    if (from == to)
        return {};
    return translation(to.minX(), to.minY())
        .scaledBy(to.width() / from.width(), to.height() / from.height())
        .translatedBy(-from.minX(), -from.minY());
}

CGAffineTransform CGAffineTransform::concatenating(const CGAffineTransform& next) const {
    const CGPoint origin = next.apply(CGPoint{tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

bool CGAffineTransform::isInvertible() const {
    return std::isnormal(a * d - b * c) && std::isfinite(tx) && std::isfinite(ty);
}

CGAffineTransform CGAffineTransform::inverted() const {
    if (!isInvertible())
        return *this;
    const CGFloat determinant = a * d - b * c;
    return CGAffineTransform{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0}.translatedBy(
        -tx, -ty);
}

CGRect CGAffineTransform::apply(const CGRect& rect) const {
    const CGFloat width = rect.width(), height = rect.height();
    const CGPoint reachBack{std::min(a * width, 0.0) + std::min(c * height, 0.0),
                            std::min(b * width, 0.0) + std::min(d * height, 0.0)};
    return {apply(CGPoint{rect.minX(), rect.minY()}) + reachBack,
            {std::abs(a * width) + std::abs(c * height), std::abs(b * width) + std::abs(d * height)}};
}

}  // namespace NuvriUIKit
