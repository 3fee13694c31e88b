#pragma once

#include "platform/solver/SmallVector.h"

#include <span>

namespace NuvriUIKit {

/// A signed amount at each of some priorities. Any amount at one priority outweighs every amount at lower ones, which
/// is what makes priorities strict.
class Force {
public:
    struct Component {
        float priority;
        double amount;
    };

    /// From the highest priority down, and none of them zero.
    std::span<const Component> components() const { return {components_.begin(), components_.end()}; }
    bool isZero() const { return components_.empty(); }

    void clear() { components_.clear(); }

    /// Becomes a single amount, or zero when the priority is.
    void reset(float priority, double amount);

    void add(float priority, double amount);
    void add(const Force& other, double factor);

    /// -1, 0 or 1 as this force is less than, equal to or greater than the other.
    int compare(const Force& other) const;
    int compare(float priority, double amount) const;

private:
    SmallVector<Component, 1> components_;
};

}  // namespace NuvriUIKit
