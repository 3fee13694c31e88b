#include "tests/platform/solver/Oracle.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <numeric>
#include <ostream>
#include <random>
#include <span>
#include <string_view>
#include <vector>

// Random systems of each family, checked against the oracle after every solve. NUVRI_SOLVER_SEED and
// NUVRI_SOLVER_COUNT choose the seeds that each family tries, so that one wrong case can be run again alone.
namespace NuvriUIKit::oracle {
namespace {

// The sanitizers slow the solver and the checks down many times over, though not GLPK.
#if defined(__SANITIZE_ADDRESS__)
constexpr unsigned countDivisor = 8;
#else
constexpr unsigned countDivisor = 1;
#endif

/// A step may cost this many times as much as solving its system on a new solver, or this much effort, if more.
/// Ratios count only where a new solver takes at least that much, for below it a handful of steps is a large ratio.
constexpr double mostEffortRatio = 10;
constexpr std::size_t leastEffortBound = 1000;
constexpr std::size_t leastFreshEffort = 100;

unsigned fromEnvironment(const char* name, unsigned fallback) {
    const char* text = std::getenv(name);
    return text && *text ? unsigned(std::strtoul(text, nullptr, 10)) : fallback;
}

class Random {
public:
    Random(std::string_view family, unsigned seed) : engine_(std::hash<std::string_view>{}(family) ^ seed) {}

    std::size_t below(std::size_t bound) { return engine_() % bound; }
    bool chance(double probability) { return std::uniform_real_distribution<>()(engine_) < probability; }
    template <class T> T oneOf(std::initializer_list<T> choices) { return choices.begin()[below(choices.size())]; }

    /// Mostly small, with a long tail up to the largest.
    std::size_t size(std::size_t least, std::size_t most) {
        return least + (chance(0.7) ? below(std::min<std::size_t>(most - least, 40) + 1) : below(most - least + 1));
    }

private:
    std::mt19937_64 engine_;
};

/// A case that fails, as the report gives it.
struct Wrong {
    unsigned seed;
    std::size_t step;
    std::size_t variableCount;
    std::size_t ruleCount;
    bool isWorn;
    bool isWrongAfresh;
    Finding finding;
};

/// What the seeds of one family came to.
struct Tally {
    std::string family;
    unsigned tried = 0;
    std::size_t solves = 0;
    std::size_t unsure = 0;
    std::vector<Wrong> wrong;
    std::array<unsigned, std::size_t(Fault::count_)> byKind{};
    double worstRatio = 0;
    unsigned worstSeed = 0;
    std::pair<std::size_t, std::size_t> worstEfforts;

    std::string report() const {
        std::string text = family + ": " + std::to_string(tried) + " systems, " + std::to_string(solves) + " solves (" +
                           std::to_string(unsure) + " too close to call), " + std::to_string(wrong.size()) + " wrong";
        for (std::size_t kind = 0; kind < byKind.size(); ++kind)
            if (byKind[kind])
                text += std::string(", ") + nameOf(Fault(kind)) + " " + std::to_string(byKind[kind]);
        char worst[120] = ";\n";
        if (worstRatio > 0)
            std::snprintf(worst, sizeof worst, "; worst effort ratio %.2f (seed %u: %zu against %zu afresh)\n",
                          worstRatio, worstSeed, worstEfforts.first, worstEfforts.second);
        text += worst;
        constexpr std::size_t mostLines = 60;
        for (const Wrong& each : std::span(wrong).first(std::min(wrong.size(), mostLines))) {
            char line[320];
            std::snprintf(line, sizeof line, "  %s seed %u step %zu (%zu variables, %zu constraints%s%s): %s: %s\n",
                          family.c_str(), each.seed, each.step, each.variableCount, each.ruleCount,
                          each.isWorn ? ", worn" : "", each.isWrongAfresh ? ", wrong afresh too" : "",
                          nameOf(each.finding.fault), each.finding.detail.c_str());
            text += line;
        }
        if (wrong.size() > mostLines)
            text += "  and " + std::to_string(wrong.size() - mostLines) + " more\n";
        return text;
    }
};

/// Whether a constraint is one that the solver is to refuse, and what the oracle then checks without it.
bool isSound(const Rule& rule) {
    const auto fits = [](double number) {
        return std::isfinite(number) && std::abs(number) <= ConstraintSolver::horizon;
    };
    const auto isReal = [&](const Term& term) {
        return fits(term.coefficient) && std::abs(term.coefficient) >= 1e-200;
    };
    return fits(rule.goal.target) &&
           std::ranges::all_of(rule.terms, [&](const Term& term) { return fits(term.coefficient); }) &&
           std::ranges::any_of(rule.terms, isReal);
}

/// One seed of a family: its steps change the mirror, and `solve` checks each.
class Trial {
public:
    Trial(std::string_view family, unsigned seed) : random(family, seed) {}

