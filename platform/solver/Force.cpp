#include "platform/solver/Force.h"

#include "platform/solver/Quantity.h"

namespace NuvriUIKit {
namespace {

// What is left of amounts that should have cancelled.
constexpr double negligible = 1e-8;

int signOf(double amount) {
    return (amount > negligible) - (amount < -negligible);
}

int compareComponents(std::span<const Force::Component> first, std::span<const Force::Component> second) {
    auto mine = first.begin();
    auto theirs = second.begin();
    while (mine != first.end() || theirs != second.end()) {
        const float myPriority = mine != first.end() ? mine->priority : 0;
        const float theirPriority = theirs != second.end() ? theirs->priority : 0;
        const double myAmount = myPriority >= theirPriority ? mine++->amount : 0;
        const double theirAmount = theirPriority >= myPriority ? theirs++->amount : 0;
        if (const int sign = signOf(cleanSum(myAmount, -theirAmount)))
            return sign;
    }
    return 0;
}

}  // namespace

void Force::reset(float priority, double amount) {
    components_.reset();
    add(priority, amount);
}

void Force::add(float priority, double amount) {
    if (priority == 0)
        return;
    Component* place = components_.begin();
    while (place != components_.end() && place->priority > priority)
        ++place;
    if (place != components_.end() && place->priority == priority) {
        place->amount = cleanSum(place->amount, amount);
        if (signOf(place->amount) == 0)
            components_.erase(place);
    } else if (signOf(amount) != 0) {
        components_.insert(place - components_.begin(), {priority, amount});
    }
}

void Force::add(const Force& other, double factor) {
    for (const auto& [priority, amount] : other.components_)
        add(priority, amount * factor);
}

int Force::compare(const Force& other) const {
    return compareComponents(components(), other.components());
}

int Force::compare(float priority, double amount) const {
    const Component other{priority, amount};
    return compareComponents(components(), {&other, priority == 0 ? 0U : 1U});
}

}  // namespace NuvriUIKit
