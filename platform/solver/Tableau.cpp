#include "platform/solver/Tableau.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

// Too small to pivot on, and what tells a value from the same one computed in another order.
constexpr double negligibleCoefficient = 1e-8;
constexpr double negligibleChange = 1e-10;

constexpr double wear = 1e-12;

// How many users `tryPivot` follows before it gives up.
constexpr int pivotPatience = 32;

}  // namespace

Quantity Tableau::addVariable(double value) {
    const Quantity variable = allocate();
    cells_[variable].isVariable = true;
    cells_[variable].value = value;
    return variable;
}

Quantity Tableau::addSum(std::span<const LinearTerm> terms) {
    const Quantity sum = allocate();
    visits_.clear();
    for (const auto& [quantity, coefficient] : terms)
        accumulate(quantity, coefficient);
    collectTerms();
    define(sum, terms_);
    return sum;
}

void Tableau::remove(Quantity quantity) {
    substituteIntoUsers(quantity);
    unlink(cells_[quantity]);
    cells_.renew(quantity).isLive = false;
    vacant_.push_back(quantity);
}

Quantity Tableau::allocate() {
    if (vacant_.empty())
        vacant_.push_back(Quantity{++issued_});
    const Quantity quantity = vacant_.back();
    vacant_.pop_back();
    cells_.renew(quantity);
    return quantity;
}

std::span<const Tableau::Input> Tableau::formula(Quantity quantity) const {
    return {cells_[quantity].formula.begin(), cells_[quantity].formula.end()};
}

void Tableau::define(Quantity quantity, std::span<const LinearTerm> terms) {
    Cell& cell = cells_[quantity];
    unlink(cell);
    cell.formula.reserve(terms.size());
    for (const auto& [input, coefficient] : terms) {
        auto& users = cells_[input].users;
        cell.formula.push_back({input, users.size(), coefficient});
        users.push_back(quantity);
    }
    cell.isDependent = true;
    cell.depth = depthOf(cell);
    schedule(quantity);
}

void Tableau::unlink(Cell& cell) {
    for (const Input& input : cell.formula) {
        auto& users = cells_[input.quantity].users;
        const Quantity last = users.back();
        users[input.userIndex] = last;
        users.pop_back();
        std::ranges::find(cells_[last].formula, input.quantity, &Input::quantity)->userIndex = input.userIndex;
    }
    cell.formula.clear();
}

void Tableau::substituteIntoUsers(Quantity quantity) {
    Cell& cell = cells_[quantity];
    while (!cell.users.empty()) {
        const Quantity user = cell.users.back();
        visits_.clear();
        for (const Input& input : cells_[user].formula) {
            if (input.quantity != quantity) {
                accumulate(input.quantity, input.coefficient);
                continue;
            }
            for (const Input& inner : cell.formula)
                accumulate(inner.quantity, input.coefficient * inner.coefficient);
        }
        collectTerms();
        define(user, terms_);
    }
}

void Tableau::setValue(Quantity independent, double value) {
    Cell& cell = cells_[independent];
    if (cell.value == value)
        return;
    cell.value = value;
    cell.hasChanged = true;
    schedule(independent);
}

void Tableau::schedule(Quantity quantity) {
    Cell& cell = cells_[quantity];
    if (cell.isScheduled)
        return;
    cell.isScheduled = true;
    const std::uint32_t depth = cell.depth;
    if (depth >= agenda_.size())
        agenda_.resize(depth + 1);
    agenda_[depth].push_back(quantity);
    shallowest_ = agendaSize_++ == 0 ? depth : std::min(shallowest_, depth);
}

// Shallow work comes first, so that a disturbance inside one row has died down before it can run along the column.
Tableau::Refreshed Tableau::nextRefreshed() {
    while (waveIndex_ < wave_.size() || beginNextWave()) {
        const Quantity quantity = wave_[waveIndex_++];
        Cell& cell = cells_[quantity];
        if (!cell.isLive || !cell.isScheduled)
            continue;
        cell.depth = depthOf(cell);
        if (cell.depth > waveDepth_) {
            cell.isScheduled = false;
            schedule(quantity);
            continue;
        }
        evaluate(quantity);
        const bool hasChanged = cell.hasChanged;
        cell.isScheduled = cell.hasChanged = false;
        if (hasChanged)
            for (const Quantity user : cell.users)
                schedule(user);
        return {quantity, hasChanged};
    }
    return {Quantity::none, false};
}

// A wave is finished even when shallower work turns up meanwhile. Where every row widens the column in turn, the rows
// then hear of the new width once, and not once for each row.
bool Tableau::beginNextWave() {
    wave_ = std::vector<Quantity>();
    waveIndex_ = 0;
    if (agendaSize_ == 0)
        return false;
    while (agenda_[shallowest_].empty())
        ++shallowest_;
    waveDepth_ = shallowest_;
    wave_.swap(agenda_[waveDepth_]);
    agendaSize_ -= wave_.size();
    return true;
}

std::uint32_t Tableau::depthOf(const Cell& cell) const {
    std::uint32_t depth = 0;
    for (const Input& input : cell.formula)
        depth = std::max<std::uint32_t>(depth, cells_[input.quantity].depth + 1);
    return depth;
}

void Tableau::evaluate(Quantity quantity) {
    Cell& cell = cells_[quantity];
    if (!cell.isDependent)
        return;
    double value = 0;
    for (const Input& input : cell.formula)
        value += input.coefficient * cells_[input.quantity].value;
    if (std::abs(value - cell.value) > negligibleChange)
        setValue(quantity, value);
}

