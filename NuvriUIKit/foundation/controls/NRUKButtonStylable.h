#pragma once

#include "NuvriUIKit/style/components/NRUKComponentType.h"
#include "NuvriUIKit/style/theme/NRUKThemeColor.h"

namespace NuvriUIKit {

/// A view that follows the style, size and colour family of the button it sits in.
class NRUKButtonStylable {
public:
    virtual ~NRUKButtonStylable() = default;

    virtual void updateButtonStyle(NRUKComponentType::Control::Style style, NRUKComponentType::Control::Size size,
                                   NRUKThemeColorBase onBackground) = 0;
};

}  // namespace NuvriUIKit