    /// Solves and checks against the oracle. Returns false once something is wrong.
    bool solve() {
        const std::size_t effort = mirror.solve();
        const std::unique_ptr<Mirror> fresh = mirror.afresh();
        const std::size_t freshEffort = fresh->solve();
        if (freshEffort >= leastFreshEffort && double(effort) / double(freshEffort) > worstRatio) {
            worstRatio = double(effort) / double(freshEffort);
            worstEfforts = {effort, freshEffort};
        }

        Problem sound;
        sound.variables = mirror.problem.variables;
        std::vector<std::size_t> soundRules;
        for (std::size_t index = 0; index < mirror.problem.rules.size(); ++index) {
            Rule rule = mirror.problem.rules[index];
            if (!isSound(rule))
                continue;
            std::erase_if(rule.terms, [](const Term& term) { return std::abs(term.coefficient) < 1e-200; });
            sound.rules.push_back(rule);
            soundRules.push_back(index);
        }
        const auto soundAnswer = [&](const Mirror& solved) {
            Answer answer = solved.answer(), sound{answer.values, {}};
            for (const std::size_t index : soundRules)
                sound.isSetAside.push_back(answer.isSetAside[index]);
            return sound;
        };
        const Optimum optimum = solveExactly(sound);
        unsure += optimum.isUnsure;
        finding = check(sound, optimum, soundAnswer(mirror));
        if (finding)
            isWrongAfresh = check(sound, optimum, soundAnswer(*fresh)).has_value();
        else if (effort > std::max(mostEffortRatio * double(freshEffort), double(leastEffortBound)))
            finding =
                Finding{Fault::effort, std::to_string(effort) + " against " + std::to_string(freshEffort) + " afresh"};
        ++solves;
        if (finding)
            return false;
        ++step;
        return true;
    }

