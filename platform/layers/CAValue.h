#pragma once

#include "platform/core/NSObject.h"
#include "platform/graphics/CGColor.h"
#include "platform/graphics/CGPath.h"
#include "platform/layers/CATransform3D.h"

#include <variant>
#include <vector>

namespace NuvriUIKit {

class NSColor;

/// The value of a property that can be animated, or none.
using CAValue = std::variant<std::monostate, CGFloat, CGPoint, CGSize, CGRect, CGColor, Ref<NSColor>, CATransform3D,
                             CGPath, std::vector<CGFloat>, std::vector<CGColor>>;

inline bool isAbsent(const CAValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

/// The value the given fraction of the way from one to the other. A colour fades in from none and out to none, and a
/// transform turns the short way round. Values with nothing between them (of two types, lists of two lengths, paths of
/// different build) give `to`.
CAValue interpolate(const CAValue& from, const CAValue& to, CGFloat fraction);

}  // namespace NuvriUIKit
