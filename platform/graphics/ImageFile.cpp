#include "platform/graphics/ImageFile.h"

#include "platform/graphics/CGContext.h"
#include "platform/graphics/NSGraphicsContext.h"
#include "platform/graphics/NSImage.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace NuvriUIKit {
namespace {

struct ObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};

using Pixbuf = std::unique_ptr<GdkPixbuf, ObjectRelease>;

struct Decoded {
    Pixbuf pixbuf;
    PixelSize storedSize;
};

/// `feed` writes the file's bytes to the loader. A picture that would be longer than `longestSide` is decoded smaller.
template <class Feed> Decoded decodeWith(Feed feed, CGFloat longestSide) {
    struct Sizing {
        CGFloat longestSide;
        PixelSize stored;
    } sizing{longestSide, {}};
    const auto sizePrepared = +[](GdkPixbufLoader* loader, int width, int height, Sizing* result) {
        result->stored = {width, height};
        if (const CGFloat factor = result->longestSide / std::max(width, height); factor < 1)
            gdk_pixbuf_loader_set_size(loader, int(std::ceil(width * factor)), int(std::ceil(height * factor)));
    };

    const std::unique_ptr<GdkPixbufLoader, ObjectRelease> loader(gdk_pixbuf_loader_new());
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(sizePrepared), &sizing);
    const bool wasFed = feed(loader.get());
    const bool isWhole = gdk_pixbuf_loader_close(loader.get(), nullptr);
    GdkPixbuf* pixbuf = wasFed && isWhole ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
    return {Pixbuf(pixbuf ? g_object_ref(pixbuf) : nullptr), sizing.stored};
}

Decoded decodeFile(const std::string& path, CGFloat longestSide = INFINITY) {
    // Opening a pipe or a device could block for ever.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return {};
    const auto feed = [&path](GdkPixbufLoader* loader) {
        std::ifstream file(path, std::ios::binary);
        std::vector<char> chunk(1 << 16);
        while (file.read(chunk.data(), std::ssize(chunk)).gcount() > 0) {
            if (!gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(chunk.data()), file.gcount(), nullptr))
                return false;
        }
        return file.eof();
    };
    return decodeWith(feed, longestSide);
}

std::uint32_t premultiplied(const guchar* rgb, std::uint32_t alpha) {
    const auto scaled = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
    return alpha << 24 | scaled(rgb[0]) << 16 | scaled(rgb[1]) << 8 | scaled(rgb[2]);
}

Ref<Bitmap> uprightBitmap(const Decoded& decoded, CGFloat scale) {
    const Pixbuf upright(decoded.pixbuf ? gdk_pixbuf_apply_embedded_orientation(decoded.pixbuf.get()) : nullptr);
    if (!upright)
        return nullptr;
    const PixelSize size{gdk_pixbuf_get_width(upright.get()), gdk_pixbuf_get_height(upright.get())};
    const auto bitmap = Bitmap::withPixelSize(size, scale);
    if (bitmap->isEmpty())
        return nullptr;

    const int channels = gdk_pixbuf_get_n_channels(upright.get());
    const std::ptrdiff_t stride = gdk_pixbuf_get_rowstride(upright.get());
    std::uint32_t* target = bitmap->pixels().data();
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

void drawPaper(CGContext& context) {
    context.setLineJoin(CGLineJoin::round);
    fillAndOutline(context, polygon({{5.5, 1.5}, {26.5, 1.5}, {26.5, 22.5}, {18.5, 30.5}, {5.5, 30.5}}),
                   CGColor::white(), outlineColor);
    fillAndOutline(context, polygon({{18.5, 22.5}, {26.5, 22.5}, {18.5, 30.5}}), {0.9, 0.91, 0.93, 1}, outlineColor);
}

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
    ImageFileProperties properties{decoded.storedSize};
    if (const char* orientation = gdk_pixbuf_get_option(decoded.pixbuf.get(), "orientation"))
        properties.orientation = std::atoi(orientation);
    return properties;
}

Ref<Bitmap> ImageFile::read(const std::string& path, CGFloat scale) {
    return uprightBitmap(decodeFile(path), scale);
}

Ref<Bitmap> ImageFile::decode(std::span<const std::uint8_t> data, CGFloat scale) {
    const auto feed = [data](GdkPixbufLoader* loader) {
        return !data.empty() && gdk_pixbuf_loader_write(loader, data.data(), data.size(), nullptr);
    };
    return uprightBitmap(decodeWith(feed, INFINITY), scale);
}

Ref<Bitmap> ImageFile::thumbnail(const std::string& path, CGSize maximumSize, bool asIcon) {
    if (!(maximumSize.width >= 1 && maximumSize.height >= 1))
        return nullptr;
    const Ref<Bitmap> picture = uprightBitmap(decodeFile(path, 2 * std::max(maximumSize.width, maximumSize.height)), 1);
    if (!picture)
        return nullptr;

    const CGSize whole = picture->size();
    const CGFloat factor =
        std::min({std::floor(maximumSize.width) / whole.width, std::floor(maximumSize.height) / whole.height, 1.0});
    const auto shrunk = [factor](CGFloat side) { return std::max(std::round(side * factor), 1.0); };
    const auto bitmap = make<Bitmap>(CGSize{shrunk(whole.width), shrunk(whole.height)});
    const CGRect bounds = bitmap->bounds();
    CGContext context(*bitmap);
    context.draw(*picture, bounds);
    if (asIcon) {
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
    const auto drawIcon = std::filesystem::is_directory(path, error) ? drawFolder : drawPaper;
    return make<NSImage>(CGSize{32, 32}, false, [drawIcon](CGRect) {
        drawIcon(*NSGraphicsContext::currentCGContext());
        return true;
    });
}

}  // namespace NuvriUIKit
