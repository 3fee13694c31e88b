/*
 * Keeps the settings of nested scopes on a stack that is made on first use.
 */
#include "platform/layers/internal/AnimationScope.h"

namespace NuvriUIKit {

std::vector<AnimationScope>& AnimationScope::makeScopes() {
    scopes_ = new std::vector<AnimationScope>(1);
    return *scopes_;
}

AnimationScope& AnimationScope::edit() {
    // What is set outside any scope lasts until the run loop next waits, then returns to the
    // defaults.
    if (depth() == 0)
        NSRunLoop::main().performBeforeWaiting([] { scopes().front() = {}; });
    return scopes().back();
}

AnimationScope& AnimationScope::open() {
    // Copied first, since growing the vector may move what `current` refers to.
    AnimationScope inner = current();
    inner.isTransaction = false;
    return scopes().emplace_back(std::move(inner));
}

std::size_t AnimationScope::depth() {
    return scopes().size() - 1;
}

void AnimationScope::closeTo(std::size_t outerDepth) {
    while (depth() > outerDepth)
        scopes().pop_back();
}

}  // namespace NuvriUIKit
