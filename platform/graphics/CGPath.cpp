/*
 * Builds paths as lists of elements, and measures, tests and cuts them. What is drawn goes in
 * through addElement, which keeps two rules: a path that isn't empty starts with a move, and a
 * shared list is copied before it changes. Arcs and round corners become cubic curves. Length,
 * containment, trimming and dashing work on contours made from the elements, one after another.
 */
#include "platform/graphics/CGPath.h"

#include "platform/graphics/internal/Arithmetic.h"
#include "platform/graphics/internal/Contour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace NuvriUIKit {

using namespace geometry;

namespace {

using Type = CGPathElement::Type;

constexpr CGFloat fullTurn = 2 * std::numbers::pi;
constexpr CGFloat angleTolerance = 1e-9;

/// How far the control points of a quarter circle reach from its ends towards the corner.
constexpr CGFloat quarterCircleReach = 4 * (std::numbers::sqrt2 - 1) / 3;

// Starts inside out, so the first point sets both ends, and min above max means that there were no
// points. With the kept value as first argument, min and max pass over a NaN coordinate.
class Extent {
public:
    void add(std::span<const CGPoint> points) {
        for (const CGPoint point : points) {
            min_ = {std::min(min_.x, point.x), std::min(min_.y, point.y)};
            max_ = {std::max(max_.x, point.x), std::max(max_.y, point.y)};
        }
    }

    CGRect rect() const { return min_.x > max_.x ? CGRect{} : CGRect{min_, {max_.x - min_.x, max_.y - min_.y}}; }

private:
    CGPoint min_{INFINITY, INFINITY};
    CGPoint max_{-INFINITY, -INFINITY};
};

// At most half the side, so that two corners can share it; zero for a negative or NaN radius.
CGFloat fitted(CGFloat radius, CGFloat side) {
    return radius > 0 ? std::min(radius, side / 2) : 0;
}

/// `corners` run anticlockwise from the one at the maximum x and y.
CGPath withCorners(const CGRect& rect, const std::array<CGSize, 4>& corners) {
    const auto isSquare = [](CGSize corner) { return corner.width == 0 || corner.height == 0; };
    if (std::all_of(corners.begin(), corners.end(), isSquare))
        return CGPath::rect(rect);

    const CGPoint tips[] = {
        {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}, {rect.minX(), rect.minY()}, {rect.maxX(), rect.minY()}};
    CGPath path;
    path.moveTo({rect.maxX(), rect.midY()});
    CGPoint heading{0, 1};
    // Each corner is entered along the heading and left along the heading turned left. In a
    // rectangle from (0, 0) to (100, 50) with corners of 10 by 10, the first goes from (100, 40)
    // to (90, 50).
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const auto reach = CGAffineTransform::scale(corners[index].width, corners[index].height);
        const CGPoint tip = tips[index];
        const CGPoint from = tip - reach.apply(heading);
        heading = turnedLeft(heading);
        const CGPoint to = tip + reach.apply(heading);
        path.addLineTo(from);
        if (from != to)
            path.addCurveTo(to, between(from, tip, quarterCircleReach), between(to, tip, quarterCircleReach));
    }
    path.closeSubpath();
    return path;
}

/// The signed angle that an arc covers: a full turn at most.
CGFloat sweepOf(const CGArc& arc) {
    const CGFloat direction = arc.clockwise ? -1 : 1;
    const CGFloat sweep = (arc.endAngle - arc.startAngle) * direction;
    if (std::abs(sweep) >= fullTurn - angleTolerance)
        return fullTurn * direction;
    // An end behind the start goes the long way round: 0 to -π/2 anticlockwise gives 3π/2. A
    // difference just below zero stays, so that rounding cannot make an empty arc a full circle.
    return (sweep < -angleTolerance ? sweep + fullTurn : sweep) * direction;
}

// Counts the edges that pass to the right of the point, plus one upwards and minus one downwards.
// An edge includes its lower end but not its upper, so a corner at the point's height is not
// counted twice. Starting from the last point closes an open polygon, and needs at least one
// point.
int windingNumber(const std::vector<CGPoint>& polygon, CGPoint point) {
    int winding = 0;
    CGPoint from = polygon.back();
    for (const CGPoint to : polygon) {
        const CGFloat side = cross(to - from, point - from);
        if (from.y <= point.y && to.y > point.y && side > 0)
            ++winding;
        else if (from.y > point.y && to.y <= point.y && side < 0)
            --winding;
        from = to;
    }
    return winding;
}

}  // namespace

std::span<const CGPoint> CGPathElement::usedPoints() const {
    // Indexed by the value of the type, so the counts must follow the order of the enumerators.
    constexpr std::size_t countByType[] = {1, 1, 2, 3, 0};
    return {points.data(), countByType[static_cast<int>(type)]};
}

