/*
 * Works out the size that a view tree asks for, in a solver of its own. The constructor gathers
 * the equations of the subtree, adds a pull of the root towards zero size, and solves; `length`
 * then reads the result. A variable is made when an equation first names it.
 */
#include "platform/views/layout/internal/FittingSize.h"

#include "platform/views/NSView.h"
#include "platform/views/layout/internal/Equation.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace NuvriUIKit {
namespace {

class Fitting {
public:
    explicit Fitting(NSView& view) : root_(ViewLayout::of(view)) {
        addSubtree(root_);
        for (const NSLayoutOrientation axis : axes)
            add(Equation::ofSize(root_, axis, 0, NSLayoutPriorities::fittingSizeCompression));
        solver_.solve();
    }

    /// Rounded up to whole pixels.
    CGFloat length(Dimension dimension) {
        // Keeps solver noise from costing a pixel: at scale 2, 100.000001 gives 100, while 100.2
        // gives 100.5.
        constexpr CGFloat tolerance = 1e-5;
        const CGFloat scale = pixelScaleOf(root_.view);
        return std::max(0.0, std::ceil(solver_.value(variable(root_, dimension)) * scale - tolerance) / scale);
    }

private:
    void addSubtree(ViewLayout& layout) {
        layout.updateConstraintsIfNeeded();
        // Iterates over a copy, since the calls into views can change the list.
        for (const auto& subview : std::vector(layout.view.subviews()))
            addSubtree(ViewLayout::of(*subview));
        if (!layout.translatesMask || &layout == &root_) {
            const CGSize size = layout.view.intrinsicContentSize();
            for (const NSLayoutOrientation axis : axes)
                add(Equation::ofIntrinsicSize(layout, axis, size));
        }
        for (const auto& constraint : layout.constraints)
            add(Equation::ofConstraint(*constraint, isRightToLeft_), constraint->order());
        if (++viewCount_ % viewsPerPiece == 0)
            solver_.solve();
    }

    void add(const std::optional<Equation>& equation, std::uint32_t order = 0) {
        const auto variableOf = [this](ViewLayout& layout, Dimension dimension) { return variable(layout, dimension); };
        if (equation)
            equation->addTo(solver_, variableOf, order);
    }

    Quantity variable(ViewLayout& layout, Dimension dimension) {
        Quantity& variable = variables_[&layout][dimension];
        // The new variable is stored before its frame equation is added, because that equation
        // asks for it again. It can also ask for the superview's size, and so on upwards; the root
        // gets no frame equation, which ends the recursion.
        if (variable == Quantity::none) {
            variable = solver_.addVariable(restingGoal(layout, dimension));
            if (layout.translatesMask && &layout != &root_)
                add(Equation::ofFrame(layout, dimension, isRightToLeft_));
        }
        return variable;
    }

    ViewLayout& root_;
    bool isRightToLeft_ = isInterfaceRightToLeft();
    ConstraintSolver solver_;
    std::unordered_map<const ViewLayout*, PerDimension<Quantity>> variables_;
    int viewCount_ = 0;
};

}  // namespace

CGSize fittingSizeOf(NSView& view) {
    const Ref keep = &view;
    Fitting fitting(view);
    return {fitting.length(Dimension::width), fitting.length(Dimension::height)};
}

}  // namespace NuvriUIKit
