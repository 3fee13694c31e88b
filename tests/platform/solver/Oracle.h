#pragma once

#include "platform/solver/ConstraintSolver.h"

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A second opinion on a system of goals, which shares no code with our solver: GLPK's simplex in rational
/// arithmetic finds the least error at each priority in turn, and which required constraints must be set aside.
namespace NuvriUIKit::oracle {

using Goal = ConstraintSolver::Goal;
using Errors = std::map<float, double, std::greater<>>;

constexpr float required = ConstraintSolver::required;
constexpr float indifferent = ConstraintSolver::indifferent;

/// A required side is met to this, and the error at a priority comes within this share of the least.
constexpr double requiredTolerance = 1e-7;
/// A dense system's values can run to hundreds of thousands though its targets are tens to hundreds, and doubles then
/// hold a sum through a tableau of such a condition to about this share of its largest term: a required side may miss
/// by that much more.
constexpr double termRounding = 1e-12;
constexpr double relativeTolerance = 1e-6;

struct Term {
    std::size_t variable;
    double coefficient;
};

struct Rule {
    std::vector<Term> terms;
    Goal goal;
    std::uint32_t order = 0;

    bool isRequired() const { return goal.below == required || goal.above == required; }

    double value(const std::vector<double>& values) const {
        double sum = 0;
        for (const auto& [variable, coefficient] : terms)
            sum += coefficient * values[variable];
        return sum;
    }
};

/// A system written out plainly: the variables' own goals, and the constraints.
struct Problem {
    std::vector<Goal> variables;
    std::vector<Rule> rules;

