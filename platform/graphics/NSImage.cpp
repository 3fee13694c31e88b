/*
 * Loads, copies, draws and archives images whose content is either a sorted list of bitmaps or a
 * drawing function. Drawing runs from `draw` or `bitmap` to `drawInContext`, which places the
 * image and adds tint and background, and on to `drawContent`, which picks a bitmap or runs the
 * function. Archiving skips `drawInContext`, so that tint and background stay out of the stored
 * pixels. Null and empty bitmaps are dropped on the way in, which lets the loaders pass on failed
 * reads unchecked.
 */
#include "platform/graphics/NSImage.h"

#include "platform/core/Bundle.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageFile.h"
#include "platform/graphics/NSColor.h"
#include "platform/graphics/NSGraphicsContext.h"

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
constexpr std::string_view imageExtensions[] = {"", ".png", ".jpg", ".jpeg", ".tiff", ".tif", ".gif", ".bmp", ".ico"};

std::string withSuffix(std::filesystem::path file, const ScaleSuffix& suffix) {
    return file.replace_filename(file.stem().string().append(suffix.text).append(file.extension()));
}

CGFloat scaleInName(const std::string& stem) {
    for (const ScaleSuffix& suffix : scaleSuffixes) {
        if (stem.ends_with(suffix.text))
            return suffix.scale;
    }
    return 1;
}

/// The path of the bundle's file of that name, if that or one of its scaled neighbours exists.
std::optional<std::string> unscaledPath(const Bundle& bundle, const std::string& name) {
    bool exists = bundle.pathForResource(name).has_value();
    for (const ScaleSuffix& suffix : scaleSuffixes)
        exists = exists || bundle.pathForResource(withSuffix(name, suffix));
    return exists ? std::optional(bundle.resourcePath() + "/" + name) : std::nullopt;
}

std::string bitmapKey(std::size_t index) {
    return "bitmap" + std::to_string(index);
}

}  // namespace

NSImage::NSImage(CGSize size) : size_(size) {}

NSImage::NSImage(Ref<Bitmap> bitmap) {
    NSImage::addRepresentation(std::move(bitmap));
}

NSImage::NSImage(CGSize size, bool flipped, DrawingHandler drawingHandler)
    : size_(size), drawingHandler_(std::move(drawingHandler)), drawingSize_(size), drawsFlipped_(flipped) {}

NSImage::NSImage(NSCoder& coder)
    : backgroundColor_(coder.decodeObject<NSColor>("backgroundColor")), name_(coder.decodeString("name").value_or("")),
      description_(coder.decodeString("accessibilityDescription")),
      isTemplate_(coder.decodeBool("template").value_or(false)) {
    const auto size = coder.decodeDoubles("size");
    const auto scales = coder.decodeDoubles("scales");
    if (!size || size->size() != 2 || !scales) {
        coder.fail();
        return;
    }
    for (std::size_t index = 0; index < scales->size(); ++index)
        NSImage::addRepresentation(
            ImageFile::decode(coder.decodeData(bitmapKey(index)).value_or(Data()), (*scales)[index]));
    // `addRepresentation` drops a bitmap that did not decode, so a lower count reveals the
    // failure.
    if (representations_.size() != scales->size())
        coder.fail();
    // Comes last, since the first bitmap added has set the size to its own.
    size_ = {size->front(), size->back()};
}

Ref<NSImage> NSImage::contentsOfFile(const std::string& path) {
    // The first file that decodes sets the size in points; the others only add pixels. A path that
    // itself ends in "@2x" before its extension is read at scale 2.
    const auto image = make<NSImage>(ImageFile::read(path, scaleInName(std::filesystem::path(path).stem())));
    for (const ScaleSuffix& suffix : scaleSuffixes)
        image->addRepresentation(ImageFile::read(withSuffix(path, suffix), suffix.scale));
    return image->isValid() ? image : nullptr;
}

