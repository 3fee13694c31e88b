#pragma once

#include "platform/graphics/CGGradient.h"
#include "platform/graphics/NSColor.h"

#include <optional>
#include <vector>

namespace NuvriUIKit {

/// A ramp of colours.
struct NRUKGradient {
    std::vector<Ref<NSColor>> colors{};

    /// Where each colour lies, from 0 to 1. Without one location for each colour, the colours are evenly spaced.
    std::optional<std::vector<CGFloat>> locations{};

    /// The ramp in the present appearance; none without colours.
    std::optional<CGGradient> cg() const;
};

/// A ramp between two points of the unit square.
struct NRUKLinearGradientSettings {
    struct Directions {
        CGPoint start{};
        CGPoint end{};

        /// The first colour lies at this angle from the centre, anticlockwise from the right.
        static Directions degrees(CGFloat angle);

        static constexpr Directions bottomTop() { return {{0, 0}, {0, 1}}; }
        static constexpr Directions topBottom() { return {{0, 1}, {0, 0}}; }
        static constexpr Directions leftRight() { return {{0, 0}, {1, 0}}; }
        static constexpr Directions rightLeft() { return {{1, 0}, {0, 0}}; }
    };

    NRUKGradient gradient{};
    CGPoint startPoint{0.5, 0};
    CGPoint endPoint{0.5, 1};
    CGFloat opacity = 1;

    void setStartEndPoint(const Directions& direction);
};

/// A ramp from a point of the unit square out to an ellipse around it.
struct NRUKRadialGradientSettings {
    NRUKGradient gradient{};
    CGPoint center{};
    CGSize radius{};
    CGFloat opacity = 1;
};

}  // namespace NuvriUIKit
