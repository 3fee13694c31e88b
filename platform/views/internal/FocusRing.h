#pragma once

#include "platform/layers/CALayer.h"

namespace NuvriUIKit {

class NSView;

/// The ring around a window's focused view, shown in a layer above the window's content.
class FocusRing final : private CALayerDelegate {
public:
    FocusRing();
    ~FocusRing() override;

    CALayer& layer() const { return *layer_; }

    /// Brings the ring to where `view` now is; none hides it.
    void surround(NSView* view);

    /// A view that was redisplayed may have another shape.
    void viewDidChange(const NSView& view);

private:
    void drawLayer(CALayer& layer, CGContext& context) override;

    Ref<CALayer> layer_;
    Weak<NSView> view_;
    CGRect maskInWindow_;
};

}  // namespace NuvriUIKit
