/*
 * Renders vector images into `NSImage`s that run the icon's drawing code when drawn, and shares
 * the results. A request goes to the flipped variant if one applies, then to a ring of recent
 * requests, then to the map of text keys, and is rendered only when these give no image. Ring and
 * map hold images weakly, so neither keeps one alive, and a stored image is entered in both so
 * that they agree.
 */
#include "NuvriUIKit/style/icons/NRUKVectorImageManager.h"

#include "NuvriUIKit/style/icons/internal/ImageCacheKey.h"
#include "platform/core/NSAppearance.h"
#include "platform/graphics/NSGraphicsContext.h"
#include "platform/graphics/NSImage.h"

#include <algorithm>
#include <utility>

namespace NuvriUIKit {
namespace {

constexpr std::size_t smallestSweptCache = 64;

CGSize sizeOf(const NRUKVectorImage::Canvas& canvas) {
    return {static_cast<CGFloat>(canvas.width), static_cast<CGFloat>(canvas.height)};
}

bool hasDesignSize(const NRUKVectorImage& image) {
    return image.designWidth() > 0 && image.designHeight() > 0;
}

// The insets come off first, and the design's proportions are fitted into what is left. A 24 by 24
// design on a 40 by 24 canvas with a leading inset of 4 has a frame 36 wide from x = 4, and is
// drawn 24 by 24 from x = 4 + (36 - 24) / 2 = 10.
CGRect drawingRect(const NRUKVectorImage& image, const NRUKVectorImage::Canvas& canvas) {
    const auto [top, leading, bottom, trailing] = canvas.insets;
    const CGSize size = sizeOf(canvas);
    const CGRect frame = {{static_cast<CGFloat>(leading), static_cast<CGFloat>(bottom)},
                          {size.width - leading - trailing, size.height - top - bottom}};
    if (!hasDesignSize(image))
        return frame;
    return NRUKAspectFitRect(frame, static_cast<CGFloat>(image.designWidth()) / image.designHeight());
}

CGFloat strokeScale(const NRUKVectorImage& image, CGRect rect) {
    if (!image.scaleStroke() || !hasDesignSize(image))
        return 1;
    return std::min(rect.width() / image.designWidth(), rect.height() / image.designHeight());
}

// The image's own horizontal flip and the right-to-left mirroring cancel out. The steps reach a
// point from the last to the first: it is moved so that the canvas centre lies at the origin,
// flipped, turned and moved back.
CGAffineTransform transformOf(const NRUKVectorImage::Canvas& canvas) {
    const bool mirrored = canvas.flipX != (isInterfaceRightToLeft() && !canvas.ignoreInvertedInterface);
    const CGPoint center = CGRect{{}, sizeOf(canvas)}.center();
    return CGAffineTransform::translation(center.x, center.y)
        .rotatedBy(canvas.rotation.radians())
        .scaledBy(mirrored ? -1 : 1, canvas.flipY ? -1 : 1)
        .translatedBy(-center.x, -center.y);
}

Ref<NSImage> render(const NRUKVectorImage& image, const NRUKVectorImage::Canvas& canvas,
                    const NRUKVectorImage::Colors& colors) {
    const CGRect rect = drawingRect(image, canvas);
    // The closure may run long after this call, so it owns copies instead of references to the
    // request. `transformOf` runs at drawing time and so sees the layout direction of that moment.
    const auto draw = [canvas, colors, rect, handler = image.drawingHandler(),
                       scale = strokeScale(image, rect)](CGRect) {
        CGContext* context = NSGraphicsContext::currentCGContext();
        if (!context)
            return false;
        const CGContext::SavedState saved(*context);
        context->concatenate(transformOf(canvas));
        return handler(rect, colors, scale);
    };
    return make<NSImage>(sizeOf(canvas), false, draw);
}

}  // namespace

NRUKVectorImageManager& NRUKVectorImageManager::shared() {
    // Never deleted, so it stays usable while other static objects are destroyed.
    static auto& manager = *new NRUKVectorImageManager;
    return manager;
}

Ref<NSImage> NRUKVectorImageManager::image(const NRUKVectorImage& image, const Request& request) {
    const NRUKVectorImage::Canvas& canvas = request.canvas ? *request.canvas : image.canvas();
    const NRUKVectorImage::Colors& colors = request.colors ? *request.colors : image.colors();
    if (image.flippedVariant() && isInterfaceRightToLeft()) {
        // Only size and colours pass to the variant; its insets and rotation are its own. The
        // nested call swaps again if the variant has a variant.
        const auto variant = image.flippedVariant()->withSize(canvas.width, canvas.height)->withColors(colors);
        return this->image(*variant, {.ignoreCached = request.ignoreCached, .storeToCache = request.storeToCache});
    }

    // A control asks for the same few images again and again, and finding them among the recent requests spares
    // spelling out their keys.
    Recent* known = findRecent(image, canvas, colors);
    // A slot whose image is gone or is to be ignored stays in `known`, so that `remember`
    // refreshes it instead of using up another.
    if (known && !request.ignoreCached)
        if (auto found = known->image.lock())
            return found;

    icons::writeCacheKey(key_, image.name(), canvas, image.scaleStroke(), colors);
    if (auto cached = request.ignoreCached ? nullptr : cachedImage(key_)) {
        remember(known, image, canvas, colors, cached);
        return cached;
    }
    auto rendered = render(image, canvas, colors);
    if (request.storeToCache) {
        store(key_, rendered);
        remember(known, image, canvas, colors, rendered);
    }
    return rendered;
}

// Requests alike here have equal keys, so a recent one finds what the cache holds for its key. Controls ask in the
// same order each time, so the search starts after the last one found.
NRUKVectorImageManager::Recent* NRUKVectorImageManager::findRecent(const NRUKVectorImage& image,
                                                                   const NRUKVectorImage::Canvas& canvas,
                                                                   const NRUKVectorImage::Colors& colors) {
    for (std::size_t step = 1; step <= recent_.size(); ++step) {
        // With `lastFound_` at 3 the order is 4 to 15, then 0 to 3, so the last one found is tried
        // last.
        const std::size_t index = (lastFound_ + step) % recent_.size();
        const Recent& recent = recent_[index];
        if (recent.scaleStroke == image.scaleStroke() && recent.canvas == canvas && recent.name == image.name() &&
            icons::spellAlike(recent.colors, colors)) {
            lastFound_ = index;
            return &recent_[index];
        }
    }
    return nullptr;
}

void NRUKVectorImageManager::remember(Recent* known, const NRUKVectorImage& image,
                                      const NRUKVectorImage::Canvas& canvas, const NRUKVectorImage::Colors& colors,
                                      const Ref<NSImage>& found) {
    // A request without a slot overwrites the one filled longest ago.
    if (!known) {
        lastFound_ = nextRecent_;
        known = &recent_[nextRecent_];
        nextRecent_ = (nextRecent_ + 1) % recent_.size();
        *known = {image.name(), canvas, image.scaleStroke(), colors, nullptr};
    }
    known->image = found;
}

Ref<NSImage> NRUKVectorImageManager::image(const NRUKVectorImage& image, int width, int height,
                                           const SizedRequest& request) {
    const auto sized =
        image.withSize(width, height)->withScaleStroke(request.scaleStroke.value_or(image.scaleStroke()));
    return this->image(
        *sized, {.colors = request.colors, .ignoreCached = request.ignoreCached, .storeToCache = request.storeToCache});
}

Ref<NSImage> NRUKVectorImageManager::cachedImage(const std::string& key) const {
    const auto entry = cache_.find(key);
    return entry == cache_.end() ? nullptr : entry->second.lock();
}

// Sweeping each time the cache has doubled keeps it in proportion to the live images, at a constant cost per entry.
void NRUKVectorImageManager::store(std::string key, const Ref<NSImage>& image) {
    // The threshold starts at 0, so the first store sweeps an empty map and sets it to 64. Later,
    // 50 survivors set it to 100, and 10 survivors to the minimum of 64.
    if (cache_.size() >= sizeForNextSweep_) {
        std::erase_if(cache_, [](const auto& entry) { return !entry.second; });
        sizeForNextSweep_ = std::max(smallestSweptCache, 2 * cache_.size());
    }
    cache_.insert_or_assign(std::move(key), image);
}

Ref<NSImage> vectorImage(const NRUKVectorImage& image) {
    return NRUKVectorImageManager::shared().image(image, {});
}

// The side that runs out first sets the size: 48 by 24 at ratio 1 is wider than wanted, so the
// height of 24 decides and the result starts 12 in from the left. The negated test also returns a
// frame with a NaN side unchanged.
CGRect NRUKAspectFitRect(CGRect frame, CGFloat aspect) {
    const auto [width, height] = frame.size;
    if (!(width > 0 && height > 0))
        return frame;
    const CGSize size = width / height < aspect ? CGSize{width, width / aspect} : CGSize{height * aspect, height};
    return {frame.origin + CGPoint{(width - size.width) / 2, (height - size.height) / 2}, size};
}

}  // namespace NuvriUIKit
