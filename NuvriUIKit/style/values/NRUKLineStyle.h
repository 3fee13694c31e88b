#pragma once

#include "platform/graphics/CGPath.h"
#include "platform/graphics/NSColor.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace NuvriUIKit {

/// What is stretched so that a dash pattern fits its path a whole number of times.
enum class NRUKLinePatternModification : std::uint8_t {
    none,
    resizePatternDashes,
    resizePatternSpaces,
    resizeDashAndSpace,
    resizeSpaceBetweenPatterns,
};

/// A stroked line and its shadow. The default draws nothing.
struct NRUKLineStyle {
    struct Stroke {
        Ref<NSColor> color{};
        CGFloat width{};
        CGLineCap cap = CGLineCap::butt;
        std::optional<std::vector<CGFloat>> pattern{};
        CGFloat phase{};
        NRUKLinePatternModification patternModification = NRUKLinePatternModification::resizeSpaceBetweenPatterns;
        std::optional<int> patternCount{};
    };

    struct Shadow {
        Ref<NSColor> color{};
        CGSize offset{};
        CGFloat radius{};
        CGFloat opacity = 1;
    };

    Ref<NSColor> color{};
    CGFloat width{};
    CGLineCap cap = CGLineCap::butt;

    /// The lengths of dashes and spaces in turn; none for a solid line.
    std::optional<std::vector<CGFloat>> pattern{};
    CGFloat phase{};

    /// Kept for the host. Shapes go by `patternModification` alone.
    bool enablePatternCorrection = true;
    NRUKLinePatternModification patternModification = NRUKLinePatternModification::resizeSpaceBetweenPatterns;
    std::optional<int> patternCount{};

    Ref<NSColor> shadowColor{};
    CGSize shadowOffset{};
    CGFloat shadowRadius{};
    CGFloat shadowOpacity = 1;

    bool isVisible() const { return color && width > 0; }

    /// Each replaces its own fields whole and leaves the other's alone.
    void setStroke(Stroke stroke);
    void setShadow(Shadow shadow);
};

}  // namespace NuvriUIKit
