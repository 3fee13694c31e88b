#pragma once

#include "platform/core/OptionSet.h"
#include "platform/core/dates/Date.h"
#include "platform/core/dates/Locale.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace NuvriUIKit {

/// The Gregorian calendar, whatever calendar the locale prefers, and also before it was introduced. May be used on any
/// thread.
struct Calendar {
    enum class Component : std::uint8_t {
        year = 1 << 0,
        month = 1 << 1,
        day = 1 << 2,
        hour = 1 << 3,
        minute = 1 << 4,
        second = 1 << 5,
        weekday = 1 << 6,
        weekOfMonth = 1 << 7,
    };

    Locale locale = Locale::current();
    TimeZone timeZone = TimeZone::current();

    /// Exactly the components asked for; none of them for a date that is not finite.
    DateComponents dateComponents(OptionSet<Component> components, Date date) const;

    /// Values beyond their range carry over (day 0, month 13), absent ones are the first of their range, and the
    /// weekday and the week are ignored. A time that the clocks skip gives the first moment after the gap, and one that
    /// they repeat gives its first occurrence. None for values in the millions.
    std::optional<Date> date(const DateComponents& components) const;

    int numberOfDaysInMonth(int year, int month) const;

    /// The weekday on which the locale's weeks start; 1 is Sunday.
    int firstWeekday() const;

    /// Seven names, Sunday's first.
    std::vector<std::string> shortWeekdaySymbols() const;
};

}  // namespace NuvriUIKit
