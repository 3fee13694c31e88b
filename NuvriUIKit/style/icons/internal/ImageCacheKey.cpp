#include "NuvriUIKit/style/icons/internal/ImageCacheKey.h"

#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "platform/graphics/NSColor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace NuvriUIKit::icons {
namespace {

// The two hexadecimal digits of every byte.
constexpr auto byteDigits = [] {
    constexpr std::string_view digits = "0123456789abcdef";
    std::array<char, 512> pairs{};
    for (std::size_t byte = 0; byte < 256; ++byte) {
        pairs[2 * byte] = digits[byte >> 4];
        pairs[2 * byte + 1] = digits[byte & 0xF];
    }
    return pairs;
}();

// Every bit of a value as sixteen hexadecimal digits: two colours share a text only if they are equal. A check box
// asks for a dozen keys, so the digits go in two at a time and are appended at once.
template <class Value> void appendHex(std::string& key, const Value& value) {
    auto bits = std::bit_cast<std::uint64_t>(value);
    char text[16];
    for (int index = 14; index >= 0; index -= 2, bits >>= 8)
        std::memcpy(text + index, &byteDigits[2 * (bits & 0xFF)], 2);
    key.append(text, sizeof text);
}

void appendNumber(std::string& key, int number, std::string_view suffix) {
    char text[16];
    const auto end = std::to_chars(std::begin(text), std::end(text), number).ptr;
    key.append(text, end).append(suffix);
}

bool isPlain(const NSColor* color) {
    return color && typeid(*color) == typeid(NSColor);
}

void appendColor(std::string& key, const NSColor* color) {
    if (isPlain(color)) {
        const auto [red, green, blue, alpha] = color->cgColor();
        for (const CGFloat component : {red, green, blue, alpha})
            appendHex(key, component);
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
        appendNumber(key, number, suffix);
    key += canvas.flipX ? "fx_" : "";
    key += canvas.flipY ? "fy_" : "";
    key += canvas.ignoreInvertedInterface ? "_nortl_" : "_";
}

// The rules of `appendColor`, and no looser: a plain colour's digits, a "T" and an "X" never spell alike.
bool spellAlike(const NSColor* first, const NSColor* second) {
    if (first == second)
        return true;
    if (!first || !second)
        return false;
    if (isPlain(first) || isPlain(second)) {
        if (!isPlain(first) || !isPlain(second))
            return false;
        const auto [red, green, blue, alpha] = first->cgColor();
        const auto [otherRed, otherGreen, otherBlue, otherAlpha] = second->cgColor();
        const auto bits = [](CGFloat component) { return std::bit_cast<std::uint64_t>(component); };
        return bits(red) == bits(otherRed) && bits(green) == bits(otherGreen) && bits(blue) == bits(otherBlue) &&
               bits(alpha) == bits(otherAlpha);
    }
    const auto* themed = as<const NRUKThemedColor>(first);
    const auto* otherThemed = as<const NRUKThemedColor>(second);
    return themed && otherThemed && spellAlike(themed->anyColor().get(), otherThemed->anyColor().get()) &&
           spellAlike(themed->darkColor().get(), otherThemed->darkColor().get());
}

}  // namespace

bool spellAlike(const NRUKVectorImage::Colors& first, const NRUKVectorImage::Colors& second) {
    return std::ranges::equal(first, second, [](const Ref<NSColor>& color, const Ref<NSColor>& other) {
        return spellAlike(color.get(), other.get());
    });
}

std::string cacheKey(std::string_view name, const NRUKVectorImage::Canvas& canvas, bool scaleStroke,
                     const NRUKVectorImage::Colors& colors) {
    std::string key;
    writeCacheKey(key, name, canvas, scaleStroke, colors);
    return key;
}

void writeCacheKey(std::string& key, std::string_view name, const NRUKVectorImage::Canvas& canvas, bool scaleStroke,
                   const NRUKVectorImage::Colors& colors) {
    key.assign(name).push_back('_');
    appendCanvas(key, canvas);
    key += scaleStroke ? "_ss_" : "_";
    std::string_view separator;
    for (const auto& color : colors) {
        key += std::exchange(separator, "_");
        appendColor(key, color.get());
    }
}

}  // namespace NuvriUIKit::icons
