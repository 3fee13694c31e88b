#include "platform/layers/CATransform3D.h"

#include <cmath>

namespace NuvriUIKit {

CATransform3D CATransform3D::rotation(CGFloat radians, CGFloat x, CGFloat y, CGFloat z) {
    const CGFloat length = std::hypot(x, y, z);
    if (length == 0)
        return {};
    x /= length;
    y /= length;
    z /= length;
    const CGFloat cos = std::cos(radians), sin = std::sin(radians), rest = 1 - cos;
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

}  // namespace NuvriUIKit
