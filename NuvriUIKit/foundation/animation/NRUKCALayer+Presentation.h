#pragma once

#include "platform/layers/CALayer.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <variant>

namespace NuvriUIKit {

/// Whether the layer has an animation that was added under that name.
inline bool propertyAnimating(const CALayer& layer, std::string_view keyPath) {
    return std::ranges::count(layer.animationKeys(), keyPath) > 0;
}

/// The value on screen while `conditionKeyPath`, or else the property itself, animates; otherwise the layer's own. None
/// when the value is absent or not a `T`.
template <class T>
std::optional<T> presentedValue(const CALayer& layer, std::string_view keyPath,
                                std::optional<std::string_view> conditionKeyPath = {}) {
    const bool isAnimating = propertyAnimating(layer, conditionKeyPath.value_or(keyPath));
    const Ref<CALayer> presentation = isAnimating ? layer.presentation() : nullptr;
    const CAValue value = (presentation ? *presentation : layer).value(keyPath);
    if (const T* found = std::get_if<T>(&value))
        return *found;
    return std::nullopt;
}

}  // namespace NuvriUIKit
