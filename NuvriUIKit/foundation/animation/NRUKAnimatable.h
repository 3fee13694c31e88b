#pragma once

#include "platform/core/Callback.h"

#include <cstdint>

namespace NuvriUIKit {

enum class NRUKAnimationPhases : std::uint8_t { start, middle, finish };

using NRUKPhaseHandler = Callback<void(NRUKAnimationPhases)>;

/// A view that animates itself, in frames of `NRUKLinearAnimator`. An adopter keeps the short form of `startAnimating`
/// in sight with `using NRUKAnimatable::startAnimating;`.
class NRUKAnimatable {
public:
    virtual ~NRUKAnimatable() = default;

    void startAnimating() { startAnimating(nullptr); }
    virtual void startAnimating(NRUKPhaseHandler phaseHandler) = 0;
    virtual void stopAnimating() = 0;
    virtual void restartAnimating() {}
};

}  // namespace NuvriUIKit
