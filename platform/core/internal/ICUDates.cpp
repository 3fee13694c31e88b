/*
 * Turns the locale, time zone and calendar types into ICU objects that follow Gregorian rules
 * throughout. Calendars start with no field set, and the overload with a date fills one in.
 */
#include "platform/core/internal/ICUDates.h"

#include <unicode/gregocal.h>

#include <cmath>
#include <limits>

namespace NuvriUIKit {

icu::Locale toICU(const Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale result = icu::Locale::forLanguageTag(locale.identifier(), status);
    if (U_FAILURE(status))
        result = icu::Locale::getRoot();
    // ICU calls do nothing on a failed status, so without the reset the root locale would miss its
    // calendar keyword.
    status = U_ZERO_ERROR;
    result.setKeywordValue("calendar", "gregorian", status);
    return result;
}

std::unique_ptr<icu::Calendar> toICU(const Calendar& calendar) {
    UErrorCode status = U_ZERO_ERROR;
    auto* timeZone = icu::TimeZone::createTimeZone(toICU(calendar.timeZone.identifier()));
    // The calendar takes ownership of the time zone, so it must not be deleted here.
    auto result = std::make_unique<icu::GregorianCalendar>(timeZone, toICU(calendar.locale), status);
    // Moves the switch from the Julian calendar to the earliest possible time.
    result->setGregorianChange(std::numeric_limits<UDate>::lowest(), status);
    result->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    result->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    // A new ICU calendar holds the current time; uncleared, its milliseconds would leak into dates
    // made from components.
    result->clear();
    return result;
}

std::unique_ptr<icu::Calendar> toICU(const Calendar& calendar, Date date) {
    if (!std::isfinite(date.timeIntervalSince1970))
        return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    auto result = toICU(calendar);
    // Rounding down also holds before 1970: -0.0005 seconds becomes -1 millisecond, where
    // truncation would give 0.
    result->setTime(std::floor(date.timeIntervalSince1970 * U_MILLIS_PER_SECOND), status);
    return result;
}

}  // namespace NuvriUIKit