Ref<NSImage> NSImage::copy() const {
    // The function keeps the size it was made for, while `size_` may since have changed. The
    // bitmaps themselves are shared with the copy.
    auto image = make<NSImage>(drawingSize_, drawsFlipped_, drawingHandler_);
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
    // Keeps the bitmaps in ascending order of pixel width, on which `bestRepresentation` relies.
    const auto larger = std::ranges::upper_bound(representations_, bitmap->pixelWidth(), {}, &Bitmap::pixelWidth);
    representations_.insert(larger, std::move(bitmap));
}

void NSImage::removeRepresentation(const Bitmap& bitmap) {
    std::erase(representations_, &bitmap);
}

// For an image 100 points wide with bitmaps of 100, 200 and 300 pixels, scale 1.5 asks for 150 and
// gets 200, and scale 4 gets 300. The half pixel forgives a bitmap whose width was rounded down.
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
    const CGAffineTransform placement = CGAffineTransform::mapping(source, rect);
    // An image of no size, drawn whole, has no invertible mapping and stops here.
    if (rect.isEmpty() || !placement.isInvertible())
        return false;

    // A drawing function may release the last outside reference to this image while it runs.
    const Ref<const NSImage> keep = this;
    const CGContext::SavedState saved(context);
    context.setAlpha(context.alpha() * options.fraction);
    context.setBlendMode(options.operation);
    if (options.flipped)
        context.concatenate(CGAffineTransform::flipping(rect));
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
    // Goes beneath the content after the tint; were it there before, `sourceIn` would tint the
    // whole rectangle.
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
    // A function made for 10 by 10 points still gets that rectangle after `setSize` to 20 by 20;
    // the transform doubles what it draws.
    context.concatenate(CGAffineTransform::mapping(canvas, bounds));
    context.resetBaseSpace();
    if (drawsFlipped_)
        context.concatenate(CGAffineTransform::flipping(canvas));
    // The function starts from these defaults, not from what the caller last set.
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
    // Overrides whatever the caller passed, as the current context knows its own direction.
    options.flipped = current->isFlipped();
    return drawInContext(current->cgContext(), rect, options);
}

Ref<Bitmap> NSImage::bitmap(CGFloat scale) const {
    auto pixels = make<Bitmap>(size(), scale);
    CGContext context(*pixels);
    drawInContext(context, {{}, size()});
    return pixels;
}

std::vector<Ref<Bitmap>> NSImage::contentAsBitmaps() const {
    if (!drawingHandler_)
        return representations_;
    // Only scales 1 and 2 are drawn; for an image of no size both bitmaps are empty and go.
    std::vector bitmaps{make<Bitmap>(size_, 1), make<Bitmap>(size_, 2)};
    std::erase_if(bitmaps, [](const Ref<Bitmap>& bitmap) { return bitmap->isEmpty(); });
    for (const Ref<Bitmap>& bitmap : bitmaps) {
        CGContext context(*bitmap);
        drawContent(context);
    }
    return bitmaps;
}

void NSImage::encode(NSCoder& coder) const {
    std::vector<double> scales;
    for (const Ref<Bitmap>& bitmap : contentAsBitmaps()) {
        // The number of scales so far is this bitmap's index, which pairs "bitmap0" with the first
        // scale when decoding.
        coder.encodeData(bitmap->pngData(), bitmapKey(scales.size()));
        scales.push_back(bitmap->scale());
    }
    coder.encodeDoubles(std::move(scales), "scales");
    coder.encodeDoubles({size_.width, size_.height}, "size");
    coder.encodeString(name_, "name");
    coder.encodeBool(isTemplate_, "template");
    coder.encodeObject(backgroundColor_, "backgroundColor");
    if (description_)
        coder.encodeString(*description_, "accessibilityDescription");
}

Ref<NSImage> imageForResource(const Bundle& bundle, std::string_view name) {
    // The empty extension comes first, so a name that already has one is tried as it stands. A
    // file that cannot be decoded lets the search go on.
    for (const std::string_view extension : imageExtensions) {
        const auto path = unscaledPath(bundle, std::string(name).append(extension));
        if (Ref<NSImage> image = path ? NSImage::contentsOfFile(*path) : nullptr) {
            image->setName(std::string(name));
            image->setTemplate(std::filesystem::path(*path).stem().string().ends_with("Template"));
            return image;
        }
    }
    return nullptr;
}

}  // namespace NuvriUIKit
