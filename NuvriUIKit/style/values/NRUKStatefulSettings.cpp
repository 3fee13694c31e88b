/*
 * Supplies two presets: clear in every state, and icon opacities that peak on hover and are lowest
 * while disabled.
 */
#include "NuvriUIKit/style/values/NRUKStatefulSettings.h"

namespace NuvriUIKit {

NRUKStatefulSettings<NSColor> NRUKStatefulExtras<NSColor>::clear() {
    return NSColor::clear();
}

NRUKStatefulSettings<float> NRUKStatefulExtras<float>::basicImageButton() {
    return NRUKStatefulSettings<float>({.normal = 0.7F, .hover = 1.0F, .pressed = 0.4F, .disabled = 0.2F});
}

}  // namespace NuvriUIKit
