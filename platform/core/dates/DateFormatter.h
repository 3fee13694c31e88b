#pragma once

#include "platform/core/dates/Calendar.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NuvriUIKit {

/// Writes dates by a Unicode date pattern, such as "d MMMM y".
struct DateFormatter {
    /// A stretch of a formatted date: one field, or the literal text between two.
    struct Part {
        std::string text;

        /// The field's letter in the pattern ('d', 'M', 'a'); none for literal text.
        std::optional<char> symbol;
    };

    /// The locale's own pattern for the fields that a template lists: "MMMMd" gives "d. MMMM" in German.
    static std::optional<std::string> dateFormatFromTemplate(std::string_view fields, const Locale& locale);

    /// What the locale calls the field of a pattern letter: "Monat" for 'M' in German.
    static std::string nameOfField(char symbol, const Locale& locale);

    std::string dateFormat{};

    /// Gives the names and the digits.
    Locale locale = Locale::current();

    /// Gives the time zone.
    Calendar calendar{};

    /// Empty for a date that is not finite.
    std::string string(Date date) const;

    /// The same text, taken apart.
    std::vector<Part> parts(Date date) const;
};

using NSDateFormatter = DateFormatter;

}  // namespace NuvriUIKit
