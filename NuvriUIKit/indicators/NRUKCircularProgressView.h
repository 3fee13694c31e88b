#pragma once

#include "NuvriUIKit/foundation/animation/NRUKAnimatable.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/foundation/shapes/NRUKShapeView.h"
#include "NuvriUIKit/style/components/NRUKComponentType.h"
#include "NuvriUIKit/style/values/NRUKLineStyle.h"

#include <cstdint>
#include <numbers>
#include <optional>
#include <vector>

namespace NuvriUIKit {

class FrameAnimation;
class NRUKLinearAnimationContext;

/// How an arc grows from its start angle: clockwise, anticlockwise, or both ways at once.
enum class NRUKCircularProgressFill : std::uint8_t { natural = 0, reverse = 1, double_ = 2 };

/// A ring that shows progress as an arc on a circular track, and spins while it is animating. It draws nothing until
/// it has lines, from their setters or from `apply`. Angles are in radians, anticlockwise from the right.
class NRUKCircularProgressView : public NRUKShapeView, public NRUKAnimatable {
public:
    explicit NRUKCircularProgressView(CGRect frame = {});
    void initWithCoder(NSCoder& coder) override;

    /// None for a number that is no filling style's.
    static std::optional<NRUKCircularProgressFill> fillingStyleFor(int rawValue);

    /// Takes the lines, the progress and the rotation from the design tokens, and fixes the listed sides to their size.
    void apply(NRUKComponentType::NRUKCircularProgressView style,
               const std::vector<ConstraintDimension>& withConstraints);

    /// The arc's share of the circle, kept as given. One that is not finite draws no arc.
    virtual CGFloat progress() const { return progress_; }
    virtual void setProgress(CGFloat progress);

    virtual NRUKCircularProgressFill fillingStyle() const { return fillingStyle_; }
    virtual void setFillingStyle(NRUKCircularProgressFill style);

    /// Straight up unless set. The animator knows it as "startAngle".
    virtual CGFloat startAngle() const { return startAngle_; }
    virtual void setStartAngle(CGFloat angle);

    virtual const NRUKLineStyle& progressLine() const { return progressLine_; }
    virtual void setProgressLine(NRUKLineStyle line);

    /// The track.
    virtual const NRUKLineStyle& backgroundLine() const { return backgroundLine_; }
    virtual void setBackgroundLine(NRUKLineStyle line);

    /// Runs along both edges of the track.
    virtual const NRUKLineStyle& backgroundBorder() const { return backgroundBorder_; }
    virtual void setBackgroundBorder(NRUKLineStyle line);

    /// Fills the inside of the track, in the track's colour at this colour's opacity.
    virtual Ref<NSColor> backgroundColor() const { return backgroundColor_; }
    virtual void setBackgroundColor(Ref<NSColor> color);

    virtual bool animateRotationClockwise() const { return animateRotationClockwise_; }
    virtual void setAnimateRotationClockwise(bool clockwise);

    /// In radians a second.
    virtual CGFloat animationRotationSpeed() const { return animationRotationSpeed_; }
    virtual void setAnimationRotationSpeed(CGFloat speed);

    /// The largest whole radius of the track's centre line at which every line stays within the bounds.
    virtual CGFloat computeRadius() const;

    using NRUKAnimatable::startAnimating;
    void startAnimating(NRUKPhaseHandler phaseHandler) override;

    /// The arc stays where it has turned to.
    void stopAnimating() override;

    /// Turns the arc back to its start angle, and neither starts nor stops it.
    void restartAnimating() override;

    void updateLayer() override;

    NSAccessibilityValue accessibilityValue() const override { return progress(); }
    NSAccessibilityValue accessibilityMinValue() const override { return 0.0; }
    NSAccessibilityValue accessibilityMaxValue() const override { return 1.0; }

protected:
    void didConstruct() override;

    virtual void setupLayers();
    virtual void updatePath();
    virtual void applyLineStyles();
    virtual void setNeedsShapesUpdate();

private:
    void styleLayers();
    void showProgress();
    void followLayerAnimations();
    void rotate();
    CGFloat arcStartAngle() const;
    CGPath trackOutline() const;

    CGFloat progress_ = 0.2;
    CGFloat startAngle_ = std::numbers::pi / 2;
    NRUKLineStyle progressLine_;
    NRUKLineStyle backgroundLine_;
    NRUKLineStyle backgroundBorder_;
    Ref<NSColor> backgroundColor_;
    CGFloat animationRotationSpeed_ = 2 * std::numbers::pi;
    NRUKCircularProgressFill fillingStyle_ = NRUKCircularProgressFill::natural;
    bool animateRotationClockwise_ = true;

    Ref<CALayer> foregroundFill_;
    Ref<NRUKShapeLayer> foregroundMask_;
    Ref<CALayer> backgroundFill_;
    Ref<NRUKShapeLayer> backgroundMask_;
    Ref<NRUKShapeLayer> backgroundBorderShape_;

    /// How far the spinning has turned the arc.
    CGFloat animationStartAngle_ = 0;
    Ref<NRUKLinearAnimationContext> animationContext_;
    Ref<FrameAnimation> layerAnimationFollower_;
    CGPath path_;
    CGFloat length_ = 0;
};

}  // namespace NuvriUIKit