    Mirror mirror;
    Random random;
    std::optional<Finding> finding;
    std::uint32_t orderCount = 0;
    /// Whether a new solver given the system of a wrong answer is wrong too.
    bool isWrongAfresh = false;
    std::size_t step = 0;
    std::size_t solves = 0;
    std::size_t unsure = 0;
    double worstRatio = 0;
    std::pair<std::size_t, std::size_t> worstEfforts;
};

using Family = void (*)(Trial&);

/// Runs the family on the seeds and reports each wrong case on a line of its own.
Tally run(std::string_view name, Family family, std::span<const unsigned> seeds) {
    Tally tally;
    tally.family = name;
    for (const unsigned seed : seeds) {
        Trial trial(name, seed);
        family(trial);
        ++tally.tried;
        tally.solves += trial.solves;
        tally.unsure += trial.unsure;
        if (trial.worstRatio > tally.worstRatio) {
            tally.worstRatio = trial.worstRatio;
            tally.worstSeed = seed;
            tally.worstEfforts = trial.worstEfforts;
        }
        if (trial.finding) {
            ++tally.byKind[std::size_t(trial.finding->fault)];
            tally.wrong.push_back({seed, trial.step, trial.mirror.problem.variables.size(),
                                   trial.mirror.problem.rules.size(), trial.mirror.solver.isWorn(), trial.isWrongAfresh,
                                   *trial.finding});
        }
    }
    std::fputs(tally.report().c_str(), stdout);
    std::fflush(stdout);
    return tally;
}

/// Runs as many seeds as the environment asks for, or the given count, from the seed that it names or from 0.
Tally run(std::string_view name, Family family, unsigned defaultCount) {
    std::vector<unsigned> seeds(fromEnvironment("NUVRI_SOLVER_COUNT", defaultCount / countDivisor));
    std::iota(seeds.begin(), seeds.end(), fromEnvironment("NUVRI_SOLVER_SEED", 0));
    return run(name, family, seeds);
}

struct Choices {
    bool isUnit = false;
};

double coefficient(Random& random, const Choices& choices) {
    const double magnitude = choices.isUnit ? 1 : random.oneOf({1.0, 2.0, 3.0, 0.5, 16.0 / 9, 0.3});
    return random.chance(0.5) ? magnitude : -magnitude;
}

Goal ruleGoal(Random& random) {
    const double target = 5.0 * double(random.below(80)) - 50;
    const float priority = random.oneOf({1000.F, 750.F, 500.F, 250.F});
    const float weight = random.oneOf({1.F, 1.F, 2.F, 0.5F, 3.F});
    switch (random.below(8)) {
    case 0:
    case 1: return {target, required, required};
    case 2: return {target, required, indifferent};
    case 3: return {target, indifferent, required};
    case 4: return {target, required, priority, weight};
    case 5: return {target, priority, priority, weight};
    case 6: return {target, priority, indifferent, weight};
    default: return {target, indifferent, priority, weight};
    }
}

Goal variableGoal(Random& random) {
    const float priority = random.oneOf({1.F, 2.F});
    return {5.0 * double(random.below(60)), priority, priority, random.oneOf({1.F, 0.5F, 2.F})};
}

Rule randomRule(Trial& trial, const Choices& choices) {
    Random& random = trial.random;
    const std::size_t variableCount = trial.mirror.problem.variables.size();
    // Orders at random, but never the same twice, for the rule that sets conflicts aside does not say how ties go.
    Rule rule{.terms = {},
              .goal = ruleGoal(random),
              .order = static_cast<std::uint32_t>(random.below(1 << 12) << 20 | ++trial.orderCount)};
    for (std::size_t count = 1 + random.below(std::min<std::size_t>(4, variableCount)); count > 0; --count) {
        std::size_t variable = random.below(variableCount);
        while (std::ranges::any_of(rule.terms, [&](const Term& term) { return term.variable == variable; }))
            variable = (variable + 1) % variableCount;
        rule.terms.push_back({variable, coefficient(random, choices)});
    }
    return rule;
}

void addVariables(Trial& trial, std::size_t count) {
    for (; count > 0; --count)
        trial.mirror.addVariable(variableGoal(trial.random));
}

void randomSystem(Trial& trial, const Choices& choices) {
    const std::size_t variableCount = trial.random.size(3, 200);
    addVariables(trial, variableCount);
    const std::size_t ruleCount = variableCount / 2 + trial.random.below(variableCount + 1);
    for (std::size_t count = 0; count < ruleCount; ++count)
        trial.mirror.add(randomRule(trial, choices));
}

void dense(Trial& trial) {
    randomSystem(trial, {});
    trial.solve();
}

void unit(Trial& trial) {
    randomSystem(trial, {.isUnit = true});
    trial.solve();
}

/// Single changes and small batches of them: additions, removals, new targets and new goals.
void history(Trial& trial) {
    Random& random = trial.random;
    Mirror& mirror = trial.mirror;
    const std::size_t variableCount = random.size(3, 200);
    addVariables(trial, variableCount);
    for (std::size_t count = variableCount / 2 + random.below(variableCount + 1); count > 0; --count)
        mirror.add(randomRule(trial, {}));
    if (!trial.solve())
        return;
    for (int round = 0; round < 12; ++round) {
        for (std::size_t count = 1 + random.below(4); count > 0; --count) {
            const std::size_t ruleCount = mirror.problem.rules.size();
            const std::size_t choice = random.below(10);
            if (ruleCount == 0 || choice < 3) {
                mirror.add(randomRule(trial, {}));
            } else if (choice < 5) {
                mirror.remove(random.below(ruleCount));
            } else if (choice < 7) {
                const std::size_t rule = random.below(ruleCount);
                Goal goal = mirror.problem.rules[rule].goal;
                goal.target = ruleGoal(random).target;
                mirror.setGoal(rule, goal);
            } else if (choice < 9) {
                mirror.setGoal(random.below(ruleCount), ruleGoal(random));
            } else {
                const std::size_t variable = random.below(variableCount);
                Goal goal = mirror.problem.variables[variable];
                goal.target = variableGoal(random).target;
                mirror.setVariableGoal(variable, goal);
            }
        }
        if (!trial.solve())
            return;
    }
}

/// The shapes that layouts make, in the solver's own terms: each item has a left edge and a width, which the
/// container's width, set by a required constraint, bounds. Resizing walks that width through many values.
class Row {
public:
    explicit Row(Trial& trial) : trial_(trial), mirror_(trial.mirror) {
        width_ = mirror_.addVariable({400, 1, 1});
        widthRule_ = add({{width_, 1}}, {400, required, required});
    }

