#pragma once

#include "NuvriUIKit/foundation/animation/NRUKAnimatable.h"
#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "NuvriUIKit/style/values/NRUKLineStyle.h"
#include "platform/views/NSView.h"

#include <optional>

namespace NuvriUIKit {

class NRUKLinearAnimationContext;

/// A busy bar: a segment that sweeps back and forth, growing on its way and shrinking against the edge before it
/// turns. The segment moves one step whenever the view is drawn; animating has it drawn at every tick.
class NRUKLinearUndeterministicProgressView : public NSView, public NRUKAnimatable, public Styleable {
public:
    class Style final : public ComponentStyle<NRUKLinearUndeterministicProgressView> {
    public:
        /// What is absent stays as it is.
        struct Changes {
            std::optional<CGFloat> backgroundCornerRadius{};
            Ref<NSColor> backgroundColor{};
            std::optional<CGFloat> backgroundWidth{};
            std::optional<CGFloat> progressCornerRadius{};
            Ref<NSColor> progressColor{};
            std::optional<CGFloat> progressWidth{};
        };

        void apply(const Changes& changes);
    };

    explicit NRUKLinearUndeterministicProgressView(CGRect frame = {});

    Style& style() const { return *style_; }

    /// The left and the right end of the segment.
    CGFloat lineXStart() const { return lineXStart_; }
    void setLineXStart(CGFloat x) { lineXStart_ = x; }
    CGFloat lineXEnd() const { return lineXEnd_; }
    void setLineXEnd(CGFloat x) { lineXEnd_ = x; }

    /// How many points the trailing end moves in a step.
    CGFloat lineGrowRate() const { return lineGrowRate_; }
    void setLineGrowRate(CGFloat rate) { lineGrowRate_ = rate; }

    /// How many times faster the leading end moves.
    CGFloat growthCoefficient() const { return growthCoefficient_; }
    void setGrowthCoefficient(CGFloat coefficient) { growthCoefficient_ = coefficient; }

    /// The length at which the shrinking segment turns.
    CGFloat smallestLineWidth() const { return smallestLineWidth_; }
    void setSmallestLineWidth(CGFloat length) { smallestLineWidth_ = length; }

    CGFloat progressCornerRadius() const { return progressCornerRadius_; }
    void setProgressCornerRadius(CGFloat radius);
    CGFloat backgroundCornerRadius() const { return backgroundCornerRadius_; }
    void setBackgroundCornerRadius(CGFloat radius);

    /// The segment takes this line's colour and width, and nothing else of it.
    const NRUKLineStyle& progressLine() const { return progressLine_; }
    void setProgressLine(NRUKLineStyle line);

    /// The background fills the bounds in this line's colour, whatever its width.
    const NRUKLineStyle& backgroundLine() const { return backgroundLine_; }
    void setBackgroundLine(NRUKLineStyle line);

    using NRUKAnimatable::startAnimating;
    void startAnimating(NRUKPhaseHandler phaseHandler) override;
    void stopAnimating() override;

private:
    void draw(const CGRect& dirtyRect) override;
    void stepRight();
    void stepLeft();

    CGFloat lineXStart_ = 0;
    CGFloat lineXEnd_ = 100;
    CGFloat lineGrowRate_ = 4;
    CGFloat growthCoefficient_ = 2;
    CGFloat smallestLineWidth_ = 100;
    CGFloat progressCornerRadius_;
    CGFloat backgroundCornerRadius_;
    NRUKLineStyle progressLine_;
    NRUKLineStyle backgroundLine_;
    Ref<NRUKLinearAnimationContext> animationContext_;
    Ref<Style> style_ = make<Style>();
    bool scrollingToRight_ = true;
};

}  // namespace NuvriUIKit
