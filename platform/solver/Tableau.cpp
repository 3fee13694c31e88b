#include "platform/solver/Tableau.h"

#include "platform/core/SmallBlocks.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace NuvriUIKit {
namespace {

// Too small to pivot on, and what tells a value from the same one computed in another order.
constexpr double negligibleCoefficient = 1e-8;
constexpr double negligibleChange = 1e-10;

constexpr double wear = 1e-12;

// How many users `tryPivot` follows before it gives up.
constexpr int pivotPatience = 32;

constexpr std::size_t manyUsers = 32;
constexpr std::size_t mostScratchKept = 1024;

// A wave wider than this is worked off a slice at a time, and each slice is followed some levels deeper.
constexpr std::size_t widestWave = 512;
constexpr std::size_t sliceWidth = 16;
constexpr std::uint32_t levelsFollowed = 4;

}  // namespace

Quantity Tableau::addVariable(double value) {
    const Quantity variable = allocate();
    cells_[variable].isVariable = true;
    cells_[variable].value = value;
    return variable;
}

Quantity Tableau::addSum(std::span<const LinearTerm> terms) {
    const Quantity sum = allocate();
    redefine(sum, terms);
    return sum;
}

void Tableau::Formula::assign(std::uint32_t count) {
    if (count == size_)
        return;
    reset();
    if (count > 0)
        inputs_ = static_cast<Input*>(SmallBlocks::take(count * sizeof(Input)));
    size_ = count;
}

void Tableau::Formula::reset() {
    if (inputs_)
        SmallBlocks::give(std::exchange(inputs_, nullptr), size_ * sizeof(Input));
    size_ = 0;
}

void Tableau::Users::pushOutOfPlace(Quantity user) {
    if (size_ == inPlaceCount) {
        const Quantity first = inPlace_[0], second = inPlace_[1];
        block_ = static_cast<Quantity*>(SmallBlocks::take((2 * inPlaceCount + 1) * sizeof(Quantity)));
        block_[0] = Quantity{2 * inPlaceCount};
        block_[1] = first;
        block_[2] = second;
    } else if (size_ == capacity()) {
        moveTo(2 * size_);
    }
    block_[1 + size_++] = user;
}

void Tableau::Users::pop_back() {
    if (--size_ == inPlaceCount) {
        Quantity* const block = block_;
        const std::uint32_t capacity = static_cast<std::uint32_t>(block[0]);
        inPlace_[0] = block[1];
        inPlace_[1] = block[2];
        SmallBlocks::give(block, (capacity + 1) * sizeof(Quantity));
    } else if (size_ > inPlaceCount && size_ <= capacity() / 4) {
        // A quarter full, it moves to a block of half the size, so that a length going up and down by one moves
        // nothing.
        moveTo(capacity() / 2);
    }
}

void Tableau::Users::reset() {
    if (!isInPlace())
        SmallBlocks::give(block_, (capacity() + 1) * sizeof(Quantity));
    size_ = 0;
}

void Tableau::Users::moveTo(std::uint32_t capacity) {
    auto* const block = static_cast<Quantity*>(SmallBlocks::take((capacity + 1) * sizeof(Quantity)));
    block[0] = Quantity{capacity};
    std::copy(begin(), end(), block + 1);
    SmallBlocks::give(block_, (this->capacity() + 1) * sizeof(Quantity));
    block_ = block;
}

void Tableau::remove(Quantity quantity) {
    substituteIntoUsers(quantity);
    unlink(cells_[quantity]);
    cells_.renew(quantity).isLive = false;
    vacant_.push_back(quantity);
}

void Tableau::clearFormulas() {
    forEach([this](Quantity quantity) {
        Cell& cell = cells_[quantity];
        cell.formula.reset();
        cell.users.reset();
        cell.isDependent = cell.isScheduled = cell.hasChanged = false;
        cell.depth = 0;
    });
    agenda_.clear();
    agendaSize_ = 0;
    shallowest_ = 0;
    wave_.clear();
    waveIndex_ = 0;
    widelyUsed_.clear();
    isWorn_ = false;
}

void Tableau::redefine(Quantity quantity, std::span<const LinearTerm> terms) {
    if (areDistinctAndLarge(terms))
        return define(quantity, terms);
    visits_.clear();
    for (const auto& [input, coefficient] : terms)
        accumulate(input, coefficient);
    collectTerms();
    define(quantity, terms_);
}

