#include "platform/solver/ConstraintSolver.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace NuvriUIKit {
namespace {

// A value this close to its target is on it. The second part allows for rounding in sums of large values.
constexpr double absoluteTolerance = 1e-7;
constexpr double relativeTolerance = 1e-13;

// When more quantities than this would give way to one pull, they are all let go at once. It is more than a row
// or two can muster: letting those go would shake everything that shares a variable with them.
constexpr std::size_t crowd = 48;

// More unbalanced quantities than this, with all that they depend on, do not fit the processor's cache.
constexpr std::size_t largeBatch = 512;

// An expansion with more terms than this has run along a stack, not just through a row.
constexpr std::size_t longExpansion = 128;

// Far more than any real system needs. It ends a search that rounding errors have sent round in a circle.
constexpr std::size_t mostPullsPerQuantity = 200;

}  // namespace

ConstraintSolver::Strength ConstraintSolver::State::strength(Side side) const {
    if (isSetAside)
        return {indifferent, 0};
    return side == Side::below ? Strength{goal.below, -goal.weight} : Strength{goal.above, goal.weight};
}

ConstraintSolver::Strength ConstraintSolver::State::limit(Side direction) const {
    if (flight == Side::on)
        return strength(direction);
    return flight == direction ? Strength{required, 0} : strength(flight);
}

Quantity ConstraintSolver::addVariable(const Goal& goal, void* owner) {
    const Quantity variable = tableau_.addVariable(goal.target);
    State& state = states_.renew(variable);
    state.goal = goal;
    state.owner = owner;
    return variable;
}

Quantity ConstraintSolver::addConstraint(std::span<const LinearTerm> terms, const Goal& goal, std::uint64_t order) {
    const Quantity constraint = tableau_.addSum(terms);
    State& state = states_.renew(constraint);
    state.goal = goal;
    state.order = order;
    needsSolving_ = true;
    if (goal.below != indifferent && goal.above != indifferent)
        claimVariable(constraint);
    return constraint;
}

// Most equalities only say that one variable is some others plus a constant. Making that its formula needs no search.
void ConstraintSolver::claimVariable(Quantity constraint) {
    for (const Tableau::Input& input : tableau_.formula(constraint)) {
        const Quantity variable = input.quantity;
        if (!tableau_.isDependent(variable) && tableau_.tryPivot(constraint, input)) {
            place(constraint);
            markUnbalanced(variable);
            return;
        }
    }
}

void ConstraintSolver::remove(Quantity quantity) {
    if (!tableau_.isDependent(quantity))
        if (const Quantity freed = tableau_.pivotWithUser(quantity); freed != Quantity::none)
            markUnbalanced(freed);

    // The inputs take over the force for now, which keeps the balance without a walk through their own formulas.
    const State& state = states_[quantity];
    if (!state.force.isZero()) {
        for (const Tableau::Input& input : tableau_.formula(quantity)) {
            states_[input.quantity].force.add(state.force, input.coefficient);
            markUnbalanced(input.quantity);
        }
    }
    if (state.isSetAside)
        std::erase(conflicts_, quantity);
    tableau_.remove(quantity);
    states_.renew(quantity);
    needsSolving_ = true;
}

void ConstraintSolver::setGoal(Quantity quantity, const Goal& goal) {
    State& state = states_[quantity];
    if (state.goal == goal)
        return;
    const bool keepsStrength = Goal{goal.target, state.goal.below, state.goal.above, state.goal.weight} == goal;
    state.goal = goal;
    if (keepsStrength && tableau_.isDependent(quantity))
        tableau_.schedule(quantity);
    else
        markUnbalanced(quantity);
    needsSolving_ = true;
}

std::vector<void*> ConstraintSolver::solve() {
    if (std::exchange(needsSolving_, false)) {
        settle();
        retryConflicts();

        // No best solution leaves a quantity at the horizon: one that stays there bears a force of rounding errors.
        const auto isAway = [this](Quantity quantity) { return states_[quantity].flight != Side::on; };
        isWorn_ = std::ranges::any_of(std::exchange(fled_, {}), isAway) || isWorn_;
    }
    return std::exchange(moved_, {});
}

void ConstraintSolver::markUnbalanced(Quantity quantity) {
    if (!std::exchange(states_[quantity].isUnbalanced, true))
        unbalanced_.push_back(quantity);
}

