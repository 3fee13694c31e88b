/*
 * Lets tests compare points, rectangles and colours within a tolerance, and prints colours
 * readably when a check fails. The three matchers share one comparison per component.
 */
#pragma once

#include "platform/graphics/CGColor.h"

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

namespace NuvriUIKit {

inline std::ostream& operator<<(std::ostream& out, const CGColor& color) {
    return out << "rgba(" << color.red << ", " << color.green << ", " << color.blue << ", " << color.alpha << ")";
}

// The bound is inclusive and leaves room for eight-bit rounding: a half stored as 128/255 reads
// about 0.502. A NaN on either side never matches.
inline bool isClose(CGFloat a, CGFloat b) {
    return std::abs(a - b) <= 0.02;
}

MATCHER_P2(IsPoint, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return isClose(arg.x, x) && isClose(arg.y, y);
}

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << arg.minX() << ", " << arg.minY() << ", " << arg.width() << ", " << arg.height();
    return isClose(arg.minX(), x) && isClose(arg.minY(), y) && isClose(arg.width(), width) &&
           isClose(arg.height(), height);
}

MATCHER_P(IsColor, color, "") {
    return isClose(arg.red, color.red) && isClose(arg.green, color.green) && isClose(arg.blue, color.blue) &&
           isClose(arg.alpha, color.alpha);
}

inline constexpr CGColor red{1, 0, 0, 1};
inline constexpr CGColor blue{0, 0, 1, 1};
inline constexpr CGColor clear{};

}  // namespace NuvriUIKit
