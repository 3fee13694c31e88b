#pragma once

#include "platform/graphics/CGColor.h"

#include <optional>
#include <span>
#include <vector>

namespace NuvriUIKit {

/// A ramp of colours from location 0 to location 1.
struct CGGradient {
    struct Stop {
        CGColor color{};
        CGFloat location{};

        bool operator==(const Stop&) const = default;
    };

    std::vector<Stop> stops{};

    /// None without colours. Unless there is one location for each colour, the colours are evenly spaced.
    static std::optional<CGGradient> withColors(std::span<const CGColor> colors,
                                                std::span<const CGFloat> locations = {});

    bool operator==(const CGGradient&) const = default;
};

}  // namespace NuvriUIKit
