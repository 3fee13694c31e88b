#pragma once

#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Menus.h"
#include "platform/views/NSView.h"

namespace NuvriUIKit {

/// The content view of a popover. It paints not itself but the panel around it, in the design system's colour.
class NRUKPopoverView final : public NSView, public Styleable {
public:
    /// Holds the colour that the token gave when the view was made.
    class Style final : public ComponentStyle<NRUKPopoverView> {
    public:
        const Ref<NSColor>& backgroundColor() const { return backgroundColor_; }

    private:
        Ref<NSColor> backgroundColor_ = NRUKStyleGuide::NRUKPopoverView::backgroundColor();
    };

    explicit NRUKPopoverView(CGRect frame = {}) : NSView(frame) {
        setTranslatesAutoresizingMaskIntoConstraints(false);
        style_->setComponent(this);
    }

    const Style& style() const { return *style_; }

    bool wantsUpdateLayer() const override { return true; }

    void updateLayer() override {
        if (superview())
            superview()->layer().setBackgroundColor(style_->backgroundColor()->cgColor());
    }

private:
    Ref<Style> style_ = make<Style>();
};

}  // namespace NuvriUIKit
