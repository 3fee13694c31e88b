#pragma once

#include "platform/core/Callback.h"
#include "platform/graphics/Geometry.h"

namespace NuvriUIKit {

class NSFont;

/// The vertical room that labels and text fields add around text in a font. A host sets it through `NRUKFontLoader`.
struct NRUKFontConfig {
    /// An empty function gives 0.
    using Offset = Callback<CGFloat(const NSFont&)>;

    Offset labelBottomOffset{};
    Offset labelTopOffset{};
    Offset textFieldBottomOffset{};
    Offset textFieldTopOffset{};

    static NRUKFontConfig& shared();
};

}  // namespace NuvriUIKit
