/*
 * Keeps one solver in step with a tree of views and gives the views their solved frames. Requests
 * are noted in a view's `needs` and put in queues; `run` then alternates between `solveAndPlace`,
 * which feeds the solver, solves and sets frames, and `callLayout`, which lets views react. Both
 * stop after a fixed number of rounds, and leftover work asks for another frame. Calls into views
 * can change the tree or even abandon the engine, so `root_` and a view's `notes.engine` are
 * checked again after them.
 */
#include "platform/views/layout/internal/LayoutEngine.h"

#include "platform/views/NSView.h"
#include "platform/views/NSWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace NuvriUIKit {
namespace {

// The needs that `tellSolver` serves. The first of them to arise puts a view in `changed_`.
constexpr LayoutNeeds solverNeeds{LayoutNeed::constraintsUpdate, LayoutNeed::measuring, LayoutNeed::pinning,
                                  LayoutNeed::installing, LayoutNeed::baselines};

// A frame can change an intrinsic size, and `layout` a constraint. Views that never agree wait for the next frame.
constexpr int mostRounds = 16;

constexpr CGFloat largestWindowSide = 1e6;

// Lengths that differ by less are the same length.
constexpr CGFloat tolerance = 1e-5;

// Without the processor's rounding instruction `std::floor` is a long sequence, and every edge of a resize goes
// through here. Truncating a whole number of pixels gives the same, exactly, for any length short of 2^52.
CGFloat nearestPixel(CGFloat length, CGFloat scale) {
    // Rounds halves up: 10.3 at scale 2 gives 21.1, then 21 pixels, so 10.5. For -1.2 at scale 1,
    // truncating -0.7 gives 0, which the comparison below takes down to -1.
    const CGFloat pixels = length * scale + 0.5 + tolerance;
    // The negated form sends NaN this way too, for it has no integer to be converted to.
    if (!(std::abs(pixels) < 0x1p52))
        return std::floor(pixels) / scale;
    const auto whole = static_cast<std::int64_t>(pixels);
    return static_cast<CGFloat>(whole - (pixels < static_cast<CGFloat>(whole) ? 1 : 0)) / scale;
}

bool isBaseline(NSLayoutAttribute attribute) {
    return attribute == NSLayoutAttribute::firstBaseline || attribute == NSLayoutAttribute::lastBaseline;
}

/// A constraint that says what the frame of a view does, to stand for it in a report.
Ref<NSLayoutConstraint> constraintOfFrame(NSView& view, Dimension dimension, CGFloat value) {
    using enum NSLayoutAttribute;
    const NSLayoutAttribute attribute = PerDimension<NSLayoutAttribute>{{leading, top, width, height}}[dimension];
    return make<NSLayoutConstraint>(
        NSLayoutConstraint::Terms{.item = &view, .attribute = attribute, .constant = value});
}

}  // namespace

LayoutEngine::LayoutEngine(ViewLayout& root)
    : root_(&root), setting_(currentSetting()), givenSize_(root.view.frame().size) {
    attach(root);
}

void LayoutEngine::abandon() {
    // `root_` is null from here on, which is how loops that are still running further up the call
    // stack learn to stop.
    forget(*std::exchange(root_, nullptr));
    pins_.clear();
}

// Subviews go first: a container's size is then still free when the constraint that decides it reaches the solver.
void LayoutEngine::attach(ViewLayout& subtree) {
    subtree.notes.engine = this;
    // This reads the superview's depth, so the notes are filled in on the way down, while the
    // queue is filled on the way up.
    subtree.notes.depth = subtree.parent() ? subtree.parent()->notes.depth + 1 : 0;
    for (const auto& subview : subtree.view.subviews())
        attach(ViewLayout::of(*subview));
    arrived_.push(&subtree.view, 0);
    const LayoutNeeds ofArrival{LayoutNeed::measuring, LayoutNeed::pinning, LayoutNeed::installing};
    // The needs of arrival are put in place before the old ones are scheduled again. `schedule`
    // then sees nothing new for the solver and leaves the view out of `changed_`, as `arrived_`
    // already has it, but a pending `layout` still gets into this engine's queue.
    schedule(subtree, std::exchange(subtree.needs, ofArrival));
}

