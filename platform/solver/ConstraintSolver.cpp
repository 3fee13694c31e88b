#include "platform/solver/ConstraintSolver.h"

#include "platform/core/SmallBlocks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

namespace NuvriUIKit {
namespace {

// A value this close to its target is on it. The second part allows for rounding in sums of large values.
constexpr double absoluteTolerance = 1e-9;
constexpr double relativeTolerance = 1e-15;

// When more quantities than this would give way to one pull, they are all let go at once. It is more than a row
// or two can muster: letting those go would shake everything that shares a variable with them.
constexpr std::size_t crowd = 48;

// More unbalanced quantities than this, with all that they depend on, do not fit the processor's cache.
constexpr std::size_t largeBatch = 512;

// An expansion with more terms than this has run along a stack, not just through a row.
constexpr std::size_t longExpansion = 128;

// Far more pulls than a change needs, for each quantity of the system. Past them the search has gone round in
// circles, or rounding errors have sent it astray, and the system is solved again from its definitions.
constexpr std::size_t pullsPerQuantity = 2;
constexpr std::size_t pullsToSpare = 64;
// A solve from the definitions may need this many, and that is far more than one without shortcuts needs.
constexpr std::size_t freshPullsPerQuantity = 50;
// Each try of a careful solve leaves out one more constraint, so this many conflicts at least are sorted out.
constexpr std::size_t mostRebuilds = 64;
constexpr int polishingRounds = 3;
// The smallest coefficient, beside the largest of an expansion, that a pivot may be taken on.
constexpr double leastPivot = 1e-7;

bool isSound(const ConstraintSolver::Goal& goal) {
    const auto isPriority = [](float priority) { return priority >= 0; };
    return std::abs(goal.target) <= ConstraintSolver::horizon && std::isfinite(goal.weight) && goal.weight >= 0 &&
           isPriority(goal.below) && isPriority(goal.above);
}

ConstraintSolver::Goal soundVariableGoal(ConstraintSolver::Goal goal) {
    goal.target =
        std::isnan(goal.target) ? 0 : std::clamp(goal.target, -ConstraintSolver::horizon, ConstraintSolver::horizon);
    if (!std::isfinite(goal.weight) || goal.weight < 0)
        goal.weight = 1;
    return goal;
}

bool isSound(const LinearTerm& term) {
    return std::abs(term.coefficient) <= ConstraintSolver::horizon;
}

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
    const Goal sound = soundVariableGoal(goal);
    const Quantity variable = tableau_.addVariable(sound.target);
    State& state = states_.renew(variable);
    state.goal = sound;
    state.owner = owner;
    return variable;
}

Quantity ConstraintSolver::addConstraint(std::span<const LinearTerm> terms, const Goal& goal, std::uint32_t order) {
    const bool hasUnusableTerms = !std::ranges::all_of(terms, [](const LinearTerm& term) { return isSound(term); });
    const bool isUnusable = hasUnusableTerms || !isSound(goal);
    const Quantity constraint = tableau_.addSum(isUnusable ? std::span<const LinearTerm>() : terms);
    State& state = states_.renew(constraint);
    state.goal = goal;
    state.constraint.order = order;
    state.hasUnusableTerms = hasUnusableTerms;
    state.isUnusable = state.isSetAside = isUnusable;
    if (!hasUnusableTerms)
        define(state, terms);
    needsSolving_ = true;
    if (!isUnusable && goal.below != indifferent && goal.above != indifferent)
        claimVariable(constraint);
    return constraint;
}

// A definition is its terms one after the other. A term is a word with the quantity, the kind of its coefficient and
// whether it is the last; a coefficient other than 1 or -1 follows it in two more words. Quantities stay below 2^29,
// which no layout comes near.
namespace {

enum class Coefficient : std::uint32_t { plusOne, minusOne, given };

constexpr std::uint32_t coefficientShift = 30;
constexpr std::uint32_t lastTerm = 1U << 29;
constexpr std::uint32_t quantityBits = lastTerm - 1;

std::uint32_t termWord(Quantity quantity, Coefficient coefficient) {
    return static_cast<std::uint32_t>(quantity) | static_cast<std::uint32_t>(coefficient) << coefficientShift;
}

bool isGiven(std::uint32_t word) {
    return static_cast<Coefficient>(word >> coefficientShift) == Coefficient::given;
}

/// The number of words of the definition that starts here.
std::size_t lengthOfDefinition(const std::uint32_t* word) {
    const std::uint32_t* const start = word;
    for (bool isLast = false; !isLast; word += isGiven(*word) ? 3 : 1)
        isLast = (*word & lastTerm) != 0;
    return std::size_t(word - start);
}

}  // namespace

template <class Visit> void ConstraintSolver::forEachDefiningTerm(const State& state, Visit visit) const {
    if (!state.hasDefinition)
        return;
    const std::uint32_t* word = definitions_.data() + state.constraint.definitionStart;
    for (bool isLast = false; !isLast;) {
        isLast = (*word & lastTerm) != 0;
        const Quantity quantity{*word & quantityBits};
        switch (static_cast<Coefficient>(*word++ >> coefficientShift)) {
        case Coefficient::plusOne: visit(quantity, 1.0); break;
        case Coefficient::minusOne: visit(quantity, -1.0); break;
        case Coefficient::given: {
            std::array<std::uint32_t, 2> bits{word[0], word[1]};
            word += 2;
            visit(quantity, std::bit_cast<double>(bits));
            break;
        }
        }
    }
}

std::span<const LinearTerm> ConstraintSolver::definition(const State& state) {
    definitionTerms_.clear();
    forEachDefiningTerm(state, [this](Quantity quantity, double coefficient) {
        definitionTerms_.push_back({quantity, coefficient});
    });
    return definitionTerms_;
}

// A constraint without terms keeps no definition, which reads as none.
void ConstraintSolver::define(State& state, std::span<const LinearTerm> terms) {
    state.hasDefinition = !terms.empty();
    if (terms.empty())
        return;
    // Grown by a quarter at a time, which leaves less unused than doubling and costs little more copying.
    if (const std::size_t needed = definitions_.size() + terms.size() * 3; needed > definitions_.capacity())
        definitions_.reserve(std::max(needed, definitions_.capacity() + definitions_.capacity() / 4 + 256));
    const std::size_t start = definitions_.size();
    std::size_t last = start;
    for (const auto& [quantity, coefficient] : terms) {
        last = definitions_.size();
        if (coefficient == 1 || coefficient == -1) {
            definitions_.push_back(termWord(quantity, coefficient == 1 ? Coefficient::plusOne : Coefficient::minusOne));
        } else {
            const auto bits = std::bit_cast<std::array<std::uint32_t, 2>>(coefficient);
            definitions_.insert(definitions_.end(), {termWord(quantity, Coefficient::given), bits[0], bits[1]});
        }
    }
    definitions_[last] |= lastTerm;
    state.constraint.definitionStart = static_cast<std::uint32_t>(start);
}

void ConstraintSolver::forgetDefinition(State& state) {
    if (state.hasDefinition)
        unusedDefinitions_ += lengthOfDefinition(definitions_.data() + state.constraint.definitionStart);
    state.hasDefinition = false;
}

void ConstraintSolver::compactDefinitions() {
    std::vector<std::uint32_t> kept;
    kept.reserve(definitions_.size() - unusedDefinitions_);
    tableau_.forEach([&](Quantity quantity) {
        State& state = states_[quantity];
        if (tableau_.isVariable(quantity) || !state.hasDefinition)
            return;
        const std::uint32_t* const words = definitions_.data() + state.constraint.definitionStart;
        state.constraint.definitionStart = static_cast<std::uint32_t>(kept.size());
        kept.insert(kept.end(), words, words + lengthOfDefinition(words));
    });
    definitions_ = std::move(kept);
    unusedDefinitions_ = 0;
}

// Most equalities only say that one variable is some others plus a constant. Making that its formula needs no search.
void ConstraintSolver::claimVariable(Quantity constraint) {
    for (const Tableau::Input& input : tableau_.formula(constraint)) {
        const Quantity variable = input.quantity;
        if (!tableau_.isDependent(variable) && tableau_.tryPivot(constraint, input)) {
            hasPivoted_ = true;
            place(constraint);
            // Taking the variable's whole strength at once may push others beyond theirs; a careful solve lets it pull.
            if (isCareful_)
                tableau_.schedule(variable);
            else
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
    if (!tableau_.isVariable(quantity))
        forgetDefinition(states_[quantity]);
    tableau_.remove(quantity);
    states_.renew(quantity);
    needsSolving_ = true;
}

void ConstraintSolver::setGoal(Quantity quantity, const Goal& goal) {
    State& state = states_[quantity];
    if (state.goal == goal)
        return;
    if (tableau_.isVariable(quantity))
        return setSoundGoal(quantity, soundVariableGoal(goal));
    // Numbers that cannot be used take the constraint out of the tableau, and usable ones bring it back.
    const bool isUnusable = state.hasUnusableTerms || !isSound(goal);
    if (isUnusable || state.isUnusable) {
        needsRefresh_ = needsRefresh_ || isUnusable != state.isUnusable;
        needsSolving_ = needsSolving_ || needsRefresh_;
        state.goal = goal;
        return;
    }
    setSoundGoal(quantity, goal);
}

void ConstraintSolver::setSoundGoal(Quantity quantity, const Goal& goal) {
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
    if (!std::exchange(needsSolving_, false))
        return std::exchange(moved_, {});
    if (!std::exchange(needsRefresh_, false)) {
        const std::size_t effortBefore = effort_;
        settleAll(pullsPerQuantity);
        // Only pivots wear the formulas; a solve that moved values alone adds no error of its own.
        if (std::exchange(hasPivoted_, false))
            uncheckedEffort_ += effort_ - effortBefore;
        // Checking the values against the definitions costs no more than the solves that pivoted since the last check,
        // which did as much work. It is due as well where the tableau saw a cancellation miss.
        const bool isDue = tableau_.isWorn() || uncheckedEffort_ >= tableau_.size();
        if (!isWorn_ && isDue)
            isWorn_ = !isAccurate();
    } else {
        isWorn_ = true;
    }
    if (isWorn_) {
        // First as a new solver would solve the same system, which is quick and most often enough; then carefully.
        // Either may take as many pulls as a large system needs from scratch.
        rebuild();
        settleAll(freshPullsPerQuantity);
        isWorn_ = isWorn_ || !isAccurate();
        if (isWorn_) {
            solveCarefully();
            isWorn_ = isWorn_ || !isAccurate();
        }
    }
    tableau_.forgetWear();
    // Removals leave gaps among the definitions, which are closed once they are most of it.
    if (unusedDefinitions_ > definitions_.size() / 2)
        compactDefinitions();
    return std::exchange(moved_, {});
}

bool ConstraintSolver::isAccurate() {
    bool isAccurate = holdsToDefinitions() || polish();
    if (!isAccurate && refactor()) {
        // True values may show constraints off their targets that the worn ones hid, which pull as they would.
        settleAll(pullsPerQuantity);
        isAccurate = !isWorn_ && (holdsToDefinitions() || polish());
    }
    uncheckedEffort_ = 0;
    return isAccurate;
}

void ConstraintSolver::settleAll(std::size_t pullsPerQuantity) {
    pullsLeft_ = tableau_.size() * pullsPerQuantity + pullsToSpare;
    isWorn_ = false;
    settle();
    if (!needsRebuild_)
        retryConflicts();
    // No best solution leaves a quantity at the horizon: one that stays there bears a force of rounding errors.
    const auto isAway = [this](Quantity quantity) { return states_[quantity].flight != Side::on; };
    isWorn_ = std::ranges::any_of(std::exchange(fled_, {}), isAway) || std::exchange(needsRebuild_, false) || isWorn_;
}

// The formulas carry rounding errors of their own, so that constraints that stand at their targets in the tableau miss
// them by a little. Moving each by what it misses, through the same formulas, is a step of iterative refinement: it
// leaves them missing by as little as the formulas are wrong.
bool ConstraintSolver::polish() {
    // Values that have run off are no rounding error, and refining them would only take them further.
    bool isWithinHorizon = true;
    tableau_.forEach([&](Quantity quantity) { isWithinHorizon = isWithinHorizon && isNear(quantity); });
    if (!isWithinHorizon)
        return false;
    for (int round = 0; round < polishingRounds; ++round) {
        tableau_.forEach([this](Quantity quantity) {
            const State& state = states_[quantity];
            if (tableau_.isVariable(quantity) || tableau_.isDependent(quantity) || state.isLeftOut)
                return;
            double sum = 0;
            forEachDefiningTerm(
                state, [&](Quantity variable, double coefficient) { sum += coefficient * tableau_.value(variable); });
            tableau_.setValue(quantity, tableau_.value(quantity) - (sum - state.goal.target));
        });
        while (refreshNext() != Quantity::none) {
        }
        if (holdsToDefinitions())
            return true;
    }
    return false;
}

// Formulas worn by many pivots may be too far off for refining to converge. They are built again from the definitions
// for the same independent quantities, which is Gaussian elimination: each constraint that stands at its target takes
// the place of the variable with the largest coefficient in it among those that had formulas. Every quantity keeps its
// part; the formulas, the values and the forces that follow from them are found again.
bool ConstraintSolver::refactor() {
    std::vector<Quantity> independents;
    std::size_t dependentCount = 0;
    bool isWithinHorizon = true;
    tableau_.forEach([&](Quantity quantity) {
        State& state = states_[quantity];
        isWithinHorizon = isWithinHorizon && state.flight == Side::on;
        if (tableau_.isVariable(quantity)) {
            state.isToDepend = tableau_.isDependent(quantity);
            dependentCount += state.isToDepend;
        } else if (!tableau_.isDependent(quantity)) {
            independents.push_back(quantity);
        }
    });
    if (!isWithinHorizon || independents.size() != dependentCount)
        return false;

    tableau_.clearFormulas();
    tableau_.forEach([this](Quantity quantity) {
        const State& state = states_[quantity];
        if (!tableau_.isVariable(quantity))
            tableau_.redefine(quantity, state.isLeftOut ? std::span<const LinearTerm>() : definition(state));
    });
    bool isRegular = true;
    for (const Quantity constraint : independents) {
        const auto terms = tableau_.expand(constraint);
        effort_ += terms.size();
        double largest = 0;
        for (const LinearTerm& term : terms)
            largest = std::max(largest, std::abs(term.coefficient));
        const LinearTerm* pivot = nullptr;
        for (const LinearTerm& term : terms)
            if (states_[term.quantity].isToDepend && std::abs(term.coefficient) >= leastPivot * largest &&
                (!pivot || std::abs(term.coefficient) > std::abs(pivot->coefficient)))
                pivot = &term;
        if (!pivot) {
            isRegular = false;
            break;
        }
        states_[pivot->quantity].isToDepend = false;
        tableau_.pivotExpanded(constraint, pivot->quantity);
        tableau_.setValue(constraint, states_[constraint].goal.target);
    }
    // The forces carry the same rounding errors as the formulas did. They are found again as a new solver finds them:
    // each dependent quantity takes the force that suits its value, and the independent ones bear the balance.
    unbalanced_.clear();
    tableau_.forEach([this](Quantity quantity) {
        State& state = states_[quantity];
        state.isToDepend = state.isUnbalanced = false;
        state.force.clear();
        if (tableau_.isDependent(quantity) && !state.isLeftOut)
            markUnbalanced(quantity);
    });
    // Should the elimination fail, the roles have changed, and only a solve from the definitions sets them right.
    isWorn_ = isWorn_ || !isRegular;
    return isRegular;
}

bool ConstraintSolver::isNear(Quantity quantity) const {
    return std::abs(tableau_.value(quantity)) < horizon;
}

// Whether every constraint in force has the value that its definition gives the variables, but for rounding, and no
// quantity has run off to the horizon.
bool ConstraintSolver::holdsToDefinitions() const {
    constexpr double allowance = 1e-8;
    constexpr double rounding = 1e-12;
    bool holds = true;
    tableau_.forEach([&](Quantity quantity) {
        const State& state = states_[quantity];
        holds = holds && (isNear(quantity) || state.isLeftOut);
        if (!holds || tableau_.isVariable(quantity) || state.isLeftOut)
            return;
        double sum = 0;
        double largest = 0;
        forEachDefiningTerm(state, [&](Quantity variable, double coefficient) {
            sum += coefficient * tableau_.value(variable);
            largest = std::max(largest, std::abs(coefficient * tableau_.value(variable)));
        });
        // An independent constraint stands at its target, whatever value refining has given it in the tableau.
        const double value = tableau_.isDependent(quantity) ? tableau_.value(quantity) : state.goal.target;
        holds = std::abs(sum - value) <= allowance + rounding * largest;
    });
    return holds;
}

// The tableau is built again from the definitions, each variable at its target, and solved without shortcuts. Work
// and rounding errors of the past are gone, and so is every force. Nothing is then ever pushed beyond its strength,
// so nothing runs off to the horizon: a required constraint that would have to let go of a force to make way for an
// earlier one is left out of the next try instead. The conflicts are then tried again from the earliest on, and end
// as the order has them: each one set aside conflicts with earlier ones that are in force.
void ConstraintSolver::solveCarefully() {
    tableau_.forEach([this](Quantity quantity) { states_[quantity].isExcluded = states_[quantity].isGivenUp = false; });
    isCareful_ = true;
    isWorn_ = true;
    for (std::size_t attempt = 0; attempt < mostRebuilds && isWorn_; ++attempt) {
        rebuild();
        settleAll(freshPullsPerQuantity);
    }
    isCareful_ = false;
    // One that was left out again after it had come back is set aside: the later solves try it again.
    tableau_.forEach([this](Quantity quantity) {
        if (states_[quantity].isGivenUp)
            conflicts_.push_back(quantity);
    });
}

// Every variable at its target, and every constraint with its definition for a formula, but those that are left out.
void ConstraintSolver::rebuild() {
    tableau_.clearFormulas();
    for (auto* list : {&unbalanced_, &postponed_, &conflicts_, &leapt_, &fled_})
        list->clear();
    std::vector<Quantity> equalities;
    tableau_.forEach([&](Quantity quantity) {
        State& state = states_[quantity];
        state.force.clear();
        state.flight = Side::on;
        state.isUnbalanced = false;
        if (tableau_.isVariable(quantity)) {
            tableau_.setValue(quantity, state.goal.target);
            moved_.push_back(state.owner);
            return;
        }
        if (!isCareful_)
            state.isExcluded = state.isGivenUp = false;
        state.isUnusable = state.hasUnusableTerms || !isSound(state.goal);
        state.isLeftOut = state.isSetAside = state.isUnusable || state.isExcluded;
        if (state.isExcluded && !state.isGivenUp && !state.isUnusable)
            conflicts_.push_back(quantity);
        tableau_.redefine(quantity, state.isLeftOut ? std::span<const LinearTerm>() : definition(state));
        if (!state.isLeftOut && state.goal.below != indifferent && state.goal.above != indifferent)
            equalities.push_back(quantity);
    });
    for (const Quantity equality : equalities)
        claimVariable(equality);
}

bool ConstraintSolver::isWithinBudget() {
    if (pullsLeft_ == 0)
        return false;
    isWorn_ = --pullsLeft_ == 0 || isWorn_;
    return true;
}

void ConstraintSolver::markUnbalanced(Quantity quantity) {
    State& state = states_[quantity];
    if (!state.isUnbalanced)
        unbalanced_.push_back(quantity);
    state.isUnbalanced = true;
}

// Each dependent quantity takes the force that suits its last value, and the independent ones bear the difference. One
// expansion for each priority serves them all: one for each quantity would be quadratic in the length of a stack.
void ConstraintSolver::rebalance() {
    SmallBlockVector<std::pair<float, SmallBlockVector<LinearTerm>>> changes;
    const auto changesAt = [&](float priority) -> SmallBlockVector<LinearTerm>& {
        const auto found = std::ranges::find(changes, priority, [](const auto& each) { return each.first; });
        return found != changes.end() ? found->second : changes.emplace_back(priority, 0).second;
    };

    SmallBlockVector<Quantity> independents;
    for (const Quantity quantity : std::exchange(unbalanced_, {})) {
        State& state = states_[quantity];
        if (!state.isUnbalanced)
            continue;
        state.isUnbalanced = false;
        if (!tableau_.isDependent(quantity)) {
            independents.push_back(quantity);
            continue;
        }
        Strength taken = state.strength(sideOf(quantity, absoluteTolerance) == Side::below ? Side::below : Side::above);
        if (taken.isUnlimited())
            taken = {indifferent, 0};
        state.force.add(taken.priority, -taken.amount);
        for (std::uint32_t index = 0; index < state.force.size(); ++index) {
            const auto [priority, amount] = state.force[index];
            changesAt(priority).push_back({quantity, amount});
        }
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
        if (isSlack(quantity) && states_[quantity].isUnbalanced) {
            states_[quantity].isUnbalanced = false;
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

// Brings one more quantity up to date, and notes the owner of a variable that moved.
inline Quantity ConstraintSolver::refreshNext() {
    const auto [quantity, hasChanged] = tableau_.nextRefreshed();
    if (quantity == Quantity::none)
        return quantity;
    ++effort_;
    if (hasChanged && tableau_.isVariable(quantity))
        moved_.push_back(states_[quantity].owner);
    return quantity;
}

void ConstraintSolver::settle() {
    if (unbalanced_.size() > largeBatch)
        postponeSlack();
    rebalance();
    leapt_.clear();
    while (true) {
        const Quantity quantity = refreshNext();
        if (quantity == Quantity::none)
            break;
        if (tableau_.isDependent(quantity) && canPullHarder(quantity, sideOf(quantity, absoluteTolerance)) &&
            isWithinBudget())
            pull(quantity);
        if (needsRebuild_)
            break;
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
    const bool leaps = !isCareful_ && !strength.isUnlimited() && yieldingCount > crowd &&
                       std::ranges::find(leapt_, quantity) == leapt_.end();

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
    // A pivot on a coefficient that is tiny beside the others would multiply every formula on the way by its inverse.
    double largest = 0;
    for (const LinearTerm& term : terms)
        largest = std::max(largest, std::abs(term.coefficient));
    Weakest weakest;
    for (const LinearTerm& term : terms) {
        const State& state = states_[term.quantity];
        const Side strain = strainOn(term, side);
        const Strength limit = state.limit(strain);
        if (limit.isUnlimited() || std::abs(term.coefficient) < leastPivot * largest)
            continue;
        measureRoom(state.force, limit, int(strain) / std::abs(term.coefficient), room_);
        // A quantity at the horizon must come back even if it only just gives way.
        if (fullPull && room_.compare(*fullPull) >= (state.flight == Side::on ? 0 : 1))
            continue;
        ++weakest.yieldingCount;
        // Of those that give way together, the one with the largest coefficient makes the steadiest pivot.
        const int order = weakest.term ? room_.compare(leastRoom_) : -1;
        if (order < 0 || (order == 0 && std::abs(term.coefficient) > std::abs(weakest.term->coefficient))) {
            weakest.term = &term;
            leastRoom_ = room_;
        }
    }
    return weakest;
}

void ConstraintSolver::exchange(Quantity puller, LinearTerm yielding, Side side) {
    hasPivoted_ = true;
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
        if (!tableau_.isVariable(term.quantity) && states_[term.quantity].flight == Side::on &&
            states_[term.quantity].constraint.order > states_[latest].constraint.order)
            latest = term.quantity;
    // A constraint that bears a force cannot simply let go of it without upsetting the balance elsewhere, which
    // the horizon would have to mend. A careful solve leaves it out and starts again instead.
    if (isCareful_ && latest != quantity) {
        State& state = states_[latest];
        state.isGivenUp = state.isExcluded;
        state.isExcluded = true;
        needsRebuild_ = true;
        return;
    }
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
    const auto rankOf = [this](Quantity constraint) {
        return std::pair(states_[constraint].constraint.order, constraint);
    };
    std::pair<std::uint32_t, Quantity> tried{};
    while (true) {
        Quantity next = Quantity::none;
        for (const Quantity conflict : conflicts_)
            if (rankOf(conflict) > tried && (next == Quantity::none || rankOf(conflict) < rankOf(next)))
                next = conflict;
        if (next == Quantity::none)
            return;
        tried = rankOf(next);
        if (State& state = states_[next]; state.isLeftOut) {
            state.isLeftOut = false;
            tableau_.redefine(next, definition(state));
        }
        setAside(next, false);
        settle();
        if (needsRebuild_)
            return;
    }
}

}  // namespace NuvriUIKit
