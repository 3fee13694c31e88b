/*
 * Holds an angle in whole degrees, with arithmetic, conversion to radians and a hash for use as a
 * key. Sums are left as they are until `normalized` is called.
 */
#pragma once

#include "platform/graphics/Geometry.h"

#include <cstddef>
#include <functional>
#include <numbers>

namespace NuvriUIKit {

/// A turn by whole degrees; positive angles turn anticlockwise.
struct NRUKDegreesRotation {
    int degrees = 0;

    constexpr NRUKDegreesRotation() = default;
    // Implicit, so that the methods below can return plain numbers.
    constexpr NRUKDegreesRotation(int angle) : degrees(angle) {}

    static constexpr NRUKDegreesRotation zero() { return 0; }
    static constexpr NRUKDegreesRotation right() { return -90; }
    static constexpr NRUKDegreesRotation left() { return 90; }

    /// The same angle within 0 to 359.
    constexpr NRUKDegreesRotation normalized() const { return (degrees % 360 + 360) % 360; }
    constexpr CGFloat radians() const { return degrees / 180.0 * std::numbers::pi; }
    // May leave the range of one turn: 270 and 180 give 450, which `normalized` brings to 90.
    constexpr NRUKDegreesRotation rotatedBy(NRUKDegreesRotation other) const { return degrees + other.degrees; }

    bool operator==(const NRUKDegreesRotation&) const = default;
};

}  // namespace NuvriUIKit

// Goes by the stored number, as equality does: -90 and 270 are different keys unless normalized
// first.
template <> struct std::hash<NuvriUIKit::NRUKDegreesRotation> {
    std::size_t operator()(NuvriUIKit::NRUKDegreesRotation rotation) const noexcept {
        return std::hash<int>()(rotation.degrees);
    }
};
