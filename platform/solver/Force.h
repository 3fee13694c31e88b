#pragma once

#include <cstdint>

namespace NuvriUIKit {

/// A signed amount at each of some priorities. Any amount at one priority outweighs every amount at lower ones, which
/// is what makes priorities strict.
///
/// Every quantity of a solver has one, and most have a single component, which is kept in place.
class Force {
public:
    struct Component {
        float priority;
        double amount;
    };

    Force() = default;
    Force(const Force& other) { *this = other; }
    Force& operator=(const Force& other);
    ~Force() { release(); }

    /// From the highest priority down, and none of them zero.
    std::uint32_t size() const { return isInline() ? priority_ != 0 : size_; }
    Component operator[](std::uint32_t index) const {
        return isInline() ? Component{priority_, amount_} : Component{priorities()[index], amounts_[index]};
    }
    bool isZero() const { return size() == 0; }

    void clear();

    /// Becomes a single amount, or zero when the priority is.
    void reset(float priority, double amount);

    void add(float priority, double amount);
    void add(const Force& other, double factor);

    /// -1, 0 or 1 as this force is less than, equal to or greater than the other.
    int compare(const Force& other) const;
    int compare(float priority, double amount) const;

private:
    bool isInline() const { return capacity_ == 0; }
    /// Out of place, the priorities follow the amounts in the same block, which pads no component.
    float* priorities() const { return reinterpret_cast<float*>(amounts_ + capacity_); }
    void insert(std::uint32_t index, Component component);
    void erase(std::uint32_t index);
    void release();

    // While `capacity_` is 0, the one component there may be is in place, and a priority of 0 means none.
    union {
        double amount_ = 0;
        double* amounts_;
    };
    union {
        float priority_ = 0;
        std::uint32_t size_;
    };
    std::uint32_t capacity_ = 0;
};

}  // namespace NuvriUIKit
