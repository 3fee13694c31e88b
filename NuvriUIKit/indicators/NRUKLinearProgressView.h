#pragma once

#include "NuvriUIKit/foundation/shapes/NRUKShapeView.h"
#include "NuvriUIKit/style/values/NRUKGradient.h"
#include "NuvriUIKit/style/values/NRUKLineStyle.h"

#include <cstdint>
#include <optional>

namespace NuvriUIKit {

class CAGradientLayer;

/// A horizontal bar that shows its whole length in the background look and the share `progress` of it in the progress
/// look. A look is a line, with an optional gradient in place of the line's colour, and a border around it.
class NRUKLinearProgressView : public NRUKShapeView {
public:
    /// The shape of the bar's ends.
    enum class Styles : std::uint8_t { square, round };

    /// The side that the bar fills from. The natural ones go by the layout direction at the time they are set.
    enum class Direction : std::uint8_t { natural, invertedNatural, leftToRight, rightToLeft };

    explicit NRUKLinearProgressView(CGRect frame = {});
    void initWithCoder(NSCoder& coder) override;

    Styles style() const { return style_; }
    void setStyle(Styles style);

    /// From 0 to 1, but kept as given. The animator knows it as "progress".
    CGFloat progress() const { return progress_; }
    virtual void setProgress(CGFloat progress);

    /// A disabled bar is dimmed.
    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled);

    /// When positive, a drop that is this much thicker than the progress line rides on the end of an unfinished
    /// progress. The view cuts it to its bounds, so the host must make the view tall enough.
    std::optional<CGFloat> dropWidth() const { return dropWidth_; }
    void setDropWidth(std::optional<CGFloat> width);

    const NRUKLineStyle& progressLine() const { return progressLook_.line; }
    void setProgressLine(NRUKLineStyle line);
    const NRUKLineStyle& progressBorder() const { return progressLook_.border; }
    void setProgressBorder(NRUKLineStyle border);
    const std::optional<NRUKGradient>& progressGradient() const { return progressLook_.gradient; }
    void setProgressGradient(std::optional<NRUKGradient> gradient);

    const NRUKLineStyle& backgroundLine() const { return backgroundLook_.line; }
    void setBackgroundLine(NRUKLineStyle line);
    const NRUKLineStyle& backgroundBorder() const { return backgroundLook_.border; }
    void setBackgroundBorder(NRUKLineStyle border);
    const std::optional<NRUKGradient>& backgroundGradient() const { return backgroundLook_.gradient; }
    void setBackgroundGradient(std::optional<NRUKGradient> gradient);

    /// Mirrors the lines, their gradients and the drop, but not the borders.
    Direction direction() const { return direction_; }
    void setDirection(Direction direction);

    CGSize intrinsicContentSize() const override;

    NSAccessibilityValue accessibilityValue() const override { return double{static_cast<float>(progress_)}; }
    NSAccessibilityValue accessibilityMinValue() const override { return 0.0; }
    NSAccessibilityValue accessibilityMaxValue() const override { return 1.0; }

protected:
    void viewDidChangeEffectiveAppearance() override;

private:
    /// The values of one look and the layers that show it: a fill, cut to the bar's shape, cut to the line's dashes.
    struct Look {
        explicit Look(Ref<NSColor> color);

        void addTo(CALayer& superlayer) const;
        void applyStyles(CGLineCap barCap, CGFloat phase) const;
        CGPath borderPath(const CGPath& centreLine, CGFloat phase, CGLineCap barCap) const;

        NRUKLineStyle line;
        NRUKLineStyle border;
        std::optional<NRUKGradient> gradient;

        /// Casts the line's shadow, which the masked fill could not.
        Ref<CALayer> rootLayer;
        Ref<CAGradientLayer> fillLayer;
        Ref<NRUKShapeLayer> clipLayer;
        Ref<NRUKShapeLayer> lineLayer;
        Ref<NRUKShapeLayer> borderLayer;
    };

    void setupLayers();
    void applyLayerStyles();
    void progressDidChange();
    void applyDirection();

    bool showsDrop() const;
    CGLineCap barCap() const;
    CGFloat lineInset() const;
    CGFloat barLength() const;
    CGFloat progressPhase() const;
    CGPath barPath() const;
    CGPath progressMaskPath() const;
    CGPath progressBorderPath() const;
    CGPath backgroundBorderPath() const;
    CGRect dropFrame() const;
    CGPath dropPath() const;

    Styles style_ = Styles::square;
    Direction direction_ = Direction::natural;
    bool isEnabled_ = true;
    CGFloat progress_ = 0.35;
    std::optional<CGFloat> dropWidth_;
    Look backgroundLook_;
    Look progressLook_;
    Ref<NRUKShapeLayer> progressDropLayer_;
};

}  // namespace NuvriUIKit