// A variable goes after the constraints on it, which belong to its view, to views above and to the subviews' pins.
void LayoutEngine::detach(ViewLayout& subtree) {
    ViewLayout::Notes& notes = subtree.notes;
    for (const auto& constraint : subtree.constraints)
        retract(constraint->quantity_);
    for (Quantity& constraint : notes.intrinsicSize)
        retract(constraint);
    // `hasPins` has to agree with `pins_` having an entry, since `at` relies on it here and in
    // `collectConflicts`.
    if (notes.hasPins) {
        for (ViewLayout::Pin& pin : pins_.at(&subtree))
            retract(pin.constraint);
        pins_.erase(&subtree);
    }
    for (const auto& subview : subtree.view.subviews())
        detach(ViewLayout::of(*subview));
    for (Quantity& variable : notes.variables)
        retract(variable);
    unplaced_.remove(subtree);
    // Clearing `engine` also makes `takeIfMine` pass over the view wherever a queue still names
    // it.
    notes = {};
}

// Unlike `detach`, this drops the quantities without removing them from the solver, so it suits
// giving up the whole tree at once. The caller clears `pins_`.
void LayoutEngine::forget(ViewLayout& subtree) {
    unplaced_.remove(subtree);
    subtree.notes = {};
    for (const auto& constraint : subtree.constraints)
        constraint->quantity_ = Quantity::none;
    for (const auto& subview : subtree.view.subviews())
        forget(ViewLayout::of(*subview));
}

LayoutEngine::Setting LayoutEngine::currentSetting() const {
    return {isInterfaceRightToLeft(), root_->view.window() != nullptr, pixelScaleOf(root_->view)};
}

void LayoutEngine::restart() {
    setting_ = currentSetting();
    // The solver is replaced before the views are attached again. Quantities of the old one mean
    // nothing to the new one, so `forget` resets them in between.
    solver_ = ConstraintSolver();
    contentSizeRange_.reset();
    arrived_ = changed_ = ViewQueue();
    forget(*root_);
    pins_.clear();
    attach(*root_);
}

void LayoutEngine::schedule(ViewLayout& layout, LayoutNeeds needs) {
    // While views are placed, most of them ask again for what their superview already waits for.
    if (isRunning_ && layout.needs.contains(needs))
        return;
    // A kind of need is new if the view has none of that kind yet, which keeps a view from being
    // queued again for each request.
    const auto isNew = [&](LayoutNeeds kind) { return needs.intersects(kind) && !layout.needs.intersects(kind); };
    if (isNew(solverNeeds))
        changed_.push(&layout.view, 0);
    if (isNew(LayoutNeed::placement) && layout.notes.engine == this)
        unplaced_.push(layout);
    if (isNew(LayoutNeed::layout))
        awaitingLayout_.push(&layout.view, layout.notes.depth);
    layout.needs.insert(needs);
    // During a run no frame is asked for here, as `run` looks for leftover work at its end.
    if (!isRunning_)
        layout.view.setWindowNeedsFrame();
}

// A queue may still name a view that has since gone to another tree.
bool LayoutEngine::takeIfMine(NSView& view, LayoutNeed need) const {
    ViewLayout& layout = ViewLayout::of(view);
    return layout.notes.engine == this && layout.take(need);
}

void LayoutEngine::update(NSLayoutConstraint& constraint) {
    // A constraint that the solver does not know yet waits for its owner's turn. For a known one
    // just the goal can change here, since `state` leaves the terms as they were first given.
    if (constraint.quantity_ == Quantity::none)
        return ViewLayout::of(*constraint.owner_).setNeeds(LayoutNeed::installing);
    install(constraint);
    root_->view.setWindowNeedsFrame();
}

void LayoutEngine::uninstall(NSLayoutConstraint& constraint) {
    retract(constraint.quantity_);
    root_->view.setWindowNeedsFrame();
}

void LayoutEngine::frameWasSet(ViewLayout& layout) {
    if (&layout == root_)
        givenSize_ = layout.view.frame().size;
    else if (!layout.translatesMask)
        layout.parent()->notes.hasDisplacedSubview = true;
    // A pin's target is computed from the frame, or from `givenSize_` for the root, and is now out
    // of date.
    if (layout.notes.hasPins)
        schedule(layout, {LayoutNeed::pinning, LayoutNeed::placement});
}