// Such terms need nothing gathered or dropped, and most constraints come with a few of them.
bool Tableau::areDistinctAndLarge(std::span<const LinearTerm> terms) {
    constexpr std::size_t fewTerms = 8;
    if (terms.size() > fewTerms)
        return false;
    for (auto term = terms.begin(); term != terms.end(); ++term)
        if (!(std::abs(term->coefficient) >= negligibleCoefficient) ||
            std::ranges::find(terms.begin(), term, term->quantity, &LinearTerm::quantity) != term)
            return false;
    return true;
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
    cell.formula.assign(static_cast<std::uint32_t>(terms.size()));
    std::uint32_t depth = 0;
    for (std::size_t index = 0; index < terms.size(); ++index) {
        const auto [input, coefficient] = terms[index];
        Cell& source = cells_[input];
        cell.formula[index] = {input, source.users.size(), coefficient};
        source.users.push_back(quantity);
        depth = std::max<std::uint32_t>(depth, source.depth + 1);
    }
    cell.isDependent = true;
    cell.depth = depth;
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

void Tableau::enqueue(Quantity quantity, Cell& cell) {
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
        const auto [depth, value] = readInputs(cell);
        cell.depth = depth;
        if (depth > waveDepth_) {
            cell.isScheduled = false;
            schedule(quantity);
            continue;
        }
        if (cell.isDependent)
            updateValue(quantity, cell, value);
        const bool hasChanged = cell.hasChanged;
        cell.isScheduled = cell.hasChanged = false;
        if (hasChanged && cell.users.size() < manyUsers)
            scheduleUsers(quantity);
        else if (hasChanged && std::ranges::find(widelyUsed_, quantity) == widelyUsed_.end())
            widelyUsed_.push_back(quantity);
        return {quantity, hasChanged};
    }
    dropLargeScratch();
    return {Quantity::none, false};
}

void Tableau::scheduleUsers(Quantity quantity) {
    for (const Quantity user : cells_[quantity].users)
        schedule(user);
}

// Where every row widens the column in turn, the rows hear of the new width once, and not once for each row.
bool Tableau::beginNextWave() {
    if (wave_.capacity() > mostScratchKept)
        wave_ = std::vector<Quantity>();
    wave_.clear();
    waveIndex_ = 0;
    if (agendaSize_ == 0)
        for (const Quantity quantity : std::exchange(widelyUsed_, {}))
            scheduleUsers(quantity);
    if (agendaSize_ == 0)
        return false;
    waveDepth_ = nextWaveDepth();
    std::vector<Quantity>& due = agenda_[waveDepth_];
    if (due.size() > widestWave) {
        wave_.assign(due.end() - sliceWidth, due.end());
        due.resize(due.size() - sliceWidth);
    } else {
        wave_.swap(due);
    }
    agendaSize_ -= wave_.size();
    return true;
}

// What a slice has stirred up in its rows goes before the next slice, while those rows are in the processor's cache.
std::uint32_t Tableau::nextWaveDepth() {
    while (agenda_[shallowest_].empty())
        ++shallowest_;
    if (agenda_[shallowest_].size() <= widestWave)
        return shallowest_;
    for (auto depth = shallowest_ + 1; depth <= shallowest_ + levelsFollowed && depth < agenda_.size(); ++depth)
        if (!agenda_[depth].empty() && agenda_[depth].size() <= widestWave)
            return depth;
    return shallowest_;
}

void Tableau::dropLargeScratch() {
    if (visits_.capacity() <= mostScratchKept)
        return;
    visits_ = std::vector<Visit>();
    descents_ = std::vector<Descent>();
    terms_ = std::vector<LinearTerm>();
}

// One pass over the inputs, which lie all over the tableau, finds both.
inline Tableau::Reading Tableau::readInputs(const Cell& cell) const {
    Reading reading;
    for (const Input& input : cell.formula) {
        const Cell& source = cells_[input.quantity];
        reading.depth = std::max<std::uint32_t>(reading.depth, source.depth + 1);
        reading.value += input.coefficient * source.value;
    }
    return reading;
}

