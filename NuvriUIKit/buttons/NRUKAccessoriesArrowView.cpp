#include "NuvriUIKit/buttons/NRUKAccessoriesArrowView.h"

#include <utility>

namespace NuvriUIKit {

void NRUKAccessoriesArrowView::didConstruct() {
    NRUKRotationImageView::didConstruct();
    setup();
}

void NRUKAccessoriesArrowView::setup() {
    imageView().setVectorImage(NRUKVectorImage::ic7x12ControlsExpandMore());
    imageView().setImageScaling(NSImageScaling::proportionallyUpOrDown);
}

void NRUKAccessoriesArrowView::init(Ref<NRUKVectorImage> vector, std::optional<NRUKStatefulImageView::Tints> color,
                                    NRUKRotation rotation) {
    NRUKRotationImageView::init(vector ? std::move(vector) : imageView().vectorImage(), std::move(color), rotation);
}

}  // namespace NuvriUIKit
