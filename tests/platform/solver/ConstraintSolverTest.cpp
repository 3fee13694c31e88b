/*
 * Checks the constraint solver against two independent answers: a brute force search over small
 * systems, and a new solver given the same rules. System passes each change to the solver and
 * keeps a plain record of it, which the checks work from. RandomRules makes repeatable sequences
 * of additions, removals and new goals. Further tests cover strict priorities and numbers that are
 * infinite, not a number or too large. After changes, solve() has to run before values or
 * conflicts are read.
 */
#include "platform/solver/ConstraintSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>

namespace NuvriUIKit {
namespace {

using Goal = ConstraintSolver::Goal;
using Values = std::vector<double>;

constexpr float required = ConstraintSolver::required;
constexpr float indifferent = ConstraintSolver::indifferent;
// Serves both as the limit for the checks and as the difference below which isBetter counts two
// errors as equal.
constexpr double tolerance = 1e-5;

/// A constraint written out, with a coefficient for every variable.
struct Rule {
    Values coefficients;
    Goal goal;
    std::uint32_t order = 0;
    Quantity handle = Quantity::none;

    // Positive when the sum is above the target, negative when below. With coefficients {1, -1}
    // and target 10, the values {30, 25} give -5.
    double error(const Values& values) const {
        double sum = -goal.target;
        for (std::size_t index = 0; index < values.size(); ++index)
            sum += coefficients[index] * values[index];
        return sum;
    }
};

/// A solver together with a plain record of what it was told.
struct System {
    explicit System(std::size_t variableCount) {
        for (std::size_t index = 0; index < variableCount; ++index) {
            // Each variable gets a weak wish to be 0, with its own weight so that ties are broken.
            // For x + y = 10, equal weights would allow any split; with about 1.45 and 1.76 the
            // whole 10 goes to x. Without a single best solution, values from two solvers could
            // not be compared.
            Rule& own = preferences.emplace_back(Rule{Values(variableCount), {0, 1, 1, std::sqrt(2.1F + index)}});
            own.coefficients[index] = 1;
            own.handle = solver.addVariable(own.goal);
        }
    }

    void add(Rule rule) {
        std::vector<LinearTerm> terms;
        for (std::size_t index = 0; index < preferences.size(); ++index)
            terms.push_back({preferences[index].handle, rule.coefficients[index]});
        // Terms with a coefficient of 0 are passed on too, so the solver has to cope with them.
        rule.handle = solver.addConstraint(terms, rule.goal, rule.order);
        rules.push_back(rule);
    }

    void remove(std::size_t index) {
        // The solver needs the handle, so this comes before the record is erased. Later rules move
        // down one index but keep their handles.
        solver.remove(rules[index].handle);
        rules.erase(rules.begin() + index);
    }

    /// The same rules in a new solver, given in the opposite order.
    System afresh() const {
        System fresh(preferences.size());
        // Each rule keeps its order number, so the result must depend on that and not on the
        // sequence of the calls. The new solver's handles replace the copied ones.
        std::for_each(rules.rbegin(), rules.rend(), [&](const Rule& rule) { fresh.add(rule); });
        // Puts the record back in the original sequence, so that an index means the same rule in
        // both systems.
        std::ranges::reverse(fresh.rules);
        return fresh;
    }

    Values solve() {
        solver.solve();
        Values values;
        for (const Rule& own : preferences)
            values.push_back(solver.value(own.handle));
        return values;
    }

