/*
 * Animates a property by calling its setter once per step of a FrameAnimation. The view's extras
 * hold an entry per key with the animation chosen for it, the one running and a mark for a step in
 * progress. The setters of frame, bounds origin and alpha call cancelAnimation, so setting a value
 * directly ends its animation, while the mark lets the animation's own steps through.
 */
#include "platform/layers/CABasicAnimation.h"
#include "platform/layers/FrameAnimation.h"
#include "platform/views/NSView.h"
#include "platform/views/internal/ViewExtras.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

// At the end the goal itself is given, free of rounding.
template <class Value> Value between(const Value& from, const Value& to, CGFloat progress) {
    return progress == 1 ? to : std::get<Value>(interpolate(from, to, progress));
}

CGFloat numberOr(const CAValue& value, CGFloat fallback) {
    return std::holds_alternative<CGFloat>(value) ? std::get<CGFloat>(value) : fallback;
}

}  // namespace

NSView::Extras::AnimatedProperty* NSView::Extras::find(std::string_view key) {
    if (!rareOnes)
        return nullptr;
    auto& properties = rareOnes->animatedProperties;
    const auto found = std::ranges::find(properties, key, &AnimatedProperty::key);
    return found == properties.end() ? nullptr : &*found;
}

NSView::Extras::AnimatedProperty& NSView::Extras::animatedProperty(std::string_view key) {
    AnimatedProperty* property = find(key);
    return property ? *property : rare().animatedProperties.emplace_back(AnimatedProperty{std::string(key)});
}

NSView::Extras::Rare& NSView::Extras::rare() {
    if (!rareOnes)
        rareOnes = std::make_unique<Rare>();
    return *rareOnes;
}

// Three keys animate without any setup, even after their animation was set to null; others have
// none until setAnimation. The flag is tested first because without it extras_ may be null.
Ref<CABasicAnimation> NSView::animationForKey(std::string_view key) const {
    if (const auto* property = hasAnimatedProperties_ ? extras_->find(key) : nullptr; property && property->animation)
        return property->animation;
    return key == "frame" || key == "boundsOrigin" || key == "alphaValue" ? make<CABasicAnimation>() : nullptr;
}

void NSView::setAnimation(Ref<CABasicAnimation> animation, std::string_view key) {
    hasAnimatedProperties_ = true;
    extras().animatedProperty(key).animation = std::move(animation);
}

// Called by every frame setter, of every view that moves: most have never animated, and their extras stay untouched.
void NSView::cancelAnimation(std::string_view key) {
    if (auto* property = hasAnimatedProperties_ ? extras_->find(key) : nullptr; property && !property->isBeingStepped)
        property->running = nullptr;
}

// The start is the frame at the time of the call, so a second call in mid-glide goes on from where
// the view is.
void NSView::Animator::setFrame(CGRect frame) const {
    animate("frame", view_.animationForKey("frame").get(),
            [from = view_.frame(), frame](NSView& view, CGFloat progress) {
                view.setFrame(between(from, frame, progress));
            });
}

void NSView::Animator::setBoundsOrigin(CGPoint origin) const {
    animate("boundsOrigin", view_.animationForKey("boundsOrigin").get(),
            [from = view_.boundsOrigin(), origin](NSView& view, CGFloat progress) {
                view.setBoundsOrigin(between(from, origin, progress));
            });
}

void NSView::Animator::setAlphaValue(CGFloat alpha) const {
    set("alphaValue", &NSView::setAlphaValue, {.from = view_.alphaValue(), .to = alpha});
}

void NSView::Animator::animateNumber(std::string_view key, Change change, const Setter& setter) const {
    const Ref<CABasicAnimation> animation = view_.animationForKey(key);
    // Numbers in the animation override the caller's: for 0 to 1 with a fromValue of 0.5, half the
    // way gives 0.75.
    if (animation)
        change = {numberOr(animation->fromValue(), change.from), numberOr(animation->toValue(), change.to)};
    animate(key, animation.get(), [change, setter](NSView& view, CGFloat progress) {
        setter(view, std::lerp(change.from, change.to, progress));
    });
}

// With nothing to animate, the goal is set at once. Otherwise the new animation replaces the one
// running under the same key.
void NSView::Animator::animate(std::string_view key, const CABasicAnimation* timing, const Setter& step) const {
    if (!timing || !FrameAnimation::wouldAnimate(timing))
        return step(view_, 1);

    // The setter may start other animations, so the property is looked up afresh after it.
    const auto stepView = [key = std::string(key), step](NSView& view, CGFloat progress) {
        // The key is a copy, as the steps go on after the caller's text may be gone.
        view.extras_->find(key)->isBeingStepped = true;
        step(view, progress);
        auto& property = *view.extras_->find(key);
        // After the last step the finished animation is let go.
        property.isBeingStepped = false;
        if (property.running && !property.running->isRunning())
            property.running = nullptr;
    };
    view_.hasAnimatedProperties_ = true;
    view_.extras().animatedProperty(key).running = make<FrameAnimation>(weakly(&view_, stepView), timing);
}

}  // namespace NuvriUIKit
