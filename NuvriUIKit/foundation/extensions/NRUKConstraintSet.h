#pragma once

#include "platform/views/layout/NSLayoutConstraint.h"

#include <unordered_map>
#include <unordered_set>

namespace NuvriUIKit {

/// Alternative groups of constraints, switched on and off by key.
template <class Key> class NRUKConstraintSet {
public:
    const std::unordered_set<Key>& activationMap() const { return activationMap_; }
    const std::unordered_map<Key, NSLayoutConstraints>& constraintMap() const { return constraintMap_; }

    /// Keeps the constraints, as they are, under the key.
    void store(const Key& key, NSLayoutConstraints constraints) { constraintMap_[key] = std::move(constraints); }

    /// Deactivates and forgets every group.
    void reset() {
        for (const auto& group : constraintMap_)
            NSLayoutConstraint::deactivate(group.second);
        constraintMap_.clear();
        activationMap_.clear();
    }

    void deactivateAll() {
        for (const Key& key : activationMap_)
            NSLayoutConstraint::deactivate(constraintMap_[key]);
        activationMap_.clear();
    }

    /// Goes through the constraints' animators. False when the group is active already, or unknown.
    bool activate(const Key& key) {
        const auto group = constraintMap_.find(key);
        if (group == constraintMap_.end() || !activationMap_.insert(key).second)
            return false;
        for (const auto& constraint : group->second) {
            constraint->animator().setConstant(constraint->constant());
            constraint->animator().setActive(true);
        }
        return true;
    }

private:
    std::unordered_set<Key> activationMap_;
    std::unordered_map<Key, NSLayoutConstraints> constraintMap_;
};

}  // namespace NuvriUIKit
