/*
 * Wraps an angle as one number of radians, so that callers name the unit when they make one and
 * when they read it. The named directions, the arithmetic and the hash all rest on that number.
 */
#pragma once

#include "platform/graphics/Geometry.h"

#include <cstddef>
#include <functional>
#include <numbers>

namespace NuvriUIKit {

/// An angle, anticlockwise from the right.
class NRUKRotation {
public:
    constexpr NRUKRotation() = default;

    static constexpr NRUKRotation radians(CGFloat value) { return NRUKRotation(value); }
    // 90 becomes 90 / 180 * pi, a quarter turn.
    static constexpr NRUKRotation degrees(CGFloat value) { return radians(value / 180 * std::numbers::pi); }

    static constexpr NRUKRotation zero() { return {}; }
    static constexpr NRUKRotation right() { return {}; }
    static constexpr NRUKRotation up() { return degrees(90); }
    static constexpr NRUKRotation left() { return degrees(180); }
    static constexpr NRUKRotation down() { return degrees(270); }

    constexpr CGFloat radians() const { return radians_; }

    // The sum is not wrapped: left turned by down is 450 degrees, which does not compare equal to
    // up.
    constexpr NRUKRotation rotatedBy(NRUKRotation other) const { return radians(radians_ + other.radians_); }
    constexpr void rotateBy(NRUKRotation other) { *this = rotatedBy(other); }

    bool operator==(const NRUKRotation&) const = default;

private:
    constexpr explicit NRUKRotation(CGFloat radians) : radians_(radians) {}

    CGFloat radians_ = 0;
};

}  // namespace NuvriUIKit

// Hashes the same number that `==` compares, so equal angles share a hash.
template <> struct std::hash<NuvriUIKit::NRUKRotation> {
    std::size_t operator()(NuvriUIKit::NRUKRotation rotation) const noexcept {
        return std::hash<NuvriUIKit::CGFloat>()(rotation.radians());
    }
};
