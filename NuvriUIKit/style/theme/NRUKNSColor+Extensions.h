#pragma once

#include "platform/graphics/NSColor.h"

#include <cstdint>

namespace NuvriUIKit {

/// The colour 0xRRGGBB. Higher bits are ignored.
Ref<NSColor> rgb(std::uint64_t value, CGFloat alpha = 1);

/// The colour 0xRRGGBBAA. Higher bits are ignored.
Ref<NSColor> rgba(std::uint64_t value);

/// The colour with another alpha. A themed colour stays themed.
Ref<NSColor> alpha(const Ref<NSColor>& color, CGFloat value);

/// The plain colour that lies `fraction` of the way from `first` to `second` in the present appearance.
Ref<NSColor> mix(const Ref<NSColor>& first, const Ref<NSColor>& second, CGFloat fraction);

}  // namespace NuvriUIKit