// Each dependent quantity takes the force that suits its last value, and the independent ones bear the difference. One
// expansion for each priority serves them all: one for each quantity would be quadratic in the length of a stack.
void ConstraintSolver::rebalance() {
    std::vector<std::pair<float, std::vector<LinearTerm>>> changes;
    const auto changesAt = [&](float priority) -> std::vector<LinearTerm>& {
        const auto found = std::ranges::find(changes, priority, [](const auto& each) { return each.first; });
        return found != changes.end() ? found->second : changes.emplace_back(priority, 0).second;
    };

    std::vector<Quantity> independents;
    for (const Quantity quantity : std::exchange(unbalanced_, {})) {
        State& state = states_[quantity];
        if (!std::exchange(state.isUnbalanced, false))
            continue;
        if (!tableau_.isDependent(quantity)) {
            independents.push_back(quantity);
            continue;
        }
        Strength taken = state.strength(sideOf(quantity, absoluteTolerance) == Side::below ? Side::below : Side::above);
        if (taken.isUnlimited())
            taken = {indifferent, 0};
        state.force.add(taken.priority, -taken.amount);
        for (const auto& [priority, amount] : state.force.components())
            changesAt(priority).push_back({quantity, amount});
        state.force.reset(taken.priority, taken.amount);
        state.flight = Side::on;
        tableau_.schedule(quantity);
    }

    for (const auto& [priority, sum] : changes) {
        for (const auto& [quantity, amount] : tableau_.expand(sum)) {
            states_[quantity].force.add(priority, amount);
            independents.push_back(quantity);
        }
    }
    for (const Quantity quantity : independents)
        place(quantity);
    effort_ += independents.size();
}

bool ConstraintSolver::isSlack(Quantity quantity) const {
    return tableau_.isDependent(quantity) && states_[quantity].force.isZero();
}

// Rebalancing the positions of a thousand rows would fetch every row from memory several times over. A slack quantity
// upsets no balance, so it can as well pull when its turn comes, and its row is at hand anyway.
void ConstraintSolver::postponeSlack() {
    for (const Quantity quantity : unbalanced_) {
        if (isSlack(quantity) && std::exchange(states_[quantity].isUnbalanced, false)) {
            tableau_.schedule(quantity);
            postponed_.push_back(quantity);
        }
    }
}

// Once the pulls reach along a stack, those that are still to come are better served together after all.
void ConstraintSolver::rebalancePostponed() {
    for (const Quantity quantity : std::exchange(postponed_, {}))
        if (isSlack(quantity))
            markUnbalanced(quantity);
    rebalance();
}

void ConstraintSolver::shiftForces(std::span<const LinearTerm> terms, const Force& force, double factor) {
    if (!force.isZero())
        for (const auto& [quantity, coefficient] : terms)
            states_[quantity].force.add(force, coefficient * factor);
}

// Letting an overloaded quantity flee stands in for the primal method: whatever it runs into pulls it back.
void ConstraintSolver::place(Quantity independent) {
    State& state = states_[independent];
    state.flight = Side::on;
    for (const Side side : {Side::below, Side::above}) {
        const Strength strength = state.strength(side);
        if (!strength.isUnlimited() && state.force.compare(strength.priority, strength.amount) == int(side))
            state.flight = side;
    }
    if (state.flight != Side::on)
        fled_.push_back(independent);
    tableau_.setValue(independent, state.goal.target + int(state.flight) * horizon);
}

void ConstraintSolver::settle() {
    if (unbalanced_.size() > largeBatch)
        postponeSlack();
    rebalance();
    leapt_.clear();
    std::size_t pullsLeft = tableau_.size() * mostPullsPerQuantity;
    while (true) {
        const auto [quantity, hasChanged] = tableau_.nextRefreshed();
        if (quantity == Quantity::none)
            break;
        ++effort_;
        if (hasChanged && tableau_.isVariable(quantity))
            moved_.push_back(states_[quantity].owner);
        if (pullsLeft > 0 && tableau_.isDependent(quantity) &&
            canPullHarder(quantity, sideOf(quantity, absoluteTolerance))) {
            isWorn_ = --pullsLeft == 0 || isWorn_;
            pull(quantity);
        }
    }
    postponed_.clear();
}

ConstraintSolver::Side ConstraintSolver::sideOf(Quantity quantity, double tolerance) const {
    const double error = tableau_.value(quantity) - states_[quantity].goal.target;
    if (std::abs(error) <= tolerance)
        return Side::on;
    return error < 0 ? Side::below : Side::above;
}

bool ConstraintSolver::canPullHarder(Quantity quantity, Side side) const {
    if (side == Side::on)
        return false;
    const State& state = states_[quantity];
    const Strength strength = state.strength(side);
    return strength.isUnlimited() || state.force.compare(strength.priority, strength.amount) != 0;
}

