/*
 * Converts between moments and calendar components through one table that ties each component to
 * its ICU field. Reading adds a field's offset and writing subtracts it, so both directions agree.
 * Each call builds its own ICU calendar from the locale and time zone, and no state is kept
 * between calls.
 */
#include "platform/core/dates/Calendar.h"

#include "platform/core/internal/ICUDates.h"

#include <unicode/dtfmtsym.h>

namespace NuvriUIKit {
namespace {

using Component = Calendar::Component;

// A row with a `first` value takes part in making a date; one without is only ever read. The
// member pointer lets the same loop serve every component.
struct Field {
    Component component;
    std::optional<int> DateComponents::*member;
    UCalendarDateFields icuField;

    /// The value of an absent component; none for those that play no part in making a date.
    std::optional<int> first{};

    /// What ICU's numbering lacks: its months count from 0.
    int offset{};
};

// The extended year runs on through 0 into negative numbers, so no era is needed.
constexpr Field fields[] = {
    {Component::year, &DateComponents::year, UCAL_EXTENDED_YEAR, 1},
    {Component::month, &DateComponents::month, UCAL_MONTH, 1, 1},
    {Component::day, &DateComponents::day, UCAL_DATE, 1},
    {Component::hour, &DateComponents::hour, UCAL_HOUR_OF_DAY, 0},
    {Component::minute, &DateComponents::minute, UCAL_MINUTE, 0},
    {Component::second, &DateComponents::second, UCAL_SECOND, 0},
    {Component::weekday, &DateComponents::weekday, UCAL_DAY_OF_WEEK},
    {Component::weekOfMonth, &DateComponents::weekOfMonth, UCAL_WEEK_OF_MONTH},
};

// ICU counts days in 32 bits and does not notice when they overflow.
constexpr int largestValue = 4'000'000;

}  // namespace

DateComponents Calendar::dateComponents(OptionSet<Component> components, Date date) const {
    const auto calendar = toICU(*this, date);
    if (!calendar)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    DateComponents result;
    for (const Field& field : fields)
        if (components.contains(field.component))
            result.*field.member = calendar->get(field.icuField, status) + field.offset;
    return U_SUCCESS(status) ? result : DateComponents();
}

std::optional<Date> Calendar::date(const DateComponents& components) const {
    const auto calendar = toICU(*this);
    for (const Field& field : fields) {
        if (!field.first)
            continue;
        const int value = (components.*field.member).value_or(*field.first);
        // Checked before the value reaches ICU, since the carrying over would hide an overflow.
        if (value < -largestValue || value > largestValue)
            return {};
        // ICU carries over what is out of range: day 0 of March 2024 becomes 29 February, and
        // month 13, set as 12, becomes the next January.
        calendar->set(field.icuField, value - field.offset);
    }
    UErrorCode status = U_ZERO_ERROR;
    const UDate milliseconds = calendar->getTime(status);
    if (U_FAILURE(status))
        return {};
    return Date{milliseconds / U_MILLIS_PER_SECOND};
}

int Calendar::numberOfDaysInMonth(int year, int month) const {
    // The 15th is far from both ends of the month. The month may carry over here too: month 14 of
    // 2023 is February 2024 and gives 29. Without a date the answer is 0.
    const auto midMonth = date({.year = year, .month = month, .day = 15});
    UErrorCode status = U_ZERO_ERROR;
    return midMonth ? toICU(*this, *midMonth)->getActualMaximum(UCAL_DATE, status) : 0;
}

int Calendar::firstWeekday() const {
    UErrorCode status = U_ZERO_ERROR;
    return toICU(*this)->getFirstDayOfWeek(status);
}

std::vector<std::string> Calendar::shortWeekdaySymbols() const {
    using Symbols = icu::DateFormatSymbols;
    UErrorCode status = U_ZERO_ERROR;
    const Symbols symbols(toICU(locale), status);
    int count = 0;
    const icu::UnicodeString* names = symbols.getWeekdays(count, Symbols::FORMAT, Symbols::ABBREVIATED);

    std::vector<std::string> result;
    // ICU's array is indexed by weekday, with Sunday at 1, so entry 0 is not used. A missing name
    // becomes empty text, which keeps the count at seven.
    for (int weekday = UCAL_SUNDAY; weekday <= UCAL_SATURDAY; ++weekday)
        result.push_back(weekday < count ? fromICU(names[weekday]) : "");
    return result;
}

}  // namespace NuvriUIKit
