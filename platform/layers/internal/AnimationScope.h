#pragma once

#include "platform/core/NSRunLoop.h"
#include "platform/layers/CAMediaTimingFunction.h"

#include <optional>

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

    static const AnimationScope& current();
    static AnimationScope& edit();

    /// Opens a scope with the settings of the current one.
    static AnimationScope& open();

    /// How many scopes are open.
    static std::size_t depth();
    static void closeTo(std::size_t depth);
};

}  // namespace NuvriUIKit
