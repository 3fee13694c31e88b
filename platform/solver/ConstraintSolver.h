#pragma once

#include "platform/solver/Force.h"
#include "platform/solver/Quantity.h"
#include "platform/solver/Tableau.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace NuvriUIKit {

/// Finds the values of variables that meet linear goals of strict priorities: required goals hold, and the weighted
/// error is least at each priority in turn. Changes are gathered until `solve`, and cost about what they move.
///
/// It is the dual simplex method, best pictured as mechanics. A goal holds its quantity at the target with any force up
/// to its strength, and the forces always balance. The independent quantities of the tableau stand at their targets.
/// When a dependent one is off its target and not yet pulling with all its strength, it pulls harder, until either it
/// does or some independent one gives way and the two change places. When none is left to pull, the values are optimal.
class ConstraintSolver {
public:
    static constexpr float indifferent = 0;
    static constexpr float required = std::numeric_limits<float>::infinity();

    /// Targets and the values that follow from them must stay well within this.
    static constexpr double horizon = 1 << 30;

    struct Goal {
        double target = 0;
        /// The priorities at which it is an error to be below and above the target.
        float below = indifferent;
        float above = indifferent;
        /// What a unit of error counts for among goals of the same priority.
        float weight = 1;

        bool operator==(const Goal&) const = default;
    };

    /// The variable's own goal settles what the constraints leave open, and is neither required nor indifferent on
    /// either side. Where these goals leave a single best solution, the order of changes has no bearing on the values.
    /// A target beyond `horizon` is brought back to it, and one that is not a number counts as 0; a weight that is
    /// negative or not finite counts as 1.
    Quantity addVariable(const Goal& goal, void* owner = nullptr);

    /// A goal for a sum of variables, which solves fastest when those that it is meant to decide come first. A required
    /// constraint is set aside for as long as it cannot hold together with those of a lower `order` that are in force.
    ///
    /// A constraint whose numbers no layout can mean is set aside for as long as it has them, whatever its priority:
    /// a coefficient or a target that is not finite or lies beyond `horizon`, a weight that is negative or not finite,
    /// or a priority that is negative or not a number. Coefficients too small to tell from rounding are dropped.
    Quantity addConstraint(std::span<const LinearTerm> terms, const Goal& goal, std::uint32_t order);

    /// A variable may go only after the constraints on it.
    void remove(Quantity quantity);

    const Goal& goal(Quantity quantity) const { return states_[quantity].goal; }
    void setGoal(Quantity quantity, const Goal& goal);

    /// The owners of the variables that may have moved since the last call, some of them more than once.
    std::vector<void*> solve();

    double value(Quantity quantity) const { return tableau_.value(quantity); }
    bool isSetAside(Quantity constraint) const { return states_[constraint].isSetAside; }

    /// Whether any constraint speaks of the variable.
    bool isConstrained(Quantity variable) const { return tableau_.isDependent(variable) || tableau_.isUsed(variable); }

    /// Whether the answer may still be off. A solve that finds rounding errors built up builds its formulas again from
    /// the definitions, and one that takes far longer than the system warrants solves the constraints again from them,
    /// before it returns; this tells that even then the values stray from the definitions by more than rounding, as
    /// only a tableau too badly conditioned for doubles leaves them.
    bool isWorn() const { return isWorn_; }

    /// How many quantities were recomputed or looked at so far: a measure of work that no clock disturbs.
    std::size_t effort() const { return effort_; }

private:
    enum class Side : std::int8_t { below = -1, on, above };

    /// The greatest force, with its sign, that a goal can exert on one side of its target.
    struct Strength {
        float priority;
        double amount;

        bool isUnlimited() const { return priority == required; }
    };

    struct State {
        struct OfConstraint {
            std::uint32_t order;
            /// Where the constraint's terms, as they were given, lie among `definitions_`.
            std::uint32_t definitionStart;
        };

