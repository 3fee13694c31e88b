#pragma once

#include "NuvriUIKit/style/fonts/NRUKFontManager.h"
#include "NuvriUIKit/style/tokens/DesignToken.h"

#include <cstdint>

namespace NuvriUIKit {

/// The roles of a brand's text: `NRUKBrandFont::size(NRUKBrandFont::body1)`.
struct NRUKBrandFont {
    enum Role : std::uint8_t { h1, h2, h3, h4, h5, h6, body1, body2, button, buttonSmall, caption };

    /// Both are required.
    static DesignToken<CGFloat(Role)> size;
    static DesignToken<NRUKFontManager::FontTypes(Role)> type;
};

}  // namespace NuvriUIKit
