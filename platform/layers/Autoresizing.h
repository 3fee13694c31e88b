#pragma once

#include "platform/core/OptionSet.h"
#include "platform/graphics/Geometry.h"

#include <cstdint>

namespace NuvriUIKit {

/// The lengths that give way when a container changes its size.
enum class CAAutoresizing : std::uint8_t {
    minXMargin = 1,
    widthSizable = 2,
    maxXMargin = 4,
    minYMargin = 8,
    heightSizable = 16,
    maxYMargin = 32,
};
using CAAutoresizingMask = OptionSet<CAAutoresizing>;

/// Where `frame` goes when its container goes from one size to another. The flexible lengths of an axis share the
/// change in proportion to their size, or equally when they are all zero.
CGRect autoresizedFrame(const CGRect& frame, CAAutoresizingMask mask, CGSize oldSize, CGSize newSize);

}  // namespace NuvriUIKit
