/*
 * Makes images from files and from other images. Previews and pixel sizes are read through
 * ImageFile, while flipping and tinting give an image whose drawing block runs again at each use
 * instead of holding finished pixels. Both of those go through derivedImage, which hands the block
 * its copied source and the current graphics context.
 */
#include "NuvriUIKit/style/images/NRUKNSImage+Extensions.h"
#include "platform/core/NSAppearance.h"
#include "platform/graphics/ImageFile.h"
#include "platform/graphics/NSColor.h"
#include "platform/graphics/NSGraphicsContext.h"

#include <algorithm>
#include <utility>

namespace NuvriUIKit {
namespace {

// In EXIF, orientations 5 to 8 include a quarter turn, so the stored width is the upright height.
constexpr int firstSidewaysOrientation = 5;

// The smaller ratio wins, so neither side overflows: 200x100 in 50x50 has ratios 0.25 and 0.5 and
// becomes 50x25. Smaller pictures are enlarged.
CGSize scaledToFit(CGSize size, CGSize bounds) {
    const CGFloat scale = std::min(bounds.width / size.width, bounds.height / size.height);
    return {size.width * scale, size.height * scale};
}

/// An image that `draw` makes of a copy of `original` at each use, so that it stays sharp and follows the appearance.
template <class Draw> Ref<NSImage> derivedImage(const NSImage& original, Draw draw) {
    // The block owns its copy, so later changes to the original don't show. Without a current
    // context it reports that nothing was drawn.
    return make<NSImage>(original.size(), false, [source = original.copy(), draw](CGRect rect) {
        CGContext* context = NSGraphicsContext::currentCGContext();
        return context && draw(*source, *context, rect);
    });
}

}  // namespace

Ref<NSImage> imageWithPreviewOfFile(const std::string& path, CGSize size, NRUKFilePreviewOptions options) {
    const Ref<Bitmap> thumbnail = ImageFile::thumbnail(path, size, options.asIcon);
    Ref<NSImage> image = thumbnail ? make<NSImage>(thumbnail) : iconForFile(path);
    image->setSize(thumbnail && options.keepAspectRatio ? scaledToFit(thumbnail->size(), size) : size);
    return image;
}

std::optional<CGSize> getSizeOfImage(const std::string& path) {
    const auto properties = ImageFile::properties(path);
    if (!properties)
        return std::nullopt;
    const CGFloat width = properties->pixelSize.width;
    const CGFloat height = properties->pixelSize.height;
    return properties->orientation >= firstSidewaysOrientation ? CGSize{height, width} : CGSize{width, height};
}

Ref<NSImage> imageFlippedForRightToLeftLayoutDirection(Ref<NSImage> image) {
    if (!image || !isInterfaceRightToLeft())
        return image;
    return derivedImage(*image, [](const NSImage& source, CGContext& context, CGRect rect) {
        // Moving by the width first sends x to width - x; the negative scale alone would put the
        // picture left of the origin.
        context.translateBy(rect.width(), 0);
        context.scaleBy(-1, 1);
        return source.drawInContext(context, rect);
    });
}

Ref<NSImage> tint(const NSImage& image, Ref<NSColor> color) {
    auto tinted =
        derivedImage(image, [color = std::move(color)](const NSImage& source, CGContext& context, CGRect rect) {
            const bool drawn = source.drawInContext(context, rect);
            color->set();
            // Source-atop keeps the alpha already drawn, so the colour takes the image's shape
            // instead of filling the rectangle. The source must therefore be drawn first.
            NSRectFill(rect, CGBlendMode::sourceAtop);
            return drawn;
        });
    // derivedImage passes on only the size, so these two are carried over by hand.
    tinted->setTemplate(image.isTemplate());
    tinted->setAccessibilityDescription(image.accessibilityDescription());
    return tinted;
}

}  // namespace NuvriUIKit
