/*
 * Finds by bisection the curve parameter whose x matches the time, then reads y there; times up to
 * 0 and from 1 on skip the search.
 */
#include "platform/layers/CAMediaTimingFunction.h"

#include <numeric>

namespace NuvriUIKit {
namespace {

constexpr int bisections = 32;

CGFloat bezier(CGFloat control1, CGFloat control2, CGFloat t) {
    const CGFloat rest = 1 - t;
    return 3 * rest * t * (rest * control1 + t * control2) + t * t * t;
}

}  // namespace

CGFloat CAMediaTimingFunction::progressAt(CGFloat time) const {
    // Written as a negation so that NaN gives 0 as well.
    if (!(time > 0))
        return 0;
    if (time >= 1)
        return 1;
    if (*this == CAMediaTimingFunction{})
        return time;
    CGFloat low = 0, high = 1;
    for (int i = 0; i < bisections; ++i) {
        const CGFloat middle = std::midpoint(low, high);
        (bezier(control1.x, control2.x, middle) < time ? low : high) = middle;
    }
    return bezier(control1.y, control2.y, std::midpoint(low, high));
}

}  // namespace NuvriUIKit
