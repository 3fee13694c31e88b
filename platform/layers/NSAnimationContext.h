#pragma once

#include "platform/core/NSRunLoop.h"
#include "platform/layers/CAMediaTimingFunction.h"

#include <functional>
#include <optional>

namespace NuvriUIKit {

/// The settings of the innermost animation group. They are those of `CATransaction`, seen from the side of views.
class NSAnimationContext {
public:
    NSAnimationContext(const NSAnimationContext&) = delete;
    NSAnimationContext& operator=(const NSAnimationContext&) = delete;

    static NSAnimationContext& current();

    /// Runs `changes` at once, in a group of its own. `completion` runs in a later turn, once every animation begun in
    /// the group, or in one nested in it, has finished or been cancelled, and also when there was none.
    static void runAnimationGroup(const std::function<void(NSAnimationContext&)>& changes,
                                  Callback<void()> completion = nullptr);

    NSTimeInterval duration() const;
    void setDuration(NSTimeInterval duration);

    std::optional<CAMediaTimingFunction> timingFunction() const;
    void setTimingFunction(std::optional<CAMediaTimingFunction> function);

    /// Whether changes made directly to views and their layers animate. False unless set.
    bool allowsImplicitAnimation() const;
    void setAllowsImplicitAnimation(bool allows);

private:
    NSAnimationContext() = default;
};

}  // namespace NuvriUIKit