    ConstraintSolver solver;
    std::vector<Rule> preferences;
    std::vector<Rule> rules;
};

using Errors = std::map<float, double, std::greater<>>;

// Sums the weighted errors for each priority, highest first. Each rule enters both of its
// priorities even with an error of 0, so results for the same rules have the same keys, which
// isBetter and the tests rely on. The entry for required is there from the start, even if no rule
// has that priority.
Errors errorsOf(const std::vector<Rule>& rules, const Values& values) {
    Errors errors{{required, 0}};
    for (const Rule& rule : rules) {
        const double error = rule.error(values);
        errors[rule.goal.below] += rule.goal.weight * std::max(0.0, -error);
        errors[rule.goal.above] += rule.goal.weight * std::max(0.0, error);
    }
    // The free side of a one-sided rule costs nothing.
    errors.erase(indifferent);
    return errors;
}

// The highest priority with a real difference decides. An error of 5 against 6 at 750 wins
// whatever the errors at 250 are. Both maps need the same keys, or at() throws.
bool isBetter(const Errors& errors, const Errors& than) {
    for (const auto& [priority, error] : errors)
        if (std::abs(error - than.at(priority)) > tolerance)
            return error < than.at(priority);
    return false;
}

/// The point at which all the given rules are on target, by Gauss-Jordan elimination.
std::optional<Values> intersection(std::vector<Rule> rules) {
    const std::size_t size = rules.size();
    for (std::size_t column = 0; column < size; ++column) {
        const auto magnitude = [&](const Rule& rule) { return std::abs(rule.coefficients[column]); };
        // Taking the largest remaining coefficient as pivot avoids dividing by 0 and keeps
        // rounding errors small.
        std::swap(rules[column], *std::ranges::max_element(rules.begin() + column, rules.end(), {}, magnitude));
        const Rule& pivot = rules[column];
        // The rules depend on one another here, as with two parallel lines, so they have no single
        // point in common.
        if (magnitude(pivot) < 1e-9)
            return std::nullopt;
        for (Rule& rule : rules) {
            // The pivot row has to stay as it is. Its own factor would be 1, which would wipe it
            // out before the rows after it are reduced.
            const double factor = &rule == &pivot ? 0 : rule.coefficients[column] / pivot.coefficients[column];
            for (std::size_t index = 0; index < size; ++index)
                rule.coefficients[index] -= factor * pivot.coefficients[index];
            rule.goal.target -= factor * pivot.goal.target;
        }
    }
    Values point;
    for (std::size_t index = 0; index < size; ++index)
        point.push_back(rules[index].goal.target / rules[index].coefficients[index]);
    return point;
}

/// The least errors, by trying every corner: some best solution has as many rules on target as there are variables.
Errors leastErrors(const std::vector<Rule>& rules) {
    const std::size_t variableCount = rules.front().coefficients.size();
    std::vector<char> isChosen(rules.size());
    // Starting with the chosen ones in front is the last permutation in sorted order, so
    // prev_permutation reaches every choice once. With 3 variables and 8 further rules that is 165
    // choices out of 11 rules.
    std::fill_n(isChosen.begin(), variableCount, true);
    std::optional<Errors> least;
    do {
        std::vector<Rule> chosen;
        for (std::size_t index = 0; index < rules.size(); ++index)
            if (isChosen[index])
                chosen.push_back(rules[index]);
        if (const auto point = intersection(chosen))
            if (const Errors errors = errorsOf(rules, *point); !least || isBetter(errors, *least))
                least = errors;
    } while (std::prev_permutation(isChosen.begin(), isChosen.end()));
    // Callers put the preferences first. These always meet in one point, so there is at least one
    // result to return.
    return *least;
}

class RandomRules {
public:
    // The engine's numbers are fixed by the standard and reduced with a plain remainder, so a seed
    // gives the same rules on each platform that computes alike.
    RandomRules(unsigned seed, std::size_t variableCount) : engine_(seed), variableCount_(variableCount) {}

    std::size_t below(std::size_t bound) { return engine_() % bound; }

    Goal goal() {
        const float priority = oneOf({required, required, 751.F, 750.F, 750.F, 250.F});
        // Targets run from -10 to 30 in steps of 5. So few values make rules that agree exactly or
        // contradict each other common.
        const double target = 5.0 * below(9) - 10;
        return oneOf<Goal>({{target, priority, priority},
                            {target, priority, indifferent},
                            {target, indifferent, priority},
                            {target, priority, 250}});
    }

    Rule rule() {
        Values coefficients(variableCount_);
        // One to three terms, which may hit the same variable. With 1 and -1 they cancel out and
        // leave a rule that no value can influence.
        for (std::size_t count = 1 + below(3); count > 0; --count)
            coefficients[below(variableCount_)] += oneOf({1.0, 1.0, -1.0, -1.0, 0.5, -0.8});
        // Order numbers rise with each rule, so the record of a System stays sorted by them
        // through removals.
        return {coefficients, goal(), ++order_};
    }

