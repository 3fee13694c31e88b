#pragma once

#include "platform/core/dates/Calendar.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace NuvriUIKit {

inline icu::UnicodeString toICU(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

inline std::string fromICU(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

/// The locale, with the Gregorian calendar in place of its own.
icu::Locale toICU(const Locale& locale);

std::unique_ptr<icu::Calendar> toICU(const Calendar& calendar);

/// The calendar, set to a date; none for a date that is not finite.
std::unique_ptr<icu::Calendar> toICU(const Calendar& calendar, Date date);

}  // namespace NuvriUIKit
