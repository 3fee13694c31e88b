/*
 * Defines the two brand font tokens, constant-initialized so that they exist before any dynamic
 * initializer runs.
 */
#include "NuvriUIKit/style/fonts/NRUKBrandFont.h"

namespace NuvriUIKit {

constinit DesignToken<CGFloat(NRUKBrandFont::Role)> NRUKBrandFont::size{RequiredToken{}};
constinit DesignToken<NRUKFontManager::FontTypes(NRUKBrandFont::Role)> NRUKBrandFont::type{RequiredToken{}};

}  // namespace NuvriUIKit
