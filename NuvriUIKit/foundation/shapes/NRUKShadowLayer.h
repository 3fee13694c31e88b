#pragma once

#include "platform/graphics/NSColor.h"
#include "platform/layers/CALayer.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace NuvriUIKit {

enum class NRUKShadowType : std::uint8_t { outer, inner };

/// Draws nothing but the shadow of a shape, around the shape or within it, and frames itself to fit. Colour, radius,
/// offset and opacity animate with the current transaction. It shows once it has been given a path, a colour and an
/// opacity.
class NRUKShadowLayer : public CALayer {
public:
    NRUKShadowLayer();
    explicit NRUKShadowLayer(const NRUKShadowLayer& layer) = default;

    NRUKShadowType clipShadowType() const { return type_; }
    void setClipShadowType(NRUKShadowType type);

    /// In the coordinates of the superlayer.
    const std::optional<CGPath>& clipShadowPath() const { return path_; }
    void setClipShadowPath(std::optional<CGPath> path);

    const Ref<NSColor>& clipShadowColor() const { return color_; }
    void setClipShadowColor(Ref<NSColor> color);

    CGFloat clipShadowRadius() const { return radius_; }
    void setClipShadowRadius(CGFloat radius);

    CGSize clipShadowOffset() const { return offset_; }
    void setClipShadowOffset(CGSize offset);

    CGFloat clipShadowOpacity() const { return opacity_; }
    void setClipShadowOpacity(CGFloat opacity);

    /// The room that the shadow needs, and the same on whole points, which is the layer's frame.
    CGRect shadowFrame() const { return shadowFrame_; }
    CGRect roundedFrame() const;

    void draw(CGContext& context) override;
    bool needsDisplayForKey(std::string_view key) const override;
    Ref<CABasicAnimation> action(std::string_view key) override;

protected:
    Ref<CALayer> makeCopy() const override;

private:
    void updateFrame();

    NRUKShadowType type_ = NRUKShadowType::outer;
    std::optional<CGPath> path_;
    Ref<NSColor> color_ = NSColor::black();
    CGFloat radius_ = 0;
    CGSize offset_;
    CGFloat opacity_ = 0;
    CGRect shadowFrame_;
};

}  // namespace NuvriUIKit
