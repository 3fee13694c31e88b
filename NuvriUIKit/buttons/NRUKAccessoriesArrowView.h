#pragma once

#include "NuvriUIKit/foundation/views/NRUKRotationImageView.h"

#include <optional>

namespace NuvriUIKit {

/// The disclosure arrow of popup buttons and steppers. Unturned, it points to the right in every layout direction.
class NRUKAccessoriesArrowView : public NRUKRotationImageView {
public:
    explicit NRUKAccessoriesArrowView(CGRect frame = {}) : NRUKRotationImageView(frame) {}

    using NRUKRotationImageView::init;

    /// Without a vector image the arrow stays, and without colours it takes those of the button it sits in.
    void init(Ref<NRUKVectorImage> vector, std::optional<NRUKStatefulImageView::Tints> color, NRUKRotation rotation);

protected:
    void didConstruct() override;
    virtual void setup();
};

}  // namespace NuvriUIKit
