#pragma once

#include "NuvriUIKit/fields/text/NRUKInputField.h"
#include "NuvriUIKit/fields/text/NRUKResponderDelegate.h"

namespace NuvriUIKit {

/// A field to type in, which shows its text plain, as at first, or masked. It pads its text as `NRUKTextField` does,
/// except that negative paddings count.
class NRUKInputTextField : public NRUKInputField<NSSecureTextField> {
public:
    explicit NRUKInputTextField(CGRect frame = {}) : NRUKInputField(frame) {}

    /// Held weakly.
    NRUKResponderDelegate* responderDelegate() const { return responderDelegate_.get(); }
    virtual void setResponderDelegate(Weak<NRUKResponderDelegate> delegate) {
        responderDelegate_ = std::move(delegate);
    }

    /// Every assignment gives the field a new cell and, in a window, the focus. A field that was being edited keeps its
    /// selection; any other gets the caret at the start.
    bool passwordMode() const { return passwordMode_; }
    virtual void setPasswordMode(bool masks);

    bool becomeFirstResponder() override;

protected:
    void didConstruct() override;

private:
    void updateCell();

    Weak<NRUKResponderDelegate> responderDelegate_;
    bool passwordMode_ = false;
};

}  // namespace NuvriUIKit
