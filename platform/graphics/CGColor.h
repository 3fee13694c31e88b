#pragma once

#include "platform/graphics/Geometry.h"

namespace NuvriUIKit {

/// A fixed sRGB colour: components from 0 to 1, not premultiplied. The default is clear.
struct CGColor {
    CGFloat red{};
    CGFloat green{};
    CGFloat blue{};
    CGFloat alpha{};

    static constexpr CGColor clear() { return {}; }
    static constexpr CGColor black() { return {0, 0, 0, 1}; }
    static constexpr CGColor white() { return {1, 1, 1, 1}; }

    constexpr CGColor withAlpha(CGFloat newAlpha) const { return {red, green, blue, newAlpha}; }

    /// Moves every component, alpha included, the given fraction of the way to `other`.
    CGColor blended(CGFloat fraction, const CGColor& other) const;

    /// Brings every component into its range; one that is not a number becomes 0.
    CGColor clamped() const;

    bool operator==(const CGColor&) const = default;
};

}  // namespace NuvriUIKit
