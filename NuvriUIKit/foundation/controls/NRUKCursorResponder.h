#pragma once

#include "NuvriUIKit/style/components/NRUKStatefulViewStates.h"

namespace NuvriUIKit {

/// A view that follows the interaction state of the control it sits in.
class NRUKCursorResponder {
public:
    virtual ~NRUKCursorResponder() = default;

    /// Shows the look of that state.
    virtual void stateChanged(NRUKStatefulViewStates state) = 0;
};

}  // namespace NuvriUIKit
