/*
 * Builds icon descriptions and derives changed ones from them; nothing is painted here. The other
 * constructors delegate to the one that takes a canvas editor. The modifiers all pass through
 * `aliased`, directly or by way of `withColors` or `usingCanvas`, and change only the fresh copy,
 * so the image they are called on keeps its state. The hashes at the end cover the canvas and its
 * insets.
 */
#include "NuvriUIKit/style/icons/NRUKVectorImage.h"

#include "NuvriUIKit/style/theme/NRUKNSColor+Extensions.h"
#include "platform/graphics/NSColor.h"

#include <initializer_list>
#include <utility>

namespace NuvriUIKit {
namespace {

NRUKVectorImage::Colors opaqueColors(const std::vector<std::uint32_t>& values) {
    NRUKVectorImage::Colors colors;
    for (const std::uint32_t value : values)
        colors.push_back(rgb(value, 1));
    return colors;
}

// Multiplying before adding makes the order count: where `std::hash<int>` returns the number
// itself, {1, 2} from 0 gives 1 * 31 + 2 = 33 and {2, 1} gives 63. Overflow wraps, as
// `std::size_t` is unsigned.
std::size_t combinedHash(std::size_t hash, std::initializer_list<int> values) {
    for (const int value : values)
        hash = hash * 31 + std::hash<int>()(value);
    return hash;
}

}  // namespace

NRUKVectorImage::NRUKVectorImage(std::string name, int designWidth, int designHeight, Colors colors,
                                 const CanvasEditor& editCanvas, DrawingHandler drawingHandler)
    : name_(std::move(name)), designWidth_(designWidth),
      designHeight_(designHeight), canvas_{.width = designWidth, .height = designHeight}, colors_(std::move(colors)),
      drawingHandler_(std::move(drawingHandler)) {
    editCanvas(canvas_);
}

NRUKVectorImage::NRUKVectorImage(std::string name, int designWidth, int designHeight, Colors colors,
                                 const RightToLeft& rightToLeft, DrawingHandler drawingHandler)
    : NRUKVectorImage(std::move(name), designWidth, designHeight, std::move(colors), nullptr,
                      std::move(drawingHandler)) {
    // The sense turns round here: `flipForRTL` false becomes `ignoreInvertedInterface` true, which
    // keeps the renderer from mirroring.
    canvas_.ignoreInvertedInterface = !rightToLeft.flipForRTL;
    adoptFlippedVariant(rightToLeft.flippedVariant.get());
}

NRUKVectorImage::NRUKVectorImage(std::string name, int designWidth, int designHeight,
                                 const std::vector<std::uint32_t>& colors, DrawingHandler drawingHandler)
    : NRUKVectorImage(std::move(name), designWidth, designHeight, opaqueColors(colors), nullptr,
                      std::move(drawingHandler)) {}

// The variant is stored as a copy without its horizontal flip, and a null one leaves the field
// empty. Copying goes through `aliased`, which adopts the variant's own variant in turn, so the
// recursion ends at an image that has none.
void NRUKVectorImage::adoptFlippedVariant(const NRUKVectorImage* variant) {
    if (variant)
        flippedVariant_ = variant->usingCanvas([](Canvas& canvas) { canvas.flipX = false; });
}

Ref<NRUKVectorImage> NRUKVectorImage::aliased() const {
    auto copy = make<NRUKVectorImage>(name_, designWidth_, designHeight_, colors_, nullptr, drawingHandler_);
    copy->alias_ = true;
    // A field added to the class has to be carried over here or in the constructor call above, or
    // the modifiers would drop it.
    copy->canvas_ = canvas_;
    copy->scaleStroke_ = scaleStroke_;
    copy->adoptFlippedVariant(flippedVariant_.get());
    return copy;
}

Ref<NRUKVectorImage> NRUKVectorImage::withColors(Colors colors) const {
    auto copy = aliased();
    copy->colors_ = std::move(colors);
    return copy;
}

Ref<NRUKVectorImage> NRUKVectorImage::withColor(const Ref<NSColor>& color) const {
    // The count stays the same, so the colour indices a drawing uses remain in range.
    return withColors(Colors(colors_.size(), color));
}

Ref<NRUKVectorImage> NRUKVectorImage::withScaleStroke(bool scaleStroke) const {
    auto copy = aliased();
    copy->scaleStroke_ = scaleStroke;
    return copy;
}

// The design size stays as it was, since the renderer takes the icon's proportions from it.
Ref<NRUKVectorImage> NRUKVectorImage::withSize(int width, int height) const {
    return usingCanvas([&](Canvas& canvas) {
        canvas.width = width;
        canvas.height = height;
    });
}

Ref<NRUKVectorImage> NRUKVectorImage::withRotation(NRUKDegreesRotation rotation) const {
    return usingCanvas([&](Canvas& canvas) { canvas.rotation = rotation; });
}

Ref<NRUKVectorImage> NRUKVectorImage::withInsets(Insets insets) const {
    return usingCanvas([&](Canvas& canvas) { canvas.insets = insets; });
}

Ref<NRUKVectorImage> NRUKVectorImage::withCanvas(const Canvas& canvas) const {
    return usingCanvas([&](Canvas& own) { own = canvas; });
}

Ref<NRUKVectorImage> NRUKVectorImage::usingCanvas(const CanvasEditor& editCanvas) const {
    auto copy = aliased();
    editCanvas(copy->canvas_);
    return copy;
}

}  // namespace NuvriUIKit

using NuvriUIKit::NRUKVectorImage;

std::size_t std::hash<NRUKVectorImage::Insets>::operator()(const NRUKVectorImage::Insets& insets) const noexcept {
    return NuvriUIKit::combinedHash(0, {insets.top, insets.leading, insets.bottom, insets.trailing});
}

std::size_t std::hash<NRUKVectorImage::Canvas>::operator()(const NRUKVectorImage::Canvas& canvas) const noexcept {
    return NuvriUIKit::combinedHash(std::hash<NRUKVectorImage::Insets>()(canvas.insets),
                                    {canvas.width, canvas.height, canvas.rotation.degrees, canvas.flipX, canvas.flipY,
                                     canvas.ignoreInvertedInterface});
}
