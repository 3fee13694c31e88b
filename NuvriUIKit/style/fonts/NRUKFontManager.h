#pragma once

#include "platform/text/NSTextAttributes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace NuvriUIKit {

/// The one cache of the host's fonts, by type and size. It is emptied whole once it holds more than 25.
class NRUKFontManager {
public:
    enum class FontTypes : std::uint8_t { light = 0, regular = 1, bold = 2, thin = 3 };

    static constexpr CGFloat defaultFontSize = 15;

    static NRUKFontManager& shared();

    /// None for a number that is no type's.
    static std::optional<FontTypes> fontType(int rawValue);

    /// Stops the process unless `NRUKFontLoader` can give the font.
    Ref<NSFont> cachedFont(FontTypes type, CGFloat size);

    static Ref<NSFont> Font(FontTypes type, CGFloat size) { return shared().cachedFont(type, size); }

    /// The height of the rectangle around all of the font's glyphs.
    static CGFloat HeightOfFont(FontTypes type, CGFloat size);

    static NSTextAttributes FontAttributes(FontTypes type, CGFloat size, Ref<NSColor> color, NSTextAlignment alignment,
                                           std::optional<CGFloat> letterSpacing = {});

    static std::size_t cacheSize() { return shared().cache_.size(); }
    static void clearCache() { shared().cache_.clear(); }

private:
    struct Entry {
        FontTypes type;
        CGFloat size;
        Ref<NSFont> font;
    };

    NRUKFontManager() = default;

    std::vector<Entry> cache_;
};

}  // namespace NuvriUIKit
