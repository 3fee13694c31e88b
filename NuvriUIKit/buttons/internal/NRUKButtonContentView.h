#pragma once

#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"
#include "platform/controls/NSImageView.h"
#include "platform/controls/text/NSTextField.h"

#include <utility>

namespace NuvriUIKit {

/// A `View` that lets the first click in an inactive window through to the control it sits in, if that wants it.
template <class View> class NRUKButtonContentView : public View {
public:
    explicit NRUKButtonContentView(CGRect frame = {}) : View(frame) {}

    /// Held weakly.
    NRUKStatefulView* parent() const { return parent_.get(); }
    void setParent(Weak<NRUKStatefulView> parent) { parent_ = std::move(parent); }

    bool acceptsFirstMouse(const NSEvent&) const override {
        return parent() && parent()->registerStateWhenWindowInactive();
    }

private:
    Weak<NRUKStatefulView> parent_;
};

using NRUKButtonImageView = NRUKButtonContentView<NSImageView>;
using NRUKButtonTextField = NRUKButtonContentView<NSTextField>;

}  // namespace NuvriUIKit
