/*
 * Breaks a path into contours of cubic segments, then flattens, measures or cuts them.
 * contoursOf() makes the contours and polyline() turns one into points, while ContourMeasure sums
 * segment lengths so that a stretch between two distances can be cut out, even across segments.
 * Lengths and cuts on a curve use the same chords, so the two agree. DashPattern brings dash
 * lengths into an even, finite list and decides whether a path can take them.
 */
#include "platform/graphics/internal/Contour.h"

#include "platform/graphics/internal/Arithmetic.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace NuvriUIKit::geometry {
namespace {

constexpr int chordsPerCurve = 64;
constexpr CGFloat flatness = 0.01;
constexpr CGFloat samePointDistance = 1e-9;
constexpr CGFloat longestDash = 1e6;
constexpr CGFloat mostDashes = 1e5;

/// The curve's polar form. Three equal parameters give a point on it, mixed ones the control points of a part of it.
CGPoint blossom(const Segment& curve, CGFloat u, CGFloat v, CGFloat w) {
    const CGPoint a = between(curve.start, curve.control1, u);
    const CGPoint b = between(curve.control1, curve.control2, u);
    const CGPoint c = between(curve.control2, curve.end, u);
    return between(between(a, b, v), between(b, c, v), w);
}

CGFloat chordLength(const Segment& curve, CGFloat chord) {
    return magnitude(curve.pointAt((chord + 1) / chordsPerCurve) - curve.pointAt(chord / chordsPerCurve));
}

// Walks the chords until the distance falls inside one, then goes on in proportion within it. With
// chords of length 2, a distance of 5 ends halfway along the third: (2 + 0.5) / 64.
CGFloat parameterAt(const Segment& curve, CGFloat distance) {
    if (distance <= 0)
        return 0;
    for (int chord = 0; chord < chordsPerCurve; ++chord) {
        const CGFloat length = chordLength(curve, chord);
        // Strictly less, so a chord of length zero is passed over and never divides.
        if (distance < length)
            return (chord + distance / length) / chordsPerCurve;
        distance -= length;
    }
    return 1;
}

// With n equal steps the chords stray from the curve by at most 0.75 * bend / n², solved here for
// n. A bend of 12 gives sqrt(900) + 1 = 31 steps. fmin() also turns a NaN into 256, which keeps
// the cast defined.
int stepsToFlatten(const Segment& curve) {
    const CGFloat bend = std::max(magnitude(curve.start - curve.control1 * 2 + curve.control2),
                                  magnitude(curve.control1 - curve.control2 * 2 + curve.end));
    return static_cast<int>(std::fmin(std::sqrt(0.75 * bend / flatness) + 1, 256));
}

}  // namespace

// The same curve as a cubic: each control point lies two thirds of the way from an end to the
// given one. Ends at x 0 and 6 with a control at 3 give 2 and 4.
Segment Segment::quadratic(CGPoint start, CGPoint control, CGPoint end) {
    const auto twoThirdsToControl = [control](CGPoint point) {
        return CGPoint{(point.x + 2 * control.x) / 3, (point.y + 2 * control.y) / 3};
    };
    return {start, twoThirdsToControl(start), twoThirdsToControl(end), end};
}

CGPoint Segment::pointAt(CGFloat t) const {
    return blossom(*this, t, t, t);
}

CGFloat Segment::length() const {
    if (isLine())
        return magnitude(end - start);
    CGFloat sum = 0;
    for (int chord = 0; chord < chordsPerCurve; ++chord)
        sum += chordLength(*this, chord);
    return sum;
}

Segment Segment::stretch(CGFloat from, CGFloat to) const {
    if (isLine())
        return line(between(start, end, clampedToUnit(from / length())),
                    between(start, end, clampedToUnit(to / length())));
    const CGFloat u = parameterAt(*this, from);
    const CGFloat v = parameterAt(*this, to);
    return {pointAt(u), blossom(*this, u, u, v), blossom(*this, u, v, v), pointAt(v)};
}

