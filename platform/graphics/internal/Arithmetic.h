#pragma once

#include "platform/graphics/Geometry.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit::geometry {

/// From 0 to 1; 0 for a value that is not a number.
constexpr CGFloat clampedToUnit(CGFloat value) {
    return value > 0 ? std::min(value, 1.0) : 0;
}

constexpr CGPoint operator*(CGPoint vector, CGFloat factor) {
    return {vector.x * factor, vector.y * factor};
}

constexpr CGFloat dot(CGPoint a, CGPoint b) {
    return a.x * b.x + a.y * b.y;
}

/// Positive when `b` turns anticlockwise from `a`.
constexpr CGFloat cross(CGPoint a, CGPoint b) {
    return a.x * b.y - a.y * b.x;
}

constexpr CGPoint between(CGPoint from, CGPoint to, CGFloat fraction) {
    return from * (1 - fraction) + to * fraction;
}

constexpr CGPoint turnedLeft(CGPoint vector) {
    return {-vector.y, vector.x};
}

inline CGFloat magnitude(CGPoint vector) {
    return std::sqrt(dot(vector, vector));
}

inline CGPoint normalized(CGPoint vector) {
    return vector * (1 / magnitude(vector));
}

inline CGFloat angleOf(CGPoint vector) {
    return std::atan2(vector.y, vector.x);
}

inline bool isFinite(CGPoint point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// How far a transform stretches the axis that it stretches more.
inline CGFloat scaleOf(const CGAffineTransform& transform) {
    return std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
}

}  // namespace NuvriUIKit::geometry
