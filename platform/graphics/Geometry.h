#pragma once

#include <cmath>

namespace NuvriUIKit {

using CGFloat = double;

struct CGPoint {
    CGFloat x{};
    CGFloat y{};

    friend constexpr CGPoint operator+(CGPoint a, CGPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr CGPoint operator-(CGPoint a, CGPoint b) { return {a.x - b.x, a.y - b.y}; }
    bool operator==(const CGPoint&) const = default;
};

struct CGSize {
    CGFloat width{};
    CGFloat height{};

    bool operator==(const CGSize&) const = default;
};

struct NSEdgeInsets {
    CGFloat top{};
    CGFloat left{};
    CGFloat bottom{};
    CGFloat right{};

    bool operator==(const NSEdgeInsets&) const = default;
};

enum class NSRectEdge { minX, minY, maxX, maxY };

/// Written `{{x, y}, {width, height}}` or `{x, y, width, height}`. A negative size reaches back from the origin.
struct CGRect {
    CGPoint origin{};
    CGSize size{};

    constexpr CGFloat width() const { return size.width < 0 ? -size.width : size.width; }
    constexpr CGFloat height() const { return size.height < 0 ? -size.height : size.height; }
    constexpr CGFloat minX() const { return size.width < 0 ? origin.x + size.width : origin.x; }
    constexpr CGFloat minY() const { return size.height < 0 ? origin.y + size.height : origin.y; }
    constexpr CGFloat maxX() const { return minX() + width(); }
    constexpr CGFloat maxY() const { return minY() + height(); }
    constexpr CGFloat midX() const { return origin.x + size.width / 2; }
    constexpr CGFloat midY() const { return origin.y + size.height / 2; }
    constexpr CGPoint center() const { return {midX(), midY()}; }

    /// True without an area, and for a size that is not a number.
    constexpr bool isEmpty() const { return !(width() > 0 && height() > 0); }
    bool isFinite() const {
        return std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(size.width) &&
               std::isfinite(size.height);
    }

    /// The minimum edges belong to the rectangle, the maximum edges do not.
    constexpr bool contains(CGPoint point) const {
        return point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
    }
    constexpr bool contains(const CGRect& other) const {
        return other.minX() >= minX() && other.maxX() <= maxX() && other.minY() >= minY() && other.maxY() <= maxY();
    }
    constexpr bool intersects(const CGRect& other) const { return !intersection(other).isEmpty(); }

    /// The zero rectangle when the two share no area.
    constexpr CGRect intersection(const CGRect& other) const;

    /// The smallest rectangle around both; an empty one adds nothing.
    constexpr CGRect union_(const CGRect& other) const;

    /// A side that would turn inside out collapses to its middle.
    constexpr CGRect insetBy(CGFloat dx, CGFloat dy) const;
    CGRect offsetBy(CGFloat dx, CGFloat dy) const { return {origin + CGPoint{dx, dy}, size}; }

    /// The smallest rectangle around this one whose edges lie on the pixels of the given scale.
    CGRect integral(CGFloat scale = 1) const;

    bool operator==(const CGRect&) const = default;
};

/// Whether the pointer at `point` is over `rect`: the edge at the top of the screen counts, the one at the bottom does
/// not.
bool NSMouseInRect(CGPoint point, const CGRect& rect, bool flipped);

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty). The default is the identity.
struct CGAffineTransform {
    CGFloat a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr CGAffineTransform translation(CGFloat x, CGFloat y) { return {1, 0, 0, 1, x, y}; }
    static constexpr CGAffineTransform scale(CGFloat x, CGFloat y) { return {x, 0, 0, y, 0, 0}; }
    static CGAffineTransform rotation(CGFloat radians);

    /// Stretches one rectangle over another.
    static CGAffineTransform mapping(const CGRect& from, const CGRect& to);

    /// Turns a rectangle upside down in its place.
    static constexpr CGAffineTransform flipping(const CGRect& rect) { return {1, 0, 0, -1, 0, 2 * rect.midY()}; }

    /// This transform, then `next`.
    constexpr CGAffineTransform concatenating(const CGAffineTransform& next) const;

    /// The named step, then this transform.
    CGAffineTransform translatedBy(CGFloat x, CGFloat y) const { return translation(x, y).concatenating(*this); }
    CGAffineTransform scaledBy(CGFloat x, CGFloat y) const { return scale(x, y).concatenating(*this); }
    CGAffineTransform rotatedBy(CGFloat radians) const { return rotation(radians).concatenating(*this); }

    bool isIdentity() const { return *this == CGAffineTransform{}; }

    /// False when the transform flattens the plane or holds a value that is not finite.
    bool isInvertible() const { return std::isnormal(a * d - b * c) && std::isfinite(tx) && std::isfinite(ty); }

    /// A transform without an inverse gives itself.
    CGAffineTransform inverted() const;

    constexpr CGPoint apply(CGPoint point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }

    /// The smallest upright rectangle around the mapped corners.
    CGRect apply(const CGRect& rect) const;

    bool operator==(const CGAffineTransform&) const = default;
};

// The layers, the layout and the painting call these for every layer and view, and inline they cost a few
// instructions where a call would cost some tens. Each picks between equal or unordered values as std::min and
// std::max do.

constexpr CGRect CGRect::intersection(const CGRect& other) const {
    const CGFloat left = minX() < other.minX() ? other.minX() : minX();
    const CGFloat bottom = minY() < other.minY() ? other.minY() : minY();
    const CGFloat right = other.maxX() < maxX() ? other.maxX() : maxX();
    const CGFloat top = other.maxY() < maxY() ? other.maxY() : maxY();
    return left < right && bottom < top && !other.isEmpty() ? CGRect{{left, bottom}, {right - left, top - bottom}}
                                                            : CGRect{};
}

constexpr CGRect CGRect::union_(const CGRect& other) const {
    if (isEmpty() || other.isEmpty())
        return other.isEmpty() ? *this : other;
    const CGFloat left = other.minX() < minX() ? other.minX() : minX();
    const CGFloat bottom = other.minY() < minY() ? other.minY() : minY();
    const CGFloat right = maxX() < other.maxX() ? other.maxX() : maxX();
    const CGFloat top = maxY() < other.maxY() ? other.maxY() : maxY();
    return {{left, bottom}, {right - left, top - bottom}};
}

constexpr CGRect CGRect::insetBy(CGFloat dx, CGFloat dy) const {
    dx = width() / 2 < dx ? width() / 2 : dx;
    dy = height() / 2 < dy ? height() / 2 : dy;
    return {{minX() + dx, minY() + dy}, {width() - 2 * dx, height() - 2 * dy}};
}

constexpr CGAffineTransform CGAffineTransform::concatenating(const CGAffineTransform& next) const {
    const CGPoint origin = next.apply(CGPoint{tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

inline CGRect CGAffineTransform::apply(const CGRect& rect) const {
    const CGFloat width = rect.width(), height = rect.height();
    const auto atMostZero = [](CGFloat value) { return 0.0 < value ? 0.0 : value; };
    const CGPoint reachBack{atMostZero(a * width) + atMostZero(c * height),
                            atMostZero(b * width) + atMostZero(d * height)};
    return {apply(CGPoint{rect.minX(), rect.minY()}) + reachBack,
            {std::fabs(a * width) + std::fabs(c * height), std::fabs(b * width) + std::fabs(d * height)}};
}

}  // namespace NuvriUIKit
