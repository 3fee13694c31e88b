/*
 * Mixes and clamps colours one component at a time. A fraction outside 0 to 1 overshoots: 1.5 of
 * the way from 0 to 1 gives 1.5, until `clamped` is called.
 */
#include "platform/graphics/CGColor.h"

#include "platform/graphics/internal/Arithmetic.h"

#include <cmath>

namespace NuvriUIKit {

using geometry::clampedToUnit;

CGColor CGColor::blended(CGFloat fraction, const CGColor& other) const {
    return {std::lerp(red, other.red, fraction), std::lerp(green, other.green, fraction),
            std::lerp(blue, other.blue, fraction), std::lerp(alpha, other.alpha, fraction)};
}

CGColor CGColor::clamped() const {
    return {clampedToUnit(red), clampedToUnit(green), clampedToUnit(blue), clampedToUnit(alpha)};
}

}  // namespace NuvriUIKit
