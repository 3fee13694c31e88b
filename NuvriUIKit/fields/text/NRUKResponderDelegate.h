#pragma once

namespace NuvriUIKit {

class NRUKResponderDelegate {
public:
    virtual ~NRUKResponderDelegate() = default;

    /// The field has taken the focus, and its caret is in place.
    virtual void didBecomeActive() = 0;
};

}  // namespace NuvriUIKit
