#pragma once

#include "platform/graphics/Geometry.h"

namespace NuvriUIKit {

enum class CAMediaTimingFunctionName { linear, easeIn, easeOut, easeInEaseOut, default_ };

/// The pace of an animation: a cubic Bézier curve from (0, 0) to (1, 1), with time along x and progress along y.
struct CAMediaTimingFunction {
    CGPoint control1{0, 0};
    CGPoint control2{1, 1};

    static constexpr CAMediaTimingFunction named(CAMediaTimingFunctionName name) {
        switch (name) {
        case CAMediaTimingFunctionName::linear: break;
        case CAMediaTimingFunctionName::easeIn: return {{0.42, 0}, {1, 1}};
        case CAMediaTimingFunctionName::easeOut: return {{0, 0}, {0.58, 1}};
        case CAMediaTimingFunctionName::easeInEaseOut: return {{0.42, 0}, {0.58, 1}};
        case CAMediaTimingFunctionName::default_: return {{0.25, 0.1}, {0.25, 1}};
        }
        return {};
    }

    /// The progress once the given fraction of the duration has passed.
    CGFloat progressAt(CGFloat time) const;

    bool operator==(const CAMediaTimingFunction&) const = default;
};

}  // namespace NuvriUIKit
