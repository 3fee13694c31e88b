#pragma once

#include "platform/layers/NSAnimationContext.h"

#include <functional>

namespace NuvriUIKit {

namespace CAMediaTimingFunctions {
inline constexpr auto linear = CAMediaTimingFunction::named(CAMediaTimingFunctionName::linear);
inline constexpr auto easeIn = CAMediaTimingFunction::named(CAMediaTimingFunctionName::easeIn);
inline constexpr auto easeOut = CAMediaTimingFunction::named(CAMediaTimingFunctionName::easeOut);
inline constexpr auto easeInOut = CAMediaTimingFunction::named(CAMediaTimingFunctionName::easeInEaseOut);
}  // namespace CAMediaTimingFunctions

/// The body of an animation group: lets changes animate implicitly at the given pace, then runs `block`.
void NRUKApplyAnimationGroup(NSAnimationContext& context, NSTimeInterval duration, CAMediaTimingFunction function,
                             const std::function<void()>& block);

/// Runs `block` at once and animates what it changes. `completion` follows when those animations have ended.
void NRUKAnimate(NSTimeInterval duration, CAMediaTimingFunction function, const std::function<void()>& block,
                 Callback<void()> completion = nullptr);

/// The same along the curve of the enclosing group, or `easeInOut` where there is none: how controls restyle.
void NRUKAnimate(NSTimeInterval duration, const std::function<void()>& block, Callback<void()> completion = nullptr);

/// Runs `block` without implicit animation of views, and if asked without that of plain layers either.
void NRUKDontAnimate(bool disableLayerAnimations, const std::function<void()>& block);

}  // namespace NuvriUIKit
