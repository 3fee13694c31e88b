#pragma once

#include "NuvriUIKit/foundation/animation/NRUKAnimatable.h"
#include "NuvriUIKit/style/components/ComponentStyle.h"
#include "NuvriUIKit/style/components/NRUKComponentType.h"
#include "NuvriUIKit/style/values/NRUKStatusViewSettings.h"
#include "platform/views/NSView.h"

#include <cstdint>
#include <optional>

namespace NuvriUIKit {

class NRUKLinearAnimationContext;

/// A tick, an information sign, an exclamation mark or a cross on a round or triangular ground, as large as the host
/// makes it. Its animation takes one second, in which a round outline and the tick are drawn on.
class NRUKStatusView : public NSView, public NRUKAnimatable, public Styleable {
public:
    using State = NRUKStatusViewState;
    using Variant = NRUKComponentType::NRUKStatusView;

    struct AnimationFrames {
        std::uint32_t current{};
        std::uint32_t count{};
    };

    class Style final : public ComponentStyle<NRUKStatusView> {
    public:
        /// Takes the place of the style guide's settings from the next drawing on, which it does not ask for.
        void apply(NRUKStatusViewSettings statusViewSettings) { settings_ = std::move(statusViewSettings); }

    private:
        friend NRUKStatusView;

        std::optional<NRUKStatusViewSettings> settings_;
    };

    explicit NRUKStatusView(State state);

    /// Stops the process: an interface file cannot give the state.
    explicit NRUKStatusView(NSCoder& coder);

    State state() const { return state_; }
    Style& style() const { return *style_; }

    /// Gives the style the design token's settings for this variant.
    void apply(Variant::SecondaryType secondaryType, Variant::Layout layout, Variant::ColorScheme scheme);

    /// Every start replaces it.
    virtual NRUKPhaseHandler animationPhaseHandler() const;
    virtual void setAnimationPhaseHandler(NRUKPhaseHandler handler);

    using NRUKAnimatable::startAnimating;
    void startAnimating(NRUKPhaseHandler phaseHandler) override;
    void stopAnimating() override;

protected:
    /// The style's settings, or else the style guide's for the state.
    NRUKStatusViewSettings settings() const;

    /// These draw into the current graphics context. No frames stand for the finished figure.
    virtual void drawSuccessSymbol(std::optional<AnimationFrames> animationFrames);
    virtual void drawFailureSymbol();
    virtual void drawExclamationSymbol();
    virtual void drawTriangleExclamationSymbol();
    virtual void drawInfoSymbol();

private:
    void draw(const CGRect& dirtyRect) override;
    std::optional<AnimationFrames> animationFrames() const;

    State state_;
    Ref<Style> style_ = make<Style>();
    Ref<NRUKLinearAnimationContext> animationContext_;
};

}  // namespace NuvriUIKit
