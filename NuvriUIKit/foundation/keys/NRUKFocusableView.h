#pragma once

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Interaction.h"
#include "NuvriUIKit/foundation/keys/NRUKKeyFocusController.h"
#include "NuvriUIKit/foundation/shapes/NRUKNSView+Layers.h"
#include "platform/graphics/NSBezierPath.h"
#include "platform/views/NSView.h"

namespace NuvriUIKit {

/// A `View` that asks a focus controller, made on first use, whether it may take the focus, and keeps it informed.
template <class View, NRUKKeyFocusController::Preset preset>
class NRUKFocusableView : public View, public NRUKKeyFocusable {
public:
    explicit NRUKFocusableView(CGRect frame = {}) : View(frame) {}

    NRUKKeyFocusController& focus() const override {
        if (!focus_)
            focus_ = make<NRUKKeyFocusController>(const_cast<NRUKFocusableView&>(*this), preset);
        return *focus_;
    }
    virtual void setFocus(Ref<NRUKKeyFocusController> controller) { focus_ = std::move(controller); }

    bool canBecomeKeyView() const override { return focus().canBecomeKeyView(); }
    bool becomeFirstResponder() override { return View::becomeFirstResponder() && focus().becomeFirstResponder(); }

    bool resignFirstResponder() override {
        if (!View::resignFirstResponder())
            return false;
        focus().resignFirstResponder();
        return true;
    }

private:
    mutable Ref<NRUKKeyFocusController> focus_;
};

/// A `Control` that takes the focus as a button does, only while it is enabled, and whose ring follows its outline.
template <class Control>
class NRUKFocusableControl : public NRUKFocusableView<Control, NRUKKeyFocusController::Preset::button> {
    using Base = NRUKFocusableView<Control, NRUKKeyFocusController::Preset::button>;

public:
    explicit NRUKFocusableControl(CGRect frame = {}) : Base(frame) {}

    bool acceptsFirstResponder() const override { return this->isEnabled(); }
    bool canBecomeKeyView() const override { return this->isEnabled() && Base::canBecomeKeyView(); }
    bool becomeFirstResponder() override { return acceptsFirstResponder() && Base::becomeFirstResponder(); }

    CGRect focusRingMaskBounds() const override { return this->focus().focusRingMaskBounds(); }

    void drawFocusRingMask() override {
        if (!this->focus().drawFocusRingMask())
            NSBezierPath(focusRingOutline()).fill();
    }

protected:
    /// What the ring surrounds when the controller has no shape of its own.
    virtual CGPath focusRingOutline() const { return boundsPath(*this); }
};

}  // namespace NuvriUIKit