std::span<const LinearTerm> Tableau::expand(Quantity quantity) {
    const LinearTerm alone{quantity, 1};
    return expand({&alone, 1});
}

std::span<const LinearTerm> Tableau::expand(std::span<const LinearTerm> sum) {
    visits_.clear();
    for (const auto& [quantity, coefficient] : sum) {
        visitInputsFirst(quantity);
        accumulate(quantity, coefficient);
    }
    collectTerms();
    return terms_;
}

bool Tableau::isVisited(Quantity quantity) const {
    const std::uint32_t index = cells_[quantity].visit;
    return index < visits_.size() && visits_[index].quantity == quantity;
}

Tableau::Visit& Tableau::visit(Quantity quantity) {
    if (!isVisited(quantity)) {
        cells_[quantity].visit = static_cast<std::uint32_t>(visits_.size());
        visits_.push_back({quantity});
    }
    return visits_[cells_[quantity].visit];
}

void Tableau::accumulate(Quantity quantity, double share) {
    double& coefficient = visit(quantity).coefficient;
    const double remnant = std::abs(coefficient + share);
    coefficient = cleanSum(coefficient, share);
    if (coefficient == 0 && remnant > wear * std::abs(share))
        isWorn_ = true;
}

// Chains of formulas are as long as the longest stack, so this keeps a stack of its own.
void Tableau::visitInputsFirst(Quantity root) {
    if (!isVisited(root))
        descents_.push_back({root, 0});
    while (!descents_.empty()) {
        const Quantity quantity = descents_.back().quantity;
        Cell& cell = cells_[quantity];
        if (const std::uint32_t index = descents_.back().nextInput++; index < cell.formula.size()) {
            if (!isVisited(cell.formula[index].quantity))
                descents_.push_back({cell.formula[index].quantity, 0});
            continue;
        }
        descents_.pop_back();
        cell.depth = depthOf(cell);
        evaluate(quantity);
        visit(quantity).isOpened = cell.isDependent;
    }
}

// Hands the coefficients of the opened quantities down to their inputs; the rest are the terms.
void Tableau::collectTerms() {
    terms_.clear();
    for (auto index = visits_.size(); index-- > 0;) {
        const auto [quantity, isOpened, coefficient] = visits_[index];
        if (std::abs(coefficient) < negligibleCoefficient)
            continue;
        if (!isOpened) {
            terms_.push_back({quantity, coefficient});
            continue;
        }
        for (const Input& input : cells_[quantity].formula)
            accumulate(input.quantity, coefficient * input.coefficient);
    }
    std::ranges::reverse(terms_);
}

// Only the formulas that lead to `independent` are multiplied out, which keeps the new one short.
void Tableau::pivotExpanded(Quantity dependent, Quantity independent) {
    const auto leadsThere = [&](const Input& input) {
        return input.quantity == independent || visits_[cells_[input.quantity].visit].isOpened;
    };
    for (Visit& each : visits_) {
        each.isOpened = std::ranges::any_of(cells_[each.quantity].formula, leadsThere);
        each.coefficient = each.quantity == dependent ? 1 : 0;
    }
    collectTerms();
    solveFor(independent, dependent);
}

bool Tableau::tryPivot(Quantity dependent, const Input& input) {
    const Quantity independent = input.quantity;
    int patience = pivotPatience;
    for (const Quantity user : cells_[independent].users)
        if (user != dependent && mayReach(user, dependent, patience))
            return false;
    terms_.clear();
    for (const Input& each : cells_[dependent].formula)
        terms_.push_back({each.quantity, each.coefficient});
    solveFor(independent, dependent);
    return true;
}

bool Tableau::mayReach(Quantity from, Quantity to, int& patience) const {
    const auto leadsThere = [&](Quantity user) { return mayReach(user, to, patience); };
    return from == to || --patience < 0 || std::ranges::any_of(cells_[from].users, leadsThere);
}

Quantity Tableau::pivotWithUser(Quantity independent) {
    // A variable is preferred: whatever replaces a removed constraint is then likely to find it free.
    SmallVector<Quantity, 8> users;
    for (const Quantity user : cells_[independent].users)
        users.insert(isVariable(user) ? 0 : users.size(), user);
    for (const Quantity user : users) {
        if (tryPivot(user, *std::ranges::find(cells_[user].formula, independent, &Input::quantity)))
            return user;
        const auto terms = expand(user);
        if (std::ranges::find(terms, independent, &LinearTerm::quantity) != terms.end()) {
            pivotExpanded(user, independent);
            return user;
        }
    }
    return Quantity::none;
}

// Turns "dependent = terms_" round. No formula names a dependent sum: formulas that did would pile up, pivot by pivot,
// into long chains whose links cancel.
void Tableau::solveFor(Quantity independent, Quantity dependent) {
    LinearTerm& pivot = *std::ranges::find(terms_, independent, &LinearTerm::quantity);
    const double divisor = -pivot.coefficient;
    pivot = {dependent, -1};
    for (LinearTerm& term : terms_)
        term.coefficient /= divisor;

    Cell& freed = cells_[dependent];
    unlink(freed);
    freed.formula.reset();
    freed.isDependent = false;
    freed.depth = 0;

    define(independent, terms_);
    if (!isVariable(independent))
        substituteIntoUsers(independent);
}

}  // namespace NuvriUIKit