std::vector<CGPoint> Contour::polyline() const {
    std::vector points{segments.front().start};
    const auto add = [&points](CGPoint point) {
        if (magnitude(point - points.back()) > samePointDistance)
            points.push_back(point);
    };
    for (const Segment& segment : segments) {
        if (!segment.isLine()) {
            // A very short chord at either end gives caps and joins the curve's true direction.
            constexpr CGFloat nearEnd = 1e-4;
            const int steps = stepsToFlatten(segment);
            add(segment.pointAt(nearEnd));
            for (int step = 1; step < steps; ++step)
                add(segment.pointAt(CGFloat(step) / steps));
            add(segment.pointAt(1 - nearEnd));
        }
        add(segment.end);
    }
    // The closing line ends where the contour began, so the last point would repeat the first.
    if (isClosed && points.size() > 1)
        points.pop_back();
    return points;
}

std::vector<Contour> contoursOf(const CGPath& path) {
    using Type = CGPathElement::Type;
    std::vector<Contour> contours(1);
    CGPoint start;
    for (const CGPathElement& element : path.elements()) {
        // After a close, the next element opens a new contour from the same start even without a
        // move: move, line, close, line gives two contours. Those left empty are erased at the
        // end.
        if (element.type == Type::moveToPoint || contours.back().isClosed)
            contours.emplace_back();
        std::vector<Segment>& segments = contours.back().segments;
        const CGPoint current = segments.empty() ? start : segments.back().end;
        const auto& points = element.points;
        switch (element.type) {
        case Type::moveToPoint: start = points[0]; break;
        case Type::addLineToPoint: segments.push_back(Segment::line(current, points[0])); break;
        case Type::addQuadCurveToPoint: segments.push_back(Segment::quadratic(current, points[0], points[1])); break;
        case Type::addCurveToPoint: segments.push_back({current, points[0], points[1], points[2]}); break;
        case Type::closeSubpath:
            segments.push_back(Segment::line(current, start));
            contours.back().isClosed = true;
            break;
        }
    }
    std::erase_if(contours, [](const Contour& contour) { return contour.segments.empty(); });
    return contours;
}

ContourMeasure::ContourMeasure(const Contour& contour) : contour_(contour) {
    CGFloat distance = 0;
    // Each entry is the distance at which its segment ends: lengths 3, 4 and 5 give 3, 7 and 12.
    for (const Segment& segment : contour.segments)
        ends_.push_back(distance += segment.length());
}

void ContourMeasure::appendStretch(CGPath& path, CGFloat from, CGFloat to) const {
    // The search leaves out the last entry, so a start at or past the full length still picks the
    // last segment. With ends 3, 7 and 12, a start of 3 picks the second.
    const std::size_t first = std::upper_bound(ends_.begin(), ends_.end() - 1, from) - ends_.begin();
    for (std::size_t index = first; index < ends_.size(); ++index) {
        const CGFloat begin = index == 0 ? 0 : ends_[index - 1];
        const Segment piece = contour_.segments[index].stretch(from - begin, to - begin);
        if (index == first)
            path.moveTo(piece.start);
        if (piece.isLine())
            path.addLineTo(piece.end);
        else
            path.addCurveTo(piece.end, piece.control1, piece.control2);
        if (to <= ends_[index])
            break;
    }
    if (contour_.isClosed && from <= 0 && to >= length())
        path.closeSubpath();
}

DashPattern::DashPattern(std::span<const CGFloat> given, CGFloat givenPhase) {
    // NaN fails this test just as a negative length does; either leaves the line solid.
    if (!std::all_of(given.begin(), given.end(), [](CGFloat length) { return length >= 0; }))
        return;
    // An odd list is taken twice so that dashes and gaps keep alternating: 1, 2, 3 becomes 1, 2,
    // 3, 1, 2, 3.
    const std::size_t count = given.size() % 2 == 0 ? given.size() : 2 * given.size();
    for (std::size_t index = 0; index < count; ++index)
        lengths.push_back(std::min(given[index % given.size()], longestDash));
    period = std::accumulate(lengths.begin(), lengths.end(), 0.0);
    // fmod() keeps the sign, so a negative phase gets a period added: -3 in a period of 10 becomes
    // 7.
    if (period > 0 && std::isfinite(givenPhase))
        phase = std::fmod(givenPhase, period) + (givenPhase < 0 ? period : 0);
}

bool DashPattern::appliesTo(const CGPath& path) const {
    // Counts dashes, each with its gap: a path of length 1000 with lengths 4 and 6 has 100. A
    // period of zero is ruled out before the division.
    return period > 0 && path.length() / period * lengths.size() / 2 < mostDashes;
}

}  // namespace NuvriUIKit::geometry
