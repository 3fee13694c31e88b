#pragma once

#include "NuvriUIKit/style/values/NRUKStatefulSettings.h"

namespace NuvriUIKit {

/// A drop shadow. The default is no shadow, by its clear colour.
struct NRUKShadowSettings {
    Ref<NSColor> color = NSColor::clear();
    CGFloat radius{};
    CGSize offset{};
    CGFloat opacity = 1;

    static NRUKShadowSettings noShadow() { return {}; }
};

template <> struct NRUKStatefulExtras<NRUKShadowSettings> {
    static NRUKStatefulSettings<NRUKShadowSettings> noShadow();
};

inline NRUKStatefulSettings<NRUKShadowSettings> NRUKStatefulExtras<NRUKShadowSettings>::noShadow() {
    return NRUKShadowSettings::noShadow();
}

}  // namespace NuvriUIKit