    std::size_t width() const { return width_; }

    /// An item whose own goals keep it where and as wide as it was.
    std::pair<std::size_t, std::size_t> item() {
        return {mirror_.addVariable({0, 1, 1}), mirror_.addVariable({0, 1, 1})};
    }

    std::size_t add(std::vector<Term> terms, const Goal& goal) {
        mirror_.add({std::move(terms), goal, ++order_});
        return mirror_.problem.rules.size() - 1;
    }

    /// Items side by side with gaps that prefer 8 points and need at least 4, from 0 to the container's width.
    void chain(const std::vector<std::pair<std::size_t, std::size_t>>& items) {
        add({{items.front().first, 1}}, {0, required, required});
        for (std::size_t index = 1; index < items.size(); ++index) {
            const auto& [left, width] = items[index - 1];
            const std::vector<Term> gap{{items[index].first, 1}, {left, -1}, {width, -1}};
            add(gap, {4, required, indifferent});
            add(gap, {8, 500, 500});
        }
        const auto& [left, width] = items.back();
        add({{left, 1}, {width, 1}, {width_, -1}}, {0, required, required});
    }

    void resize() {
        for (const double width : {400.0, 1200.0, 90.0, 640.0, 0.0, 2400.0, 333.3}) {
            mirror_.setGoal(widthRule_, {width, required, required});
            if (!trial_.solve())
                return;
        }
    }

private:
    Trial& trial_;
    Mirror& mirror_;
    std::size_t width_;
    std::size_t widthRule_;
    std::uint32_t order_ = 0;
};

/// Cells of equal widths, each as tall as its aspect ratio makes it, in rows that fill the container.
void grid(Row& row, Random& random) {
    const std::size_t columns = 2 + random.below(6), rows = 1 + random.below(4);
    const double aspect = random.oneOf({16.0 / 9, 0.5, 1.0, 4.0 / 3});
    std::optional<std::size_t> first;
    for (std::size_t line = 0; line < rows; ++line) {
        std::vector<std::pair<std::size_t, std::size_t>> items;
        for (std::size_t column = 0; column < columns; ++column) {
            items.push_back(row.item());
            const std::size_t width = items.back().second;
            const auto [top, height] = row.item();
            if (first)
                row.add({{width, 1}, {*first, -1}}, {0, required, required});
            first = first.value_or(width);
            row.add({{width, 1}, {height, -aspect}}, {0, required, required});
            row.add({{height, 1}}, {20, required, indifferent});
            row.add({{top, 1}}, {double(line) * 100, 750, 750});
        }
        row.chain(items);
    }
}

/// Columns that take shares of the container between their least and greatest widths.
void columns(Row& row, Random& random) {
    const std::size_t count = 2 + random.below(10);
    std::vector<std::pair<std::size_t, std::size_t>> items;
    for (std::size_t index = 0; index < count; ++index) {
        items.push_back(row.item());
        const std::size_t width = items.back().second;
        const double share = random.oneOf({0.3, 0.5, 0.25, 0.2});
        row.add({{width, 1}, {row.width(), -share}}, {0, 750 - float(index % 3), 750 - float(index % 3)});
        row.add({{width, 1}}, {20.0 + double(random.below(10)) * 5, required, indifferent});
        row.add({{width, 1}}, {200.0 + double(random.below(10)) * 40, indifferent, required});
        if (index > 0 && random.chance(0.3))
            row.add({{width, 1}, {items[index - 1].second, -16.0 / 9}}, {0, 500, 500});
    }
    row.chain(items);
}

/// Items that want their natural widths and give them up in order of priority as the toolbar narrows.
void toolbar(Row& row, Random& random) {
    const std::size_t count = 3 + random.below(12);
    std::vector<std::pair<std::size_t, std::size_t>> items;
    for (std::size_t index = 0; index < count; ++index) {
        items.push_back(row.item());
        const std::size_t width = items.back().second;
        const double natural = 24 + double(random.below(20)) * 6;
        row.add({{width, 1}}, {natural, random.oneOf({750.F, 749.F, 751.F, 700.F}), 250});
        row.add({{width, 1}}, {natural / 3, required, indifferent});
    }
    row.chain(items);
}

/// Items one after another, each a share of the one before, as a chain of views would be.
void chain(Row& row, Random& random) {
    const std::size_t count = 2 + random.below(20);
    std::vector<std::pair<std::size_t, std::size_t>> items;
    for (std::size_t index = 0; index < count; ++index) {
        items.push_back(row.item());
        const std::size_t width = items.back().second;
        if (index > 0)
            row.add({{width, 1}, {items[index - 1].second, -random.oneOf({1.0, 0.5, 16.0 / 9, 0.3})}},
                    {0, random.oneOf({required, 500.F}), 500});
        row.add({{width, 1}}, {10, required, indifferent});
    }
    row.chain(items);
}

void layouts(Trial& trial) {
    Row row(trial);
    const std::size_t shapes = 1 + trial.random.below(3);
    for (std::size_t count = 0; count < shapes; ++count) {
        const auto shape = trial.random.oneOf({grid, columns, toolbar, chain});
        shape(row, trial.random);
    }
    row.resize();
}

/// A sound system, then constraints that the solver must refuse, some on the same variables and some on their own.
/// The sound part must stay right, and so must a constraint whose target goes bad and comes back.
void badInputs(Trial& trial) {
    Random& random = trial.random;
    Mirror& mirror = trial.mirror;
    const std::size_t variableCount = random.size(3, 40);
    addVariables(trial, variableCount);
    for (std::size_t count = variableCount; count > 0; --count)
        mirror.add(randomRule(trial, {}));
    if (!trial.solve())
        return;
    const std::size_t alone = mirror.problem.variables.size();
    addVariables(trial, 2);
    for (int round = 0; round < 6; ++round) {
        Rule rule = randomRule(trial, {});
        if (random.chance(0.3))
            rule.terms = {{alone, 1}, {alone + 1, -1}};
        const double badTarget = random.oneOf({double(NAN), double(INFINITY), -double(INFINITY), 1e12, -3e10});
        const double badCoefficient = random.oneOf({double(NAN), double(INFINITY), 1e12, 1e-300});
        switch (random.below(4)) {
        case 0: rule.goal.target = badTarget; break;
        case 1: rule.terms[random.below(rule.terms.size())].coefficient = badCoefficient; break;
        case 2:
            for (Term& term : rule.terms)
                term.coefficient *= 1e-300;
            break;
        default:
            std::erase_if(rule.terms, [&](const Term& term) { return term.variable == alone; });
            rule.terms.push_back({alone, badCoefficient});
            break;
        }
        mirror.add(rule);
        if (!trial.solve())
            return;
        const std::size_t changed = random.below(mirror.problem.rules.size());
        const Goal before = mirror.problem.rules[changed].goal;
        mirror.setGoal(changed,
                       {random.oneOf({double(NAN), double(INFINITY), 5e9}), before.below, before.above, before.weight});
        if (!trial.solve())
            return;
        mirror.setGoal(changed, before);
        if (!trial.solve())
            return;
    }
}

struct Named {
    const char* name;
    Family family;
    unsigned count;
};

void PrintTo(const Named& named, std::ostream* stream) {
    *stream << named.name;
}

class SolverOracleTest : public testing::TestWithParam<Named> {};

TEST_P(SolverOracleTest, AgreesWithTheExactOptimumAtEveryPriority) {
    const Tally tally = run(GetParam().name, GetParam().family, GetParam().count);
    EXPECT_TRUE(tally.wrong.empty()) << tally.wrong.size() << " wrong answers, listed above";
}

INSTANTIATE_TEST_SUITE_P(Families, SolverOracleTest,
                         testing::Values(Named{"dense", dense, 600}, Named{"unit", unit, 300},
                                         Named{"history", history, 80}, Named{"layouts", layouts, 80},
                                         Named{"badInputs", badInputs, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

// Systems that were once answered wrongly. In the first histories, required constraints missed by 2e-7 to 1e-5 with no
// sign of wear, where the steps after a large solve were never checked against the definitions and a constraint that
// refining had moved in the tableau was judged by where it stood there rather than by its target; the fourth goes
// wrong if the checks come only half as often as now. In the others, worn
// formulas left values at the horizon or constraints missed by 3e-6, until the formulas were built again from the
// definitions; the dense system's best values lie near 4e10.
TEST(SolverOracleTest, AnswersTheSystemsThatOnceWentWrong) {
    const std::array<unsigned, 6> histories{1000079, 1000233, 1000287, 1000198, 1000008, 1000492};
    const std::array<unsigned, 1> dense{1000546};
    EXPECT_TRUE(run("history", history, histories).wrong.empty()) << "wrong answers, listed above";
    EXPECT_TRUE(run("dense", oracle::dense, dense).wrong.empty()) << "wrong answers, listed above";
}

TEST(SolverOracleTest, FindsTheLeastErrorsAndTheConflictsOfASmallSystem) {
    // x and y prefer 0; x + y = 100 is required, x - y = 50 at 750 and x = 10 at 500, and x = 200 can't hold
    // alongside x + y = 100 and y >= 0, which come before it.
    Problem problem{{{0, 1, 1}, {0, 1, 1}},
                    {{{{0, 1}, {1, 1}}, {100, required, required}, 1},
                     {{{1, 1}}, {0, required, indifferent}, 2},
                     {{{0, 1}, {1, -1}}, {50, 750, 750}, 3},
                     {{{0, 1}}, {10, 500, 500, 2}, 4},
                     {{{0, 1}}, {200, required, required}, 5}}};
    const Optimum optimum = solveExactly(problem);
    EXPECT_EQ(optimum.isSetAside, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_FALSE(optimum.isUnsure);
    const Errors least{{required, 0}, {750, 0}, {500, 130}, {1, 100}};
    ASSERT_EQ(optimum.least.size(), least.size());
    for (const auto& [priority, error] : least)
        EXPECT_NEAR(optimum.least.at(priority), error, 1e-6) << "at priority " << priority;

    EXPECT_FALSE(check(problem, optimum, {{75, 25}, optimum.isSetAside}));
    EXPECT_EQ(check(problem, optimum, {{75, 24}, optimum.isSetAside})->fault, Fault::requiredMissed);
    EXPECT_EQ(check(problem, optimum, {{60, 40}, optimum.isSetAside})->fault, Fault::priorityError);
    EXPECT_EQ(check(problem, optimum, {{75, 25}, std::vector<bool>(5)})->fault, Fault::keptConflict);
}

/// The point at which the given goals of a system of two or three variables are all on target, if just one is.
std::optional<std::vector<double>> corner(const Problem& problem, const std::vector<const Rule*>& onTarget) {
    const std::size_t size = problem.variables.size();
    std::vector<std::vector<double>> rows;
    for (const Rule* rule : onTarget) {
        std::vector<double>& row = rows.emplace_back(size + 1);
        for (const auto& [variable, coefficient] : rule->terms)
            row[variable] += coefficient;
        row[size] = rule->goal.target;
    }
    for (std::size_t column = 0; column < size; ++column) {
        const auto magnitude = [&](const auto& row) { return std::abs(row[column]); };
        std::swap(rows[column],
                  *std::ranges::max_element(rows.begin() + std::ptrdiff_t(column), rows.end(), {}, magnitude));
        if (magnitude(rows[column]) < 1e-9)
            return std::nullopt;
        for (std::size_t other = 0; other < size; ++other) {
            const double factor = other == column ? 0 : rows[other][column] / rows[column][column];
            for (std::size_t index = 0; index <= size; ++index)
                rows[other][index] -= factor * rows[column][index];
        }
    }
    std::vector<double> point;
    for (std::size_t index = 0; index < size; ++index)
        point.push_back(rows[index][size] / rows[index][index]);
    return point;
}

/// The least errors by trying every corner: some best solution has as many goals on target as there are variables.
Errors leastByCorners(const Problem& problem, const std::vector<bool>& isSetAside) {
    std::vector<Rule> goals;
    for (std::size_t index = 0; index < problem.variables.size(); ++index)
        goals.push_back({{{index, 1}}, problem.variables[index]});
    for (std::size_t index = 0; index < problem.rules.size(); ++index)
        if (!isSetAside[index])
            goals.push_back(problem.rules[index]);
    std::vector<char> isChosen(goals.size());
    std::fill_n(isChosen.begin(), problem.variables.size(), true);
    std::optional<Errors> least;
    const auto isBetter = [](const Errors& errors, const Errors& than) {
        for (const auto& [priority, error] : errors)
            if (std::abs(error - than.at(priority)) > 1e-7)
                return error < than.at(priority);
        return false;
    };
    do {
        std::vector<const Rule*> chosen;
        for (std::size_t index = 0; index < goals.size(); ++index)
            if (isChosen[index])
                chosen.push_back(&goals[index]);
        if (const auto point = corner(problem, chosen)) {
            Errors errors = errorsOf(problem, *point, isSetAside);
            errors.try_emplace(required, 0);
            if (!least || isBetter(errors, *least))
                least = errors;
        }
    } while (std::prev_permutation(isChosen.begin(), isChosen.end()));
    return *least;
}

TEST(SolverOracleTest, AgreesWithEveryCornerOfSystemsOfTwoAndThreeVariables) {
    for (unsigned seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Trial trial("corners", seed);
        addVariables(trial, 2 + seed % 2);
        for (std::size_t count = 2 + trial.random.below(5); count > 0; --count)
            trial.mirror.add(randomRule(trial, {}));
        const Problem& problem = trial.mirror.problem;
        const Optimum optimum = solveExactly(problem);
        ASSERT_FALSE(optimum.isUnsure);

        std::vector<bool> isSetAside(problem.rules.size());
        std::vector<std::size_t> byOrder(problem.rules.size());
        std::iota(byOrder.begin(), byOrder.end(), 0);
        std::ranges::sort(byOrder, {}, [&](std::size_t index) { return problem.rules[index].order; });
        for (const std::size_t index : byOrder) {
            std::vector<bool> without(problem.rules.size(), true);
            for (const std::size_t earlier : byOrder) {
                without[earlier] = isSetAside[earlier];
                if (earlier == index)
                    break;
            }
            isSetAside[index] = problem.rules[index].isRequired() && leastByCorners(problem, without)[required] > 1e-7;
        }
        EXPECT_EQ(optimum.isSetAside, isSetAside);
        for (const auto& [priority, least] : leastByCorners(problem, isSetAside)) {
            const double found = optimum.least.contains(priority) ? optimum.least.at(priority) : 0;
            EXPECT_NEAR(found, least, 1e-7 * std::max(1.0, least)) << "at priority " << priority;
        }
    }
}

}  // namespace
}  // namespace NuvriUIKit::oracle
