#pragma once

#include "platform/graphics/Geometry.h"

namespace NuvriUIKit {

/// A linear map of space and a shift, acting on row vectors. The default is the identity. Layers lie flat and are seen
/// without perspective, so a layer shows the affine part of its transform.
struct CATransform3D {
    CGFloat m11 = 1, m12 = 0, m13 = 0;
    CGFloat m21 = 0, m22 = 1, m23 = 0;
    CGFloat m31 = 0, m32 = 0, m33 = 1;
    CGFloat m41 = 0, m42 = 0, m43 = 0;

    static constexpr CATransform3D translation(CGFloat x, CGFloat y, CGFloat z) {
        return {.m41 = x, .m42 = y, .m43 = z};
    }
    static constexpr CATransform3D scale(CGFloat x, CGFloat y, CGFloat z) { return {.m11 = x, .m22 = y, .m33 = z}; }
    static constexpr CATransform3D affine(const CGAffineTransform& plane) {
        return {.m11 = plane.a, .m12 = plane.b, .m21 = plane.c, .m22 = plane.d, .m41 = plane.tx, .m42 = plane.ty};
    }

    /// Anticlockwise about the axis (x, y, z). An axis of no length gives the identity.
    static CATransform3D rotation(CGFloat radians, CGFloat x, CGFloat y, CGFloat z);

    /// This transform, then `next`.
    CATransform3D concatenating(const CATransform3D& next) const;

    constexpr CGAffineTransform affineTransform() const { return {m11, m12, m21, m22, m41, m42}; }
    bool isIdentity() const { return *this == CATransform3D{}; }

    bool operator==(const CATransform3D&) const = default;
};

}  // namespace NuvriUIKit
