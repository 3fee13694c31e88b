#pragma once

#include "platform/solver/Quantity.h"
#include "platform/solver/SmallVector.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace NuvriUIKit {

/// The linear relations between quantities, kept as a spreadsheet keeps them. An independent quantity has the value it
/// was given; a dependent one has a formula over others, which may be dependent in turn, without cycles.
///
/// A textbook tableau writes every formula in independent quantities alone, so that the last of n stacked rows names
/// the heights of all the others and each pivot rewrites n formulas. Here that row stays "the row before, plus its
/// height", and is multiplied out only when someone asks.
class Tableau {
public:
    struct Input {
        Quantity quantity;
        /// Where the formula's owner stands among the users of `quantity`.
        std::uint32_t userIndex;
        double coefficient;
    };

    /// A new independent quantity.
    Quantity addVariable(double value);

    /// A new quantity that depends on the given variables.
    Quantity addSum(std::span<const LinearTerm> terms);

    /// Drops a dependent sum, or a quantity on which nothing really depends.
    void remove(Quantity quantity);

    /// Makes every quantity independent again, keeping its name and its value, and forgets all formulas and wear.
    void clearFormulas();

    /// Gives an independent quantity a formula again, as `addSum` would.
    void redefine(Quantity quantity, std::span<const LinearTerm> terms);

    /// Calls `visit` with every quantity there is, in the order of their names.
    template <class Visit> void forEach(Visit visit) const {
        for (std::uint32_t index = 1; index <= issued_; ++index)
            if (cells_[Quantity{index}].isLive)
                visit(Quantity{index});
    }

    std::size_t size() const { return issued_ - vacant_.size(); }
    bool isVariable(Quantity quantity) const { return cells_[quantity].isVariable; }
    bool isDependent(Quantity quantity) const { return cells_[quantity].isDependent; }
    bool isUsed(Quantity quantity) const { return !cells_[quantity].users.empty(); }
    std::span<const Input> formula(Quantity quantity) const;

    /// Whether coefficients that should have cancelled have been seen to miss by much more than one rounding.
    bool isWorn() const { return isWorn_; }
    void forgetWear() { isWorn_ = false; }

    /// Up to date once `nextRefreshed` has run dry.
    double value(Quantity quantity) const { return cells_[quantity].value; }
    void setValue(Quantity independent, double value);

    /// Has `nextRefreshed` name the quantity, even if its value stays.
    void schedule(Quantity quantity) {
        // Most calls find the quantity scheduled already, by another of its inputs.
        if (Cell& cell = cells_[quantity]; !cell.isScheduled)
            enqueue(quantity, cell);
    }

    struct Refreshed {
        Quantity quantity;
        bool hasChanged;
    };

    /// Brings one more quantity up to date, inputs before their users; `Quantity::none` when all are. The tableau may
    /// be changed between calls.
    Refreshed nextRefreshed();

    /// The sum written in independent quantities alone, valid until the tableau changes. Brings the values of all the
    /// quantities on the way up to date.
    std::span<const LinearTerm> expand(std::span<const LinearTerm> sum);
    std::span<const LinearTerm> expand(Quantity quantity);

    /// Makes `dependent` independent and `independent` dependent. The first must be the quantity that was last
    /// expanded, and the second a term of that expansion.
    void pivotExpanded(Quantity dependent, Quantity independent);

    /// The same without an expansion, for an input of the formula. Fails unless it is quick to see that no other input
    /// depends on that one.
    bool tryPivot(Quantity dependent, Input input);

    /// Makes an independent quantity dependent in exchange for one of its users, which is the result;
    /// `Quantity::none` when nothing depends on it.
    Quantity pivotWithUser(Quantity independent);

private:
    /// The inputs of a formula, in a block of just their number: a formula changes only by being written anew.
    class Formula {
    public:
        Formula() = default;
        Formula(const Formula&) = delete;
        Formula& operator=(const Formula&) = delete;
        ~Formula() { reset(); }

        std::uint32_t size() const { return size_; }
        Input* begin() const { return inputs_; }
        Input* end() const { return inputs_ + size_; }
        Input& operator[](std::size_t index) const { return inputs_[index]; }

        /// Room for `count` inputs, which are then all to be written.
        void assign(std::uint32_t count);
        void reset();

    private:
        Input* inputs_ = nullptr;
        std::uint32_t size_ = 0;
    };

    /// The quantities whose formulas name one. Most have one or two, which are kept in place; a longer list is kept in
    /// a block whose first slot holds its capacity.
    class Users {
    public:
        Users() = default;
        Users(const Users&) = delete;
        Users& operator=(const Users&) = delete;
        ~Users() { reset(); }

