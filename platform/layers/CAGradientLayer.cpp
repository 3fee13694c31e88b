/*
 * Paints a gradient clipped to the rounded bounds, and offers its colours, locations and end
 * points as properties that animate by name. Its own table is searched before that of the base.
 * The type is not in it, so a change of type only repaints.
 */
#include "platform/layers/CAGradientLayer.h"

#include "platform/graphics/CGContext.h"
#include "platform/graphics/CGGradient.h"
#include "platform/layers/internal/LayerProperty.h"

#include <cmath>

namespace NuvriUIKit {
namespace {

using Gradient = CAGradientLayer;

constexpr LayerProperty properties[] = {
    LayerProperty::of<&Gradient::colors, &Gradient::setColors>("colors"),
    LayerProperty::of<&Gradient::locations, &Gradient::setLocations>("locations"),
    LayerProperty::of<&Gradient::startPoint, &Gradient::setStartPoint>("startPoint"),
    LayerProperty::of<&Gradient::endPoint, &Gradient::setEndPoint>("endPoint"),
};

}  // namespace

Ref<CALayer> CAGradientLayer::makeCopy() const {
    return make<CAGradientLayer>(*this);
}

const LayerProperty* CAGradientLayer::property(std::string_view key) const {
    const LayerProperty* own = LayerProperty::find(properties, key);
    return own ? own : CALayer::property(key);
}

CGRect CAGradientLayer::figureBounds() const {
    return colors_ && !colors_->empty() ? bounds() : CGRect{};
}

// The gradient is laid out in the unit square and stretched with it, so a diagonal one runs from corner to corner.
void CAGradientLayer::paintFigure(CGContext& context) const {
    // Needs colours to be set; without them `figureBounds` is empty.
    const CGGradient gradient = *CGGradient::withColors(*colors_, locations_.value_or(std::vector<CGFloat>()));
    // Comes before the unit square is mapped, since the outline is in layer coordinates.
    context.clip(outline());
    context.concatenate({bounds().width(), 0, 0, bounds().height(), bounds().minX(), bounds().minY()});
    if (type_ == CAGradientLayerType::axial)
        return context.drawLinearGradient(gradient, startPoint_, endPoint_);
    // From (0.5, 0.5) to (1, 1) in bounds of 200 by 100, the reach of 0.5 each way gives radii of
    // 100 and 50.
    const CGPoint reach = endPoint_ - startPoint_;
    context.drawRadialGradient(gradient, startPoint_, {std::abs(reach.x), std::abs(reach.y)});
}

}  // namespace NuvriUIKit
