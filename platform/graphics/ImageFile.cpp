#include "platform/graphics/ImageFile.h"

#include "platform/core/internal/GLibPointers.h"
#include "platform/graphics/CGContext.h"
#include "platform/graphics/NSGraphicsContext.h"
#include "platform/graphics/NSImage.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

namespace NuvriUIKit {
namespace {

using Pixbuf = CPointer<GdkPixbuf, g_object_unref>;

struct Decoded {
    Pixbuf pixbuf;
    PixelSize storedSize;
};

/// A picture longer than `longestSide` may be decoded smaller.
Decoded decodeFile(const std::string& path, CGFloat longestSide = INFINITY) {
    // Opening a pipe or a device could block for ever.
    std::error_code error;
    // The overload with an error code doesn't throw; a path that can't be examined counts as not
    // regular.
    if (!std::filesystem::is_regular_file(path, error))
        return {};
    PixelSize size;
    GdkPixbufFormat* format = gdk_pixbuf_get_file_info(path.c_str(), &size.width, &size.height);
    // The size comes from the file's header, so a picture too large for a bitmap is turned down
    // before its pixels are decoded.
    if (!format || !Bitmap::canHold(size.width, size.height))
        return {};

    // Only JPEG decodes faster at a smaller size, and the loader that scales would pass a PNG that is cut short.
    const GLibString formatName(gdk_pixbuf_format_get_name(format));
    if (std::string_view(formatName.get()) == "jpeg" && longestSide < std::max(size.width, size.height)) {
        const int side = static_cast<int>(longestSide);
        return {Pixbuf(gdk_pixbuf_new_from_file_at_size(path.c_str(), side, side, nullptr)), size};
    }
    return {Pixbuf(gdk_pixbuf_new_from_file(path.c_str(), nullptr)), size};
}

// Adding 127 before the division rounds to the nearest value: a channel of 200 at alpha 128 gives
// (25600 + 127) / 255 = 100. At alpha 255 each channel stays as it is. The alpha lands in the top
// byte.
std::uint32_t premultiplied(const guchar* rgb, std::uint32_t alpha) {
    const auto scaled = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
    return alpha << 24 | scaled(rgb[0]) << 16 | scaled(rgb[1]) << 8 | scaled(rgb[2]);
}

Ref<Bitmap> uprightBitmap(GdkPixbuf* pixbuf, CGFloat scale) {
    const Pixbuf upright(pixbuf ? gdk_pixbuf_apply_embedded_orientation(pixbuf) : nullptr);
    if (!upright)
        return nullptr;
    // The size must come from the turned pixbuf, because a quarter turn swaps width and height.
    const PixelSize size{gdk_pixbuf_get_width(upright.get()), gdk_pixbuf_get_height(upright.get())};
    auto bitmap = Bitmap::withPixelSize(size, scale);
    if (bitmap->isEmpty())
        return nullptr;

    const int channels = gdk_pixbuf_get_n_channels(upright.get());
    const std::ptrdiff_t stride = gdk_pixbuf_get_rowstride(upright.get());
    std::uint32_t* target = bitmap->pixels().data();
    // Source rows may end in padding, so each starts at its own multiple of the stride, while the
    // target is filled without gaps. Without a fourth channel, a pixel is opaque.
    for (int row = 0; row < size.height; ++row) {
        const guchar* source = gdk_pixbuf_read_pixels(upright.get()) + row * stride;
        for (int column = 0; column < size.width; ++column, source += channels)
            *target++ = premultiplied(source, channels == 4 ? source[3] : 0xFF);
    }
    return bitmap;
}

constexpr CGColor outlineColor{0.62, 0.64, 0.67, 1};

void fillAndOutline(CGContext& context, const CGPath& path, const CGColor& fill, const CGColor& outline) {
    context.setFillColor(fill);
    context.fill(path);
    context.setStrokeColor(outline);
    context.stroke(path);
}

CGPath polygon(std::initializer_list<CGPoint> corners) {
    CGPath path;
    for (const CGPoint corner : corners)
        path.addLineTo(corner);
    path.closeSubpath();
    return path;
}

// The corners lie on half units so that a line one unit wide covers whole pixels at scale 1. The
// folded corner comes second and lies over the sheet.
void drawPaper(CGContext& context) {
    context.setLineJoin(CGLineJoin::round);
    fillAndOutline(context, polygon({{5.5, 1.5}, {26.5, 1.5}, {26.5, 22.5}, {18.5, 30.5}, {5.5, 30.5}}),
                   CGColor::white(), outlineColor);
    fillAndOutline(context, polygon({{18.5, 22.5}, {26.5, 22.5}, {18.5, 30.5}}), {0.9, 0.91, 0.93, 1}, outlineColor);
}

// The front reaches only to 21.5 and the back to 25, so a darker strip stays visible above it,
// with the tab on top.
void drawFolder(CGContext& context) {
    constexpr CGColor back{0.8, 0.58, 0.2, 1};
    context.setFillColor(back);
    context.fill(CGPath::roundedRect({2, 18, 13, 10}, 2));
    context.fill(CGPath::roundedRect({2, 4, 28, 21}, 2));
    fillAndOutline(context, CGPath::roundedRect({2.5, 4.5, 27, 17}, 1.5), {0.97, 0.78, 0.38, 1}, back);
}

}  // namespace

std::optional<ImageFileProperties> ImageFile::properties(const std::string& path) {
    // The orientation comes only with a decoded picture, but the smallest will do.
    const Decoded decoded = decodeFile(path, 1);
    if (!decoded.pixbuf)
        return {};
    // This is the size from the header, not that of the tiny decoded picture.
    ImageFileProperties properties{decoded.storedSize};
    if (const char* orientation = gdk_pixbuf_get_option(decoded.pixbuf.get(), "orientation"))
        properties.orientation = std::atoi(orientation);
    return properties;
}

Ref<Bitmap> ImageFile::read(const std::string& path, CGFloat scale) {
    return uprightBitmap(decodeFile(path).pixbuf.get(), scale);
}

Ref<Bitmap> ImageFile::decode(std::span<const std::uint8_t> data, CGFloat scale) {
    int rowsRead = 0;
    // Keeps the lowest row reported so far. The lambda captures nothing, so it can become the
    // plain function pointer that a GLib signal needs; the counter travels as the signal's user
    // data.
    const auto noteRows =
        +[](GdkPixbufLoader*, int, int top, int, int height, int* rows) { *rows = std::max(*rows, top + height); };
    const CPointer<GdkPixbufLoader, g_object_unref> loader(gdk_pixbuf_loader_new());
    g_signal_connect(loader.get(), "area-updated", G_CALLBACK(noteRows), &rowsRead);
    const bool wasWritten = !data.empty() && gdk_pixbuf_loader_write(loader.get(), data.data(), data.size(), nullptr);
    // A loader must be closed before it is released, so this runs even when there was nothing to
    // write or writing failed.
    const bool wasClosed = gdk_pixbuf_loader_close(loader.get(), nullptr);
    GdkPixbuf* pixbuf = wasWritten && wasClosed ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
    // Data that is cut short can still yield a pixbuf. If its height is 100 but updates reached
    // only row 60, the result is null. The loader owns the pixbuf, so the pixels are copied while
    // it is alive.
    return pixbuf && rowsRead >= gdk_pixbuf_get_height(pixbuf) ? uprightBitmap(pixbuf, scale) : nullptr;
}

Ref<Bitmap> ImageFile::thumbnail(const std::string& path, CGSize maximumSize, bool asIcon) {
    // Written as a negation so that a size that is not a number is refused too.
    if (!(maximumSize.width >= 1 && maximumSize.height >= 1))
        return nullptr;
    // Twice the wanted side leaves detail for the final drawing: for 100 by 100, a JPEG of 4000 by
    // 3000 is decoded at 200 by 150 and then drawn at 100 by 75.
    const Decoded decoded = decodeFile(path, 2 * std::max(maximumSize.width, maximumSize.height));
    const Ref<Bitmap> picture = uprightBitmap(decoded.pixbuf.get(), 1);
    if (!picture)
        return nullptr;

    const CGSize whole = picture->size();
    // The limit of 1 prevents enlarging. A picture of 400 by 100 in a space of 64.5 by 64.5 gets
    // min(0.16, 0.64, 1) and becomes 64 by 16.
    const CGFloat factor =
        std::min({std::floor(maximumSize.width) / whole.width, std::floor(maximumSize.height) / whole.height, 1.0});
    // A very thin picture would round to nothing: 1000 by 1 at a factor of 0.064 keeps a height of
    // 1.
    const auto shrunk = [factor](CGFloat side) { return std::max(std::round(side * factor), 1.0); };
    auto bitmap = make<Bitmap>(CGSize{shrunk(whole.width), shrunk(whole.height)});
    const CGRect bounds = bitmap->bounds();
    CGContext context(*bitmap);
    context.draw(*picture, bounds);
    if (asIcon) {
        // Strokes are centred on the bitmap's edge, so only their inner half shows. With a shorter
        // side of 48 the white line is 6 wide and shows 3 pixels; the outline, drawn after it,
        // covers the outermost one.
        context.setStrokeColor(CGColor::white());
        context.setLineWidth(2 * (1 + std::ceil(std::min(bounds.width(), bounds.height()) / 24)));
        context.stroke(CGPath::rect(bounds));
        context.setStrokeColor(outlineColor);
        context.setLineWidth(2);
        context.stroke(CGPath::rect(bounds));
    }
    return bitmap;
}

Ref<NSImage> iconForFile(const std::string& path) {
    std::error_code error;
    // The choice is made now and the handler keeps only the function, so drawing doesn't touch the
    // file system.
    const auto drawIcon = std::filesystem::is_directory(path, error) ? drawFolder : drawPaper;
    return make<NSImage>(CGSize{32, 32}, false, [drawIcon](CGRect) {
        drawIcon(*NSGraphicsContext::currentCGContext());
        return true;
    });
}

}  // namespace NuvriUIKit
