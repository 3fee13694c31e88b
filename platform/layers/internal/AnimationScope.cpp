#include "platform/layers/internal/AnimationScope.h"

#include <vector>

namespace NuvriUIKit {
namespace {

/// The first is never closed: it holds what was set outside any transaction.
std::vector<AnimationScope>& scopes() {
    static auto& scopes = *new std::vector<AnimationScope>(1);
    return scopes;
}

}  // namespace

const AnimationScope& AnimationScope::current() {
    return scopes().back();
}

AnimationScope& AnimationScope::edit() {
    if (depth() == 0)
        NSRunLoop::main().performBeforeWaiting([] { scopes().front() = {}; });
    return scopes().back();
}

AnimationScope& AnimationScope::open() {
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
