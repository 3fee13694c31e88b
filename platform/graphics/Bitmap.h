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
    bool isEmpty() const { return pixels_.empty(); }

    /// Premultiplied 0xAARRGGBB words, the top row first, with no gap between rows.
    std::span<std::uint32_t> pixels() { return pixels_; }
    std::span<const std::uint32_t> pixels() const { return pixels_; }

    /// The word at a column and a row counted from the top; 0 outside the bitmap.
    std::uint32_t pixel(int column, int row) const;

    /// The colour of the pixel under a point, whose y counts upwards from the bottom; clear outside the bitmap.
    CGColor colorAt(CGPoint point) const;

    /// The largest difference in any channel of any pixel, from 0 to 255; 255 when the pixel sizes differ.
    int maximumDifference(const Bitmap& other) const;
    bool isEqual(const Bitmap& other) const { return pixelSize_ == other.pixelSize_ && pixels_ == other.pixels_; }

    Ref<Bitmap> copy() const;
    void clear();
    /// Makes the bitmap as large as a new bitmap of `size` and `scale` would be, and clear. The memory that it has is
    /// kept where it is enough and not four times too much, and a bitmap that outgrows its pixels takes an eighth more,
    /// so that a window that is being resized finds them in place.
    void reshape(CGSize size, CGFloat scale);

    /// Empty for an empty bitmap.
    std::vector<std::uint8_t> pngData() const;
    [[nodiscard]] bool writePNG(const std::string& path) const;

private:
    void allocate(CGFloat width, CGFloat height);

    CGFloat scale_;
    PixelSize pixelSize_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace NuvriUIKit