    void change(System& system, std::size_t mostRules) {
        // Adding gets rarer as the system fills: with a limit of 8 it is certain at 0 rules, even
        // odds at 4 and impossible at 8. An empty system always adds, so the index below has
        // something to choose from.
        if (system.rules.size() <= below(mostRules))
            return system.add(rule());
        const std::size_t index = below(system.rules.size());
        if (below(2) == 0)
            return system.remove(index);
        Rule& changed = system.rules[index];
        if (below(3) == 0)
            changed.goal = goal();
        else
            changed.goal.target = goal().target;
        // The record is changed first and the solver told the same goal, so the two stay in step.
        system.solver.setGoal(changed.handle, changed.goal);
    }

private:
    template <class T> T oneOf(std::initializer_list<T> choices) { return choices.begin()[below(choices.size())]; }

    std::mt19937 engine_;
    std::size_t variableCount_;
    std::uint32_t order_ = 0;
};

TEST(ConstraintSolverTest, AgreesWithBruteForceOnConflictsAndOnTheErrorAtEveryPriority) {
    for (unsigned seed = 0; seed < 150; ++seed) {
        SCOPED_TRACE(seed);
        const std::size_t variableCount = 2 + seed % 2;
        RandomRules random(seed, variableCount);
        System system(variableCount);
        for (int change = 0; change < 20; ++change) {
            random.change(system, 8);
            // Solving only now and then mixes single changes with several at once.
            if (random.below(2) == 0)
                system.solve();
        }
        const Values values = system.solve();

        // Replays the rules from the earliest on, starting from the preferences. A rule that
        // cannot hold along with those kept so far must have been set aside and is dropped again.
        // After a required x = 30, a later required x = 10 is the one to go.
        std::vector<Rule> inForce = system.preferences;
        for (const Rule& rule : system.rules) {
            inForce.push_back(rule);
            // The rules kept so far can all be met where required, so a remaining error here comes
            // from the new rule.
            const bool conflicts = leastErrors(inForce).at(required) > tolerance;
            ASSERT_EQ(system.solver.isSetAside(rule.handle), conflicts);
            if (conflicts)
                inForce.pop_back();
        }
        // Compares errors and not values, as errors are what the search returns.
        const Errors least = leastErrors(inForce);
        for (const auto& [priority, error] : errorsOf(inForce, values))
            ASSERT_NEAR(error, least.at(priority), tolerance) << "at priority " << priority;
    }
}

TEST(ConstraintSolverTest, AnyHistoryOfChangesEndsWhereAFreshSolveDoes) {
    int wornCount = 0;
    for (unsigned seed = 0; seed < 40; ++seed) {
        const std::size_t variableCount = 3 + seed % 20;
        RandomRules random(seed, variableCount);
        System system(variableCount);
        for (int round = 0; round < 30; ++round) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", round " << round);
            for (std::size_t count = 1 + random.below(8); count > 0; --count)
                random.change(system, 3 * variableCount);
            const Values values = system.solve();
            // A solver that reports itself worn is replaced by a new one with the same rules, and
            // the comparison is skipped for that round.
            if (system.solver.isWorn()) {
                system = system.afresh();
                ++wornCount;
                continue;
            }
            const Values expected = system.afresh().solve();
            for (std::size_t index = 0; index < variableCount; ++index)
                ASSERT_NEAR(values[index], expected[index], tolerance);
        }

        // With the rules gone only the preferences are left, so each variable must return to
        // exactly 0 with no trace of earlier constraints.
        while (!system.rules.empty())
            system.remove(random.below(system.rules.size()));
        EXPECT_EQ(system.solve(), Values(variableCount));
        for (const Rule& own : system.preferences)
            EXPECT_FALSE(system.solver.isConstrained(own.handle));
    }
    // Keeps the skipped comparisons rare: fewer than 30 out of 40 * 30 = 1200 rounds.
    EXPECT_LT(wornCount, 30);
}

