/*
 * Builds rotations and products of transforms stored as three linear rows and a shift; the last
 * column of the full matrix is implied.
 */
#include "platform/layers/CATransform3D.h"

#include <array>
#include <cmath>

namespace NuvriUIKit {

CATransform3D CATransform3D::rotation(CGFloat radians, CGFloat x, CGFloat y, CGFloat z) {
    const CGFloat length = std::hypot(x, y, z);
    // Without a length there is no direction, and the divisions below would give NaN.
    if (length == 0)
        return {};
    x /= length;
    y /= length;
    z /= length;
    const CGFloat cos = std::cos(radians), sin = std::sin(radians), rest = 1 - cos;
    // A quarter turn about z gives m12 = 1 and m21 = -1, which takes (1, 0, 0) to (0, 1, 0).
    return {
        .m11 = x * x * rest + cos,
        .m12 = x * y * rest + z * sin,
        .m13 = x * z * rest - y * sin,
        .m21 = x * y * rest - z * sin,
        .m22 = y * y * rest + cos,
        .m23 = y * z * rest + x * sin,
        .m31 = x * z * rest + y * sin,
        .m32 = y * z * rest - x * sin,
        .m33 = z * z * rest + cos,
    };
}

CATransform3D CATransform3D::concatenating(const CATransform3D& next) const {
    const auto turned = [&next](CGFloat x, CGFloat y, CGFloat z) {
        return std::array{x * next.m11 + y * next.m21 + z * next.m31, x * next.m12 + y * next.m22 + z * next.m32,
                          x * next.m13 + y * next.m23 + z * next.m33};
    };
    const auto x = turned(m11, m12, m13), y = turned(m21, m22, m23), z = turned(m31, m32, m33);
    // The shift passes through the linear part of `next` before that one's shift is added: 3 along
    // x, then a doubling with a shift of 5, gives 3 * 2 + 5 = 11.
    const auto shift = turned(m41, m42, m43);
    return {x[0],
            x[1],
            x[2],
            y[0],
            y[1],
            y[2],
            z[0],
            z[1],
            z[2],
            shift[0] + next.m41,
            shift[1] + next.m42,
            shift[2] + next.m43};
}

}  // namespace NuvriUIKit
