/*
 * Blends two values of one kind. `interpolate` first fills in an absent colour through `orUnseen`,
 * then requires both sides to hold the same alternative and lets `std::visit` pick the `between`
 * overload for it. Points, sizes, rectangles, paths and lists are blended part by part, down to
 * `std::lerp` for numbers. Values that cannot be matched give the target.
 */
#include "platform/layers/CAValue.h"

#include "platform/graphics/NSColor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace NuvriUIKit {
namespace {

/// A transform of the plane as a scale, then a shear along x, then a turn.
struct Decomposition {
    CGSize scale;
    CGFloat shear;
    CGFloat angle;

    explicit Decomposition(const CGAffineTransform& transform) {
        // A mirror image is put down to the axis that it reverses, so that mirroring folds and does not also turn.
        const bool isMirrored = transform.a * transform.d < transform.b * transform.c;
        // For a flip along x, a = -1 and d = 1, the sign is -1, so the angle comes out as 0 and
        // the scale as (-1, 1). Without the sign the angle would be a half turn and the flip would
        // land on y.
        const CGFloat sign = isMirrored && transform.a < transform.d ? -1 : 1;
        angle = std::atan2(sign * transform.b, sign * transform.a);
        // Undoing the turn brings b to zero, which leaves the scale on the diagonal and the shear
        // in c.
        const CGAffineTransform upright = transform.concatenating(CGAffineTransform::rotation(-angle));
        scale = {upright.a, upright.d};
        shear = upright.c;
    }
};

std::monostate between(std::monostate, std::monostate, CGFloat) {
    return {};
}

CGFloat between(CGFloat from, CGFloat to, CGFloat fraction) {
    return std::lerp(from, to, fraction);
}

CGPoint between(CGPoint from, CGPoint to, CGFloat fraction) {
    return {between(from.x, to.x, fraction), between(from.y, to.y, fraction)};
}

CGSize between(CGSize from, CGSize to, CGFloat fraction) {
    return {between(from.width, to.width, fraction), between(from.height, to.height, fraction)};
}

CGRect between(const CGRect& from, const CGRect& to, CGFloat fraction) {
    return {between(from.origin, to.origin, fraction), between(from.size, to.size, fraction)};
}

CGColor between(const CGColor& from, const CGColor& to, CGFloat fraction) {
    return from.blended(fraction, to);
}

Ref<NSColor> between(const Ref<NSColor>& from, const Ref<NSColor>& to, CGFloat fraction) {
    return from && to ? from->blended(fraction, *to) : to;
}

CATransform3D between(const CATransform3D& from, const CATransform3D& to, CGFloat fraction) {
    const Decomposition start(from.affineTransform()), end(to.affineTransform());
    const CGSize scale = between(start.scale, end.scale, fraction);
    // Brings the difference within half a turn either way: from 170 to -170 degrees is -340, which
    // becomes 20.
    const CGFloat turn = std::remainder(end.angle - start.angle, 2 * std::numbers::pi);
    CGAffineTransform result =
        CGAffineTransform{scale.width, 0, between(start.shear, end.shear, fraction), scale.height}.concatenating(
            CGAffineTransform::rotation(start.angle + turn * fraction));
    // Blended apart from the turn, so that the shift runs in a straight line instead of swinging
    // round.
    result.tx = between(from.m41, to.m41, fraction);
    result.ty = between(from.m42, to.m42, fraction);
    return CATransform3D::affine(result);
}

CGPath between(const CGPath& from, const CGPath& to, CGFloat fraction) {
    // This also compares the number of elements, so the indexing below stays in range.
    if (!std::ranges::equal(from.elements(), to.elements(), {}, &CGPathElement::type, &CGPathElement::type))
        return to;
    CGPath path;
    for (std::size_t i = 0; i < to.elements().size(); ++i) {
        CGPathElement element = to.elements()[i];
        for (std::size_t j = 0; j < element.points.size(); ++j)
            element.points[j] = between(from.elements()[i].points[j], element.points[j], fraction);
        path.addElement(element);
    }
    return path;
}

template <class T> std::vector<T> between(const std::vector<T>& from, std::vector<T> to, CGFloat fraction) {
    if (from.size() == to.size())
        for (std::size_t i = 0; i < to.size(); ++i)
            to[i] = between(from[i], to[i], fraction);
    return to;
}

/// What stands in for an absent value opposite `other`.
CAValue orUnseen(const CAValue& value, const CAValue& other) {
    if (!isAbsent(value))
        return value;
    // A fade from none to red starts at red with zero alpha, so no other colour is mixed in.
    if (const auto* color = std::get_if<CGColor>(&other))
        return color->withAlpha(0);
    if (const auto* color = std::get_if<Ref<NSColor>>(&other); color && *color)
        return (*color)->withAlphaComponent(0);
    return value;
}

}  // namespace

CAValue interpolate(const CAValue& from, const CAValue& to, CGFloat fraction) {
    const CAValue start = orUnseen(from, to), end = orUnseen(to, from);
    // Gives `to` itself and not `end`, so a colour fading to none finishes absent rather than as a
    // transparent colour. Past this check both sides hold the same alternative, so `std::get`
    // below cannot throw.
    if (fraction == 1 || start.index() != end.index())
        return to;
    return std::visit([&]<class T>(const T& first) -> CAValue { return between(first, std::get<T>(end), fraction); },
                      start);
}

}  // namespace NuvriUIKit