void ConstraintSolver::pull(Quantity quantity) {
    const auto terms = tableau_.expand(quantity);
    effort_ += terms.size();
    if (terms.size() > longExpansion && !postponed_.empty()) {
        tableau_.schedule(quantity);
        return rebalancePostponed();
    }
    double magnitude = 0;
    for (const auto& [input, coefficient] : terms)
        magnitude += std::abs(coefficient * tableau_.value(input));
    const Side side = sideOf(quantity, absoluteTolerance + relativeTolerance * magnitude);
    if (!canPullHarder(quantity, side))
        return;

    State& state = states_[quantity];
    const Strength strength = state.strength(side);
    if (!strength.isUnlimited())
        measureRoom(state.force, strength, int(side), fullPull_);
    const auto [weakest, yieldingCount] = weakestOf(terms, side, strength.isUnlimited() ? nullptr : &fullPull_);

    // A pull on the length of a stack bears on every row. Were the rows to give way in turn, each would cost another
    // expansion of the whole; let go together, they find their own rest. Once only, since that may overshoot.
    const bool leaps =
        !strength.isUnlimited() && yieldingCount > crowd && std::ranges::find(leapt_, quantity) == leapt_.end();

    if (weakest && !leaps) {
        state.force.add(leastRoom_, int(side));
        shiftForces(terms, leastRoom_, -int(side));
        exchange(quantity, *weakest, side);
    } else if (strength.isUnlimited()) {
        setAsideLatest(quantity, terms);
    } else {
        state.force.reset(strength.priority, strength.amount);
        shiftForces(terms, fullPull_, -int(side));
        if (leaps) {
            leapt_.push_back(quantity);
            for (const LinearTerm& term : terms)
                place(term.quantity);
        }
    }
}

// Pulling on `side` strains each term the opposite way, or the same way where its coefficient is negative.
ConstraintSolver::Side ConstraintSolver::strainOn(const LinearTerm& term, Side side) {
    return (term.coefficient > 0) == (side == Side::above) ? Side::below : Side::above;
}

void ConstraintSolver::measureRoom(const Force& force, Strength limit, double factor, Force& room) {
    room.clear();
    room.add(force, -factor);
    room.add(limit.priority, limit.amount * factor);
}

ConstraintSolver::Weakest ConstraintSolver::weakestOf(std::span<const LinearTerm> terms, Side side,
                                                      const Force* fullPull) {
    Weakest weakest;
    for (const LinearTerm& term : terms) {
        const State& state = states_[term.quantity];
        const Side strain = strainOn(term, side);
        const Strength limit = state.limit(strain);
        if (limit.isUnlimited())
            continue;
        measureRoom(state.force, limit, int(strain) / std::abs(term.coefficient), room_);
        // A quantity at the horizon must come back even if it only just gives way.
        if (fullPull && room_.compare(*fullPull) >= (state.flight == Side::on ? 0 : 1))
            continue;
        ++weakest.yieldingCount;
        if (!weakest.term || room_.compare(leastRoom_) < 0) {
            weakest.term = &term;
            leastRoom_ = room_;
        }
    }
    return weakest;
}

void ConstraintSolver::exchange(Quantity puller, LinearTerm yielding, Side side) {
    State& state = states_[yielding.quantity];
    const Strength limit = state.limit(strainOn(yielding, side));
    state.force.reset(limit.priority, limit.amount);
    state.flight = Side::on;
    tableau_.pivotExpanded(puller, yielding.quantity);
    tableau_.setValue(puller, states_[puller].goal.target);
}

// Nothing gave way, so the constraint and the terms of its expansion cannot all hold.
void ConstraintSolver::setAsideLatest(Quantity quantity, std::span<const LinearTerm> terms) {
    Quantity latest = quantity;
    for (const LinearTerm& term : terms)
        if (states_[term.quantity].flight == Side::on && states_[term.quantity].order > states_[latest].order)
            latest = term.quantity;
    setAside(latest, true);
    tableau_.schedule(quantity);
    rebalance();
}

void ConstraintSolver::setAside(Quantity constraint, bool isSetAside) {
    states_[constraint].isSetAside = isSetAside;
    markUnbalanced(constraint);
    if (isSetAside)
        conflicts_.push_back(constraint);
    else
        std::erase(conflicts_, constraint);
}

// What stood in a constraint's way may have changed, or been set aside itself. Trying them from the earliest on leaves
// the same ones out whatever came before, since a try can only put out the constraint itself or later ones.
void ConstraintSolver::retryConflicts() {
    const auto rankOf = [this](Quantity constraint) { return std::pair(states_[constraint].order, constraint); };
    std::pair<std::uint64_t, Quantity> tried{};
    while (true) {
        Quantity next = Quantity::none;
        for (const Quantity conflict : conflicts_)
            if (rankOf(conflict) > tried && (next == Quantity::none || rankOf(conflict) < rankOf(next)))
                next = conflict;
        if (next == Quantity::none)
            return;
        tried = rankOf(next);
        setAside(next, false);
        settle();
    }
}

}  // namespace NuvriUIKit
