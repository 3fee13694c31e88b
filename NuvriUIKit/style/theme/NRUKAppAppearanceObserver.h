#pragma once

#include "platform/core/NotificationCenter.h"

#include <cstdint>
#include <string_view>

namespace NuvriUIKit {

/// Posted with the application as its object after its appearance has changed, while the observer below runs.
inline constexpr std::string_view appAppearanceChanged = "AppAppearanceChanged";

/// Announces changes of the application's appearance to the controls, which then restyle. The host starts it.
class NRUKAppAppearanceObserver {
public:
    static NRUKAppAppearanceObserver& shared();

    /// Calls are counted: observing goes on until each start has had its stop.
    void startObserving();
    void stopObserving();

private:
    NRUKAppAppearanceObserver() = default;

    std::int64_t observerCount_ = 0;
    Ref<NSObservation> observer_;
};

}  // namespace NuvriUIKit
