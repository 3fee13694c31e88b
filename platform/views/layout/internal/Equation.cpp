/*
 * Turns constraints, intrinsic sizes and frames into linear equations over the positions and sizes
 * of views, each with a target and the priorities against falling below or rising above it.
 * Positions count from the leading and top edges of the superview, whichever way its own
 * coordinates run. A constraint goes through `goalOf` for its target and priorities, and then
 * through a `SideWriter` for the terms of its two sides. The results name layouts and dimensions
 * rather than solver variables, which `addTo` asks of its caller.
 */
#include "platform/views/layout/internal/Equation.h"

#include "platform/views/NSView.h"
#include "platform/views/NSWindow.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

using enum NSLayoutAttribute;
using enum NSUserInterfaceLayoutOrientation;

constexpr CGFloat greatestMultiplier = 1e4;

/// An attribute as a place along a view: `fraction` of its size, and `offset` more, from its leading or top edge.
struct Place {
    NSLayoutOrientation axis;
    double fraction;
    double offset = 0;
};

Place placeOf(const NSView& view, NSLayoutAttribute attribute, bool isRightToLeft) {
    switch (attribute) {
    case left: return {horizontal, isRightToLeft ? 1.0 : 0.0};
    case right: return {horizontal, isRightToLeft ? 0.0 : 1.0};
    case notAnAttribute:
    case leading: return {horizontal, 0};
    case centerX: return {horizontal, 0.5};
    case trailing:
    case width: return {horizontal, 1};
    case top: return {vertical, 0};
    case centerY: return {vertical, 0.5};
    case bottom:
    case height: return {vertical, 1};
    case firstBaseline: return {vertical, 0, view.firstBaselineOffsetFromTop()};
    case lastBaseline: return {vertical, 1, -view.lastBaselineOffsetFromBottom()};
    }
    return {};
}

/// Gathers the two sides of a constraint, with positions measured within the closest view that contains both items.
class SideWriter {
public:
    SideWriter(Equation& equation, NSView& container, bool isRightToLeft, bool countsFromLeft)
        : equation_(equation), container_(container), isRightToLeft_(isRightToLeft), countsFromLeft_(countsFromLeft) {}

    // Adds `factor` times the attribute's value. Counting from the far end means the container's
    // size less the place, hence the extra size term and the changed sign. In a right-to-left
    // container 300 wide, the `left` of an item at position 20 with width 100 is 300 - 20 - 100 =
    // 180.
    void write(NSView& item, NSLayoutAttribute attribute, double factor, bool fromFarEnd) {
        const Place place = placeOf(item, attribute, isRightToLeft_);
        if (attribute != width && attribute != height) {
            if (fromFarEnd != (place.axis == horizontal && isRightToLeft_ && countsFromLeft_)) {
                addSize(container_, place.axis, factor);
                factor = -factor;
            }
            // A position is relative to the direct superview, so those of the views in between are
            // summed up to the container. An item that is itself the container adds none.
            for (NSView* view = &item; view != &container_; view = view->superview())
                addPosition(*view, place.axis, factor);
        }
        addSize(item, place.axis, factor * place.fraction);
        // The baseline offset is a known number, so it moves to the target's side: with a first
        // baseline 12 below the top and a target of 50, the top is drawn to 38.
        equation_.goal.target -= factor * place.offset;
    }

private:
    // Positions go first, for the solver takes the first free variable to be the one that the constraint decides.
    void addPosition(const NSView& view, NSLayoutOrientation axis, double coefficient) {
        if (coefficient != 0)
            equation_.terms.insert(positionCount_++, {&ViewLayout::of(view), positionOn(axis), coefficient});
    }

    void addSize(const NSView& view, NSLayoutOrientation axis, double coefficient) {
        // A zero multiplier or fraction leaves no term, so no variable comes into being for it.
        if (coefficient != 0)
            equation_.terms.push_back({&ViewLayout::of(view), sizeOn(axis), coefficient});
    }

    Equation& equation_;
    NSView& container_;
    bool isRightToLeft_;
    bool countsFromLeft_;
    std::size_t positionCount_ = 0;
};

bool followsDirection(NSLayoutAttribute attribute) {
    return attribute == leading || attribute == trailing;
}

// A relation relaxes one direction. For a required width of at least 100, `below` gets the
// solver's `required`, and `above` gets the slack priority, held to that of content.
ConstraintSolver::Goal goalOf(const NSLayoutConstraint::Terms& terms, NSLayoutPriority priority) {
    const float firmly = priority < NSLayoutPriorities::required ? priority : ConstraintSolver::required;
    const float slackly = std::min(terms.slackPriority, InnerPriorities::content);
    return {
        .target = terms.constant,
        .below = terms.relation == NSLayoutRelation::lessThanOrEqual ? slackly : firmly,
        .above = terms.relation == NSLayoutRelation::greaterThanOrEqual ? slackly : firmly,
    };
}

CGFloat bounded(CGFloat length) {
    return std::clamp(length, -greatestLength, greatestLength);
}

CGFloat valueOf(Dimension dimension, const CGRect& frame, CGSize room, bool isBackwards) {
    const NSLayoutOrientation axis = axisOf(dimension);
    const CGFloat length = lengthOn(axis, frame.size);
    if (dimension == sizeOn(axis))
        return length;
    const CGFloat start = axis == horizontal ? frame.origin.x : frame.origin.y;
    // In a room of 300, a start of 20 and a length of 100 give 180 from the other end.
    return isBackwards ? lengthOn(axis, room) - start - length : start;
}

}  // namespace

