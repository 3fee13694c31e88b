#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace NuvriUIKit {

/// Names a number that a solver knows: a variable, or the sum of variables that a constraint speaks of.
enum class Quantity : std::uint32_t { none };

struct LinearTerm {
    Quantity quantity;
    double coefficient;
};

/// The sum, or 0 where the two cancel but for rounding. Such a remnant would otherwise pass for a real coefficient.
inline double cleanSum(double a, double b) {
    constexpr double rounding = 1e-11;
    return std::abs(a + b) <= rounding * std::abs(b) ? 0 : a + b;
}

/// One record for each quantity. It grows a page at a time, so records never move and little room lies unused.
template <class Record> class QuantityTable {
public:
    Record& operator[](Quantity quantity) { return (*pages_[index(quantity) / pageSize])[index(quantity) % pageSize]; }
    const Record& operator[](Quantity quantity) const { return const_cast<QuantityTable&>(*this)[quantity]; }

    /// Gives the quantity a fresh record.
    Record& renew(Quantity quantity) {
        while (index(quantity) >= pages_.size() * pageSize)
            pages_.push_back(std::make_unique<Page>());
        Record* const record = &(*this)[quantity];
        // A record that no quantity had yet is as its page made it.
        if (index(quantity) >= untouched_) {
            untouched_ = index(quantity) + 1;
            return *record;
        }
        std::destroy_at(record);
        return *std::construct_at(record);
    }

private:
    static constexpr std::size_t pageSize = 64;
    using Page = std::array<Record, pageSize>;

    static std::size_t index(Quantity quantity) { return static_cast<std::size_t>(quantity); }

    std::vector<std::unique_ptr<Page>> pages_;
    /// Records from here on have not been handed out.
    std::size_t untouched_ = 0;
};

}  // namespace NuvriUIKit
