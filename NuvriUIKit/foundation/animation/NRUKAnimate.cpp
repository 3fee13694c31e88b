/*
 * Runs blocks of changes inside animation groups. Both NRUKAnimate forms end in one group with
 * NRUKApplyAnimationGroup as its body, and NRUKDontAnimate opens a group that turns implicit
 * animation off.
 */
#include "NuvriUIKit/foundation/animation/NRUKAnimate.h"

#include "platform/layers/CATransaction.h"

#include <optional>

namespace NuvriUIKit {

void NRUKApplyAnimationGroup(NSAnimationContext& context, NSTimeInterval duration, CAMediaTimingFunction function,
                             const std::function<void()>& block) {
    // The context is set up before the block runs, because changes animate by the settings in
    // force when they are made.
    context.setAllowsImplicitAnimation(true);
    context.setTimingFunction(function);
    context.setDuration(duration);
    block();
}

void NRUKAnimate(NSTimeInterval duration, CAMediaTimingFunction function, const std::function<void()>& block,
                 Callback<void()> completion) {
    NSAnimationContext::runAnimationGroup(
        [&](NSAnimationContext& context) { NRUKApplyAnimationGroup(context, duration, function, block); },
        std::move(completion));
}

void NRUKAnimate(NSTimeInterval duration, const std::function<void()>& block, Callback<void()> completion) {
    // Read before the new group opens, while current() is still the caller's context.
    const auto function = NSAnimationContext::current().timingFunction().value_or(CAMediaTimingFunctions::easeInOut);
    NRUKAnimate(duration, function, block, std::move(completion));
}

void NRUKDontAnimate(bool disableLayerAnimations, const std::function<void()>& block) {
    // Lives to the end of the function, so layer actions stay off for the whole group; left empty,
    // it changes nothing.
    std::optional<CATransaction::WithoutActions> atOnce;
    if (disableLayerAnimations)
        atOnce.emplace();
    NSAnimationContext::runAnimationGroup([&](NSAnimationContext& context) {
        context.setAllowsImplicitAnimation(false);
        block();
    });
}

}  // namespace NuvriUIKit
