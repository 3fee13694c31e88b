#include "NuvriUIKit/indicators/NRUKStatusView.h"

#include "NuvriUIKit/foundation/animation/NRUKLinearAnimator.h"
#include "NuvriUIKit/indicators/internal/StatusGlyph.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+NRUKStatusView.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+NRUKStatusView.h"
#include "platform/core/FatalError.h"

namespace NuvriUIKit {
namespace {

using State = NRUKStatusView::State;

constexpr std::uint32_t frameCount = 60;

NRUKStatusViewSettings statusSettings(State state) {
    namespace Tokens = NRUKStyleGuide::NRUKStatusView;
    switch (state) {
    case State::success: return Tokens::successSettings();
    case State::info: return Tokens::infoSettings();
    case State::attention:
    case State::attentionTriangle: return Tokens::attentionSettings();
    case State::warning:
    case State::warningTriangle: return Tokens::warningSettings();
    case State::failure: break;
    }
    return Tokens::failureSettings();
}

}  // namespace

NRUKStatusView::NRUKStatusView(State state)
    : state_(state),
      animationContext_(make<NRUKLinearAnimationContext>(NRUKLinearAnimationContext::Frames{frameCount})) {
    style_->setComponent(this);
    setTranslatesAutoresizingMaskIntoConstraints(false);
}

NRUKStatusView::NRUKStatusView(NSCoder&) {
    fatalError("init(coder:) has not been implemented");
}

void NRUKStatusView::apply(Variant::SecondaryType secondaryType, Variant::Layout layout, Variant::ColorScheme scheme) {
    style_->apply(NRUKComponentTypeSettings::NRUKStatusView::settings(state_, secondaryType, layout, scheme));
}

NRUKStatusViewSettings NRUKStatusView::settings() const {
    return style_->settings_ ? *style_->settings_ : statusSettings(state_);
}

NRUKPhaseHandler NRUKStatusView::animationPhaseHandler() const {
    return animationContext_->phaseHandler();
}

void NRUKStatusView::setAnimationPhaseHandler(NRUKPhaseHandler handler) {
    animationContext_->setPhaseHandler(std::move(handler));
}

void NRUKStatusView::startAnimating(NRUKPhaseHandler phaseHandler) {
    animationContext_->startUnlessAnimating(weakly(this, &NSView::setNeedsDisplay), std::move(phaseHandler));
}

void NRUKStatusView::stopAnimating() {
    animationContext_->stopAnimating();
}

std::optional<NRUKStatusView::AnimationFrames> NRUKStatusView::animationFrames() const {
    if (!animationContext_->isAnimating())
        return {};
    return AnimationFrames{animationContext_->currentFrame(), frameCount};
}

void NRUKStatusView::draw(const CGRect&) {
    const auto frames = animationFrames();
    if (state_ == State::attentionTriangle || state_ == State::warningTriangle)
        StatusGlyph::drawTriangleBackground(bounds(), settings());
    else
        StatusGlyph::drawCircularBackground(bounds(), settings(), frames ? (frames->current + 1.0) / frames->count : 1);

    switch (state_) {
    case State::success: return drawSuccessSymbol(frames);
    case State::info: return drawInfoSymbol();
    case State::attention:
    case State::warning: return drawExclamationSymbol();
    case State::attentionTriangle:
    case State::warningTriangle: return drawTriangleExclamationSymbol();
    case State::failure: return drawFailureSymbol();
    }
}

void NRUKStatusView::drawSuccessSymbol(std::optional<AnimationFrames> animationFrames) {
    const CGFloat share = animationFrames ? static_cast<CGFloat>(animationFrames->current) / animationFrames->count : 1;
    StatusGlyph::drawTick(bounds(), settings(), share);
}

void NRUKStatusView::drawFailureSymbol() {
    StatusGlyph::drawCross(bounds(), settings());
}

void NRUKStatusView::drawExclamationSymbol() {
    StatusGlyph::drawExclamation(bounds(), settings());
}

void NRUKStatusView::drawTriangleExclamationSymbol() {
    StatusGlyph::drawTriangleExclamation(bounds(), settings());
}

void NRUKStatusView::drawInfoSymbol() {
    StatusGlyph::drawInfo(bounds(), settings());
}

}  // namespace NuvriUIKit
