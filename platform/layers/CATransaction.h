#pragma once

#include "platform/core/NSRunLoop.h"
#include "platform/layers/CAMediaTimingFunction.h"

#include <optional>

namespace NuvriUIKit {

/// The settings under which changes to layers animate. Transactions and the groups of `NSAnimationContext` share them
/// and nest in each other: an inner one starts from the outer settings and restores them at its end. What is set
/// outside any of them lasts until the end of the run loop's turn.
class CATransaction {
public:
    CATransaction() = delete;

    static void begin();

    /// Does nothing without a matching `begin`.
    static void commit();

    /// While true, every change lands at once, whatever a group allows.
    static bool disableActions();
    static void setDisableActions(bool disables);

    /// A quarter of a second unless set.
    static NSTimeInterval animationDuration();
    static void setAnimationDuration(NSTimeInterval duration);

    static std::optional<CAMediaTimingFunction> animationTimingFunction();
    static void setAnimationTimingFunction(std::optional<CAMediaTimingFunction> function);

    /// A transaction with actions disabled, open for as long as this object lives.
    class WithoutActions {
    public:
        WithoutActions();
        WithoutActions(const WithoutActions&) = delete;
        WithoutActions& operator=(const WithoutActions&) = delete;
        ~WithoutActions();
    };
};

}  // namespace NuvriUIKit
