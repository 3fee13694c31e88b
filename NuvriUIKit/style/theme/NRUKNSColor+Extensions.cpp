/*
 * Unpacks colours from hexadecimal integers and wraps two colour operations as free functions.
 */
#include "NuvriUIKit/style/theme/NRUKNSColor+Extensions.h"

namespace NuvriUIKit {
namespace {

CGFloat componentAt(int bit, std::uint64_t value) {
    return static_cast<CGFloat>(value >> bit & 0xFF) / 255;
}

}  // namespace

Ref<NSColor> rgb(std::uint64_t value, CGFloat alpha) {
    return make<NSColor>(componentAt(16, value), componentAt(8, value), componentAt(0, value), alpha);
}

Ref<NSColor> rgba(std::uint64_t value) {
    // Dropping the low byte leaves the layout that rgb expects: 0x11223380 becomes 0x112233 with
    // alpha 0x80 / 255, about 0.5.
    return rgb(value >> 8, componentAt(0, value));
}

Ref<NSColor> alpha(const Ref<NSColor>& color, CGFloat value) {
    return color->withAlphaComponent(value);
}

Ref<NSColor> mix(const Ref<NSColor>& first, const Ref<NSColor>& second, CGFloat fraction) {
    return first->blended(fraction, *second);
}

}  // namespace NuvriUIKit
