/*
 * Keeps the bitmaps drawn for layers and decides how long they serve. cover() settles which area a
 * picture holds and at what scale, and marks it stale when the old pixels will not do; render()
 * and draw() rely on that area, so cover() comes first. Pictures are stored by kind and layer and
 * stamped with the pass that last used them, by which dropUnseen() tells what may go. Shadows that
 * look alike share one bitmap.
 */
#include "platform/layers/internal/PictureCache.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace NuvriUIKit {
namespace {

// A picture of a larger layer holds what is in sight and a margin, so that scrolling seldom has it drawn again.
constexpr CGFloat longestWholeSide = 1024;
constexpr CGFloat scrollMargin = 256;

constexpr CGFloat mostPixelsPerSide = 8192;
constexpr std::uint32_t alphaBits = 0xff000000;

int pixelsAlong(CGFloat length, CGFloat scale) {
    return static_cast<int>(std::lround(length * scale));
}

template <class T> std::size_t hashOfBytes(std::span<const T> values) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(values.data()), values.size_bytes()});
}

/// Takes the colour out of the silhouette, which has no bearing on the shadow.
std::size_t fingerprintOf(Bitmap& silhouette, const CGShadow& shadow) {
    for (std::uint32_t& pixel : silhouette.pixels())
        pixel &= alphaBits;
    // The offset is left out because shadowOf() replaces it, so shadows that differ in nothing
    // else share a bitmap. The width is needed since the same run of pixels in rows of another
    // length is another shape.
    const CGFloat settings[] = {CGFloat(silhouette.pixelWidth()),
                                silhouette.scale(),
                                shadow.blur,
                                shadow.color.red,
                                shadow.color.green,
                                shadow.color.blue,
                                shadow.color.alpha};
    return hashOfBytes<std::uint32_t>(silhouette.pixels()) ^ hashOfBytes<CGFloat>(settings);
}

Ref<Bitmap> shadowOf(const Bitmap& silhouette, CGShadow shadow) {
    const CGFloat scale = silhouette.scale();
    // How far the blur alone reaches, rounded up to whole pixels so that the silhouette stays on
    // the pixel grid.
    const int margin = static_cast<int>(std::ceil(CGShadow{.blur = shadow.blur}.extent({}).maxX() * scale));
    auto bitmap =
        Bitmap::withPixelSize({silhouette.pixelWidth() + 2 * margin, silhouette.pixelHeight() + 2 * margin}, scale);

    // The silhouette stands beside the bitmap, and only its shadow falls on it.
    CGContext context(*bitmap);
    // With a silhouette 100 pixels wide, a margin of 10 and a scale of 1, the bitmap is 120 wide.
    // The silhouette is drawn from -110 to -10, out of the bitmap, and the offset of 120 brings
    // its shadow to 10 to 110.
    shadow.offset = {bitmap->size().width, 0};
    context.setShadow(shadow);
    context.draw(silhouette, silhouette.bounds().offsetBy(margin / scale - shadow.offset.width, margin / scale));
    return bitmap;
}

}  // namespace

void Picture::cover(const CGRect& newWhole, const CGRect& visible, CGFloat wantedScale, bool keepsPixels) {
    const CGRect needed = newWhole.intersection(visible);
    // With nothing in sight, a picture of the same whole is left as it is, whatever area it holds.
    if (!isStale && newWhole == whole && (needed.isEmpty() || area.contains(needed)))
        return;
    const auto isSmall = [](const CGRect& rect) {
        return rect.width() <= longestWholeSide && rect.height() <= longestWholeSide;
    };
    // For a layer 5000 high of which 1000 to 1800 is in sight, the area runs from 744 to 2056, and
    // scrolling by up to 256 either way needs no new drawing.
    const CGRect wanted =
        isSmall(newWhole) ? newWhole : newWhole.intersection(needed.insetBy(-scrollMargin, -scrollMargin));
    // A side of 4096 wanted at a scale of 3 gets a scale of 2, which makes 8192 pixels. The 1.0
    // keeps an empty area from dividing by zero.
    const CGFloat newScale =
        std::min(wantedScale, mostPixelsPerSide / std::max({wanted.width(), wanted.height(), 1.0}));
    const CGRect newArea = wanted.integral(newScale).union_(wanted);
    // This has to be known before `whole` is overwritten, as it compares the old whole with the
    // new.
    const bool holdsBothWholes = isSmall(whole) && isSmall(newWhole);
    whole = newWhole;
    if (!isStale && keepsPixels && holdsBothWholes && reframe(newArea, newScale))
        return;
    isStale = true;
    scale = newScale;
    area = newArea;
}

