#pragma once

#include "NuvriUIKit/style/theme/NRUKThemeColorsProvider.h"

namespace Brand {

/// Cool greys around an indigo accent, in light and dark.
const NuvriUIKit::NRUKThemeColorsProvider& colors();

}  // namespace Brand
