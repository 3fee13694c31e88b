#pragma once

#include "platform/graphics/CGPath.h"

#include <array>
#include <span>
#include <vector>

namespace NuvriUIKit::geometry {

/// A cubic curve. A straight line has its control points on its ends.
struct Segment {
    CGPoint start;
    CGPoint control1;
    CGPoint control2;
    CGPoint end;

    static Segment line(CGPoint start, CGPoint end) { return {start, start, end, end}; }
    static Segment quadratic(CGPoint start, CGPoint control, CGPoint end);

    bool isLine() const { return control1 == start && control2 == end; }
    CGPoint pointAt(CGFloat t) const;
    CGFloat length() const;

    /// The stretch between two distances from the start.
    Segment stretch(CGFloat from, CGFloat to) const;
};

/// One subpath, with at least one segment. A closed one includes the line back to its start.
struct Contour {
    std::vector<Segment> segments;
    bool isClosed = false;

    /// Points along the contour, close enough to pass for it, no two neighbours alike.
    std::vector<CGPoint> polyline() const;
};

std::vector<Contour> contoursOf(const CGPath& path);

/// Cuts stretches out of a contour, which must outlive it.
class ContourMeasure {
public:
    explicit ContourMeasure(const Contour& contour);

    CGFloat length() const { return ends_.back(); }

    /// Adds the stretch between two distances to `path`, as a subpath of its own.
    void appendStretch(CGPath& path, CGFloat from, CGFloat to) const;

private:
    const Contour& contour_;
    std::vector<CGFloat> ends_;
};

/// Dashes and gaps in turn, in a form that is safe to follow.
struct DashPattern {
    /// An even number of finite lengths; none for a solid line.
    std::vector<CGFloat> lengths;
    CGFloat period = 0;
    /// From 0 up to the period.
    CGFloat phase = 0;

    DashPattern() = default;
    DashPattern(std::span<const CGFloat> given, CGFloat givenPhase);

    /// False for a solid line, and where the dashes would be too many to tell apart or to hold.
    bool appliesTo(const CGPath& path) const;
};

}  // namespace NuvriUIKit::geometry
