#include "NuvriUIKit/foundation/shapes/NRUKShapeLayer.h"

#include "NuvriUIKit/foundation/shapes/NRUKCALayer+Styling.h"
#include "platform/layers/CABasicAnimation.h"
#include "platform/layers/NSAnimationContext.h"

#include <utility>

namespace NuvriUIKit {

Ref<NRUKShapeLayer> NRUKShapeLayer::covering(const CGRect& bounds) {
    auto layer = make<NRUKShapeLayer>();
    setAutosizable(*layer);
    layer->setFrame(bounds);
    return layer;
}

NRUKShape& NRUKShapeLayer::shape() {
    if (!shape_)
        shape_ = make<NRUKShape>(*this);
    return *shape_;
}

void NRUKShapeLayer::setShape(Ref<NRUKShape> shape) {
    shape_ = std::move(shape);
    setNeedsDisplay();
}

void NRUKShapeLayer::setNeedsDisplayInTree(CALayer& layer) {
    if (as<NRUKShapeLayer>(&layer))
        layer.setNeedsDisplay();
    if (CALayer* mask = layer.mask())
        setNeedsDisplayInTree(*mask);
    for (const auto& sublayer : layer.sublayers())
        setNeedsDisplayInTree(*sublayer);
}

void NRUKShapeLayer::display() {
    if (shape_)
        shape_->updateComputables();
}

Ref<CABasicAnimation> NRUKShapeLayer::action(std::string_view key) {
    return NSAnimationContext::current().allowsImplicitAnimation() ? CAShapeLayer::action(key) : nullptr;
}

Ref<CABasicAnimation> NRUKShapeLayer::defaultAction(std::string_view key) const {
    const auto animation = CAShapeLayer::defaultAction(key);
    return !animation && key == "path" ? make<CABasicAnimation>() : animation;
}

Ref<CALayer> NRUKShapeLayer::makeCopy() const {
    return make<NRUKShapeLayer>(*this);
}

}  // namespace NuvriUIKit
