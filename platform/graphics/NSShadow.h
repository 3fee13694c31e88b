#pragma once

#include "platform/graphics/NSColor.h"

namespace NuvriUIKit {

/// A drop shadow, as a value. Without a colour it shows nothing.
struct NSShadow {
    CGSize shadowOffset{};
    CGFloat shadowBlurRadius{};
    Ref<NSColor> shadowColor{};

    /// Makes this the shadow of the current graphics context, if there is one.
    void set() const;

    bool operator==(const NSShadow& other) const;
};

}  // namespace NuvriUIKit
