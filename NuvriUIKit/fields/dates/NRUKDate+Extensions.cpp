/*
 * Moves a date by splitting it into components, changing some of them and having the calendar put
 * them together again, which also carries days and months that run over.
 */
#include "NuvriUIKit/fields/dates/NRUKDate+Extensions.h"
#include "platform/core/dates/Calendar.h"

namespace NuvriUIKit {
namespace {

constexpr int daysInWeek = 7;

template <class Adjustment> Date adjusted(Date date, Adjustment adjust) {
    using enum Calendar::Component;
    const Calendar calendar;
    DateComponents components = calendar.dateComponents({year, month, day, weekday, hour, minute}, date);
    if (!components.day)
        return date;
    adjust(components);
    return calendar.date(components).value_or(date);
}

}  // namespace

std::optional<NRUKWeekdays> weekdayFromRawValue(int rawValue) {
    if (rawValue < 1 || rawValue > daysInWeek)
        return {};
    return NRUKWeekdays(rawValue);
}

Date combine(Date date, Date time) {
    using enum Calendar::Component;
    const DateComponents timeOfDay = Calendar().dateComponents({hour, minute}, time);
    if (!timeOfDay.hour)
        return date;
    return adjusted(date, [&](DateComponents& components) {
        components.hour = timeOfDay.hour;
        components.minute = timeOfDay.minute;
    });
}

Date moveToDay(Date date, int day) {
    return adjusted(date, [&](DateComponents& components) {
        // From 20 March, day 15 gives 15 April, while day 20 stays on the same date. In December
        // the month becomes 13, which the calendar carries into the next year.
        if (*components.day > day)
            ++*components.month;
        components.day = day;
    });
}

Date moveToWeekday(Date date, NRUKWeekdays weekday) {
    // From Friday (6) to Monday (2) is (2 - 6 + 7) % 7 = 3 days. Adding the week keeps the
    // remainder from going negative, and the same weekday gives 0.
    return adjusted(date, [&](DateComponents& components) {
        *components.day += (int(weekday) - *components.weekday + daysInWeek) % daysInWeek;
    });
}

bool dateIsEqual(const DateComponents& components, const DateComponents& other) {
    return components.day == other.day && components.month == other.month && components.year == other.year;
}

}  // namespace NuvriUIKit
