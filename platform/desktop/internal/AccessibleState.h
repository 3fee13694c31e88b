#pragma once

#include "platform/views/accessibility/NSAccessibility.h"

#include <atk/atk.h>

#include <cstdint>

namespace NuvriUIKit {

/// All that ATK is told about one element at one moment. Offsets count code points.
struct AccessibleState {
    static AccessibleState of(const NSAccessibilityElement& element);

    bool has(AtkStateType state) const { return (states >> state) & 1; }

    AtkRole role = ATK_ROLE_UNKNOWN;
    std::string name;
    std::string description;
    /// A bit for each `AtkStateType`.
    std::uint64_t states = std::uint64_t(1) << ATK_STATE_DEFUNCT;
    bool isPressable = false;

    std::optional<double> number;
    std::optional<std::string> text;
    int anchor = -1;
    int caret = -1;
};

std::optional<double> numberIn(const NSAccessibilityValue& value);

}  // namespace NuvriUIKit
