/*
 * Turns gradient settings into a platform gradient, and angles into start and end points.
 */
#include "NuvriUIKit/style/values/NRUKGradient.h"

#include <cmath>
#include <numbers>

namespace NuvriUIKit {
namespace {

// The distance is more than half the square's side, so an angle of 0 gives (1.1, 0.5), past the
// right edge.
CGPoint pointAroundCenter(CGFloat radians) {
    constexpr CGFloat distance = 0.6;
    return {std::cos(radians) * distance + 0.5, std::sin(radians) * distance + 0.5};
}

}  // namespace

// Colours are resolved anew at each call, so a result kept from before does not follow a change of
// appearance. No entry may be null.
std::optional<CGGradient> NRUKGradient::cg() const {
    std::vector<CGColor> values;
    values.reserve(colors.size());
    for (const auto& color : colors)
        values.push_back(color->cgColor());
    return locations ? CGGradient::withColors(values, *locations) : CGGradient::withColors(values);
}

// The two ends lie opposite each other: 90 starts at (0.5, 1.1) and ends at (0.5, -0.1).
NRUKLinearGradientSettings::Directions NRUKLinearGradientSettings::Directions::degrees(CGFloat angle) {
    const CGFloat radians = angle / 180 * std::numbers::pi;
    return {pointAroundCenter(radians), pointAroundCenter(radians + std::numbers::pi)};
}

void NRUKLinearGradientSettings::setStartEndPoint(const Directions& direction) {
    startPoint = direction.start;
    endPoint = direction.end;
}

}  // namespace NuvriUIKit