// On an axis that runs backwards, an origin depends on the superview's length. In an unflipped
// view that grows from 100 to 150, a subview of height 20 that stays 10 from the top goes from `y`
// 70 to 120.
bool LayoutEngine::resizeMovesSubviews(const NSView& view, CGSize oldSize) const {
    return std::ranges::any_of(axes, [&](NSLayoutOrientation axis) {
        return lengthOn(axis, oldSize) != lengthOn(axis, view.frame().size) &&
               runsBackwards(view, axis, setting_.isRightToLeft);
    });
}

// A call from within gives frames, and leaves the calls of `layout` to the one that is already making them.
void LayoutEngine::run() {
    if (std::exchange(isRunning_, true))
        return solveAndPlace();
    const Ref keep = &root_->view;
    solveAndPlace();
    for (int round = 0; round < mostRounds && !awaitingLayout_.isEmpty(); ++round) {
        callLayout();
        solveAndPlace();
    }
    isRunning_ = false;
    // `keep` stands in for `root_`, which may have become null during the run.
    if (!isSolverUpToDate() || !awaitingLayout_.isEmpty())
        keep->setWindowNeedsFrame();
}

void LayoutEngine::solveAndPlace() {
    // The solver mends a worn answer itself, so that one that is still worn is a last resort.
    bool hasRestarted = false;
    for (int round = 0; round < mostRounds && root_; ++round) {
        // The equations depend on the interface's direction and the kinds of pins on being in a
        // window, so a changed setting calls for stating everything anew.
        if (setting_ != currentSetting())
            restart();
        followWindowSize();
        takeInArrivals();
        // The queue is swapped out first, so that views which ask again while being served wait
        // for the next round instead of prolonging this one.
        ViewQueue changed = std::exchange(changed_, {});
        while (const Ref view = changed.pop())
            tellSolver(ViewLayout::of(*view));
        if (!root_)
            return;
        solve();
        if (solver_.isWorn() && !std::exchange(hasRestarted, true))
            restart();
        placeScheduled();
        if (isSolverUpToDate())
            return;
    }
}

void LayoutEngine::followWindowSize() {
    const NSWindow* window = root_->view.window();
    // A window without a size yet leaves the given size as it is.
    if (!window || window->frame().size == CGSize{} || window->frame().size == givenSize_)
        return;
    givenSize_ = window->frame().size;
    schedule(*root_, {LayoutNeed::pinning, LayoutNeed::placement});
}

// New branches are solved piecemeal, while they are in the processor's cache and not yet tied to the rest of the tree.
void LayoutEngine::takeInArrivals() {
    ViewQueue arrived = std::exchange(arrived_, {});
    for (int count = 1; const Ref view = arrived.pop(); ++count) {
        tellSolver(ViewLayout::of(*view));
        if (root_ && count % viewsPerPiece == 0)
            solve();
    }
}

void LayoutEngine::tellSolver(ViewLayout& layout) {
    NSView& view = layout.view;
    // `updateConstraints` comes first, for it can add constraints that the steps below should take
    // in. Baselines come last, because `measure` can ask for them. Ownership is tested at each
    // step, as a view's own code may have moved it to another tree.
    if (takeIfMine(view, LayoutNeed::constraintsUpdate))
        view.updateConstraints();
    if (takeIfMine(view, LayoutNeed::measuring))
        measure(layout);
    if (takeIfMine(view, LayoutNeed::installing)) {
        // A view's own constraints mostly come in one go and then stay, so the room that they grew is given back. Only
        // once, or a view that gains them one at a time would copy them all at every turn.
        if (!layout.notes.hasFittedConstraints)
            layout.constraints.shrink_to_fit();
        layout.notes.hasFittedConstraints = true;
        for (const auto& constraint : layout.constraints)
            if (constraint->quantity_ == Quantity::none)
                install(*constraint);
    }
    if (takeIfMine(view, LayoutNeed::pinning))
        updatePins(layout);
    if (takeIfMine(view, LayoutNeed::baselines))
        updateBaselineConstraints(layout);

    // The view asked again while it was being served, and counted on its place in the queue.
    if (layout.notes.engine == this && layout.needs.intersects(solverNeeds))
        changed_.push(&view, 0);
}

