/*
 * Answers requests for a font type and size from a small list in the shared instance, and asks
 * `NRUKFontLoader` only for what the list lacks. The height and attribute helpers take the same
 * path, so they too need the host's names registered first.
 */
#include "NuvriUIKit/style/fonts/NRUKFontManager.h"

#include "NuvriUIKit/style/fonts/NRUKFontLoader.h"

#include <utility>

namespace NuvriUIKit {
namespace {

constexpr std::size_t maximumCacheSize = 25;

}  // namespace

NRUKFontManager& NRUKFontManager::shared() {
    static auto& instance = *new NRUKFontManager;
    return instance;
}

// Relies on `light` and `thin` being the lowest and highest values with no gap between: 3 gives
// `thin`, while 4 and -1 give none.
std::optional<NRUKFontManager::FontTypes> NRUKFontManager::fontType(int rawValue) {
    if (rawValue < static_cast<int>(FontTypes::light) || rawValue > static_cast<int>(FontTypes::thin))
        return std::nullopt;
    return static_cast<FontTypes>(rawValue);
}

Ref<NSFont> NRUKFontManager::cachedFont(FontTypes type, CGFloat size) {
    // Checked before the search, so the list can reach 26 entries, and the next call then starts
    // from an empty one even if its font was there.
    if (cache_.size() > maximumCacheSize)
        cache_.clear();
    // Walking so few entries costs less than hashing a key.
    for (const Entry& entry : cache_) {
        if (entry.type == type && entry.size == size)
            return entry.font;
    }
    cache_.push_back({type, size, NRUKFontLoader::shared().font(type, size)});
    return cache_.back().font;
}

CGFloat NRUKFontManager::HeightOfFont(FontTypes type, CGFloat size) {
    return Font(type, size)->boundingRectForFont().height();
}

NSTextAttributes NRUKFontManager::FontAttributes(FontTypes type, CGFloat size, Ref<NSColor> color,
                                                 NSTextAlignment alignment, std::optional<CGFloat> letterSpacing) {
    return {
        .font = Font(type, size),
        .foregroundColor = std::move(color),
        .paragraphStyle = NSParagraphStyle{.alignment = alignment},
        .kern = letterSpacing,
    };
}

}  // namespace NuvriUIKit
