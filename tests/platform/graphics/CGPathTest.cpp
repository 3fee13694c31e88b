/*
 * Checks paths by their geometry, without drawing anything: lengths, bounds, end points,
 * containment and the pieces left after trimming or dashing. The expected values come from simple
 * shapes that can be worked out by hand, and two helpers build straight paths and list where their
 * pieces start and end.
 */
#include "platform/graphics/CGPath.h"

#include "platform/graphics/NSBezierPath.h"
#include "tests/platform/graphics/Matchers.h"

#include <cmath>
#include <numbers>

namespace NuvriUIKit {
namespace {

using std::numbers::pi;

// The first addLineTo on an empty path sets the starting point, so a single point gives a path
// with a position but no length.
CGPath polyline(std::initializer_list<CGPoint> points) {
    CGPath path;
    for (const CGPoint point : points)
        path.addLineTo(point);
    return path;
}

/// Where each subpath of a path along the x axis begins and ends.
std::vector<CGFloat> stops(const CGPath& path) {
    std::vector<CGFloat> xs;
    // Reads one point per element, which suits paths made only of moves and lines. Rounding to a
    // millionth allows comparison with ==.
    for (const CGPathElement& element : path.elements())
        xs.push_back(std::round(element.points[0].x * 1e6) / 1e6);
    return xs;
}

TEST(CGPathTest, ChangingACopyLeavesTheOriginalAlone) {
    const CGPath original = CGPath::rect({1, 2, 3, 4});
    CGPath copy = original;
    copy.addPath(copy, CGAffineTransform::translation(10, 0));
    EXPECT_EQ(original, CGPath::rect({1, 2, 3, 4}));
    EXPECT_THAT(copy.boundingBox(), IsRect(1, 2, 13, 4));
    EXPECT_EQ(copy.currentPoint(), (CGPoint{11, 2}));
}

TEST(CGPathTest, CornerRadiiAreClampedToFit) {
    const CGRect rect{0, 0, 40, 10};
    // The radius falls to half the height, 5, which leaves two straight sides of 30 and four
    // quarter arcs adding up to 10 * pi.
    EXPECT_NEAR(CGPath::roundedRect(rect, 99).length(), 60 + 10 * pi, 0.01);
    EXPECT_EQ(CGPath::roundedRect(rect, -3), CGPath::rect(rect));
    EXPECT_EQ(CGPath::roundedRect(rect, NAN), CGPath::rect(rect));

    const CGPath oneCorner = CGPath::roundedRect(rect, CGCornerRadii{.maxXMinY = 5});
    EXPECT_FALSE(oneCorner.contains({39.5, 0.5}));
    for (const CGPoint square : {CGPoint{0.5, 0.5}, {0.5, 9.5}, {39.5, 9.5}})
        EXPECT_TRUE(oneCorner.contains(square));
}

TEST(CGPathTest, ArcsRunTheWayTheyAreTold) {
    const struct {
        CGFloat start, end;
        bool clockwise;
        CGFloat sweep;
    } cases[] = {{0, pi / 2, false, pi / 2}, {0, pi / 2, true, -1.5 * pi}, {0, -2 * pi, true, -2 * pi},
                 {0, 2 * pi, true, -2 * pi}, {pi, 0.5, false, pi + 0.5},   {1, 1, false, 0}};
    for (const auto& [start, end, clockwise, sweep] : cases) {
        SCOPED_TRACE(sweep);
        CGPath path;
        path.addArc({{}, 10, start, end, clockwise});
        EXPECT_NEAR(path.length(), 10 * std::abs(sweep), 0.02);
        if (sweep != 0) {
            const CGFloat third = start + sweep / 3;
            // Length alone cannot tell the direction, so the end of the first third is checked:
            // clockwise from 0 to pi / 2 it lies at -pi / 2, the point (0, -10).
            EXPECT_THAT(path.trimmed(0, 1.0 / 3).currentPoint(), IsPoint(10 * std::cos(third), 10 * std::sin(third)));
        }
    }
}

TEST(CGPathTest, TangentArcRoundsACornerAndIsALineWithoutOne) {
    for (const CGFloat side : {1, -1}) {
        CGPath path = polyline({{0, 0}});
        path.addArc({10, 0}, {10, 10 * side}, 4);
        EXPECT_THAT(path.currentPoint(), IsPoint(10, 4 * side));
        EXPECT_NEAR(path.length(), 6 + 2 * pi, 0.01);
    }
    for (const CGPoint onwards : {CGPoint{20, 0}, {10, 0}, {0, 0}}) {
        CGPath path = polyline({{0, 0}});
        path.addArc({10, 0}, onwards, 4);
        EXPECT_EQ(path, polyline({{0, 0}, {10, 0}}));
    }
}

TEST(CGPathTest, QuadraticCurveKeepsItsShapeAsACubic) {
    CGPath path = polyline({{0, 0}});
    path.addElement({CGPathElement::Type::addQuadCurveToPoint, {CGPoint{3, 3}, CGPoint{6, 0}}});
    // The box includes the control point at y = 3, though the curve itself peaks at 1.5.
    EXPECT_THAT(path.boundingBox(), IsRect(0, 0, 6, 3));

    CGPath cubic = polyline({{0, 0}});
    // The cubic's control points lie two thirds of the way from each end to (3, 3).
    cubic.addCurveTo({6, 0}, {2, 2}, {4, 2});
    EXPECT_EQ(NSBezierPath(path).cgPath(), cubic);
}

TEST(CGPathTest, ContainsFollowsTheFillRule) {
    CGPath rings = CGPath::ellipse({0, 0, 20, 10});
    rings.addRect({8, 4, 4, 2});
    // This point is inside both shapes, so it winds twice: inside by the default rule, outside by
    // even-odd.
    EXPECT_TRUE(rings.contains({10, 5}));
    EXPECT_FALSE(rings.contains({10, 5}, CGPathFillRule::evenOdd));
    EXPECT_TRUE(rings.contains({1, 5}, CGPathFillRule::evenOdd));
    EXPECT_FALSE(rings.contains({1, 1}));
}

TEST(CGPathTest, TrimsByLengthAcrossSubpaths) {
    CGPath path = polyline({{0, 0}, {10, 0}});
    path.addPath(polyline({{20, 0}, {50, 0}}));
    // The lengths add up to 10 + 30 = 40 without the gap, so the range is 5 to 20: 5 to 10 on the
    // first line, then 10 more on the second.
    EXPECT_EQ(stops(path.trimmed(0.125, 0.5)), (std::vector<CGFloat>{5, 10, 20, 30}));
    EXPECT_EQ(stops(path.trimmed(0.25, 7)), (std::vector<CGFloat>{20, 50}));
    EXPECT_TRUE(path.trimmed(0.5, 0.5).isEmpty());
    EXPECT_TRUE(path.trimmed(0.6, 0.4).isEmpty());
}

TEST(CGPathTest, DashesFollowPatternAndPhaseOrLeaveTheLineSolid) {
    // A phase of 3 starts within a dash and leaves 1 of it, while -1 starts with the last 1 of a
    // gap. An odd pattern such as {5} alternates dash and gap. Patterns with a negative, NaN or
    // vanishing length give a solid line; 1e-12 would otherwise take trillions of dashes.
    const struct {
        std::vector<CGFloat> pattern;
        CGFloat phase;
        std::vector<CGFloat> expected;
    } cases[] = {{{4, 2}, 0, {0, 4, 6, 10}},
                 {{4, 2}, 3, {0, 1, 3, 7, 9, 12}},
                 {{4, 2}, -1, {1, 5, 7, 11}},
                 {{5}, 0, {0, 5, 10, 12}},
                 {{0, 6}, 0, {0, 0, 6, 6, 12, 12}},
                 {{4, INFINITY}, 0, {0, 4}},
                 {{0, 0}, 0, {0, 12}},
                 {{4, -1}, 0, {0, 12}},
                 {{NAN, 1}, 0, {0, 12}},
                 {{1e-12}, 0, {0, 12}}};
    for (const auto& [pattern, phase, expected] : cases)
        EXPECT_EQ(stops(polyline({{0, 0}, {12, 0}}).dashed(pattern, phase)), expected) << pattern[0] << " " << phase;
}

}  // namespace
}  // namespace NuvriUIKit
