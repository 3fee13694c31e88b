#pragma once

#include "NuvriUIKit/buttons/NRUKStackButton.h"

namespace NuvriUIKit {

/// A stack button with a title: `make<NRUKTextButton>(NRUKTextButton::Titled{.title = "Save"})`.
class NRUKTextButton : public NRUKStackButton {
public:
    explicit NRUKTextButton(CGRect frame = {}) : NRUKStackButton(frame) {}
};

}  // namespace NuvriUIKit