inline void Tableau::updateValue(Quantity quantity, const Cell& cell, double value) {
    // A value that is not a number yet is replaced as well.
    if (!(std::abs(value - cell.value) <= negligibleChange))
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

inline bool Tableau::isVisited(const Cell& cell, Quantity quantity) const {
    return cell.visit < visits_.size() && visits_[cell.visit].quantity == quantity;
}

inline Tableau::Visit& Tableau::visit(Quantity quantity) {
    Cell& cell = cells_[quantity];
    return isVisited(cell, quantity) ? visits_[cell.visit] : beginVisit(cell, quantity);
}

inline Tableau::Visit& Tableau::beginVisit(Cell& cell, Quantity quantity) {
    cell.visit = static_cast<std::uint32_t>(visits_.size());
    return visits_.emplace_back(quantity);
}

void Tableau::accumulate(Quantity quantity, double share) {
    addShare(visit(quantity).coefficient, share);
}

inline void Tableau::addShare(double& coefficient, double share) {
    const double remnant = std::abs(coefficient + share);
    coefficient = cleanSum(coefficient, share);
    if (coefficient == 0 && remnant > wear * std::abs(share))
        isWorn_ = true;
}

// Chains of formulas are as long as the longest stack, so this keeps a stack of its own. A formula's independent inputs
// are taken in as they come, and only a dependent one interrupts the pass over it.
void Tableau::visitInputsFirst(Quantity root) {
    Cell& rootCell = cells_[root];
    if (isVisited(rootCell, root))
        return;
    if (!rootCell.isDependent) {
        beginVisit(rootCell, root);
        return;
    }
    descents_.emplace_back(root);
    while (!descents_.empty()) {
        Descent& descent = descents_.back();
        Cell& cell = cells_[descent.quantity];
        Quantity deeper = Quantity::none;
        while (descent.nextInput < cell.formula.size()) {
            const Quantity input = cell.formula[descent.nextInput++].quantity;
            Cell& source = cells_[input];
            if (isVisited(source, input))
                continue;
            if (source.isDependent) {
                deeper = input;
                break;
            }
            beginVisit(source, input);
        }
        if (deeper != Quantity::none) {
            descents_.emplace_back(deeper);
            continue;
        }
        const Quantity quantity = descent.quantity;
        descents_.pop_back();
        const auto [depth, value] = readInputs(cell);
        cell.depth = depth;
        updateValue(quantity, cell, value);
        beginVisit(cell, quantity).isOpened = true;
    }
}

// Hands the coefficients of the opened quantities down to their inputs; the rest are the terms.
void Tableau::collectTerms() {
    terms_.clear();
    for (auto index = visits_.size(); index-- > 0;) {
        const Quantity quantity = visits_[index].quantity;
        const double coefficient = visits_[index].coefficient;
        if (std::abs(coefficient) < negligibleCoefficient)
            continue;
        if (!visits_[index].isOpened) {
            terms_.push_back({quantity, coefficient});
            continue;
        }
        // Every input was visited before the quantity was opened.
        for (const Input& input : cells_[quantity].formula)
            addShare(visits_[cells_[input.quantity].visit].coefficient, coefficient * input.coefficient);
    }
    std::ranges::reverse(terms_);
}

// The equations on the path from one to the other are turned round one by one, each to define the next quantity along.
// Formulas are multiplied out only where the path forks, so they stay about as short as the constraints they came from.
void Tableau::pivotExpanded(Quantity dependent, Quantity independent) {
    const auto isOnPath = [this](const Input& input) { return visits_[cells_[input.quantity].visit].isOnPath; };
    for (Visit& each : visits_) {
        each.isOnPath = each.quantity == independent || std::ranges::any_of(cells_[each.quantity].formula, isOnPath);
        each.coefficient = 0;
    }

    LinearTerm leftSide{dependent, 1};
    std::size_t branchCount = addToEquation(leftSide);
    makeIndependent(dependent);
    for (auto index = cells_[dependent].visit; branchCount > 0;) {
        Visit& next = visits_[--index];
        if (!next.isOnPath || !next.isInEquation)
            continue;
        const LinearTerm term{next.quantity, std::exchange(next.coefficient, 0)};
        const bool isOnlyBranch = --branchCount == 0;
        if (isOnlyBranch)
            solveEquation(std::exchange(leftSide, term), term);
        if (std::abs(term.coefficient) >= negligibleCoefficient)
            branchCount += addToEquation(term);
        if (isOnlyBranch)
            define(term.quantity, terms_);
    }
    eliminateIfSum(independent);
}

// Adds a multiple of a formula to the right side, and tells how many branches of the path that opened.
std::size_t Tableau::addToEquation(LinearTerm term) {
    std::size_t branchCount = 0;
    for (const Input& input : cells_[term.quantity].formula) {
        if (Visit& reached = visit(input.quantity); !std::exchange(reached.isInEquation, true)) {
            branchCount += reached.isOnPath;
            rightSide_.push_back(input.quantity);
        }
        accumulate(input.quantity, term.coefficient * input.coefficient);
    }
    return branchCount;
}

// Solves "leftSide = unknown + the right side" into `terms_`, and empties the right side.
void Tableau::solveEquation(LinearTerm leftSide, LinearTerm unknown) {
    terms_.assign(1, {leftSide.quantity, leftSide.coefficient / unknown.coefficient});
    for (const Quantity quantity : rightSide_) {
        Visit& term = visit(quantity);
        term.isInEquation = false;
        if (const double coefficient = std::exchange(term.coefficient, 0); coefficient != 0)
            terms_.push_back({quantity, -coefficient / unknown.coefficient});
    }
    rightSide_.clear();
}

bool Tableau::tryPivot(Quantity dependent, Input input) {
    int patience = pivotPatience;
    for (const Quantity user : cells_[input.quantity].users)
        if (user != dependent && mayReach(user, dependent, patience))
            return false;
    terms_.assign(1, {dependent, 1 / input.coefficient});
    for (const Input& other : cells_[dependent].formula)
        if (other.quantity != input.quantity)
            terms_.push_back({other.quantity, -other.coefficient / input.coefficient});
    makeIndependent(dependent);
    define(input.quantity, terms_);
    eliminateIfSum(input.quantity);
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

void Tableau::makeIndependent(Quantity quantity) {
    Cell& cell = cells_[quantity];
    unlink(cell);
    cell.formula.reset();
    cell.isDependent = false;
    cell.depth = 0;
}

// No formula names a dependent sum, which can therefore be removed at any time.
void Tableau::eliminateIfSum(Quantity quantity) {
    if (!isVariable(quantity))
        substituteIntoUsers(quantity);
}

}  // namespace NuvriUIKit
