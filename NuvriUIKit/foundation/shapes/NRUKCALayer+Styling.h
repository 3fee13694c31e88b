#pragma once

#include "NuvriUIKit/style/values/NRUKGradient.h"
#include "platform/layers/CAGradientLayer.h"

#include <optional>

namespace NuvriUIKit {

struct NRUKLineStyle;

/// The corners on each side of an unflipped layer. Leading is the side of minimum x in either layout direction.
namespace NRUKCornerMask {

inline constexpr CACornerMask bottom{CACorner::layerMinXMinYCorner, CACorner::layerMaxXMinYCorner};
inline constexpr CACornerMask top{CACorner::layerMinXMaxYCorner, CACorner::layerMaxXMaxYCorner};
inline constexpr CACornerMask leading{CACorner::layerMinXMinYCorner, CACorner::layerMinXMaxYCorner};
inline constexpr CACornerMask trailing{CACorner::layerMaxXMinYCorner, CACorner::layerMaxXMaxYCorner};
inline constexpr CACornerMask all = bottom | top;

}  // namespace NRUKCornerMask

/// The colour's present value in the form that layers take; none for no colour.
std::optional<CGColor> layerColor(const Ref<NSColor>& color);

/// Makes the layer grow and shrink with its superlayer.
void setAutosizable(CALayer& layer);

/// The bounds, rounded by the corner radius and moved by the transform.
CGPath boundsPath(const CALayer& layer);

/// A style without a shadow colour switches the shadow off.
void applyShadowFromLineStyle(CALayer& layer, const NRUKLineStyle& style);

void applyLinearGradient(CAGradientLayer& layer, const NRUKLinearGradientSettings& settings);
void applyRadialGradient(CAGradientLayer& layer, const NRUKRadialGradientSettings& settings);

/// Sets the colours alone. A single colour becomes the layer's background; no gradient leaves the background as it is.
void applyGradient(CAGradientLayer& layer, const NRUKGradient& gradient);
void applyGradient(CAGradientLayer& layer, const std::optional<NRUKGradient>& gradient);

}  // namespace NuvriUIKit
