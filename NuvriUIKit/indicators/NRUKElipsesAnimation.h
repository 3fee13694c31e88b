#pragma once

#include "NuvriUIKit/foundation/animation/NRUKAnimatable.h"
#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "platform/graphics/NSColor.h"
#include "platform/views/NSView.h"

#include <array>
#include <optional>

namespace NuvriUIKit {

class NRUKLinearAnimationContext;

/// An activity indicator: three circles that swing about different axes in space, seen flat. At rest they lie on one
/// another.
class NRUKElipsesAnimation : public NSView, public NRUKAnimatable, public Styleable {
public:
    class Style final : public ComponentStyle<NRUKElipsesAnimation> {
    public:
        /// What is absent stays as it is.
        struct Changes {
            Ref<NSColor> color{};
            std::optional<CGFloat> lineWidth{};
            std::optional<CGFloat> padding{};
        };

        Style();

        void apply(const Changes& changes);

    private:
        friend NRUKElipsesAnimation;

        Ref<NSColor> color_;
        CGFloat lineWidth_;
        CGFloat padding_;
    };

    explicit NRUKElipsesAnimation(CGRect frame = {});

    Style& style() const { return *style_; }

    /// Lets the circles come to rest, and then stops. Starting, stopping and restarting each call that off.
    void finishAnimation() { setFinishing(true); }
    bool finishing() const { return finishing_; }
    void setFinishing(bool finishing) { finishing_ = finishing; }

    using NRUKAnimatable::startAnimating;
    /// While finishing, only calls the finish off: the running motion goes on, and an idle view stays idle.
    void startAnimating(NRUKPhaseHandler phaseHandler) override;

    /// The circles stay as they are.
    void stopAnimating() override;

    /// Puts the circles at rest, and neither starts nor stops them.
    void restartAnimating() override;

    bool acceptsFirstResponder() const override { return false; }

private:
    /// Angles are in radians, and the velocity in radians a frame.
    struct Circle {
        void reset();
        void swing();
        void settle();

        float axisX{};
        float axisY{};
        float axisZ{};
        /// Whether the first attractor is negative.
        bool initForward{};
        float rotation{};
        float velocity{};
        /// The angle that the circle is pulled towards.
        float attractor{};
    };

    void draw(const CGRect& dirtyRect) override;
    void step();

    bool finishing_ = false;
    std::array<Circle, 3> circles_;
    Ref<NRUKLinearAnimationContext> animationContext_;
    Ref<Style> style_ = make<Style>();
};

}  // namespace NuvriUIKit
