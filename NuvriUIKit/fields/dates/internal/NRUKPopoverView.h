#pragma once

#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Menus.h"
#include "platform/views/NSView.h"

namespace NuvriUIKit {

/// The content view of a popover. It paints not itself but the panel around it, in the design system's colour.
class NRUKPopoverView final : public NSView {
public:
    explicit NRUKPopoverView(CGRect frame = {}) : NSView(frame) { setTranslatesAutoresizingMaskIntoConstraints(false); }

    bool wantsUpdateLayer() const override { return true; }

    void updateLayer() override {
        if (superview())
            superview()->layer().setBackgroundColor(backgroundColor_->cgColor());
    }

private:
    Ref<NSColor> backgroundColor_ = NRUKStyleGuide::NRUKPopoverView::backgroundColor();
};

}  // namespace NuvriUIKit
