/*
 * Finds the parts of a date picker by searching its descendants, so tests can reach buttons, title
 * and cells without access to its members.
 */
#pragma once

#include "NuvriUIKit/buttons/NRUKStackButton.h"
#include "NuvriUIKit/fields/dates/NRUKDatePicker.h"
#include "NuvriUIKit/fields/text/NRUKTextField.h"
#include "tests/support/Descendants.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace NuvriUIKit {

inline NRUKStackButton& buttonIdentified(NSView& view, std::string_view identifier) {
    for (const auto& button : descendants<NRUKStackButton>(view))
        if (button->accessibilityIdentifier() == identifier)
            return *button;
    // Throws with the identifier as its message, so a missing button names itself in the failure.
    throw std::out_of_range(std::string(identifier));
}

inline std::string titleOf(NRUKDatePicker& picker) {
    return descendants<NRUKTextField>(picker).at(0)->stringValue();
}

/// Row 0 holds the names of the weekdays.
inline NSView& cellOf(NRUKDatePicker& picker, std::size_t row, std::size_t column) {
    // The last argument makes the cell if the table has not created it yet.
    return *descendants<NSTableView>(picker).at(0)->view(column, row, true);
}

}  // namespace NuvriUIKit
