/*
 * Animates three circles by changing only each one's angle about a fixed axis, and strokes them
 * flattened onto the view. On every frame `step` moves all of them, either swinging between random
 * angles or, while finishing, settling towards rest. Settling ends at an angle of exactly 0, which
 * is how `step` knows that it can stop the animation.
 */
#include "NuvriUIKit/indicators/NRUKElipsesAnimation.h"

#include "NuvriUIKit/foundation/animation/NRUKLinearAnimator.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Indicators.h"
#include "platform/graphics/NSBezierPath.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace NuvriUIKit {
namespace {

namespace Tokens = NRUKStyleGuide::NRUKElipsesAnimation;

constexpr float halfTurn = 3.1415925F;
constexpr float frameTime = static_cast<float>(NRUKLinearAnimator::FrameLength);
constexpr float pull = 0.0005F;
constexpr float topSpeed = 0.04F;
constexpr float damping = 0.95F;
constexpr float snapDistance = 1.0F / 60;

float randomSwing() {
    static std::minstd_rand engine(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Between 0.25 and 1.25 half turns, so from 45 to 225 degrees. It is never 0, which leaves the
    // sign to tell the side.
    return std::uniform_real_distribution(0.25F, 1.25F)(engine) * halfTurn;
}

float sign(float value) {
    // Zero needs its own case, because `copysign` would make it 1 or -1.
    return value == 0 ? 0 : std::copysign(1.0F, value);
}

CATransform3D about(CGPoint center, const CATransform3D& transform) {
    // Rotations turn about the origin, so the centre is moved there and back again.
    return CATransform3D::translation(-center.x, -center.y, 0)
        .concatenating(transform)
        .concatenating(CATransform3D::translation(center.x, center.y, 0));
}

}  // namespace

void NRUKElipsesAnimation::Circle::reset() {
    rotation = 0;
    velocity = 0;
    attractor = initForward ? -randomSwing() : randomSwing();
}

void NRUKElipsesAnimation::Circle::swing() {
    // The pull has a constant size, so from rest it takes 80 frames to reach the top speed of
    // 0.04.
    velocity = std::clamp(velocity + (rotation < attractor ? pull : -pull), -topSpeed, topSpeed);
    rotation += velocity;
    // Passing the attractor puts a new one on the other side of 0. The velocity is kept, so the
    // circle overshoots, slows down and swings back smoothly.
    if (attractor > 0 && rotation > attractor)
        attractor = -randomSwing();
    else if (attractor <= 0 && rotation < attractor)
        attractor = randomSwing();
}

void NRUKElipsesAnimation::Circle::settle() {
    // Half a turn maps a circle onto itself, so any whole number of them is as good as none.
    const float halfTurns = rotation / halfTurn;
    // The target is the next half turn in the direction of motion: from 4 radians it is about 6.28
    // going up and 3.14 going down.
    const float target = halfTurn * (velocity < 0 ? std::floor(halfTurns) : std::ceil(halfTurns));
    // The force always points towards 0, and the target sets only its size.
    const float force = -sign(rotation) * std::abs(target - rotation);
    velocity = damping * velocity + force * frameTime * (1 - damping);
    // Close to a half turn the circle looks as it does at rest, so its angle can jump to 0. There
    // the force is 0 too, so it stays put while the others settle.
    rotation = std::abs(force) < snapDistance ? 0 : rotation + velocity;
}

NRUKElipsesAnimation::Style::Style()
    : color_(Tokens::color()), lineWidth_(Tokens::lineWidth()), padding_(Tokens::padding()) {}

void NRUKElipsesAnimation::Style::apply(const Changes& changes) {
    // A null colour counts as absent, so it cannot clear the present one.
    if (changes.color)
        color_ = changes.color;
    lineWidth_ = changes.lineWidth.value_or(lineWidth_);
    padding_ = changes.padding.value_or(padding_);
    if (const auto view = component())
        view->setNeedsDisplay();
}

NRUKElipsesAnimation::NRUKElipsesAnimation(CGRect frame)
    : NSView(frame), circles_{{{.axisX = 1, .axisY = 1, .initForward = true},
                               {.axisX = 1},
                               {.axisY = 1, .initForward = true}}},
      animationContext_(make<NRUKLinearAnimationContext>(NRUKLinearAnimationContext::Frames{})) {
    // Gives each circle its first attractor, which would otherwise be 0.
    std::ranges::for_each(circles_, &Circle::reset);
    setTranslatesAutoresizingMaskIntoConstraints(false);
    style_->setComponent(this);
}

void NRUKElipsesAnimation::startAnimating(NRUKPhaseHandler phaseHandler) {
    if (finishing_) {
        finishing_ = false;
        return;
    }
    animationContext_->startUnlessAnimating(weakly(this, &NRUKElipsesAnimation::step), std::move(phaseHandler));
}

void NRUKElipsesAnimation::stopAnimating() {
    // Were the flag left set, the next start would only clear it and return.
    finishing_ = false;
    animationContext_->stopAnimating();
}

void NRUKElipsesAnimation::restartAnimating() {
    finishing_ = false;
    std::ranges::for_each(circles_, &Circle::reset);
    setNeedsDisplay();
}

void NRUKElipsesAnimation::step() {
    std::ranges::for_each(circles_, finishing_ ? &Circle::settle : &Circle::swing);
    if (finishing_ && std::ranges::all_of(circles_, [](const Circle& circle) { return circle.rotation == 0; }))
        stopAnimating();
    setNeedsDisplay();
}

void NRUKElipsesAnimation::draw(const CGRect&) {
    if (!style_->color_)
        return;
    style_->color_->setStroke();
    // A stroke lies half outside its path, so a padding of 2 and a line width of 4 need an inset
    // of 4.
    const CGFloat inset = style_->padding_ + style_->lineWidth_ / 2;
    const CGRect box = bounds().insetBy(inset, inset);
    const CGPath ellipse = CGPath::ellipse(box);

    // Each circle takes the turns of all before it, and then its own.
    CATransform3D turns;
    for (const Circle& circle : circles_) {
        turns = turns.concatenating(CATransform3D::rotation(circle.rotation, circle.axisX, circle.axisY, circle.axisZ));
        // Taking only the affine part drops the depth, so a tilted circle shows as an ellipse.
        NSBezierPath outline(ellipse.transformed(about(box.center(), turns).affineTransform()));
        outline.setLineWidth(style_->lineWidth_);
        outline.stroke();
    }
}

}  // namespace NuvriUIKit