std::optional<Equation> Equation::ofConstraint(const NSLayoutConstraint& constraint, bool isRightToLeft) {
    const NSLayoutConstraint::Terms terms = constraint.terms();
    if (!terms.item || terms.attribute == notAnAttribute || !std::isfinite(terms.multiplier))
        return std::nullopt;

    Equation equation;
    // The goal has to be there before the sides are written, for the writer takes baseline offsets
    // off its target.
    equation.goal = goalOf(terms, constraint.priority());
    NSView& container = terms.toItem ? *ViewLayout::commonAncestor(*terms.item, *terms.toItem) : *terms.item;
    // Once either side follows the interface's direction, both are measured from the leading edge.
    // Otherwise they are measured from the left, so that a positive constant points right in both
    // directions.
    const bool countsFromLeft = !followsDirection(terms.attribute) && !followsDirection(terms.toAttribute);
    SideWriter writer(equation, container, isRightToLeft, countsFromLeft);
    writer.write(*terms.item, terms.attribute, 1, false);
    if (terms.toItem) {
        // The check for a finite multiplier has to come before this, as clamping would turn
        // infinity into 10000.
        const CGFloat multiplier = std::clamp(terms.multiplier, -greatestMultiplier, greatestMultiplier);
        writer.write(*terms.toItem, terms.toAttribute, -multiplier, terms.measuresFromFarEnd);
    }

    if (!std::isfinite(equation.goal.target))
        return std::nullopt;
    equation.goal.target = bounded(equation.goal.target);
    return equation;
}

std::optional<Equation> Equation::ofIntrinsicSize(ViewLayout& layout, NSLayoutOrientation axis, CGSize size) {
    const CGFloat length = lengthOn(axis, size);
    // Put this way round, the test turns away NaN along with negative and infinite lengths.
    if (!(length >= 0 && std::isfinite(length)))
        return std::nullopt;
    Equation equation = ofSize(layout, axis, length, std::min(layout.hugging[axis], InnerPriorities::content));
    // `ofSize` has set both priorities to hugging, which resists growing past the content.
    // Shrinking below it is for compression resistance to oppose.
    equation.goal.below = std::min(layout.resistance[axis], InnerPriorities::content);
    return equation;
}

Equation Equation::ofFrame(ViewLayout& layout, Dimension dimension, bool isRightToLeft) {
    const NSLayoutOrientation axis = axisOf(dimension);
    const NSView& superview = *layout.view.superview();
    const bool isBackwards = runsBackwards(superview, axis, isRightToLeft);
    const CGRect frame = layout.view.frame();
    const CGSize room = superview.frame().size;
    const CGFloat value = valueOf(dimension, frame, room, isBackwards);

    // Autoresizing is linear, so one trial gives the rate. Rounding it keeps noise from making it a new one each time.
    constexpr CGFloat steps = 1 << 16;
    const CGSize moreRoom{room.width + steps, room.height + steps};
    const CGRect grown = autoresizedFrame(frame, layout.autoresizingMask, room, moreRoom);
    // `fmax` turns NaN into 0. If 65536 more points of room widen a view by 32768, the growth is
    // 0.5. A width of 100 in a room of 300 then gives a target of 100 - 0.5 * 300 = -50, and in a
    // room of 400 the width comes to 150.
    const CGFloat growth =
        std::fmin(std::fmax(std::round(valueOf(dimension, grown, moreRoom, isBackwards) - value) / steps, 0), 1);

    Equation equation;
    equation.terms.push_back({&layout, dimension, 1});
    if (growth != 0)
        equation.terms.push_back({layout.parent(), sizeOn(axis), -growth});
    equation.goal = {bounded(value - growth * bounded(lengthOn(axis, room))), InnerPriorities::frame,
                     InnerPriorities::frame};
    return equation;
}

Equation Equation::ofSize(ViewLayout& layout, NSLayoutOrientation axis, CGFloat length, float priority) {
    Equation equation;
    equation.terms.push_back({&layout, sizeOn(axis), 1});
    equation.goal = {bounded(length), priority, priority};
    return equation;
}

// No two siblings weigh the same, so that there is one best layout. Of views that are equally willing, the first in a
// row and the last in a column takes the spare room.
ConstraintSolver::Goal restingGoal(const ViewLayout& layout, Dimension dimension) {
    // The logarithm keeps the weights near 1: a seniority of 0 gives 1.011 across and 0.989 down,
    // and one of 6 gives 1.032 and 0.968.
    const float lateness = std::log(2.F + static_cast<float>(layout.seniority)) / 64;
    const float weight = axisOf(dimension) == horizontal ? 1 + lateness : 1 - lateness;
    if (dimension == sizeOn(axisOf(dimension)))
        return {0, InnerPriorities::nonNegativeSize, InnerPriorities::smallSize, weight};
    return {0, InnerPriorities::nearPosition, InnerPriorities::nearPosition, weight};
}

bool runsBackwards(const NSView& superview, NSLayoutOrientation axis, bool isRightToLeft) {
    // Solved vertical positions count from the top, while `y` in an unflipped view counts from the
    // bottom.
    return axis == horizontal ? isRightToLeft : !superview.isFlipped();
}

CGFloat pixelScaleOf(const NSView& view) {
    return view.window() ? view.window()->backingScaleFactor() : 1;
}

}  // namespace NuvriUIKit