void LayoutEngine::measure(ViewLayout& layout) {
    // A view that follows its autoresizing mask states no intrinsic size, and passing no metric
    // also retracts one that was stated before.
    const CGSize size = layout.translatesMask ? CGSize{NSView::noIntrinsicMetric, NSView::noIntrinsicMetric}
                                              : layout.view.intrinsicContentSize();
    if (layout.notes.engine != this)
        return;
    for (const NSLayoutOrientation axis : axes)
        state(layout.notes.intrinsicSize[axis], Equation::ofIntrinsicSize(layout, axis, size));
    if (layout.notes.hasBaselineConstraints)
        layout.needs.insert(LayoutNeed::baselines);
}

void LayoutEngine::install(NSLayoutConstraint& constraint) {
    state(constraint.quantity_, Equation::ofConstraint(constraint, setting_.isRightToLeft), constraint.order());
    // These marks tell `measure` and `callLayout` that a new size or layout of the view may move a
    // baseline which constraints depend on.
    if (isBaseline(constraint.firstAttribute()))
        ViewLayout::of(*constraint.firstItem()).notes.hasBaselineConstraints = true;
    if (isBaseline(constraint.secondAttribute()))
        ViewLayout::of(*constraint.secondItem()).notes.hasBaselineConstraints = true;
}

// Baseline offsets go into the target and not into the terms, so stating the constraints again is
// enough. Those whose goal comes out the same cost the solver nothing.
void LayoutEngine::updateBaselineConstraints(ViewLayout& layout) {
    for (NSLayoutConstraint* constraint : layout.ties)
        install(*constraint);
    for (const auto& constraint : layout.constraints)
        install(*constraint);
}

void LayoutEngine::updatePins(ViewLayout& layout) {
    // In a window the root's size needs variables even if no constraint names it, so that the
    // window's size has something to be pinned to.
    if (&layout == root_ && setting_.isInWindow)
        for (const NSLayoutOrientation axis : axes)
            variable(layout, sizeOn(axis));
    for (const Dimension dimension : dimensions)
        if (layout.notes.variables[dimension] != Quantity::none)
            updatePin(layout, dimension);
}

void LayoutEngine::updatePin(ViewLayout& layout, Dimension dimension) {
    const std::optional<Equation> equation = pinEquation(layout, dimension);
    if (!equation && !layout.notes.hasPins)
        return;
    layout.notes.hasPins = true;
    ViewLayout::Pin& pin = pins_[&layout][dimension];
    const auto growth = static_cast<float>(equation && equation->terms.size() > 1 ? equation->terms[1].coefficient : 0);
    // The growth is the coefficient of the superview's size. `state` can change a goal but not a
    // coefficient, so a view that starts to grow with its superview needs its pin removed and made
    // anew.
    if (std::exchange(pin.growth, growth) != growth)
        retract(pin.constraint);

    // The sizes that a window can take do not depend on the one that it has.
    if (&layout == root_ && pin.constraint != Quantity::none)
        solver_.setGoal(pin.constraint, equation->goal);
    else
        state(pin.constraint, equation);
}

std::optional<Equation> LayoutEngine::pinEquation(ViewLayout& layout, Dimension dimension) const {
    if (&layout != root_)
        return layout.translatesMask ? std::optional(Equation::ofFrame(layout, dimension, setting_.isRightToLeft))
                                     : std::nullopt;
    // Outside a window and without a mask, the given size is a weak wish: it ranks above
    // `smallSize`, so the root does not collapse where its constraints leave it free.
    const float priority = setting_.isInWindow     ? NSLayoutPriorities::windowSizeStayPut
                           : layout.translatesMask ? InnerPriorities::frame
                                                   : InnerPriorities::restingSize;
    return Equation::ofSize(layout, axisOf(dimension), lengthOn(axisOf(dimension), givenSize_), priority);
}

Quantity LayoutEngine::variable(ViewLayout& layout, Dimension dimension) {
    Quantity& variable = layout.notes.variables[dimension];
    if (variable == Quantity::none) {
        // The variable is stored before it is pinned, since the pin's equation asks for it again.
        // That equation may also ask for the superview's size, which is then made and pinned in
        // the same way. The layout passed along is what `solve` gets back when the variable moves.
        variable = solver_.addVariable(restingGoal(layout, dimension), &layout);
        if (layout.translatesMask || &layout == root_)
            updatePin(layout, dimension);
    }
    return variable;
}

