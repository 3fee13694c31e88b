#pragma once

#include "platform/graphics/Geometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace NuvriUIKit {

enum class CGLineCap : std::uint8_t { butt, round, square };
enum class CGLineJoin : std::uint8_t { miter, round, bevel };
enum class CGPathFillRule : std::uint8_t { winding, evenOdd };

struct CGStrokeStyle {
    CGFloat width = 1;
    CGLineCap cap = CGLineCap::butt;
    CGLineJoin join = CGLineJoin::miter;
    CGFloat miterLimit = 10;

    bool operator==(const CGStrokeStyle&) const = default;
};

struct CGCornerRadii {
    CGFloat minXMinY{};
    CGFloat maxXMinY{};
    CGFloat maxXMaxY{};
    CGFloat minXMaxY{};

    bool operator==(const CGCornerRadii&) const = default;
};

/// Part of a circle. Angles are in radians from the x axis towards the y axis; `clockwise` runs against them.
struct CGArc {
    CGPoint center{};
    CGFloat radius{};
    CGFloat startAngle{};
    CGFloat endAngle{};
    bool clockwise{};
};

struct CGPathElement {
    enum class Type { moveToPoint, addLineToPoint, addQuadCurveToPoint, addCurveToPoint, closeSubpath };

    Type type{};
    /// The control points, if any, then the end point.
    std::array<CGPoint, 3> points{};

    std::span<const CGPoint> usedPoints() const;

    bool operator==(const CGPathElement&) const = default;
};

/// Lines and curves in subpaths. A value: copies share their elements until one of them changes.
class CGPath {
public:
    CGPath() = default;

    /// Closed shapes that run anticlockwise. A corner size is a radius, clamped to fit.
    static CGPath rect(const CGRect& rect);
    static CGPath roundedRect(const CGRect& rect, CGFloat radius) { return roundedRect(rect, radius, radius); }
    static CGPath roundedRect(const CGRect& rect, CGFloat cornerWidth, CGFloat cornerHeight);
    static CGPath roundedRect(const CGRect& rect, const CGCornerRadii& radii);
    static CGPath ellipse(const CGRect& rect);

    void moveTo(CGPoint point);
    void addLineTo(CGPoint point);
    void addCurveTo(CGPoint end, CGPoint control1, CGPoint control2);
    void closeSubpath();

    /// A line from the current point, if there is one, leads to the start of the arc.
    void addArc(const CGArc& arc);

    /// Rounds the corner that the way from the current point through `tangent1End` to `tangent2End` makes, and stops at
    /// the end of the bend. Without such a corner it is a line to `tangent1End`.
    void addArc(CGPoint tangent1End, CGPoint tangent2End, CGFloat radius);

    void addRect(const CGRect& bounds) { addPath(rect(bounds)); }
    void addRoundedRect(const CGRect& bounds, CGFloat cornerWidth, CGFloat cornerHeight);
    void addEllipse(const CGRect& bounds) { addPath(ellipse(bounds)); }
    void addPath(const CGPath& path, const CGAffineTransform& transform = {});
    void addElement(const CGPathElement& element);

    std::span<const CGPathElement> elements() const;
    bool isEmpty() const { return elements().empty(); }
    bool isFinite() const;
    CGPoint currentPoint() const;

    /// The box around every point, control points included; the zero rectangle for an empty path.
    CGRect boundingBox() const;

    bool contains(CGPoint point, CGPathFillRule rule = CGPathFillRule::winding) const;
    CGFloat length() const;

    CGPath transformed(const CGAffineTransform& transform) const;

    /// The stretch between two fractions of the length.
    CGPath trimmed(CGFloat start, CGFloat end) const;

    /// The dashes alone. A pattern that cannot be followed (empty, negative, summing to zero) gives the path itself.
    CGPath dashed(std::span<const CGFloat> lengths, CGFloat phase = 0) const;

    /// The outline of the stroke, to be filled by the winding rule.
    CGPath stroked(const CGStrokeStyle& style) const;

    bool operator==(const CGPath& other) const;

private:
    std::shared_ptr<std::vector<CGPathElement>> elements_;
};

}  // namespace NuvriUIKit
