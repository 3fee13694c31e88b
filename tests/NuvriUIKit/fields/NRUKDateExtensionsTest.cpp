/*
 * Checks date arithmetic in local time: moving to a day of the month or a weekday, joining a day
 * with a time, and comparing components. Moves go forward or stay put, and clock changes or
 * impossible input must not yield a wrong day.
 */
#include "NuvriUIKit/fields/dates/NRUKDate+Extensions.h"
#include "tests/support/ScopedRegion.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace NuvriUIKit {
namespace {

using enum NRUKWeekdays;

TEST(NRUKDateExtensionsTest, MovesForwardInLocalTimeAndDropsTheSeconds) {
    const ScopedRegion region("ar-EG", "America/Sao_Paulo");
    const Date tenthOfApril = localDate(2024, 4, 10, 23, 20, 33);
    const Date aTuesday = localDate(2024, 1, 30, 8, 0, 5);
    // Moving to a day keeps the date if it matches and otherwise looks ahead. From 10 April, day 9
    // means 9 May, and day 31, which April lacks, becomes 1 May. Likewise day 29 from 31 January
    // is 29 February in 2024 but 1 March in 2023.
    const std::pair<Date, const char*> cases[] = {
        {combine(localDate(2024, 3, 3, 23, 0, 59), localDate(1999, 7, 1, 17, 45, 30)), "2024-03-03 17:45:00"},
        {moveToDay(tenthOfApril, 10), "2024-04-10 23:20:00"},
        {moveToDay(tenthOfApril, 9), "2024-05-09 23:20:00"},
        {moveToDay(tenthOfApril, 31), "2024-05-01 23:20:00"},
        {moveToDay(localDate(2023, 12, 20), 5), "2024-01-05 00:00:00"},
        {moveToDay(localDate(2024, 1, 31), 29), "2024-02-29 00:00:00"},
        {moveToDay(localDate(2023, 1, 31), 29), "2023-03-01 00:00:00"},
        {moveToWeekday(aTuesday, tuesday), "2024-01-30 08:00:00"},
        {moveToWeekday(aTuesday, saturday), "2024-02-03 08:00:00"},
        {moveToWeekday(aTuesday, monday), "2024-02-05 08:00:00"},

        // The clocks went from midnight to one on 4 November 2018.
        {moveToWeekday(localDate(2018, 11, 1), sunday), "2018-11-04 01:00:00"},
        {moveToWeekday(localDate(2018, 11, 1, 9), monday), "2018-11-05 09:00:00"},
    };
    for (const auto& [date, text] : cases)
        EXPECT_EQ(localText(date), text);
}

TEST(NRUKDateExtensionsTest, KeepsTheDateWhenTheCalendarHasNoAnswer) {
    const Date date = localDate(2024, 4, 10, 14, 20, 33);
    // The result is the very same date, with its 33 seconds, although a successful move would drop
    // them.
    EXPECT_EQ(moveToDay(date, INT_MAX), date);
    EXPECT_EQ(combine(date, {NAN}), date);
    EXPECT_EQ(moveToWeekday({INFINITY}, monday), Date{INFINITY});
}

TEST(NRUKDateExtensionsTest, WeekdaysAreNumberedFromSunday) {
    EXPECT_EQ(weekdayFromRawValue(0), std::nullopt);
    EXPECT_EQ(weekdayFromRawValue(1), sunday);
    EXPECT_EQ(weekdayFromRawValue(7), saturday);
    EXPECT_EQ(weekdayFromRawValue(8), std::nullopt);
}

TEST(NRUKDateExtensionsTest, ComponentsCompareByCalendarDayAlone) {
    const DateComponents day{.year = 2024, .month = 3, .day = 9};
    // The hour and even a weekday that contradicts the date are ignored.
    EXPECT_TRUE(dateIsEqual(day, {.year = 2024, .month = 3, .day = 9, .hour = 5, .weekday = 1}));
    // A missing year equals another missing year, but not a given one.
    EXPECT_TRUE(dateIsEqual({.month = 3, .day = 9}, {.month = 3, .day = 9}));
    EXPECT_FALSE(dateIsEqual(day, {.month = 3, .day = 9}));
    EXPECT_FALSE(dateIsEqual(day, {.year = 2024, .month = 4, .day = 9}));
    EXPECT_FALSE(dateIsEqual(day, {.year = 2024, .month = 3, .day = 8}));
}

}  // namespace
}  // namespace NuvriUIKit