// Adds, changes or removes the solver's constraint for an equation whose terms stay the same.
void LayoutEngine::state(Quantity& constraint, const std::optional<Equation>& equation, std::uint32_t order) {
    if (!equation)
        return retract(constraint);
    if (constraint == Quantity::none) {
        const auto variableOf = [this](ViewLayout& layout, Dimension dimension) {
            // Views named by a new constraint are placed even if their variables do not move in
            // the next solution.
            schedule(layout, LayoutNeed::placement);
            return variable(layout, dimension);
        };
        constraint = equation->addTo(solver_, variableOf, order);
    } else if (solver_.goal(constraint) != equation->goal) {
        solver_.setGoal(constraint, equation->goal);
    } else {
        // An unchanged goal returns here, before the cached range of sizes is dropped.
        return;
    }
    contentSizeRange_.reset();
}

void LayoutEngine::retract(Quantity& quantity) {
    if (quantity == Quantity::none)
        return;
    solver_.remove(std::exchange(quantity, Quantity::none));
    contentSizeRange_.reset();
}

void LayoutEngine::solve() {
    for (void* moved : solver_.solve())
        schedule(*static_cast<ViewLayout*>(moved), LayoutNeed::placement);
}

void LayoutEngine::placeScheduled() {
    while (ViewLayout* layout = unplaced_.pop()) {
        const Ref keep = &layout->view;
        if (layout->take(LayoutNeed::placement))
            place(*layout);
    }
}

void LayoutEngine::place(ViewLayout& layout) {
    const bool isWindowContent = &layout == root_ && setting_.isInWindow;
    if (layout.translatesMask && !isWindowContent) {
        // The view keeps its own frame, so it has no rounding remainder to pass on. Subviews that
        // had counted on one are placed again.
        if (std::exchange(layout.notes.residue, {}) != PerAxis<float>{})
            placeSubviews(layout.view);
        return;
    }
    ViewLayout* parent = &layout == root_ ? nullptr : layout.parent();
    const CGRect frame = parent ? solvedFrame(layout, *parent) : solvedRootFrame();
    if (frame == layout.view.frame())
        return;
    // A superview's `layout` is due when the frame of a subview changes.
    if (parent)
        schedule(*parent, LayoutNeed::layout);
    layout.notes.isBeingPlaced = true;
    layout.view.setFrame(frame);
    layout.notes.isBeingPlaced = false;
}

// Each edge goes to the pixel that is nearest in the window, so edges that meet in the solution meet on the screen.
CGRect LayoutEngine::solvedFrame(ViewLayout& layout, const ViewLayout& parent) {
    const PerAxis<float> oldResidue = layout.notes.residue;
    const CGFloat scale = setting_.scale;
    CGRect frame = layout.view.frame();
    const auto placeOn = [&](NSLayoutOrientation axis, CGFloat& origin, CGFloat& length, bool isBackwards) {
        const std::optional<CGFloat> position = solvedValue(layout, positionOn(axis));
        // The remainder is what rounding took from the parent's start. At scale 1, a parent at
        // 10.4 lands on 10 and leaves 0.4; a subview at 0.3 then starts at 0.7, which goes to 1
        // and so to 11 in the window, the pixel nearest to 10.7.
        const CGFloat exactStart = position ? *position + parent.notes.residue[axis] : 0;
        const CGFloat start = nearestPixel(exactStart, scale);
        layout.notes.residue[axis] = static_cast<float>(exactStart - start);

        // The far edge is rounded, not the length: from 0.7, a size of 5.9 ends at 6.6, so the
        // edges are 1 and 7 and the length is 6.
        if (const std::optional<CGFloat> size = solvedValue(layout, sizeOn(axis)))
            length = std::max(0.0, nearestPixel(exactStart + *size, scale) - start);
        if (position)
            origin =
                isBackwards ? nearestPixel(lengthOn(axis, parent.view.frame().size) - start - length, scale) : start;
    };
    placeOn(NSLayoutOrientation::horizontal, frame.origin.x, frame.size.width, setting_.isRightToLeft);
    placeOn(NSLayoutOrientation::vertical, frame.origin.y, frame.size.height, !parent.view.isFlipped());
    // The remainder can change while the frame stays the same, and the subviews' edges depend on
    // it.
    if (layout.notes.residue != oldResidue)
        placeSubviews(layout.view);
    return frame;
}

