#pragma once

#include "NuvriUIKit/foundation/shapes/NRUKShapeLayer.h"
#include "platform/views/NSView.h"

#include <string_view>

namespace NuvriUIKit {

/// A view whose animator can animate any of its properties, inside a group that allows implicit animation.
class NRUKPropertyAnimatableView : public NSView {
public:
    explicit NRUKPropertyAnimatableView(CGRect frame = {});

    Ref<CABasicAnimation> animationForKey(std::string_view key) const override;
};

/// The base of views that are drawn by shape layers. Every shape layer in its tree follows the view's size.
class NRUKShapeView : public NRUKPropertyAnimatableView {
public:
    struct Background {
        Ref<NSColor> backgroundColor{};
        NRUKShape::Computable<CGFloat> cornerRadius{};
    };

    /// Starts with a zero frame, whatever it is given.
    explicit NRUKShapeView(CGRect frame = {});
    void init(Background background);

    /// Made and added at its first use; it fills the bounds.
    virtual NRUKShapeLayer& shapeLayer();

    /// Leaves it to the caller to add the new layer to the tree.
    virtual void setShapeLayer(Ref<NRUKShapeLayer> layer);

    virtual NRUKShape& shape() { return shapeLayer().shape(); }

    bool wantsUpdateLayer() const override { return true; }
    void updateLayer() override;

protected:
    /// Unless overridden, puts the new shape layer above the view's other sublayers.
    virtual void addShapeLayerIntoView(Ref<NRUKShapeLayer> layer);

private:
    Ref<NRUKShapeLayer> shapeLayer_;
};

}  // namespace NuvriUIKit
