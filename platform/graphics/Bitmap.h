#pragma once

#include "platform/core/NSObject.h"
#include "platform/graphics/CGColor.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace NuvriUIKit {

struct PixelSize {
    int width{};
    int height{};

    bool operator==(const PixelSize&) const = default;
};

/// Counted from the top left pixel.
struct PixelPoint {
    int x{};
    int y{};

    bool operator==(const PixelPoint&) const = default;
};

/// What the pixels of a bitmap hold once it is reshaped.
enum class ReshapedPixels : std::uint8_t {
    clear,
    /// Whatever lay in the memory that the bitmap keeps, which only it ever writes, and clear in memory that is new.
    /// For pixels that are all painted before they are shown, or for a bitmap that is kept clear throughout.
    asTheyLie,
};

/// Pixels in memory, `scale` of them to the point and clear at first. Draw into them with a `CGContext`.
class Bitmap final : public NSObject {
public:
    /// Rounds up to whole pixels. A size that is negative, not finite or too large to hold gives an empty bitmap.
    explicit Bitmap(CGSize size, CGFloat scale = 1);

    static Ref<Bitmap> withPixelSize(PixelSize size, CGFloat scale = 1);

    /// Whether a bitmap can be that many pixels wide and high.
    static bool canHold(CGFloat width, CGFloat height);

    CGSize size() const { return {pixelWidth() / scale_, pixelHeight() / scale_}; }
    CGRect bounds() const { return {{}, size()}; }
    CGFloat scale() const { return scale_; }
    PixelSize pixelSize() const { return pixelSize_; }
    int pixelWidth() const { return pixelSize_.width; }
    int pixelHeight() const { return pixelSize_.height; }
    int bytesPerRow() const { return pixelWidth() * 4; }
    bool isEmpty() const { return pixelCount() == 0; }

    /// Premultiplied 0xAARRGGBB words, the top row first, with no gap between rows.
    std::span<std::uint32_t> pixels() { return {memory_.data(), pixelCount()}; }
    std::span<const std::uint32_t> pixels() const { return {memory_.data(), pixelCount()}; }

    /// The word at a column and a row counted from the top; 0 outside the bitmap.
    std::uint32_t pixel(int column, int row) const;

    /// The colour of the pixel under a point, whose y counts upwards from the bottom; clear outside the bitmap.
    CGColor colorAt(CGPoint point) const;

    /// The largest difference in any channel of any pixel, from 0 to 255; 255 when the pixel sizes differ.
    int maximumDifference(const Bitmap& other) const;
    bool isEqual(const Bitmap& other) const;

    Ref<Bitmap> copy() const;
    void clear();
    /// Makes the bitmap as large as a new bitmap of `size` and `scale` would be. The memory that it has is kept where
    /// it is enough and not four times too much, and a bitmap that outgrows its pixels takes an eighth more, so that a
    /// window that is being resized finds them in place.
    void reshape(CGSize size, CGFloat scale, ReshapedPixels pixels = ReshapedPixels::clear);
    void reshape(PixelSize size, CGFloat scale, ReshapedPixels pixels = ReshapedPixels::clear);
    /// Gives back the memory beyond the pixels, for a bitmap that is to be kept as it is.
    void fitMemory();

    /// Empty for an empty bitmap.
    std::vector<std::uint8_t> pngData() const;
    [[nodiscard]] bool writePNG(const std::string& path) const;

private:
    void allocate(CGFloat width, CGFloat height);
    std::size_t pixelCount() const { return std::size_t(pixelSize_.width) * std::size_t(pixelSize_.height); }

    CGFloat scale_;
    PixelSize pixelSize_;
    /// The pixels come first; what follows them is kept for a bitmap that grows again.
    std::vector<std::uint32_t> memory_;
};

}  // namespace NuvriUIKit