    /// The largest target, and at least 1: what a tolerance that is relative to the system is relative to.
    double scale() const {
        double scale = 1;
        for (const Goal& goal : variables)
            scale = std::max(scale, std::abs(goal.target));
        for (const Rule& rule : rules)
            scale = std::max(scale, std::abs(rule.goal.target));
        return scale;
    }
};

/// The errors of some values at each priority; set aside constraints count for nothing.
inline Errors errorsOf(const Problem& problem, const std::vector<double>& values, const std::vector<bool>& isSetAside) {
    Errors errors;
    const auto count = [&](const Goal& goal, double value) {
        const double difference = value - goal.target;
        if (goal.below != indifferent)
            errors[goal.below] += (goal.below == required ? 1 : goal.weight) * std::max(0.0, -difference);
        if (goal.above != indifferent)
            errors[goal.above] += (goal.above == required ? 1 : goal.weight) * std::max(0.0, difference);
    };
    for (std::size_t index = 0; index < problem.variables.size(); ++index)
        count(problem.variables[index], values[index]);
    for (std::size_t index = 0; index < problem.rules.size(); ++index)
        if (!isSetAside[index])
            count(problem.rules[index].goal, problem.rules[index].value(values));
    return errors;
}

/// A linear program in GLPK, solved first in floating point and then, from that basis, exactly.
class Program {
public:
    Program() : program_(glp_create_prob()) {
        glp_term_out(GLP_OFF);
        glp_set_obj_dir(program_, GLP_MIN);
    }
    ~Program() { glp_delete_prob(program_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    int addColumn(int type) {
        const int column = glp_add_cols(program_, 1);
        setColumnBounds(column, type);
        return column;
    }

    /// Free, fixed at 0, or at least 0.
    void setColumnBounds(int column, int type) { glp_set_col_bnds(program_, column, type, 0, 0); }

    /// Adds a row over (column, coefficient) pairs, with GLPK's bound type.
    int addRow(const std::vector<std::pair<int, double>>& entries, int type, double lower, double upper) {
        const int row = glp_add_rows(program_, 1);
        std::vector<int> columns{0};
        std::vector<double> coefficients{0};
        for (const auto& [column, coefficient] : entries) {
            columns.push_back(column);
            coefficients.push_back(coefficient);
        }
        glp_set_mat_row(program_, row, int(entries.size()), columns.data(), coefficients.data());
        setBounds(row, type, lower, upper);
        return row;
    }

    void setBounds(int row, int type, double lower, double upper) {
        glp_set_row_bnds(program_, row, type, lower, upper);
    }

    void setCost(int column, double cost) { glp_set_obj_coef(program_, column, cost); }

    /// Confines the program to the optimal solutions that it has just found, and no further. A solution is optimal
    /// exactly where it leaves at its bound each row and column whose optimal dual value is not zero. The dual values
    /// come from the exact solution, and rounding one to a double never makes it zero, so no slack is needed.
    void keepToOptimum() {
        for (int column = 1; column <= glp_get_num_cols(program_); ++column)
            if (glp_get_col_type(program_, column) == GLP_LO && glp_get_col_dual(program_, column) != 0)
                glp_set_col_bnds(program_, column, GLP_FX, glp_get_col_lb(program_, column), 0);
        for (int row = 1; row <= glp_get_num_rows(program_); ++row) {
            const int type = glp_get_row_type(program_, row);
            if ((type == GLP_LO || type == GLP_UP) && glp_get_row_dual(program_, row) != 0) {
                const double bound = type == GLP_LO ? glp_get_row_lb(program_, row) : glp_get_row_ub(program_, row);
                glp_set_row_bnds(program_, row, GLP_FX, bound, bound);
            }
        }
    }

    /// The least cost, or nothing where GLPK finds none. It starts from the last basis, or afresh.
    std::optional<double> minimise(bool isAfresh = false) {
        glp_smcp parameters;
        glp_init_smcp(&parameters);
        parameters.msg_lev = GLP_MSG_OFF;
        // Far more than these programs need, but for a stall on the way from a basis that rounding has spoiled.
        parameters.it_lim = 20000;
        if (isAfresh)
            glp_adv_basis(program_, 0);
        if (glp_simplex(program_, &parameters) != 0 || glp_get_status(program_) != GLP_OPT) {
            glp_adv_basis(program_, 0);
            glp_simplex(program_, &parameters);
        }
        if (glp_exact(program_, &parameters) != 0 || glp_get_status(program_) != GLP_OPT)
            return std::nullopt;
        return glp_get_obj_val(program_);
    }

private:
    glp_prob* program_;
};

/// What the oracle knows of a system.
struct Optimum {
    std::vector<bool> isSetAside;
    /// The least error at each priority, from the required ones down.
    Errors least;
    /// Some required constraints come so close to holding together that rounding decides whether they do, or GLPK
    /// found no optimum: the answer then goes unchecked but for its values being finite.
    bool isUnsure = false;
};

/// The required sides of a system's constraints, any of which can be left out, in one program that each question
/// starts from where the last one ended.
class Requirements {
public:
    explicit Requirements(const Problem& problem) : rules_(problem.rules.size()) {
        std::vector<int> columns;
        for (std::size_t index = 0; index < problem.variables.size(); ++index)
            columns.push_back(program_.addColumn(GLP_FR));
        for (std::size_t index = 0; index < problem.rules.size(); ++index) {
            const Rule& rule = problem.rules[index];
            if (!rule.isRequired())
                continue;
            std::vector<std::pair<int, double>> entries;
            for (const auto& [variable, coefficient] : rule.terms)
                entries.emplace_back(columns[variable], coefficient);
            Row& row = rules_[index];
            for (const auto& [isRequired, sign] :
                 {std::pair(rule.goal.below == required, 1.0), std::pair(rule.goal.above == required, -1.0)}) {
                if (!isRequired)
                    continue;
                entries.emplace_back(program_.addColumn(GLP_FX), sign);
                program_.setCost(entries.back().first, 1);
                row.misses.push_back(entries.back().first);
            }
            row.type = row.misses.size() == 2 ? GLP_FX : rule.goal.below == required ? GLP_LO : GLP_UP;
            row.target = rule.goal.target;
            row.row = program_.addRow(entries, GLP_FR, 0, 0);
        }
    }

    /// The least sum of misses of the chosen constraints.
    double leastMiss(const std::vector<bool>& isChosen) {
        for (std::size_t index = 0; index < rules_.size(); ++index) {
            Row& row = rules_[index];
            if (row.misses.empty() || row.isChosen == isChosen[index])
                continue;
            row.isChosen = isChosen[index];
            program_.setBounds(row.row, row.isChosen ? row.type : GLP_FR, row.target, row.target);
            for (const int column : row.misses)
                program_.setColumnBounds(column, row.isChosen ? GLP_LO : GLP_FX);
        }
        return program_.minimise().value_or(INFINITY);
    }

private:
    struct Row {
        int row = 0;
        int type = GLP_FR;
        double target = 0;
        std::vector<int> misses;
        bool isChosen = false;
    };

    Program program_;
    std::vector<Row> rules_;
};

/// Walks the required constraints in their order and sets aside each that cannot hold together with those before it
/// that are kept. The first that cannot is found by halving, since holding together only gets harder as more join.
inline std::vector<bool> setAsideByOrder(const Problem& problem, bool& isUnsure) {
    constexpr double holds = 1e-9;
    constexpr double surelyMisses = 1e-5;
    std::vector<std::size_t> pending;
    for (std::size_t index = 0; index < problem.rules.size(); ++index)
        if (problem.rules[index].isRequired())
            pending.push_back(index);
    std::ranges::stable_sort(pending, {}, [&](std::size_t index) { return problem.rules[index].order; });

    std::vector<bool> isSetAside(problem.rules.size());
    std::vector<std::size_t> kept;
    Requirements requirements(problem);
    const auto miss = [&](std::size_t count) {
        std::vector<bool> isChosen(problem.rules.size());
        for (const std::size_t index : kept)
            isChosen[index] = true;
        for (std::size_t index = 0; index < count; ++index)
            isChosen[pending[index]] = true;
        const double miss = requirements.leastMiss(isChosen);
        isUnsure = isUnsure || (miss > holds && miss < surelyMisses);
        return miss;
    };
    while (!pending.empty() && miss(pending.size()) > holds) {
        std::size_t holding = 0, missing = pending.size();
        while (missing - holding > 1) {
            const std::size_t middle = (holding + missing) / 2;
            (miss(middle) > holds ? missing : holding) = middle;
        }
        kept.insert(kept.end(), pending.begin(), pending.begin() + std::ptrdiff_t(holding));
        isSetAside[pending[holding]] = true;
        pending.erase(pending.begin(), pending.begin() + std::ptrdiff_t(missing));
    }
    return isSetAside;
}

/// Solves the system level by level, each within the best solutions of those before it.
inline Optimum solveExactly(const Problem& problem) {
    Optimum optimum;
    optimum.isSetAside = setAsideByOrder(problem, optimum.isUnsure);

    Program program;
    std::map<float, std::vector<std::pair<int, double>>, std::greater<>> costs;
    std::vector<int> columns;
    for (std::size_t index = 0; index < problem.variables.size(); ++index)
        columns.push_back(program.addColumn(GLP_FR));
    const auto add = [&](std::vector<std::pair<int, double>> entries, const Goal& goal) {
        const auto addSide = [&](float priority, double sign) {
            if (priority == indifferent)
                return false;
            entries.emplace_back(program.addColumn(GLP_LO), sign);
            costs[priority].emplace_back(entries.back().first, priority == required ? 1 : goal.weight);
            return true;
        };
        const bool below = addSide(goal.below, 1);
        const bool above = addSide(goal.above, -1);
        if (below || above)
            program.addRow(entries, below && above ? GLP_FX : below ? GLP_LO : GLP_UP, goal.target, goal.target);
    };
    for (std::size_t index = 0; index < problem.variables.size(); ++index)
        add({{columns[index], 1}}, problem.variables[index]);
    for (std::size_t index = 0; index < problem.rules.size(); ++index) {
        if (optimum.isSetAside[index])
            continue;
        std::vector<std::pair<int, double>> entries;
        for (const auto& [variable, coefficient] : problem.rules[index].terms)
            entries.emplace_back(columns[variable], coefficient);
        add(entries, problem.rules[index].goal);
    }

    for (const auto& [priority, level] : costs) {
        for (const auto& [column, weight] : level)
            program.setCost(column, weight);
        std::optional<double> least = program.minimise();
        if (!least)
            least = program.minimise(true);
        if (!least) {
            optimum.isUnsure = true;
            break;
        }
        optimum.least[priority] = *least;
        program.keepToOptimum();
        for (const auto& [column, weight] : level)
            program.setCost(column, 0);
    }
    return optimum;
}

/// What our solver answered.
struct Answer {
    std::vector<double> values;
    std::vector<bool> isSetAside;
};

enum class Fault { nonFinite, keptConflict, setAsideWrongly, requiredMissed, priorityError, effort, count_ };

inline const char* nameOf(Fault fault) {
    static constexpr const char* names[] = {"non-finite value", "kept a conflict", "set aside wrongly",
                                            "required missed",  "priority error",  "effort"};
    return names[int(fault)];
}

struct Finding {
    Fault fault;
    std::string detail;
};

/// The first way in which the answer is wrong, if any.
inline std::optional<Finding> check(const Problem& problem, const Optimum& optimum, const Answer& answer) {
    const auto found = [](Fault fault, const char* format, auto... arguments) {
        char detail[160];
        std::snprintf(detail, sizeof detail, format, arguments...);
        return Finding{fault, detail};
    };
    for (std::size_t index = 0; index < answer.values.size(); ++index)
        if (!std::isfinite(answer.values[index]) || std::abs(answer.values[index]) >= ConstraintSolver::horizon)
            return found(Fault::nonFinite, "variable %zu is %g", index, answer.values[index]);
    if (optimum.isUnsure)
        return std::nullopt;
    for (std::size_t index = 0; index < problem.rules.size(); ++index) {
        if (answer.isSetAside[index] != optimum.isSetAside[index])
            return found(answer.isSetAside[index] ? Fault::setAsideWrongly : Fault::keptConflict,
                         "constraint %zu of order %llu", index, (unsigned long long)problem.rules[index].order);
    }
    for (std::size_t index = 0; index < problem.rules.size(); ++index) {
        const Rule& rule = problem.rules[index];
        if (answer.isSetAside[index] || !rule.isRequired())
            continue;
        const double difference = rule.value(answer.values) - rule.goal.target;
        const double miss =
            std::max(rule.goal.below == required ? -difference : 0.0, rule.goal.above == required ? difference : 0.0);
        double largestTerm = 0;
        for (const auto& [variable, coefficient] : rule.terms)
            largestTerm = std::max(largestTerm, std::abs(coefficient * answer.values[variable]));
        if (!(miss <= requiredTolerance + termRounding * largestTerm))
            return found(Fault::requiredMissed, "constraint %zu misses by %.3g, with terms up to %.3g", index, miss,
                         largestTerm);
    }
    const Errors errors = errorsOf(problem, answer.values, answer.isSetAside);
    for (const auto& [priority, least] : optimum.least) {
        if (priority == required)
            continue;
        const double error = errors.contains(priority) ? errors.at(priority) : 0;
        if (!(error <= least + relativeTolerance * std::max(least, problem.scale())))
            return found(Fault::priorityError, "at priority %g the error is %.9g, not %.9g", priority, error, least);
    }
    return std::nullopt;
}

/// A solver that keeps a plain copy of all that it is told, for the oracle.
class Mirror {
public:
    std::size_t addVariable(const Goal& goal) {
        problem.variables.push_back(goal);
        variables_.push_back(solver.addVariable(goal));
        return variables_.size() - 1;
    }

    void add(const Rule& rule) {
        std::vector<LinearTerm> terms;
        for (const auto& [variable, coefficient] : rule.terms)
            terms.push_back({variables_[variable], coefficient});
        problem.rules.push_back(rule);
        rules_.push_back(solver.addConstraint(terms, rule.goal, rule.order));
    }

    void remove(std::size_t rule) {
        solver.remove(rules_[rule]);
        problem.rules.erase(problem.rules.begin() + std::ptrdiff_t(rule));
        rules_.erase(rules_.begin() + std::ptrdiff_t(rule));
    }

    void setGoal(std::size_t rule, const Goal& goal) {
        problem.rules[rule].goal = goal;
        solver.setGoal(rules_[rule], goal);
    }

    void setVariableGoal(std::size_t variable, const Goal& goal) {
        problem.variables[variable] = goal;
        solver.setGoal(variables_[variable], goal);
    }

    /// Solves, and returns the effort that it took.
    std::size_t solve() {
        const std::size_t before = solver.effort();
        solver.solve();
        return solver.effort() - before;
    }

    Answer answer() const {
        Answer answer;
        for (const Quantity variable : variables_)
            answer.values.push_back(solver.value(variable));
        for (const Quantity rule : rules_)
            answer.isSetAside.push_back(solver.isSetAside(rule));
        return answer;
    }

    /// The same system told to a new solver, not yet solved.
    std::unique_ptr<Mirror> afresh() const {
        auto fresh = std::make_unique<Mirror>();
        for (const Goal& goal : problem.variables)
            fresh->addVariable(goal);
        for (const Rule& rule : problem.rules)
            fresh->add(rule);
        return fresh;
    }

    Problem problem;
    ConstraintSolver solver;

private:
    std::vector<Quantity> variables_;
    std::vector<Quantity> rules_;
};

}  // namespace NuvriUIKit::oracle
