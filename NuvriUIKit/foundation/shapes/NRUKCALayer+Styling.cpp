#include "NuvriUIKit/foundation/shapes/NRUKCALayer+Styling.h"
#include "NuvriUIKit/style/values/NRUKLineStyle.h"

#include <vector>

namespace NuvriUIKit {
namespace {

void removeGradient(CAGradientLayer& layer) {
    layer.setColors(std::nullopt);
    layer.setLocations(std::nullopt);
}

}  // namespace

std::optional<CGColor> layerColor(const Ref<NSColor>& color) {
    return color ? std::optional(color->cgColor()) : std::nullopt;
}

void setAutosizable(CALayer& layer) {
    layer.setAutoresizingMask({CAAutoresizing::widthSizable, CAAutoresizing::heightSizable});
}

CGPath boundsPath(const CALayer& layer) {
    return CGPath::roundedRect(layer.bounds(), layer.cornerRadius()).transformed(layer.transform().affineTransform());
}

void applyShadowFromLineStyle(CALayer& layer, const NRUKLineStyle& style) {
    layer.setShadowColor(layerColor(style.shadowColor));
    layer.setShadowOpacity(style.shadowColor ? static_cast<float>(style.shadowOpacity) : 0);
    layer.setShadowOffset(style.shadowOffset);
    layer.setShadowRadius(style.shadowRadius);
}

void applyLinearGradient(CAGradientLayer& layer, const NRUKLinearGradientSettings& settings) {
    layer.setType(CAGradientLayerType::axial);
    layer.setStartPoint(settings.startPoint);
    layer.setEndPoint(settings.endPoint);
    layer.setOpacity(static_cast<float>(settings.opacity));
    applyGradient(layer, settings.gradient);
}

void applyRadialGradient(CAGradientLayer& layer, const NRUKRadialGradientSettings& settings) {
    layer.setType(CAGradientLayerType::radial);
    layer.setStartPoint(settings.center);
    layer.setEndPoint(settings.center + CGPoint{settings.radius.width, settings.radius.height});
    layer.setOpacity(static_cast<float>(settings.opacity));
    applyGradient(layer, settings.gradient);
}

void applyGradient(CAGradientLayer& layer, const NRUKGradient& gradient) {
    if (gradient.colors.size() == 1) {
        removeGradient(layer);
        layer.setBackgroundColor(gradient.colors.front()->cgColor());
        return;
    }
    std::vector<CGColor> colors;
    colors.reserve(gradient.colors.size());
    for (const auto& color : gradient.colors)
        colors.push_back(color->cgColor());
    layer.setBackgroundColor(std::nullopt);
    layer.setColors(colors);
    layer.setLocations(gradient.locations);
}

void applyGradient(CAGradientLayer& layer, const std::optional<NRUKGradient>& gradient) {
    if (gradient)
        applyGradient(layer, *gradient);
    else
        removeGradient(layer);
}

}  // namespace NuvriUIKit
