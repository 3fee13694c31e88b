#include "platform/graphics/NSImage.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageFile.h"
#include "platform/graphics/NSColor.h"
#include "platform/graphics/NSGraphicsContext.h"
#include "platform/graphics/internal/Arithmetic.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace NuvriUIKit {
namespace {

struct ScaleSuffix {
    std::string_view text;
    CGFloat scale;
};

constexpr ScaleSuffix scaleSuffixes[] = {{"@2x", 2}, {"@3x", 3}};

CGFloat scaleInName(const std::string& stem) {
    for (const ScaleSuffix& suffix : scaleSuffixes) {
        if (stem.ends_with(suffix.text))
            return suffix.scale;
    }
    return 1;
}

}  // namespace

NSImage::NSImage(CGSize size) : size_(size) {}

NSImage::NSImage(Ref<Bitmap> bitmap) {
    NSImage::addRepresentation(std::move(bitmap));
}

NSImage::NSImage(CGSize size, bool flipped, DrawingHandler drawingHandler)
    : size_(size), drawingHandler_(std::move(drawingHandler)), drawingSize_(size), drawsFlipped_(flipped) {}

Ref<NSImage> NSImage::contentsOfFile(const std::string& path) {
    const std::filesystem::path file = path;
    const auto image = make<NSImage>(ImageFile::read(path, scaleInName(file.stem())));
    for (const ScaleSuffix& suffix : scaleSuffixes) {
        const std::string name = file.stem().string().append(suffix.text).append(file.extension());
        image->addRepresentation(ImageFile::read(file.parent_path() / name, suffix.scale));
    }
    return image->isValid() ? image : nullptr;
}

Ref<NSImage> NSImage::copy() const {
    const auto image = make<NSImage>(drawingSize_, drawsFlipped_, drawingHandler_);
    image->size_ = size_;
    image->representations_ = representations_;
    image->backgroundColor_ = backgroundColor_;
    image->description_ = description_;
    image->isTemplate_ = isTemplate_;
    return image;
}

void NSImage::addRepresentation(Ref<Bitmap> bitmap) {
    if (!bitmap || bitmap->isEmpty())
        return;
    if (size_ == CGSize{})
        size_ = bitmap->size();
    const auto larger = std::ranges::upper_bound(representations_, bitmap->pixelWidth(), {}, &Bitmap::pixelWidth);
    representations_.insert(larger, std::move(bitmap));
}

void NSImage::removeRepresentation(const Bitmap& bitmap) {
    std::erase(representations_, &bitmap);
}

Ref<Bitmap> NSImage::bestRepresentation(CGFloat scale) const {
    for (const Ref<Bitmap>& bitmap : representations_) {
        if (bitmap->pixelWidth() + 0.5 >= size_.width * scale || bitmap == representations_.back())
            return bitmap;
    }
    return nullptr;
}

bool NSImage::isValid() const {
    return drawingHandler_ || !representations_.empty();
}

bool NSImage::drawInContext(CGContext& context, const CGRect& rect, const NSImageDrawingOptions& options) const {
    const CGRect bounds{{}, size_};
    const CGRect source = options.from.isEmpty() ? bounds : options.from;
    const CGAffineTransform placement = geometry::mapping(source, rect);
    if (!placement.isInvertible())
        return false;

    const Ref<const NSImage> keep = this;
    const CGContext::SavedState saved(context);
    context.setAlpha(context.alpha() * options.fraction);
    context.setBlendMode(options.operation);
    if (options.flipped)
        context.concatenate(geometry::flipping(rect));
    context.concatenate(placement);

    // On a sheet of its own the image is one shape, however its parts overlap or blend.
    context.beginTransparencyLayer(source.intersection(bounds));
    if (source != bounds)
        context.clip(source);
    const bool wasDrawn = drawContent(context);
    if (isTemplate_ && options.templateColor) {
        context.setBlendMode(CGBlendMode::sourceIn);
        context.setFillColor(*options.templateColor);
        context.fill(context.boundingBoxOfClipPath());
    }
    if (backgroundColor_) {
        context.setBlendMode(CGBlendMode::destinationOver);
        context.setFillColor(backgroundColor_->cgColor());
        context.fill(bounds);
    }
    context.endTransparencyLayer();
    return wasDrawn;
}

bool NSImage::drawContent(CGContext& context) const {
    const CGRect bounds{{}, size_};
    if (!drawingHandler_) {
        const Ref<Bitmap> best = bestRepresentation(context.deviceScale());
        if (best)
            context.draw(*best, bounds);
        return bool(best);
    }
    const CGContext::SavedState saved(context);
    const NSGraphicsContext current(context, drawsFlipped_);
    const CGRect canvas{{}, drawingSize_};
    context.concatenate(geometry::mapping(canvas, bounds));
    context.resetBaseSpace();
    if (drawsFlipped_)
        context.concatenate(geometry::flipping(canvas));
    context.setFillColor(CGColor::black());
    context.setStrokeColor(CGColor::black());
    context.setStrokeStyle({});
    context.setLineDash(0, {});
    return drawingHandler_(canvas);
}

bool NSImage::draw(const CGRect& rect, NSImageDrawingOptions options) const {
    const NSGraphicsContext* current = NSGraphicsContext::current();
    if (!current)
        return false;
    options.flipped = current->isFlipped();
    return drawInContext(current->cgContext(), rect, options);
}

bool NSImage::drawAt(CGPoint point, const NSImageDrawingOptions& options) const {
    return draw({point, options.from.isEmpty() ? size() : options.from.size}, options);
}

Ref<Bitmap> NSImage::bitmap(CGFloat scale) const {
    const auto pixels = make<Bitmap>(size(), scale);
    CGContext context(*pixels);
    drawInContext(context, {{}, size()});
    return pixels;
}

}  // namespace NuvriUIKit
