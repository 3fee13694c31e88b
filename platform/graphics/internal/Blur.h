#pragma once

#include "platform/graphics/Bitmap.h"

#include <cstdint>
#include <vector>

namespace NuvriUIKit {

/// Nearly a Gaussian, at a cost that does not depend on its width: three box filters along each axis.
class Blur {
public:
    /// In pixels. A deviation that is not positive blurs nothing.
    explicit Blur(CGFloat standardDeviation);

    /// How many pixels away a pixel still has an effect: less than three deviations and three pixels.
    int reach() const { return isIdentity_ ? 0 : passes * (radius_ + 1); }

    /// Blurs a plane of one byte for each pixel, which is taken to be clear beyond its edges.
    void apply(std::vector<std::uint8_t>& plane, PixelSize size) const;

private:
    static constexpr int passes = 3;

    void filterColumns(const std::uint8_t* source, std::uint8_t* target, PixelSize size) const;

    bool isIdentity_;
    int radius_ = 0;
    std::uint32_t boxWeight_ = 0;
    std::uint32_t rimWeight_ = 0;
};

}  // namespace NuvriUIKit
