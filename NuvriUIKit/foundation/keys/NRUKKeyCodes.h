#pragma once

#include "platform/views/events/NSEvent.h"

#include <cstdint>
#include <optional>

namespace NuvriUIKit {

enum class NRUKKeyCodes : std::uint16_t {
    enter_main = KeyCode::return_,
    space = KeyCode::space,
    escape = KeyCode::escape,
    enter_num = KeyCode::keypadEnter,
    arrow_up = KeyCode::upArrow,
    arrow_down = KeyCode::downArrow,
    arrow_left = KeyCode::leftArrow,
    arrow_rigt = KeyCode::rightArrow,
};

constexpr std::uint16_t rawValue(NRUKKeyCodes key) {
    return static_cast<std::uint16_t>(key);
}

/// None for a key that has no case.
constexpr std::optional<NRUKKeyCodes> NRUKKeyCodeFromRawValue(std::uint16_t keyCode) {
    using enum NRUKKeyCodes;
    for (const auto key : {enter_main, space, escape, enter_num, arrow_up, arrow_down, arrow_left, arrow_rigt})
        if (rawValue(key) == keyCode)
            return key;
    return std::nullopt;
}

}  // namespace NuvriUIKit
