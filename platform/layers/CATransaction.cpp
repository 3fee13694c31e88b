/*
 * Keeps no state of its own: the settings live in the scopes of `AnimationScope`, which these
 * calls open, read, edit and close.
 */
#include "platform/layers/CATransaction.h"

#include "platform/layers/internal/AnimationScope.h"

namespace NuvriUIKit {

void CATransaction::begin() {
    AnimationScope::open().isTransaction = true;
}

void CATransaction::commit() {
    // A current scope that `begin` did not mark is left alone. Otherwise closing to one less than
    // the depth ends just one scope: with three open, two remain.
    if (AnimationScope::current().isTransaction)
        AnimationScope::closeTo(AnimationScope::depth() - 1);
}

bool CATransaction::disableActions() {
    return AnimationScope::current().disablesActions;
}

void CATransaction::setDisableActions(bool disables) {
    AnimationScope::edit().disablesActions = disables;
}

NSTimeInterval CATransaction::animationDuration() {
    return AnimationScope::current().duration;
}

void CATransaction::setAnimationDuration(NSTimeInterval duration) {
    AnimationScope::edit().duration = duration;
}

std::optional<CAMediaTimingFunction> CATransaction::animationTimingFunction() {
    return AnimationScope::current().timingFunction;
}

void CATransaction::setAnimationTimingFunction(std::optional<CAMediaTimingFunction> function) {
    AnimationScope::edit().timingFunction = function;
}

CATransaction::WithoutActions::WithoutActions() {
    // The scope has to open first, or the setting would land in the surrounding one and outlast
    // this object.
    begin();
    setDisableActions(true);
}

CATransaction::WithoutActions::~WithoutActions() {
    commit();
}

}  // namespace NuvriUIKit