        Force force;
        union {
            void* owner;
            OfConstraint constraint = {};
        };
        [[no_unique_address]] Goal goal;
        /// An independent quantity that bears more than its strength has run off to the horizon on this side.
        Side flight = Side::on;
        bool isSetAside : 1 = false;
        bool isUnbalanced : 1 = false;
        /// The constraint's terms or goal hold numbers that no layout means.
        bool hasUnusableTerms : 1 = false;
        bool isUnusable : 1 = false;
        /// Left out of each try of a careful solve, as a conflict that would have to let go of a force.
        bool isExcluded : 1 = false;
        /// Left out after it had come back in a try, so that it is not tried again until the careful solve is done.
        bool isGivenUp : 1 = false;
        /// Set aside with no formula in the tableau, until it is tried again.
        bool isLeftOut : 1 = false;
        /// A variable that is to get a formula again while the formulas are built anew.
        bool isToDepend : 1 = false;
        /// The constraint's terms as they were given are kept: there are some, and they hold only usable numbers.
        bool hasDefinition : 1 = false;

        Strength strength(Side side) const;

        /// How far the force may change in a direction before an independent quantity has to leave its place.
        Strength limit(Side direction) const;
    };
    // One for every quantity, so every word counts.
    static_assert(sizeof(State) == 48);

    /// The first term to give way to a pull, and how many would before the pull reaches its full strength.
    struct Weakest {
        const LinearTerm* term = nullptr;
        std::size_t yieldingCount = 0;
    };

    void setSoundGoal(Quantity quantity, const Goal& goal);
    void claimVariable(Quantity constraint);
    void markUnbalanced(Quantity quantity);
    void rebalance();
    bool isSlack(Quantity quantity) const;
    void postponeSlack();
    void rebalancePostponed();
    void shiftForces(std::span<const LinearTerm> terms, const Force& force, double factor);
    void place(Quantity independent);

    Quantity refreshNext();
    void settle();
    Side sideOf(Quantity quantity, double tolerance) const;
    bool canPullHarder(Quantity quantity, Side side) const;
    void pull(Quantity quantity);
    Weakest weakestOf(std::span<const LinearTerm> terms, Side side, const Force* fullPull);
    void exchange(Quantity puller, LinearTerm yielding, Side side);
    static Side strainOn(const LinearTerm& term, Side side);
    static void measureRoom(const Force& force, Strength limit, double factor, Force& room);

    bool isWithinBudget();
    template <class Visit> void forEachDefiningTerm(const State& state, Visit visit) const;
    std::span<const LinearTerm> definition(const State& state);
    void define(State& state, std::span<const LinearTerm> terms);
    void forgetDefinition(State& state);
    void compactDefinitions();
    void solveCarefully();
    bool isAccurate();
    bool refactor();
    bool holdsToDefinitions() const;
    void settleAll(std::size_t pullsPerQuantity);
    bool polish();
    bool isNear(Quantity quantity) const;
    void rebuild();

    void setAsideLatest(Quantity quantity, std::span<const LinearTerm> terms);
    void setAside(Quantity constraint, bool isSetAside);
    void retryConflicts();

    Tableau tableau_;
    QuantityTable<State> states_;

    /// Quantities whose force may be beyond their strength, or whose goal changed.
    std::vector<Quantity> unbalanced_;
    /// Slack quantities that were taken out of those, to pull for themselves.
    std::vector<Quantity> postponed_;
    std::vector<Quantity> conflicts_;
    std::vector<Quantity> leapt_;
    std::vector<Quantity> fled_;
    std::vector<void*> moved_;
    /// The terms of every constraint as they were given, from which the tableau can be built again. Most coefficients
    /// are 1 or -1, and such a term takes a single word.
    std::vector<std::uint32_t> definitions_;
    std::size_t unusedDefinitions_ = 0;
    std::vector<LinearTerm> definitionTerms_;

    bool needsSolving_ = false;
    bool needsRefresh_ = false;
    bool isWorn_ = false;
    /// Solving from the definitions with none of the shortcuts that may overshoot.
    bool isCareful_ = false;
    bool needsRebuild_ = false;
    std::size_t effort_ = 0;
    std::size_t pullsLeft_ = 0;
    /// The effort of the solves that pivoted since the values were last checked against the definitions.
    std::size_t uncheckedEffort_ = 0;
    bool hasPivoted_ = false;

    Force fullPull_;
    Force leastRoom_;
    Force room_;
};

}  // namespace NuvriUIKit