        std::uint32_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        const Quantity* begin() const { return isInPlace() ? inPlace_ : block_ + 1; }
        Quantity* begin() { return isInPlace() ? inPlace_ : block_ + 1; }
        const Quantity* end() const { return begin() + size_; }
        Quantity* end() { return begin() + size_; }
        Quantity& operator[](std::size_t index) { return begin()[index]; }
        Quantity back() const { return end()[-1]; }

        void push_back(Quantity user) {
            if (size_ < inPlaceCount)
                inPlace_[size_++] = user;
            else
                pushOutOfPlace(user);
        }
        void pop_back();
        void reset();

    private:
        static constexpr std::uint32_t inPlaceCount = 2;

        bool isInPlace() const { return size_ <= inPlaceCount; }
        void pushOutOfPlace(Quantity user);
        std::uint32_t capacity() const { return static_cast<std::uint32_t>(block_[0]); }
        void moveTo(std::uint32_t capacity);

        union {
            Quantity* block_;
            Quantity inPlace_[inPlaceCount];
        };
        std::uint32_t size_ = 0;
    };

    struct Cell {
        [[no_unique_address]] Formula formula;
        /// Where the quantity stands in `visits_`, if it does.
        std::uint32_t visit = 0;
        [[no_unique_address]] Users users;
        /// The length of the longest chain of formulas below. It only orders the work, and may lag behind.
        std::uint32_t depth : 27 = 0;
        std::uint32_t isLive : 1 = true;
        std::uint32_t isVariable : 1 = false;
        std::uint32_t isDependent : 1 = false;
        std::uint32_t isScheduled : 1 = false;
        /// The users have yet to hear of the value.
        std::uint32_t hasChanged : 1 = false;
        double value = 0;
    };
    // The formula and the users leave room for what follows them, as a record of every quantity should.
    static_assert(sizeof(Cell) == 40);

    struct Visit {
        explicit Visit(Quantity quantity) : quantity(quantity) {}

        Quantity quantity;
        bool isOpened = false;
        bool isOnPath = false;
        bool isInEquation = false;
        double coefficient = 0;
    };

    struct Descent {
        explicit Descent(Quantity quantity) : quantity(quantity) {}

        Quantity quantity;
        std::uint32_t nextInput = 0;
    };

    static bool areDistinctAndLarge(std::span<const LinearTerm> terms);
    Quantity allocate();
    void define(Quantity quantity, std::span<const LinearTerm> terms);
    void unlink(Cell& cell);
    void substituteIntoUsers(Quantity quantity);
    void makeIndependent(Quantity quantity);
    void eliminateIfSum(Quantity quantity);
    std::size_t addToEquation(LinearTerm term);
    void solveEquation(LinearTerm leftSide, LinearTerm unknown);
    bool mayReach(Quantity from, Quantity to, int& patience) const;

    /// The depth and the value of a dependent quantity, as its inputs now give them.
    struct Reading {
        std::uint32_t depth = 0;
        double value = 0;
    };
    Reading readInputs(const Cell& cell) const;
    void updateValue(Quantity quantity, const Cell& cell, double value);
    void enqueue(Quantity quantity, Cell& cell);
    void scheduleUsers(Quantity quantity);
    bool beginNextWave();
    std::uint32_t nextWaveDepth();
    void dropLargeScratch();

    bool isVisited(const Cell& cell, Quantity quantity) const;
    Visit& visit(Quantity quantity);
    Visit& beginVisit(Cell& cell, Quantity quantity);
    void accumulate(Quantity quantity, double share);
    void addShare(double& coefficient, double share);
    void visitInputsFirst(Quantity root);
    void collectTerms();

    QuantityTable<Cell> cells_;
    std::uint32_t issued_ = 0;
    std::vector<Quantity> vacant_;
    bool isWorn_ = false;

    /// The scheduled quantities by depth, and those of one depth that are being worked off.
    std::vector<std::vector<Quantity>> agenda_;
    std::size_t agendaSize_ = 0;
    std::uint32_t shallowest_ = 0;
    std::vector<Quantity> wave_;
    std::size_t waveIndex_ = 0;
    std::uint32_t waveDepth_ = 0;
    /// Changed quantities with many users, who hear of it when all else is done.
    std::vector<Quantity> widelyUsed_;

    std::vector<Visit> visits_;
    std::vector<Descent> descents_;
    std::vector<Quantity> rightSide_;
    std::vector<LinearTerm> terms_;
};

}  // namespace NuvriUIKit
