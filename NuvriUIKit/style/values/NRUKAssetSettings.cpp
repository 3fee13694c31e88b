/*
 * Gathers a control's icon for each state, either by looking up names or from a built-in vector
 * icon paired with the image button opacities.
 */
#include "NuvriUIKit/style/values/NRUKAssetSettings.h"

#include "NuvriUIKit/style/icons/NRUKVectorImageManager.h"
#include "NuvriUIKit/style/images/NRUKResourceManager.h"

#include <utility>

namespace NuvriUIKit {
namespace {

using Images = NRUKStatefulSettingsOptional<NSImage>;

NRUKAssetSettings imageButtonAssets(const NRUKVectorImage& icon) {
    return {.assets = vectorImage(icon), .opacity = NRUKStatefulSettings<float>::basicImageButton()};
}

}  // namespace

// All four lookups use the same bundle. A null result leaves its state unset: with only `normal`
// and `pressed` named, hover and disabled show `normal`. With only `hover` named, the other three
// states have no image.
Images NRUKStatefulExtras<std::optional<NSImage>>::named(const NRUKImageNames& names) {
    const auto image = [&](const std::string& name) {
        return NRUKResourceManager::sharedManager().image(name, names.bundle);
    };
    return Images::Values{image(names.normal), image(names.hover), image(names.pressed), image(names.disabled)};
}

NRUKAssetSettings NRUKAssetSettings::named(const NRUKImageNames& names, NRUKStatefulSettings<float> opacity) {
    return {.assets = Images::named(names), .opacity = std::move(opacity)};
}

NRUKAssetSettings NRUKAssetSettings::close() {
    return imageButtonAssets(*NRUKVectorImage::ic14ControlsClose());
}

NRUKAssetSettings NRUKAssetSettings::more() {
    return imageButtonAssets(*NRUKVectorImage::ic16x4ControlsMoreHoriz());
}

}  // namespace NuvriUIKit
