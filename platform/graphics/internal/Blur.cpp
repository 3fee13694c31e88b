/*
 * Blurs a plane of bytes with running box sums, so that the cost per pixel stays the same at any
 * radius. The constructor turns the deviation into a box radius and two fixed-point weights;
 * `apply` filters down the columns three times, transposes, and does it again for the other axis.
 */
#include "platform/graphics/internal/Blur.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace NuvriUIKit {
namespace {

constexpr CGFloat widestDeviation = 200;
constexpr int weightBits = 23;
constexpr std::uint32_t wholeWeight = 1 << weightBits;

// Transposing this many rows at a time keeps both planes in the cache.
constexpr int bandHeight = 16;

void transpose(const std::uint8_t* source, std::uint8_t* target, PixelSize size) {
    for (int band = 0; band < size.height; band += bandHeight) {
        const int bandEnd = std::min(band + bandHeight, size.height);
        for (int column = 0; column < size.width; ++column) {
            for (int row = band; row < bandEnd; ++row)
                target[column * size.height + row] = source[row * size.width + column];
        }
    }
}

}  // namespace

Blur::Blur(CGFloat standardDeviation) : isIdentity_(!(standardDeviation > 0)) {
    if (isIdentity_)
        return;
    // Boxes of whole pixels would make an animated blur jump. A lighter pixel at either end makes up the variance.
    const CGFloat variance = std::pow(std::min(standardDeviation, widestDeviation), 2) / passes;
    // The widest box of whole pixels whose variance, radius * (radius + 1) / 3, does not exceed
    // the wanted one. For a deviation of 3 the variance is 3 and the radius 2; that box has
    // variance 2, and a rim of 5/12 of a pixel supplies the rest.
    const CGFloat radius = std::floor((std::sqrt(12 * variance + 1) - 1) / 2);
    const CGFloat width = 2 * radius + 1;
    const CGFloat rim = width * (variance - radius * (radius + 1) / 3) / (2 * (std::pow(radius + 1, 2) - variance));
    radius_ = static_cast<int>(radius);
    // Both weights round down, so the whole filter adds up to no more than `wholeWeight`, and 255
    // times that plus the rounding half fits in 32 bits.
    boxWeight_ = static_cast<std::uint32_t>(wholeWeight / (width + 2 * rim));
    rimWeight_ = static_cast<std::uint32_t>(boxWeight_ * rim);
}

void Blur::apply(std::vector<std::uint8_t>& plane, PixelSize size) const {
    if (isIdentity_)
        return;
    std::vector<std::uint8_t> scratch(plane.size());
    for (int axis = 0; axis < 2; ++axis) {
        for (int pass = 0; pass < passes; ++pass) {
            filterColumns(plane.data(), scratch.data(), size);
            plane.swap(scratch);
        }
        // Two transposes in all bring the plane back to its first orientation.
        transpose(plane.data(), scratch.data(), size);
        plane.swap(scratch);
        std::swap(size.width, size.height);
    }
}

void Blur::filterColumns(const std::uint8_t* source, std::uint8_t* target, PixelSize size) const {
    const std::vector<std::uint8_t> clearRow(size.width);
    const auto rowAt = [&](int row) {
        return row >= 0 && row < size.height ? source + row * size.width : clearRow.data();
    };
    std::vector<std::uint32_t> boxSums(size.width);
    std::uint32_t* sums = boxSums.data();
    for (int row = 0; row <= radius_; ++row)
        std::transform(sums, sums + size.width, rowAt(row), sums, std::plus());

    const std::uint32_t boxWeight = boxWeight_;
    const std::uint32_t rimWeight = rimWeight_;
    for (int row = 0; row < size.height; ++row, target += size.width) {
        const std::uint8_t* before = rowAt(row - radius_ - 1);
        const std::uint8_t* first = rowAt(row - radius_);
        const std::uint8_t* after = rowAt(row + radius_ + 1);
        for (int x = 0; x < size.width; ++x) {
            const std::uint32_t weighted = sums[x] * boxWeight + (before[x] + after[x]) * rimWeight;
            // Slides the box one row down after its sum was used; a negative difference wraps
            // round and still gives the right unsigned sum.
            sums[x] += after[x] - first[x];
            target[x] = static_cast<std::uint8_t>((weighted + wholeWeight / 2) >> weightBits);
        }
    }
}

}  // namespace NuvriUIKit
