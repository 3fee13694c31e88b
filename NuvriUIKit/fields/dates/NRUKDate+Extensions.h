#pragma once

#include "platform/core/dates/Date.h"

#include <optional>

namespace NuvriUIKit {

/// The days of the week, numbered as in `DateComponents::weekday`.
enum class NRUKWeekdays { sunday = 1, monday, tuesday, wednesday, thursday, friday, saturday };

/// None outside 1 to 7.
std::optional<NRUKWeekdays> weekdayFromRawValue(int rawValue);

// The three functions below work in the Gregorian calendar and the current time zone, on any thread. They drop the
// seconds, and give `date` back unchanged where the calendar has no answer.

/// The day of `date` at the hour and minute of `time`.
Date combine(Date date, Date time);

/// The next date with that day of the month, counting from `date` itself, at the same time of day. A day that the month
/// lacks carries over: 31 April is 1 May.
Date moveToDay(Date date, int day);

/// The next date on that weekday, counting from `date` itself, at the same time of day.
Date moveToWeekday(Date date, NRUKWeekdays weekday);

/// Whether day, month and year agree, or are absent from both. Nothing else counts.
bool dateIsEqual(const DateComponents& components, const DateComponents& other);

}  // namespace NuvriUIKit
