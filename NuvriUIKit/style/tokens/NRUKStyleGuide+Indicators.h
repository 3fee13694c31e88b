#pragma once

#include "NuvriUIKit/style/components/NRUKSeparatorStyles.h"
#include "NuvriUIKit/style/tokens/DesignToken.h"
#include "NuvriUIKit/style/values/NRUKStatefulSettings.h"
#include "platform/graphics/CGPath.h"

namespace NuvriUIKit::NRUKStyleGuide {

namespace NRUKLinearUndeterministicProgressView {

extern DesignToken<CGFloat()> backgroundCornerRadius;
extern DesignToken<Ref<NSColor>()> backgroundColor;
extern DesignToken<CGFloat()> backgroundWidth;
extern DesignToken<CGFloat()> progressCornerRadius;
extern DesignToken<Ref<NSColor>()> progressColor;
extern DesignToken<CGFloat()> progressWidth;

}  // namespace NRUKLinearUndeterministicProgressView

/// For a host's own views; no control of the framework reads these.
namespace NRUKUndeterministicCircularProgressView {

extern DesignToken<CGFloat()> borderWidth;
extern DesignToken<CGFloat()> progressWidth;
extern DesignToken<CGFloat()> fillArc;
extern DesignToken<CGLineCap()> progressLineCap;
extern DesignToken<Ref<NSColor>()> borderColor;
extern DesignToken<Ref<NSColor>()> fillColor;
extern DesignToken<Ref<NSColor>()> backgroundColor;
extern DesignToken<bool()> animateClockwise;

}  // namespace NRUKUndeterministicCircularProgressView

namespace NRUKElipsesAnimation {

extern DesignToken<Ref<NSColor>()> color;
extern DesignToken<CGFloat()> lineWidth;
extern DesignToken<CGFloat()> padding;

}  // namespace NRUKElipsesAnimation

namespace NRUKBadge {

/// The badge's background.
extern DesignToken<NRUKStatefulSettings<NSColor>()> colorSettings;

}  // namespace NRUKBadge

/// Also the look of the separators in a menu.
namespace NRUKSeparator {

extern DesignToken<bool()> isHorizontal;
extern DesignToken<Ref<NSColor>()> color;
extern DesignToken<CGFloat()> lineWidth;
extern DesignToken<NRUKSeparatorStyles()> style;

}  // namespace NRUKSeparator

}  // namespace NuvriUIKit::NRUKStyleGuide
