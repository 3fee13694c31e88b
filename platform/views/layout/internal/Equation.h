#pragma once

#include "platform/solver/ConstraintSolver.h"
#include "platform/views/layout/internal/ViewLayout.h"

#include <optional>

namespace NuvriUIKit {

/// The priorities that layout keeps for itself, above and below the ones that constraints can have.
namespace InnerPriorities {
/// Short of required, so that a view that is still too small spoils none of the constraints within it.
inline constexpr float frame = 999.99F;
inline constexpr float nonNegativeSize = 999.95F;
/// The most that hugging and compression resistance come to: content yields to a required size without a conflict.
inline constexpr float content = 999.9F;
inline constexpr float restingSize = 0.75F;
inline constexpr float smallSize = 0.5F;
inline constexpr float nearPosition = 0.25F;
}  // namespace InnerPriorities

/// No constant or size counts for more than this.
inline constexpr CGFloat greatestLength = 1e7;

/// How many views' equations are solved together when a whole tree is new to the solver.
inline constexpr int viewsPerPiece = 64;

/// Something that views ask for, in the solver's terms.
struct Equation {
    struct Term {
        ViewLayout* layout;
        Dimension dimension;
        double coefficient;
    };

    SmallVector<Term, 8> terms;
    ConstraintSolver::Goal goal;

    /// None when the constraint's numbers are not finite.
    static std::optional<Equation> ofConstraint(const NSLayoutConstraint& constraint, bool isRightToLeft);

    /// None when the view has no opinion on that side.
    static std::optional<Equation> ofIntrinsicSize(ViewLayout& layout, NSLayoutOrientation axis, CGSize size);

    /// Holds a dimension where the frame has it, and where the autoresizing mask takes it as the superview grows. The
    /// second term, if there is one, is the superview's size.
    static Equation ofFrame(ViewLayout& layout, Dimension dimension, bool isRightToLeft);

    /// Draws a size towards a length.
    static Equation ofSize(ViewLayout& layout, NSLayoutOrientation axis, CGFloat length, float priority);

    /// Adds the equation to a solver; `variableOf(layout, dimension)` names the variables there.
    template <class Lookup> Quantity addTo(ConstraintSolver& solver, Lookup variableOf, std::uint32_t order = 0) const {
        SmallVector<LinearTerm, 8> sum;
        for (const Term& term : terms)
            sum.push_back({variableOf(*term.layout, term.dimension), term.coefficient});
        return solver.addConstraint({sum.begin(), sum.end()}, goal, order);
    }
};

/// What a variable does where the constraints leave it free: sizes are as small as they can be without turning
/// negative, and then views sit as near the top and the leading edge as they can.
ConstraintSolver::Goal restingGoal(const ViewLayout& layout, Dimension dimension);

/// Whether a superview's coordinates run against the positions of its subviews.
bool runsBackwards(const NSView& superview, NSLayoutOrientation axis, bool isRightToLeft);

/// The pixels per point on which a view's frame is to land.
CGFloat pixelScaleOf(const NSView& view);

}  // namespace NuvriUIKit
