#pragma once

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
    bool isFinite() const;

    /// The minimum edges belong to the rectangle, the maximum edges do not.
    bool contains(CGPoint point) const;
    bool contains(const CGRect& other) const;
    bool intersects(const CGRect& other) const { return !intersection(other).isEmpty(); }

    /// The zero rectangle when the two share no area.
    CGRect intersection(const CGRect& other) const;

    /// The smallest rectangle around both; an empty one adds nothing.
    CGRect union_(const CGRect& other) const;

    /// A side that would turn inside out collapses to its middle.
    CGRect insetBy(CGFloat dx, CGFloat dy) const;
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
    CGAffineTransform concatenating(const CGAffineTransform& next) const;

    /// The named step, then this transform.
    CGAffineTransform translatedBy(CGFloat x, CGFloat y) const { return translation(x, y).concatenating(*this); }
    CGAffineTransform scaledBy(CGFloat x, CGFloat y) const { return scale(x, y).concatenating(*this); }
    CGAffineTransform rotatedBy(CGFloat radians) const { return rotation(radians).concatenating(*this); }

    bool isIdentity() const { return *this == CGAffineTransform{}; }

    /// False when the transform flattens the plane or holds a value that is not finite.
    bool isInvertible() const;

    /// A transform without an inverse gives itself.
    CGAffineTransform inverted() const;

    CGPoint apply(CGPoint point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// The smallest upright rectangle around the mapped corners.
    CGRect apply(const CGRect& rect) const;

    bool operator==(const CGAffineTransform&) const = default;
};

}  // namespace NuvriUIKit
