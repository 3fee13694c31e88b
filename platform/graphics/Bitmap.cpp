/*
 * Keeps a picture as premultiplied words in one vector, and lends them to Cairo for drawing and
 * for PNG output. The vector may hold more words than the pixel size needs, and `pixels()` shows
 * only the leading part. A size that `canHold` refuses ends as 0 by 0, so later steps meet an
 * empty bitmap instead of an error.
 */
#include "platform/graphics/Bitmap.h"

#include "platform/graphics/internal/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace NuvriUIKit {
namespace {

constexpr CGFloat longestSide = 32767;  // Cairo's limit
// At four bytes a pixel this is 1 GiB. A bitmap of 16384 by 16384 just fits; one of 32767 by 32767
// keeps to the side limit but not to this one.
constexpr CGFloat mostPixels = 1 << 28;

CGFloat wholePixels(CGFloat length) {
    // 10 × 1.1 is a little over 11, and must not become 12.
    return std::ceil(length - 1e-6);
}

// Sizes in points come from dividing by the scale, so a zero, subnormal, infinite, NaN or negative
// one becomes 1.
CGFloat usableScale(CGFloat scale) {
    return std::isnormal(scale) && scale > 0 ? scale : 1;
}

int channel(std::uint32_t pixel, int shift) {
    return static_cast<int>(pixel >> shift & 0xFF);
}

}  // namespace

Bitmap::Bitmap(CGSize size, CGFloat scale) : scale_(usableScale(scale)) {
    allocate(wholePixels(size.width * scale_), wholePixels(size.height * scale_));
}

Ref<Bitmap> Bitmap::withPixelSize(PixelSize size, CGFloat scale) {
    auto bitmap = make<Bitmap>(CGSize{}, scale);
    bitmap->allocate(size.width, size.height);
    return bitmap;
}

bool Bitmap::canHold(CGFloat width, CGFloat height) {
    return width > 0 && height > 0 && std::max(width, height) <= longestSide && width * height <= mostPixels;
}

void Bitmap::allocate(CGFloat width, CGFloat height) {
    if (canHold(width, height)) {
        pixelSize_ = {static_cast<int>(width), static_cast<int>(height)};
        memory_.resize(pixelCount());
    }
}

std::uint32_t Bitmap::pixel(int column, int row) const {
    const bool isInside = column >= 0 && column < pixelWidth() && row >= 0 && row < pixelHeight();
    return isInside ? memory_[std::size_t(row) * std::size_t(pixelWidth()) + std::size_t(column)] : 0;
}

CGColor Bitmap::colorAt(CGPoint point) const {
    if (!bounds().contains(point))
        return {};
    // Rows count from the top but y from the bottom: with 20 rows at a scale of 2, y = 0.5 is one
    // pixel up, which is row 18.
    const auto word = pixel(static_cast<int>(point.x * scale_), pixelHeight() - 1 - static_cast<int>(point.y * scale_));
    const CGFloat alpha = channel(word, 24);
    if (alpha == 0)
        return {};
    // Undoes the premultiplying: in 0x80400000 red is 64 under an alpha of 128, so it comes out as
    // 0.5.
    return {channel(word, 16) / alpha, channel(word, 8) / alpha, channel(word, 0) / alpha, alpha / 255};
}

int Bitmap::maximumDifference(const Bitmap& other) const {
    if (pixelSize_ != other.pixelSize_)
        return 255;
    int difference = 0;
    for (std::size_t index = 0; index < pixelCount(); ++index) {
        const std::uint32_t own = memory_[index];
        const std::uint32_t theirs = other.memory_[index];
        for (int shift = 0; own != theirs && shift < 32; shift += 8)
            difference = std::max(difference, std::abs(channel(own, shift) - channel(theirs, shift)));
    }
    return difference;
}

// The scale is not compared.
bool Bitmap::isEqual(const Bitmap& other) const {
    return pixelSize_ == other.pixelSize_ && std::ranges::equal(pixels(), other.pixels());
}

Ref<Bitmap> Bitmap::copy() const {
    auto bitmap = make<Bitmap>(CGSize{}, scale_);
    bitmap->pixelSize_ = pixelSize_;
    bitmap->memory_.assign(pixels().begin(), pixels().end());
    return bitmap;
}

void Bitmap::clear() {
    std::ranges::fill(pixels(), 0);
}

void Bitmap::reshape(CGSize size, CGFloat scale, ReshapedPixels pixels) {
    scale = usableScale(scale);
    const CGFloat width = wholePixels(size.width * scale), height = wholePixels(size.height * scale);
    // Checked before the casts, since converting a number that an int cannot hold is undefined.
    const bool fits = canHold(width, height);
    reshape(fits ? PixelSize{static_cast<int>(width), static_cast<int>(height)} : PixelSize{}, scale, pixels);
}

void Bitmap::reshape(PixelSize size, CGFloat scale, ReshapedPixels pixels) {
    scale_ = usableScale(scale);
    const bool fits = canHold(size.width, size.height);
    const bool wasEmpty = isEmpty();
    pixelSize_ = fits ? size : PixelSize{};
    const std::size_t count = pixelCount();
    // With 1000 words in hand, a need of 250 to 1000 keeps them; 249 or 1001 starts over.
    if (count > memory_.size() || count < memory_.size() / 4) {
        // Freed first, so that the old pixels and the new are never held together.
        memory_ = {};
        // Growing from nothing zeroes every word, so this branch need not look at `pixels`. If the
        // bitmap had pixels before and now needs 800, it gets 900.
        memory_.resize(wasEmpty ? count : count + count / 8);
    } else if (pixels == ReshapedPixels::clear) {
        clear();
    }
}

void Bitmap::fitMemory() {
    if (memory_.size() == pixelCount())
        return;
    memory_.resize(pixelCount());
    memory_.shrink_to_fit();
}

std::vector<std::uint8_t> Bitmap::pngData() const {
    std::vector<std::uint8_t> data;
    const auto append = [](void* closure, const unsigned char* bytes, unsigned length) {
        auto& target = *static_cast<std::vector<std::uint8_t>*>(closure);
        target.insert(target.end(), bytes, bytes + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (isEmpty() || cairo_surface_write_to_png_stream(surfaceOf(*this).get(), append, &data) != CAIRO_STATUS_SUCCESS)
        return {};
    return data;
}

bool Bitmap::writePNG(const std::string& path) const {
    return !isEmpty() && cairo_surface_write_to_png(surfaceOf(*this).get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

CairoOwner<cairo_surface_t> surfaceOf(const Bitmap& bitmap, CGPoint origin) {
    // The surface borrows the pixels, so the bitmap must outlive it and must not be reshaped
    // meanwhile. Drawing into the surface changes the bitmap, although it came in as const.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels().data()));
    CairoOwner<cairo_surface_t> surface(cairo_image_surface_create_for_data(
        data, CAIRO_FORMAT_ARGB32, bitmap.pixelWidth(), bitmap.pixelHeight(), bitmap.bytesPerRow()));
    // With an origin of (100, 40), what is drawn at (110, 45) lands on pixel (10, 5).
    cairo_surface_set_device_offset(surface.get(), -origin.x, -origin.y);
    return surface;
}

}  // namespace NuvriUIKit
