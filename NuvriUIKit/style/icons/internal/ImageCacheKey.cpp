#include "NuvriUIKit/style/icons/internal/ImageCacheKey.h"

#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "platform/graphics/NSColor.h"

#include <bit>
#include <cstdint>
#include <typeinfo>
#include <utility>

namespace NuvriUIKit::icons {
namespace {

void appendHex(std::string& key, std::uint64_t bits) {
    for (int shift = 60; shift >= 0; shift -= 4)
        key += "0123456789abcdef"[bits >> shift & 0xf];
}

void appendColor(std::string& key, const NSColor* color) {
    if (color && typeid(*color) == typeid(NSColor)) {
        const auto [red, green, blue, alpha] = color->cgColor();
        for (const CGFloat component : {red, green, blue, alpha})
            appendHex(key, std::bit_cast<std::uint64_t>(component));
    } else if (const auto* themed = as<const NRUKThemedColor>(color)) {
        key += 'T';
        appendColor(key, themed->anyColor().get());
        appendColor(key, themed->darkColor().get());
    } else {
        // Any other colour may change its value, so it goes by its address. The rendered image keeps it there.
        key += 'X';
        appendHex(key, reinterpret_cast<std::uintptr_t>(color));
    }
}

void appendCanvas(std::string& key, const NRUKVectorImage::Canvas& canvas) {
    const std::pair<int, std::string_view> numbers[] = {
        {canvas.width, "x"},
        {canvas.height, "_("},
        {canvas.insets.top, "_"},
        {canvas.insets.leading, "_"},
        {canvas.insets.bottom, "_"},
        {canvas.insets.trailing, ")_r"},
        {canvas.rotation.normalized().degrees, "_"},
    };
    for (const auto& [number, suffix] : numbers)
        key.append(std::to_string(number)).append(suffix);
    key += canvas.flipX ? "fx_" : "";
    key += canvas.flipY ? "fy_" : "";
    key += canvas.ignoreInvertedInterface ? "_nortl_" : "_";
}

}  // namespace

std::string cacheKey(std::string_view name, const NRUKVectorImage::Canvas& canvas, bool scaleStroke,
                     const NRUKVectorImage::Colors& colors) {
    std::string key = std::string(name) + '_';
    appendCanvas(key, canvas);
    key += scaleStroke ? "_ss_" : "_";
    std::string_view separator;
    for (const auto& color : colors) {
        key += std::exchange(separator, "_");
        appendColor(key, color.get());
    }
    return key;
}

}  // namespace NuvriUIKit::icons