CGPath CGPath::rect(const CGRect& rect) {
    CGPath path;
    path.moveTo({rect.minX(), rect.minY()});
    path.addLineTo({rect.maxX(), rect.minY()});
    path.addLineTo({rect.maxX(), rect.maxY()});
    path.addLineTo({rect.minX(), rect.maxY()});
    path.closeSubpath();
    return path;
}

CGPath CGPath::roundedRect(const CGRect& rect, CGFloat cornerWidth, CGFloat cornerHeight) {
    // Equal radii give way together, so that a capsule keeps its round ends.
    if (cornerWidth == cornerHeight)
        return roundedRect(rect, CGCornerRadii{cornerWidth, cornerWidth, cornerWidth, cornerWidth});
    const CGSize corner{fitted(cornerWidth, rect.width()), fitted(cornerHeight, rect.height())};
    return withCorners(rect, {corner, corner, corner, corner});
}

CGPath CGPath::roundedRect(const CGRect& rect, const CGCornerRadii& radii) {
    const auto corner = [side = std::min(rect.width(), rect.height())](CGFloat radius) {
        return CGSize{fitted(radius, side), fitted(radius, side)};
    };
    return withCorners(
        rect, {corner(radii.maxXMaxY), corner(radii.minXMaxY), corner(radii.minXMinY), corner(radii.maxXMinY)});
}

CGPath CGPath::ellipse(const CGRect& rect) {
    CGPath circle;
    circle.addArc({.radius = 1, .endAngle = fullTurn});
    circle.closeSubpath();
    return circle.transformed(CGAffineTransform::mapping({-1, -1, 2, 2}, rect));
}

void CGPath::moveTo(CGPoint point) {
    addElement({Type::moveToPoint, {point}});
}

void CGPath::addLineTo(CGPoint point) {
    addElement({Type::addLineToPoint, {point}});
}

void CGPath::addCurveTo(CGPoint end, CGPoint control1, CGPoint control2) {
    addElement({Type::addCurveToPoint, {control1, control2, end}});
}

void CGPath::closeSubpath() {
    addElement({Type::closeSubpath});
}

void CGPath::addArc(const CGArc& arc) {
    if (arc.radius < 0)
        return;
    const auto spokeAt = [&arc](CGFloat angle) { return CGPoint{std::cos(angle), std::sin(angle)} * arc.radius; };
    CGPoint spoke = spokeAt(arc.startAngle);
    addLineTo(arc.center + spoke);

    const CGFloat sweep = sweepOf(arc);
    // A curve covers a quarter turn at most. The tolerance keeps rounding from adding a piece; a
    // zero sweep has none and leaves just the line.
    const CGFloat pieces = std::ceil(std::abs(sweep) / (fullTurn / 4) - angleTolerance);
    for (int piece = 1; piece <= pieces; ++piece) {
        // Negative for a clockwise sweep, which turns the control arms round. A quarter turn gives
        // tan(π/8) * 4 / 3, about 0.552.
        const CGFloat reach = std::tan(sweep / pieces / 4) * 4 / 3;
        const CGPoint next = spokeAt(arc.startAngle + sweep * piece / pieces);
        addCurveTo(arc.center + next, arc.center + spoke + turnedLeft(spoke) * reach,
                   arc.center + next - turnedLeft(next) * reach);
        spoke = next;
    }
}

void CGPath::addArc(CGPoint tangent1End, CGPoint tangent2End, CGFloat radius) {
    const CGPoint in = normalized(tangent1End - currentPoint());
    const CGPoint out = normalized(tangent2End - tangent1End);
    const CGFloat turn = cross(in, out);
    // The turn is zero when the way goes straight on or straight back, and the setback divides by
    // it.
    const bool hasCorner = !isEmpty() && radius > 0 && std::abs(turn) > angleTolerance;
    if (!hasCorner) {
        addLineTo(tangent1End);
        return;
    }
    // How far from the corner the circle touches both legs. From (0, 0) through (10, 0) to (10,
    // 10) with radius 2 it is 2, so the arc runs from (8, 0) to (10, 2) around (8, 2).
    const CGFloat setback = radius * (1 - dot(in, out)) / std::abs(turn);
    const CGPoint start = tangent1End - in * setback;
    const CGPoint end = tangent1End + out * setback;
    const CGPoint center = start + turnedLeft(in) * std::copysign(radius, turn);
    addArc({center, radius, angleOf(start - center), angleOf(end - center), turn < 0});
}

void CGPath::addRoundedRect(const CGRect& bounds, CGFloat cornerWidth, CGFloat cornerHeight) {
    addPath(roundedRect(bounds, cornerWidth, cornerHeight));
}