// The pixels stay on their grid only where the area keeps its left edge, its top, its bottom and its scale. The old
// area held the whole drawing, so the new one loses nothing that was drawn as long as the kept pixels fit in it.
bool Picture::reframe(const CGRect& newArea, CGFloat newScale) {
    if (newScale != scale || newArea.minX() != area.minX() || newArea.minY() != area.minY() ||
        newArea.height() != area.height())
        return false;
    const PixelSize pixels{pixelsAlong(newArea.width(), scale), pixelsAlong(newArea.height(), scale)};
    // A mark that begins at pixel 40 and is 100 wide needs a new width of at least 140.
    if (bitmap && partOffset.x + bitmap->pixelWidth() > pixels.width)
        return false;
    area = newArea;
    // draw() centres the whole on the area, so its size must follow the new width, or the kept
    // pixels would shift sideways.
    if (bitmap)
        wholeSize = pixels;
    return true;
}

PixelSize Picture::pixelSize() const {
    return {pixelsAlong(area.width(), scale), pixelsAlong(area.height(), scale)};
}

Ref<Bitmap> Picture::render(const std::function<void(CGContext&)>& paint) const {
    auto result = Bitmap::withPixelSize(pixelSize(), scale);
    render(*result, paint);
    return result;
}

void Picture::render(Bitmap& bitmap, const std::function<void(CGContext&)>& paint) const {
    const CGRect target = area;
    CGContext context(bitmap);
    // Turns the area upside down as well as moving it to the origin: for an area from 10 to 30, a
    // y of 10 lands on 20 and a y of 30 on 0.
    if (isFlipped)
        context.concatenate({1, 0, 0, -1, -target.minX(), target.maxY()});
    else
        context.translateBy(-target.minX(), -target.minY());
    paint(context);
}

void Picture::draw(CGContext& context) const {
    if (!bitmap)
        return;
    const CGContext::SavedState saved(context);
    // Drawing around the centre serves shadows too: over an area 100 wide, a shadow 120 wide
    // reaches 10 beyond each side, without its margin being stored. The flip leaves the centre in
    // place.
    context.concatenate({1, 0, 0, isFlipped ? -1.0 : 1.0, area.midX(), area.midY()});
    const PixelSize pixels = wholeSize.value_or(bitmap->pixelSize());
    const CGSize size{pixels.width / bitmap->scale(), pixels.height / bitmap->scale()};
    context.draw(*bitmap, partOffset, pixels, {{-size.width / 2, -size.height / 2}, size});
}

// The reference outlasts the adding of other pictures, as an unordered_map does not move its
// elements. It ends when dropUnseen() or clear() erases the entry.
Picture& PictureCache::use(const CALayer& layer, Kind kind, const CGRect& place) {
    Picture& picture = pictures_[std::size_t(kind)][&layer];
    picture.place = place;
    picture.pass = pass_;
    return picture;
}

Picture* PictureCache::find(const CALayer& layer, Kind kind) {
    Pictures& pictures = pictures_[std::size_t(kind)];
    const auto found = pictures.find(&layer);
    return found == pictures.end() ? nullptr : &found->second;
}

// The silhouette loses its colours here, so it is of no use as a picture afterwards.
void PictureCache::blur(Picture& picture, Bitmap& silhouette, const CGShadow& shadow) const {
    const std::size_t fingerprint = fingerprintOf(silhouette, shadow);
    const Pictures& shadows = pictures_[std::size_t(Kind::shadow)];
    // The search may come upon the picture itself, which then keeps its bitmap if neither
    // silhouette nor settings have changed.
    const auto alike = std::ranges::find_if(
        shadows, [&](const auto& other) { return other.second.bitmap && other.second.fingerprint == fingerprint; });
    picture.bitmap = alike != shadows.end() ? alike->second.bitmap : shadowOf(silhouette, shadow);
    picture.fingerprint = fingerprint;
}

// A layer cannot leave sight without damaging the place where it was.
void PictureCache::dropUnseen(const Region& damage, const CGRect& sight) {
    for (Pictures& pictures : pictures_) {
        std::erase_if(pictures, [&](const auto& entry) {
            const Picture& picture = entry.second;
            // Not being met in this pass is no reason by itself: a picture in sight but clear of
            // the damage had no cause to be used, and is still wanted.
            return picture.pass != pass_ && (damage.intersects(picture.place) || !sight.intersects(picture.place));
        });
    }
}

std::size_t PictureCache::pixelCount() const {
    // Keyed by bitmap, so that one shared by several shadows counts once.
    std::unordered_map<const Bitmap*, std::size_t> bitmaps;
    for (const Pictures& pictures : pictures_)
        for (const auto& [layer, picture] : pictures)
            if (picture.bitmap)
                bitmaps[picture.bitmap.get()] = picture.bitmap->pixels().size();
    std::size_t count = 0;
    for (const auto& [bitmap, pixels] : bitmaps)
        count += pixels;
    return count;
}

}  // namespace NuvriUIKit
