/*
 * Splits the work of a turned icon in two: image, tints, state and button style go to an inner
 * `NRUKStatefulImageView`, while the angle goes to the base class, which turns that view as its
 * content.
 */
#include "NuvriUIKit/foundation/views/NRUKRotationImageView.h"

#include <utility>

namespace NuvriUIKit {

// The base class is constructed first and stores the new image view, so `contentView()` can
// already be read when `imageView_` is set.
NRUKRotationImageView::NRUKRotationImageView(CGRect frame)
    : NRUKRotationView(frame, make<NRUKStatefulImageView>()), imageView_(as<NRUKStatefulImageView>(&contentView())) {}

void NRUKRotationImageView::init(Ref<NRUKVectorImage> vector, std::optional<NRUKStatefulImageView::Tints> color,
                                 NRUKRotation rotation) {
    imageView_->init(std::move(vector), std::move(color));
    setRotation(rotation);
}

void NRUKRotationImageView::init(NRUKAssetSettings assets, NRUKRotation rotation) {
    imageView_->setAssets(std::move(assets));
    setRotation(rotation);
}

void NRUKRotationImageView::init(Ref<NSImage> image, NRUKRotation rotation) {
    // Wraps the image as assets and leaves the rest to the overload above.
    init(NRUKAssetSettings{.assets = std::move(image)}, rotation);
}

void NRUKRotationImageView::stateChanged(NRUKStatefulViewStates state) {
    imageView_->stateChanged(state);
}

void NRUKRotationImageView::updateButtonStyle(NRUKComponentType::Control::Style style,
                                              NRUKComponentType::Control::Size size, NRUKThemeColorBase onBackground) {
    imageView_->updateButtonStyle(style, size, onBackground);
}

}  // namespace NuvriUIKit
