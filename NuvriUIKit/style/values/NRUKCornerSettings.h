#pragma once

#include "platform/graphics/Geometry.h"

#include <algorithm>
#include <cstdint>

namespace NuvriUIKit {

/// A corner radius, in points or as a fraction of a frame's shorter side. The default is a square corner.
class NRUKCornerSettings {
public:
    enum class RadiusType : std::uint8_t { absolute, relative };

    constexpr NRUKCornerSettings() = default;

    static constexpr NRUKCornerSettings radius(CGFloat points) { return {RadiusType::absolute, points}; }
    static constexpr NRUKCornerSettings ratio(CGFloat fraction) { return {RadiusType::relative, fraction}; }
    static constexpr NRUKCornerSettings zero() { return radius(0); }

    /// A capsule or a circle.
    static constexpr NRUKCornerSettings round() { return ratio(0.5); }

    constexpr RadiusType type() const { return type_; }
    constexpr CGFloat value() const { return value_; }

    constexpr CGFloat radiusForFrame(const CGRect& frame) const {
        return type_ == RadiusType::absolute ? value_ : value_ * std::min(frame.width(), frame.height());
    }

    bool operator==(const NRUKCornerSettings&) const = default;

private:
    constexpr NRUKCornerSettings(RadiusType type, CGFloat value) : type_(type), value_(value) {}

    RadiusType type_ = RadiusType::absolute;
    CGFloat value_ = 0;
};

}  // namespace NuvriUIKit
