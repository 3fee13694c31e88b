#pragma once

#include "platform/core/NSRunLoop.h"
#include "platform/layers/CAMediaTimingFunction.h"

#include <optional>
#include <vector>

namespace NuvriUIKit {

/// The settings of one open transaction or animation group.
struct AnimationScope {
    NSTimeInterval duration = 0.25;
    std::optional<CAMediaTimingFunction> timingFunction;
    bool disablesActions = false;
    bool allowsImplicitAnimation = false;
    bool isTransaction = false;

    /// Held by every animation begun in this scope. Its group completes when the last holder lets go.
    Ref<NSObject> group;

    /// Asked at every change of a layer's property, mostly to hear that the change does not animate.
    static const AnimationScope& current() { return scopes().back(); }
    static AnimationScope& edit();

    /// Opens a scope with the settings of the current one.
    static AnimationScope& open();

    /// How many scopes are open.
    static std::size_t depth();
    static void closeTo(std::size_t depth);

private:
    /// The first is never closed: it holds what was set outside any transaction.
    static std::vector<AnimationScope>& scopes() { return scopes_ ? *scopes_ : makeScopes(); }
    static std::vector<AnimationScope>& makeScopes();

    static constinit inline std::vector<AnimationScope>* scopes_ = nullptr;
};

}  // namespace NuvriUIKit
