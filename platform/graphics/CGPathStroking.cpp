/*
 * Turns a path into the outline of its stroke, ready to be filled. Each contour becomes a
 * polyline, which `Stroker` follows forwards and then reversed, collecting joins and caps in
 * `loop_` and handing finished loops to `outline_`. Both passes share their code, because the left
 * side of a line is the right side of the same line walked backwards.
 */
#include "platform/graphics/CGPath.h"
#include "platform/graphics/internal/Arithmetic.h"
#include "platform/graphics/internal/Contour.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {

using namespace geometry;

namespace {

/// Walks along the right-hand side of a polyline and back along the other. The outline may cross itself, but it always
/// runs anticlockwise around the stroke, so the winding rule fills exactly that.
class Stroker {
public:
    explicit Stroker(const CGStrokeStyle& style) : style_(style), radius_(style.width / 2) {}

    const CGPath& outline() const { return outline_; }

    void add(const Contour& contour) {
        std::vector<CGPoint> points = contour.polyline();
        if (points.size() == 1) {
            addDot(points.front());
            return;
        }
        // An open contour needs both passes for one loop: side, cap, other side, cap. A closed one
        // gets a loop from each pass, and the two run in opposite directions: inside an
        // anticlockwise square the windings add up to 1 - 1 = 0, so the middle stays empty.
        for (const bool isWayBack : {false, true}) {
            if (contour.isClosed)
                addLoop(points);
            else
                addSideAndCap(points);
            if (contour.isClosed || isWayBack)
                finishLoop();
            std::reverse(points.begin(), points.end());
        }
    }

private:
    CGPoint rightOf(CGPoint heading) const { return turnedLeft(heading) * -radius_; }

    void finishLoop() {
        loop_.closeSubpath();
        outline_.addPath(loop_);
        loop_ = {};
    }

    // A single point has no heading to offset from. Its caps alone make the shape, so a butt cap
    // leaves nothing.
    void addDot(CGPoint point) {
        const CGRect bounds = CGRect{point, {}}.insetBy(-radius_, -radius_);
        if (style_.cap == CGLineCap::round)
            outline_.addEllipse(bounds);
        else if (style_.cap == CGLineCap::square)
            outline_.addRect(bounds);
    }

    void addLoop(const std::vector<CGPoint>& points) {
        const std::size_t count = points.size();
        for (std::size_t index = 0; index < count; ++index)
            addJoin(points[(index + count - 1) % count], points[index], points[(index + 1) % count]);
    }

    // Needs at least two points, since the cap takes its heading from the last segment.
    void addSideAndCap(const std::vector<CGPoint>& points) {
        const std::size_t last = points.size() - 1;
        for (std::size_t index = 1; index < last; ++index)
            addJoin(points[index - 1], points[index], points[index + 1]);
        addCap(points[last], normalized(points[last] - points[last - 1]));
    }

    void addJoin(CGPoint previous, CGPoint corner, CGPoint next) {
        const CGPoint in = normalized(corner - previous);
        const CGPoint out = normalized(next - corner);
        // For a turn by t this is cos²(t / 2), and a miter is 1 / cos(t / 2) line widths long, so
        // comparing squares needs no root. A right angle gives 0.5: a limit of 10 passes with 50
        // >= 1, a limit of 1 leaves a bevel. A full reversal gives 0 and fails the test before the
        // division.
        const CGFloat halfTurnCosineSquared = (1 + dot(in, out)) / 2;
        const bool isInner = cross(in, out) < 0;
        if (!isInner && style_.join == CGLineJoin::round) {
            loop_.addArc({corner, radius_, angleOf(rightOf(in)), angleOf(rightOf(out))});
            return;
        }
        loop_.addLineTo(corner + rightOf(in));
        if (isInner)
            loop_.addLineTo(corner);
        else if (style_.join == CGLineJoin::miter && halfTurnCosineSquared * style_.miterLimit * style_.miterLimit >= 1)
            loop_.addLineTo(corner + (rightOf(in) + rightOf(out)) * (0.5 / halfTurnCosineSquared));
        loop_.addLineTo(corner + rightOf(out));
    }

    void addCap(CGPoint end, CGPoint heading) {
        const CGPoint right = rightOf(heading);
        if (style_.cap == CGLineCap::round) {
            loop_.addArc({end, radius_, angleOf(right), angleOf(right * -1)});
            return;
        }
        const CGPoint tip = style_.cap == CGLineCap::square ? end + heading * radius_ : end;
        loop_.addLineTo(tip + right);
        loop_.addLineTo(tip - right);
    }

    CGStrokeStyle style_;
    CGFloat radius_;
    CGPath loop_;
    CGPath outline_;
};

}  // namespace

CGPath CGPath::stroked(const CGStrokeStyle& style) const {
    if (!isFinite() || !std::isfinite(style.width) || style.width <= 0)
        return {};
    Stroker stroker(style);
    for (const Contour& contour : contoursOf(*this))
        stroker.add(contour);
    return stroker.outline();
}

}  // namespace NuvriUIKit
