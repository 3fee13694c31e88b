#pragma once

#include "platform/graphics/NSColor.h"

namespace NuvriUIKit {

/// The look of a status glyph: a symbol on a disc inside a ring.
struct NRUKStatusViewSettings {
    Ref<NSColor> backgroundColor = NSColor::clear();
    Ref<NSColor> symbolColor = NSColor::clear();
    Ref<NSColor> borderColor = NSColor::clear();
    /// The symbol's size as a fraction of the view's.
    CGFloat symbolRatio{};
    CGFloat borderWidth{};
    CGFloat symbolWidth{};
    CGFloat padding{};
};

}  // namespace NuvriUIKit
