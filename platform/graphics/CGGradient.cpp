/*
 * Pairs each colour with its location, or spaces the colours evenly when the counts differ.
 */
#include "platform/graphics/CGGradient.h"

#include <algorithm>

namespace NuvriUIKit {

std::optional<CGGradient> CGGradient::withColors(std::span<const CGColor> colors, std::span<const CGFloat> locations) {
    if (colors.empty())
        return {};
    const bool isLocated = locations.size() == colors.size();
    // At least 1, so a single colour gets 0 / 1 = 0 and not 0 / 0.
    const CGFloat intervals = std::max<CGFloat>(colors.size() - 1, 1);
    CGGradient gradient;
    for (std::size_t index = 0; index < colors.size(); ++index)
        gradient.stops.push_back({colors[index], isLocated ? locations[index] : index / intervals});
    return gradient;
}

}  // namespace NuvriUIKit