// The copy shares the list, so when a path is added to itself, the first addElement finds a second
// owner and moves this path to a new list while the loop reads the old one.
void CGPath::addPath(const CGPath& path, const CGAffineTransform& transform) {
    const CGPath source = path;  // NOLINT(performance-unnecessary-copy-initialization): `path` may be this one
    for (CGPathElement element : source.elements()) {
        for (std::size_t index = 0; index < element.usedPoints().size(); ++index)
            element.points[index] = transform.apply(element.points[index]);
        addElement(element);
    }
}

void CGPath::addElement(const CGPathElement& element) {
    const bool isFirst = isEmpty();
    if (isFirst && element.type == Type::closeSubpath)
        return;
    // A first move or line becomes just a move to its point. A first curve is added after a move
    // to its first control point.
    if (isFirst) {
        elements_ = std::make_shared<std::vector<CGPathElement>>();
        elements_->reserve(5);
        elements_->push_back({Type::moveToPoint, {element.points[0]}});
    } else if (elements_.use_count() > 1) {
        elements_ = std::make_shared<std::vector<CGPathElement>>(*elements_);
    }
    if (!isFirst || element.usedPoints().size() > 1)
        elements_->push_back(element);
}

// The view lasts until the path next changes, which can move or replace the list.
std::span<const CGPathElement> CGPath::elements() const {
    return elements_ ? std::span(*elements_) : std::span<CGPathElement>();
}

bool CGPath::isFinite() const {
    return std::ranges::all_of(elements(), [](const CGPathElement& element) {
        return std::ranges::all_of(element.usedPoints(), geometry::isFinite);
    });
}

CGPoint CGPath::currentPoint() const {
    if (isEmpty())
        return {};
    auto element = elements_->rbegin();
    if (element->type == Type::closeSubpath) {
        // Ends at the start of the closed subpath; there is a move to find because addElement puts
        // one first.
        while (element->type != Type::moveToPoint)
            ++element;
    }
    return element->usedPoints().back();
}

CGRect CGPath::boundingBox() const {
    Extent extent;
    for (const CGPathElement& element : elements())
        extent.add(element.usedPoints());
    return extent.rect();
}

bool CGPath::contains(CGPoint point, CGPathFillRule rule) const {
    int winding = 0;
    for (const Contour& contour : contoursOf(*this))
        winding += windingNumber(contour.polyline(), point);
    // A negative odd count leaves -1, which is still inside.
    return (rule == CGPathFillRule::evenOdd ? winding % 2 : winding) != 0;
}

CGFloat CGPath::length() const {
    CGFloat sum = 0;
    for (const Contour& contour : contoursOf(*this))
        sum += ContourMeasure(contour).length();
    return sum;
}

CGPath CGPath::transformed(const CGAffineTransform& transform) const {
    if (transform.isIdentity())
        return *this;
    CGPath path;
    path.addPath(*this, transform);
    return path;
}

CGPath CGPath::trimmed(CGFloat start, CGFloat end) const {
    if (start <= 0 && end >= 1)
        return *this;
    const CGFloat total = length();
    CGFloat from = clampedToUnit(start) * total;
    CGFloat to = clampedToUnit(end) * total;
    if (!(from < to))
        return {};
    CGPath path;
    for (const Contour& contour : contoursOf(*this)) {
        const ContourMeasure measure(contour);
        if (from < measure.length() && to > 0)
            measure.appendStretch(path, from, to);
        // Shifts the range to the next contour's own measure. With contours of 10 and 30, the
        // stretch from 0.5 to 1 is 20 to 40, misses the first and becomes 10 to 30 in the second.
        from -= measure.length();
        to -= measure.length();
    }
    return path;
}

CGPath CGPath::dashed(std::span<const CGFloat> lengths, CGFloat phase) const {
    const DashPattern pattern(lengths, phase);
    if (!pattern.appliesTo(*this))
        return *this;
    CGPath path;
    for (const Contour& contour : contoursOf(*this)) {
        const ContourMeasure measure(contour);
        // The pattern starts afresh on each contour. With lengths 4 and 2, phase 1 and a contour
        // of 10, the dashes are -1 to 3 and 5 to 9; the next would start at 11.
        CGFloat from = -pattern.phase;
        // Steps over pairs of dash and gap, so the pattern must hold an even number of lengths.
        for (std::size_t index = 0; from <= measure.length(); index = (index + 2) % pattern.lengths.size()) {
            const CGFloat to = from + pattern.lengths[index];
            // A dash of no length shows even at the contour's ends; a longer one must overlap the
            // contour, not just touch it.
            const bool shows = from == to ? from >= 0 : to > 0 && from < measure.length();
            if (shows)
                measure.appendStretch(path, from, to);
            from = to + pattern.lengths[index + 1];
        }
    }
    return path;
}

bool CGPath::operator==(const CGPath& other) const {
    // Paths that share a list are equal even with NaN coordinates, which would differ when
    // compared one by one.
    return elements_ == other.elements_ || std::ranges::equal(elements(), other.elements());
}

}  // namespace NuvriUIKit
