#pragma once

#include "NuvriUIKit/style/values/NRUKStatefulSettings.h"
#include "platform/core/Bundle.h"

#include <optional>
#include <string>

namespace NuvriUIKit {

/// The names under which `NRUKResourceManager` finds each state's image. An empty name stands for none.
struct NRUKImageNames {
    std::string normal{};
    std::string hover{};
    std::string pressed{};
    std::string disabled{};
    std::optional<Bundle> bundle{};
};

/// A control's icon in each state: its image, if it has one, and its opacity.
struct NRUKAssetSettings {
    NRUKStatefulSettingsOptional<NSImage> assets{};
    NRUKStatefulSettings<float> opacity = 1.0F;

    static NRUKAssetSettings named(const NRUKImageNames& names, NRUKStatefulSettings<float> opacity = 1.0F);

    /// A cross and three dots, in the theme's `onBackground` and with the opacities of a plain image button.
    static NRUKAssetSettings close();
    static NRUKAssetSettings more();
};

}  // namespace NuvriUIKit