CGRect LayoutEngine::solvedRootFrame() const {
    const CGRect frame = root_->view.frame();
    const auto side = [&](NSLayoutOrientation axis) {
        const CGFloat given = lengthOn(axis, givenSize_);
        const CGFloat solved = solvedValue(*root_, sizeOn(axis)).value_or(lengthOn(axis, frame.size));
        // A solution that matches the given size returns it unrounded, so that a window of
        // fractional size does not get a different content size back.
        return std::abs(solved - given) < tolerance ? given : std::max(0.0, nearestPixel(solved, setting_.scale));
    };
    return {setting_.isInWindow ? CGPoint{} : frame.origin,
            {side(NSLayoutOrientation::horizontal), side(NSLayoutOrientation::vertical)}};
}

void LayoutEngine::placeSubviews(const NSView& view) {
    for (const auto& subview : view.subviews())
        schedule(ViewLayout::of(*subview), LayoutNeed::placement);
}

void LayoutEngine::callLayout() {
    ViewQueue due = std::exchange(awaitingLayout_, {});
    while (const Ref view = due.pop()) {
        ViewLayout& layout = ViewLayout::of(*view);
        // Subviews that were moved by hand go back to their solved frames before `layout` is
        // called, so that it sees those.
        if (layout.notes.engine == this && layout.notes.hasDisplacedSubview) {
            layout.notes.hasDisplacedSubview = false;
            placeSubviews(*view);
            solveAndPlace();
        }
        if (!takeIfMine(*view, LayoutNeed::layout))
            continue;
        view->layout();
        if (layout.notes.hasBaselineConstraints)
            layout.setNeeds(LayoutNeed::baselines);
    }
}

std::pair<CGSize, CGSize> LayoutEngine::contentSizeRange() {
    run();
    if (!root_ || !setting_.isInWindow)
        return {{}, {largestWindowSide, largestWindowSide}};
    if (contentSizeRange_)
        return *contentSizeRange_;
    // With constraints that hold the width between 200 and 800, drawing it to 0 gives 200 and
    // drawing it to the largest side gives 800.
    const std::pair range{sizeWhenDrawnTo(0), sizeWhenDrawnTo(largestWindowSide)};
    contentSizeRange_ = range;
    // `sizeWhenDrawnTo` puts back `givenSize_` but not the goals made from it, so the pins are
    // updated and solved once more. The local `range` is returned because this run may reset the
    // cached one.
    updatePins(*root_);
    run();
    return range;
}

CGSize LayoutEngine::sizeWhenDrawnTo(CGFloat length) {
    const CGSize givenSize = std::exchange(givenSize_, {length, length});
    updatePins(*root_);
    solve();
    const CGSize size = solvedRootFrame().size;
    givenSize_ = givenSize;
    return size;
}

NSLayoutConstraints LayoutEngine::conflicts() {
    run();
    NSLayoutConstraints conflicts;
    if (root_)
        collectConflicts(*root_, conflicts);
    return conflicts;
}

void LayoutEngine::collectConflicts(ViewLayout& layout, NSLayoutConstraints& conflicts) const {
    for (const auto& constraint : layout.constraints)
        if (constraint->quantity_ != Quantity::none && solver_.isSetAside(constraint->quantity_))
            conflicts.push_back(constraint);
    for (const Dimension dimension : dimensions) {
        const Quantity pin = layout.notes.hasPins ? pins_.at(&layout)[dimension].constraint : Quantity::none;
        // Pins of another priority, such as that of a window's size, are wishes that may go unmet
        // without a conflict.
        if (pin == Quantity::none || solver_.goal(pin).below != InnerPriorities::frame)
            continue;
        // The dimension has a coefficient of 1 in its pin, so taking off the error gives the value
        // that the frame asked for: a width pinned at 100 and solved as 120 is reported as 100.
        if (const CGFloat error = solver_.value(pin) - solver_.goal(pin).target; std::abs(error) > tolerance)
            conflicts.push_back(constraintOfFrame(layout.view, dimension, *solvedValue(layout, dimension) - error));
    }
    for (const auto& subview : layout.view.subviews())
        collectConflicts(ViewLayout::of(*subview), conflicts);
}

}  // namespace NuvriUIKit
