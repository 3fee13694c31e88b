#pragma once

#include "NuvriUIKit/foundation/shapes/NRUKShape.h"
#include "platform/layers/CAShapeLayer.h"

#include <string_view>

namespace NuvriUIKit {

/// A shape layer that has its `NRUKShape` recompute it at every display. It animates only inside a group that allows
/// implicit animation, and then animates its path too.
class NRUKShapeLayer : public CAShapeLayer {
public:
    NRUKShapeLayer() = default;

    /// The copy has no shape.
    explicit NRUKShapeLayer(const NRUKShapeLayer& layer) : CAShapeLayer(layer) {}

    /// A layer that covers a superlayer of those bounds, and resizes with it.
    static Ref<NRUKShapeLayer> covering(const CGRect& bounds);

    /// Made at its first use, which takes the layer's fill away and makes it resize with its superlayer.
    NRUKShape& shape();

    /// Takes a shape that was made for this layer.
    void setShape(Ref<NRUKShape> shape);

    /// Marks every shape layer for display among `layer`, its mask and its sublayers, at any depth.
    static void setNeedsDisplayInTree(CALayer& layer);

    void display() override;
    Ref<CABasicAnimation> action(std::string_view key) override;
    Ref<CABasicAnimation> defaultAction(std::string_view key) const override;

protected:
    Ref<CALayer> makeCopy() const override;

private:
    Ref<NRUKShape> shape_;
};

}  // namespace NuvriUIKit
