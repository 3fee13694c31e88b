#pragma once

#include "platform/layers/CALayer.h"

namespace NuvriUIKit {

enum class CAGradientLayerType : std::uint8_t { axial, radial };

/// Fills its rounded bounds with a gradient, over its background.
class CAGradientLayer : public CALayer {
public:
    CAGradientLayer() = default;
    explicit CAGradientLayer(const CAGradientLayer& layer) = default;

    CAGradientLayerType type() const { return type_; }
    void setType(CAGradientLayerType type) { change(type_, type); }

    const std::optional<std::vector<CGColor>>& colors() const { return colors_; }
    void setColors(const std::optional<std::vector<CGColor>>& colors) { change(colors_, colors, "colors"); }

    /// Unless there is one for each colour, the colours are evenly spaced.
    const std::optional<std::vector<CGFloat>>& locations() const { return locations_; }
    void setLocations(const std::optional<std::vector<CGFloat>>& locations) {
        change(locations_, locations, "locations");
    }

    /// In fractions of the bounds, from their minimum corner. A radial gradient is the ellipse about the start point
    /// whose box has the end point for a corner.
    CGPoint startPoint() const { return startPoint_; }
    void setStartPoint(CGPoint point) { change(startPoint_, point, "startPoint"); }
    CGPoint endPoint() const { return endPoint_; }
    void setEndPoint(CGPoint point) { change(endPoint_, point, "endPoint"); }

protected:
    Ref<CALayer> makeCopy() const override;
    const LayerProperty* property(std::string_view key) const override;
    void paintFigure(CGContext& context) const override;
    CGRect figureBounds() const override;

private:
    std::optional<std::vector<CGColor>> colors_;
    std::optional<std::vector<CGFloat>> locations_;
    CGPoint startPoint_{0.5, 0};
    CGPoint endPoint_{0.5, 1};
    CAGradientLayerType type_ = CAGradientLayerType::axial;
};

}  // namespace NuvriUIKit
