#pragma once

#include "platform/solver/ConstraintSolver.h"
#include "platform/views/layout/internal/Equation.h"
#include "platform/views/layout/internal/ViewLayout.h"
#include "platform/views/layout/internal/ViewQueue.h"

#include <optional>
#include <unordered_map>
#include <utility>

namespace NuvriUIKit {

/// Lays out one tree of views, whose root owns it. Changes only note what is out of date. `run` tells the solver about
/// those views, places the ones that it moved and calls `layout` where that is due; it never walks the tree.
///
/// The views' own code, which `run` calls, may change the tree in any way, and may call `run` again.
class LayoutEngine {
public:
    explicit LayoutEngine(ViewLayout& root);

    /// The root is going, or becomes a subview.
    void abandon();

    void attach(ViewLayout& subtree);
    void detach(ViewLayout& subtree);

    void schedule(ViewLayout& layout, LayoutNeeds needs);

    /// The constant or the priority has changed.
    void update(NSLayoutConstraint& constraint);
    void uninstall(NSLayoutConstraint& constraint);

    /// Someone other than the engine has changed the view's frame.
    void frameWasSet(ViewLayout& layout);

    /// Whether subviews need new frames to stay where they are, as seen from the top and the leading edge.
    bool resizeMovesSubviews(const NSView& view, CGSize oldSize) const;

    void run();

    /// The least and the greatest size to which a window could bring its content.
    std::pair<CGSize, CGSize> contentSizeRange();

    NSLayoutConstraints conflicts();

    std::size_t effort() const { return solver_.effort(); }

private:
    /// What the equations and the frames depend on besides the views.
    struct Setting {
        bool isRightToLeft = false;
        bool isInWindow = false;
        CGFloat scale = 1;

        bool operator==(const Setting&) const = default;
    };

    Setting currentSetting() const;
    void restart();
    void forget(ViewLayout& subtree);
    bool takeIfMine(NSView& view, LayoutNeed need) const;

    bool isSolverUpToDate() const { return arrived_.isEmpty() && changed_.isEmpty(); }
    void solveAndPlace();
    void takeInArrivals();
    void tellSolver(ViewLayout& layout);
    void measure(ViewLayout& layout);
    void install(NSLayoutConstraint& constraint);
    void updateBaselineConstraints(ViewLayout& layout);
    void updatePins(ViewLayout& layout);
    void updatePin(ViewLayout& layout, Dimension dimension);
    std::optional<Equation> pinEquation(ViewLayout& layout, Dimension dimension) const;
    void followWindowSize();
    void solve();

    Quantity variable(ViewLayout& layout, Dimension dimension);
    void state(Quantity& constraint, const std::optional<Equation>& equation, std::uint32_t order = 0);
    void retract(Quantity& quantity);
    /// What no constraint speaks of stays as the frame has it.
    std::optional<CGFloat> solvedValue(const ViewLayout& layout, Dimension dimension) const {
        const Quantity variable = layout.notes.variables[dimension];
        if (variable == Quantity::none || !solver_.isConstrained(variable))
            return std::nullopt;
        return solver_.value(variable);
    }

    void place(ViewLayout& layout);
    CGRect solvedFrame(ViewLayout& layout, const ViewLayout& parent);
    CGRect solvedRootFrame() const;
    void placeSubviews(const NSView& view);
    void placeScheduled();
    void callLayout();

    CGSize sizeWhenDrawnTo(CGFloat length);
    void collectConflicts(ViewLayout& layout, NSLayoutConstraints& conflicts) const;

    ViewLayout* root_;
    Setting setting_;
    ConstraintSolver solver_;
    /// The size that the root would keep: its window's, or the one it was last given.
    CGSize givenSize_;
    std::optional<std::pair<CGSize, CGSize>> contentSizeRange_;

    /// The pins of the views that have any: only views placed by their frames, which constraints also speak of.
    std::unordered_map<const ViewLayout*, PerDimension<ViewLayout::Pin>> pins_;

    ViewQueue arrived_;
    ViewQueue changed_;
    PlacementQueue unplaced_;
    ViewQueue awaitingLayout_;
    bool isRunning_ = false;
};

}  // namespace NuvriUIKit