TEST(ConstraintSolverTest, OneConstraintOutweighsAnyNumberOfLowerPriority) {
    System system(1);
    // Meeting this rule means x = 1000, which leaves an error of 1,000,000 in each of the 2000
    // others. Were priorities mere weights, giving up an error of 1 here would be far cheaper.
    system.add({{0.001}, {1, 751, 751}});
    for (int count = 0; count < 2000; ++count)
        system.add({{1000}, {0, 750, 750}});
    EXPECT_NEAR(system.solve()[0], 1000, tolerance);
}

TEST(ConstraintSolverTest, SetsAsideNumbersThatNoLayoutMeansAndSolvesTheRest) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    constexpr double far = 4 * ConstraintSolver::horizon;
    struct Case {
        const char* name;
        std::vector<double> coefficients;
        Goal goal;
    };
    const Case cases[] = {
        {"target not a number", {1, 1}, {nan, required, required}},
        {"infinite target", {1, -1}, {-infinity, required, required}},
        {"target beyond the horizon", {1, 0}, {far, 750, 750}},
        {"coefficient not a number", {nan, 1}, {10, required, required}},
        {"infinite coefficient", {1, infinity}, {10, required, indifferent}},
        {"coefficient beyond the horizon", {far, 1}, {10, required, required}},
        {"weight not a number", {1, 1}, {10, 750, 750, float(nan)}},
        {"priority not a number", {1, 1}, {10, float(nan), required}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        System system(2);
        // The two sound rules fix x at 30 and y at 20, so a third rule that leaked into the result
        // would show.
        system.add({{1, 0}, {30, required, required}});
        system.add({{1, -1}, {10, required, required}});
        system.add({each.coefficients, each.goal, 3});
        const Values values = system.solve();
        EXPECT_FALSE(system.solver.isWorn());
        EXPECT_TRUE(system.solver.isSetAside(system.rules.back().handle));
        EXPECT_FALSE(system.solver.isSetAside(system.rules.front().handle));
        EXPECT_NEAR(values[0], 30, tolerance);
        EXPECT_NEAR(values[1], 20, tolerance);

        // A usable goal brings it back, and another unusable one takes it out again.
        system.solver.setGoal(system.rules[1].handle, {5, required, required});
        system.rules.back().goal = {0, 750, 750};
        system.solver.setGoal(system.rules.back().handle, system.rules.back().goal);
        system.solve();
        // A comparison with a value that is not a number is false, so that case counts as unusable
        // too. A new goal cannot mend bad coefficients, so those rules must stay set aside.
        const bool hasUsableTerms = std::ranges::all_of(each.coefficients, [](double c) { return std::abs(c) < 1e6; });
        EXPECT_EQ(system.solver.isSetAside(system.rules.back().handle), !hasUsableTerms);
        system.solver.setGoal(system.rules.back().handle, each.goal);
        // The second rule now asks for a difference of 5, so y is 30 - 5 = 25 whether or not the
        // third rule takes part.
        EXPECT_NEAR(system.solve()[1], 25, tolerance);
        EXPECT_TRUE(system.solver.isSetAside(system.rules.back().handle));
    }

    // A coefficient too small to tell from rounding counts as none.
    System system(2);
    system.add({{1, 1e-300}, {30, required, required}});
    EXPECT_NEAR(system.solve()[0], 30, tolerance);
    EXPECT_FALSE(system.solver.isConstrained(system.preferences[1].handle));
}

TEST(ConstraintSolverTest, BringsAVariableGoalBeyondTheHorizonBack) {
    ConstraintSolver solver;
    const Quantity far = solver.addVariable({std::numeric_limits<double>::infinity(), 1, 1});
    const Quantity lost = solver.addVariable({std::numeric_limits<double>::quiet_NaN(), 1, 1});
    const LinearTerm both[] = {{far, 1}, {lost, -1}};
    // Ties the two variables together, so that an unusable goal on one could also spoil the other.
    solver.addConstraint(both, {0, 750, 750}, 1);
    solver.solve();
    EXPECT_FALSE(solver.isWorn());
    // The exact values are left open; they only have to be finite, and the first no larger than
    // the horizon.
    EXPECT_TRUE(std::isfinite(solver.value(far)) && std::isfinite(solver.value(lost)));
    EXPECT_LE(solver.value(far), ConstraintSolver::horizon);
}

}  // namespace
}  // namespace NuvriUIKit
