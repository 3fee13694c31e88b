/*
 * Keeps the components of a force sorted by falling priority, merges new amounts into them and
 * compares two forces from the top down. Adding finds the place of a priority and leaves storage
 * to insertion and erasure, which shift the neighbours and keep the order. A second priority moves
 * a force out of the object into one block, and only a reset brings it back. `capacity_` decides
 * which union members are valid, so it has to change together with them.
 */
#include "platform/solver/Force.h"

#include "platform/core/SmallBlocks.h"
#include "platform/solver/Quantity.h"

#include <algorithm>
#include <cstddef>
#include <new>

namespace NuvriUIKit {
namespace {

// What is left of amounts that should have cancelled.
constexpr double negligible = 1e-8;

// The doubles come first and the floats after them, so both are aligned without padding: a
// capacity of 3 takes 3 * 12 = 36 bytes.
std::size_t blockSize(std::uint32_t capacity) {
    return capacity * (sizeof(double) + sizeof(float));
}

int signOf(double amount) {
    return (amount > negligible) - (amount < -negligible);
}

// Walks both lists like a merge. A priority found on one side only is weighed against 0, and the
// first difference that is not negligible decides. With 5 at priority 2 on both sides, then 3
// against 4 at priority 1, the first round gives 0 and the second -1.
template <class First, class Second> int compareComponents(const First& first, const Second& second) {
    std::uint32_t mine = 0, theirs = 0;
    while (mine != first.size() || theirs != second.size()) {
        const Force::Component myNext = mine != first.size() ? first[mine] : Force::Component{0, 0};
        const Force::Component theirNext = theirs != second.size() ? second[theirs] : Force::Component{0, 0};
        const double myAmount = myNext.priority >= theirNext.priority ? (++mine, myNext.amount) : 0;
        const double theirAmount = theirNext.priority >= myNext.priority ? (++theirs, theirNext.amount) : 0;
        if (const int sign = signOf(cleanSum(myAmount, -theirAmount)))
            return sign;
    }
    return 0;
}

/// A force of one component, to compare with.
struct Single {
    Force::Component component;

    std::uint32_t size() const { return component.priority != 0; }
    Force::Component operator[](std::uint32_t) const { return component; }
};

}  // namespace

// The components arrive in order, so each goes in at the end, and a block already owned is reused
// if it is large enough.
Force& Force::operator=(const Force& other) {
    if (this == &other)
        return *this;
    clear();
    for (std::uint32_t index = 0; index < other.size(); ++index)
        insert(index, other[index]);
    return *this;
}

// Leaves the members as they were, so a caller that keeps the object has to overwrite them.
void Force::release() {
    if (!isInline())
        SmallBlocks::give(amounts_, blockSize(capacity_));
}

void Force::clear() {
    if (isInline())
        priority_ = 0, amount_ = 0;
    else
        size_ = 0;
}

void Force::reset(float priority, double amount) {
    // The block goes back while `capacity_` still gives its size and the union still holds its
    // address.
    release();
    capacity_ = 0;
    priority_ = 0;
    amount_ = 0;
    add(priority, amount);
}

void Force::insert(std::uint32_t index, Component component) {
    if (isInline() && priority_ == 0) {
        priority_ = component.priority;
        amount_ = component.amount;
        return;
    }
    const std::uint32_t count = size();
    // `size_` shares its bytes with `priority_`, so it is read only out of place. A full block of
    // 3 grows to 3 + 1 + 1 = 5.
    if (isInline() || size_ == capacity_) {
        // Most forces that leave their place settle at three components.
        const std::uint32_t capacity = std::max<std::uint32_t>(count + count / 2 + 1, 3);
        auto* const amounts = static_cast<double*>(SmallBlocks::take(blockSize(capacity)));
        auto* const priorities = reinterpret_cast<float*>(amounts + capacity);
        for (std::uint32_t each = 0; each < count; ++each) {
            const auto [priority, amount] = (*this)[each];
            amounts[each] = amount;
            priorities[each] = priority;
        }
        release();
        amounts_ = amounts;
        capacity_ = capacity;
    }
    float* const priorities = this->priorities();
    for (std::uint32_t each = count; each > index; --each) {
        amounts_[each] = amounts_[each - 1];
        priorities[each] = priorities[each - 1];
    }
    amounts_[index] = component.amount;
    priorities[index] = component.priority;
    size_ = count + 1;
}

void Force::erase(std::uint32_t index) {
    if (isInline()) {
        priority_ = 0, amount_ = 0;
        return;
    }
    float* const priorities = this->priorities();
    for (std::uint32_t each = index + 1; each < size_; ++each) {
        amounts_[each - 1] = amounts_[each];
        priorities[each - 1] = priorities[each];
    }
    --size_;
}

void Force::add(float priority, double amount) {
    if (priority == 0)
        return;
    // Most forces are a single amount or none, kept in place.
    if (isInline() && (priority_ == 0 || priority_ == priority)) {
        // Amounts that cancel, such as 5 and -5, must leave priority 0, which marks the force as
        // empty.
        const double sum = priority_ == 0 ? amount : cleanSum(amount_, amount);
        if (signOf(sum) != 0)
            priority_ = priority, amount_ = sum;
        else
            priority_ = 0, amount_ = 0;
        return;
    }
    if (isInline()) {
        if (signOf(amount) != 0)
            insert(priority_ > priority ? 1 : 0, {priority, amount});
        return;
    }
    const float* const priorities = this->priorities();
    std::uint32_t place = 0;
    while (place != size_ && priorities[place] > priority)
        ++place;
    if (place != size_ && priorities[place] == priority) {
        double& sum = amounts_[place];
        sum = cleanSum(sum, amount);
        if (signOf(sum) == 0)
            erase(place);
    } else if (signOf(amount) != 0) {
        insert(place, {priority, amount});
    }
}

void Force::add(const Force& other, double factor) {
    if (other.isInline())
        return add(other.priority_, other.amount_ * factor);
    for (std::uint32_t index = 0; index < other.size(); ++index) {
        const auto [priority, amount] = other[index];
        add(priority, amount * factor);
    }
}

int Force::compare(const Force& other) const {
    return compareComponents(*this, other);
}

int Force::compare(float priority, double amount) const {
    if (!isInline())
        return compareComponents(*this, Single{{priority, amount}});
    // One component at most on either side: the higher priority speaks first, and the lower only where that is even.
    const double mine = priority_ != 0 ? amount_ : 0;
    const double theirs = priority != 0 ? amount : 0;
    if (priority_ == priority)
        return signOf(cleanSum(mine, -theirs));
    // An amount of 0 at the higher priority decides nothing: for -2 at priority 1 against 0 at
    // priority 3, `first` is 0 and the sign of -2 gives -1.
    const int first = priority_ > priority ? signOf(mine) : -signOf(theirs);
    return first != 0 ? first : priority_ > priority ? -signOf(theirs) : signOf(mine);
}

}  // namespace NuvriUIKit
