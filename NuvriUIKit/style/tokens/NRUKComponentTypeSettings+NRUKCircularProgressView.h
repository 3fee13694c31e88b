/*
 * Declares the tokens through which a host sets the look and motion of a circular progress view.
 * The two line styles and the size are asked for with a component type value; the progress,
 * direction and speed take no key and so are shared by all types.
 */
#pragma once

#include "NuvriUIKit/style/components/NRUKComponentType.h"
#include "NuvriUIKit/style/tokens/DesignToken.h"
#include "NuvriUIKit/style/values/NRUKLineStyle.h"

namespace NuvriUIKit::NRUKComponentTypeSettings {

/// All of these are required.
namespace NRUKCircularProgressView {

extern DesignToken<NRUKLineStyle(NRUKComponentType::NRUKCircularProgressView)> backgroundLine;
extern DesignToken<NRUKLineStyle(NRUKComponentType::NRUKCircularProgressView)> progressLine;
extern DesignToken<CGFloat()> progress;
extern DesignToken<bool()> animateRotationClockwise;
extern DesignToken<CGFloat()> animationRotationSpeed;
extern DesignToken<CGFloat(NRUKComponentType::NRUKCircularProgressView)> size;

}  // namespace NRUKCircularProgressView

}  // namespace NuvriUIKit::NRUKComponentTypeSettings
