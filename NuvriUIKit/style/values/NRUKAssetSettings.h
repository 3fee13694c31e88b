#pragma once

#include "NuvriUIKit/style/values/NRUKStatefulSettings.h"

namespace NuvriUIKit {

/// A control's icon in each state: its image, if it has one, and its opacity.
struct NRUKAssetSettings {
    NRUKStatefulSettingsOptional<NSImage> assets{};
    NRUKStatefulSettings<float> opacity = 1.0F;
};

}  // namespace NuvriUIKit
