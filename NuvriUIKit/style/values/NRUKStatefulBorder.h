#pragma once

#include "NuvriUIKit/style/values/NRUKStatefulSettings.h"

namespace NuvriUIKit {

/// A border's colour and width in each state. The default is no border.
struct NRUKStatefulBorder {
    NRUKStatefulSettings<NSColor> colors{};
    NRUKStatefulSettings<CGFloat> widths{};

    static NRUKStatefulBorder noBorder() { return {}; }
};

}  // namespace NuvriUIKit
