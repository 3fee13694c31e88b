#include "NuvriUIKit/foundation/shapes/NRUKShapeView.h"

#include "NuvriUIKit/foundation/shapes/NRUKNSView+Layers.h"
#include "platform/layers/CABasicAnimation.h"
#include "platform/layers/NSAnimationContext.h"

#include <utility>

namespace NuvriUIKit {

NRUKPropertyAnimatableView::NRUKPropertyAnimatableView(CGRect frame) : NSView(frame) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
}

Ref<CABasicAnimation> NRUKPropertyAnimatableView::animationForKey(std::string_view key) const {
    if (auto animation = NSView::animationForKey(key))
        return animation;
    return NSAnimationContext::current().allowsImplicitAnimation() ? make<CABasicAnimation>() : nullptr;
}

NRUKShapeView::NRUKShapeView(CGRect) {
    layer().setNeedsDisplayOnBoundsChange(true);
}

void NRUKShapeView::init(Background background) {
    if (background.backgroundColor)
        shape().setBackgroundColor(background.backgroundColor);
    if (background.cornerRadius)
        shape().setCornerRadius(std::move(background.cornerRadius));
}

NRUKShapeLayer& NRUKShapeView::shapeLayer() {
    if (!shapeLayer_) {
        shapeLayer_ = NRUKShapeLayer::covering(bounds());
        addShapeLayerIntoView(shapeLayer_);
    }
    return *shapeLayer_;
}

void NRUKShapeView::setShapeLayer(Ref<NRUKShapeLayer> layer) {
    shapeLayer_ = std::move(layer);
}

void NRUKShapeView::updateLayer() {
    NRUKShapeLayer::setNeedsDisplayInTree(layer());
}

void NRUKShapeView::addShapeLayerIntoView(Ref<NRUKShapeLayer> layer) {
    addLayer(*this, layer);
}

}  // namespace NuvriUIKit
