/*
 * Hands out the one set of font offsets, made at the first call and never destroyed.
 */
#include "NuvriUIKit/style/fonts/NRUKFontConfig.h"

namespace NuvriUIKit {

NRUKFontConfig& NRUKFontConfig::shared() {
    static auto& instance = *new NRUKFontConfig;
    return instance;
}

}  // namespace NuvriUIKit
