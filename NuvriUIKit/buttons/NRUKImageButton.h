#pragma once

#include "NuvriUIKit/buttons/NRUKStackButton.h"

namespace NuvriUIKit {

/// A stack button that shows an image alone: `make<NRUKImageButton>(NRUKImageButton::WithVectorImage{.image = icon})`.
class NRUKImageButton : public NRUKStackButton {
public:
    explicit NRUKImageButton(CGRect frame = {}) : NRUKStackButton(frame) {}
};

}  // namespace NuvriUIKit
