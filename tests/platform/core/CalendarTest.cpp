/*
 * Compares the calendar's conversions between instants and date fields with independently known
 * results, in both directions. One test walks through days beside the standard library's calendar,
 * others feed in fields out of range, clock changes at midnight and different locales. The zone
 * and locale are switched through a ScopedRegion, which lasts for one case of a loop.
 */
#include "platform/core/dates/Calendar.h"

#include "tests/support/ScopedRegion.h"

#include <gmock/gmock.h>

#include <chrono>
#include <climits>
#include <cmath>

namespace NuvriUIKit {
namespace {

using enum Calendar::Component;

// The standard library's calendar is the independent check.
TEST(CalendarTest, AgreesWithCivilDatesAcrossLeapYearsAndYearEnds) {
    namespace chrono = std::chrono;
    // Thai locales customarily count Buddhist years, 543 ahead. The years expected here are the
    // civil ones, so the locale must not shift them.
    const Calendar calendar{.locale = Locale("th-TH")};
    for (const int start : {0, 1582, 1899, 1999, 2023}) {
        // Two hundred days from 25 September reach 12 April or the day before, so each run crosses
        // a year end and a February: 1900 without a leap day, 2000 and 2024 with one. The chrono
        // calendar has no gap in October 1582.
        const chrono::sys_days first = chrono::year(start) / 9 / 25;
        for (auto each = first; each < first + chrono::days(200); ++each) {
            const chrono::year_month_day civil = each;
            // The chrono encoding starts with Sunday as 0, the components with Sunday as 1.
            const DateComponents expected{.year = int(civil.year()),
                                          .month = int(unsigned(civil.month())),
                                          .day = int(unsigned(civil.day())),
                                          .weekday = int(chrono::weekday(each).c_encoding()) + 1};
            const Date midnight{chrono::duration<double>(each.time_since_epoch()).count()};
            // A tenth of a second before the next midnight is still the same day, so rounding up
            // would fail here.
            ASSERT_EQ(calendar.dateComponents({year, month, day, weekday}, midnight.addingTimeInterval(86399.9)),
                      expected);
            ASSERT_EQ(calendar.date(expected), midnight);
        }
    }
    EXPECT_EQ(calendar.numberOfDaysInMonth(2024, 2), 29);
    EXPECT_EQ(calendar.numberOfDaysInMonth(1900, 2), 28);
}

TEST(CalendarTest, CarriesValuesOverAndIgnoresStaleWeekFields) {
    // Day 0 is the day before the first. Month 0 of 2024 is December 2023, whose day 0 is 30
    // November, so day -3 is 27 November. Hour 24 with minute 61 gives 01:01 on the next day.
    // Weekday 7 contradicts 1 May 2024, a Wednesday, and loses to the day.
    const std::pair<DateComponents, const char*> cases[] = {
        {{.year = 2024, .month = 3, .day = 0}, "2024-02-29 00:00:00"},
        {{.year = 2024, .month = 13}, "2025-01-01 00:00:00"},
        {{.year = 2024, .month = 0, .day = -3}, "2023-11-27 00:00:00"},
        {{.year = 2023, .month = 12, .day = 31, .hour = 24, .minute = 61}, "2024-01-01 01:01:00"},
        {{.year = 2024, .month = 5, .day = 1, .weekday = 7, .weekOfMonth = 4}, "2024-05-01 00:00:00"},
    };
    for (const auto& [components, text] : cases)
        EXPECT_EQ(localText(Calendar().date(components).value()), text);

    // Values at the limits of int must give nothing instead of overflowing on the way.
    EXPECT_EQ(Calendar().date({.year = 2024, .month = INT_MIN}), std::nullopt);
    EXPECT_EQ(Calendar().date({.year = 2024, .day = INT_MAX}), std::nullopt);
    EXPECT_EQ(Calendar().dateComponents(year, {NAN}), DateComponents());
    EXPECT_EQ(localText({INFINITY}), "");
}

TEST(CalendarTest, ADayBeginsAtItsFirstInstantWhenMidnightIsSkippedOrRepeated) {
    // In São Paulo the clock jumps from 00:00 to 01:00, so the day starts at 01:00. In Havana it
    // goes back from 01:00 to 00:00, and the earlier of the two midnights counts.
    const struct {
        const char* zone;
        Date start;
        const char *text, *textBefore;
    } cases[] = {
        {"America/Sao_Paulo", {1541300400}, "2018-11-04 01:00:00", "2018-11-03 23:59:59"},
        {"America/Havana", {1541304000}, "2018-11-04 00:00:00", "2018-11-03 23:59:59"},
    };
    for (const auto& [zone, start, text, textBefore] : cases) {
        const ScopedRegion region("pt-BR", zone);
        EXPECT_EQ(localDate(2018, 11, 4), start) << zone;
        EXPECT_EQ(localText(start), text);
        EXPECT_EQ(localText(start.addingTimeInterval(-1)), textBefore);
    }
    EXPECT_EQ(TimeZone::named("Europe/Atlantis"), std::nullopt);
}

TEST(CalendarTest, WeeksAndNamesFollowTheLocale) {
    // 3 March 2024 is a Sunday and the 1st a Friday. With weeks from Sunday it falls in week 2. In
    // Germany the week from Monday has only three days in March, too few to count, which makes it
    // week 0.
    const struct {
        const char* locale;
        int firstWeekday, weekOfMonth;
        const char *sunday, *month, *year, *number;
    } cases[] = {
        {"en_US", 1, 2, "Sun", "March", "2024", "2024"},   {"de-DE", 2, 0, "So.", "März", "2024", "2024"},
        {"ar-EG", 7, 2, "الأحد", "مارس", "٢٠٢٤", "٢٠٢٤"},  {"ja-JP", 1, 2, "日", "3月", "2024年", "2024"},
        {"fa-IR", 7, 2, "یکشنبه", "مارس", "۲۰۲۴", "۲۰۲۴"},
    };
    const Date date = localDate(2024, 3, 3);
    for (const auto& expected : cases) {
        const ScopedRegion region(expected.locale);
        // The template names just the wanted fields, and the locale supplies the pattern, which is
        // how the Japanese year gains its 年.
        const auto format = [&](const char* fields) {
            return DateFormatter{DateFormatter::dateFormatFromTemplate(fields, Locale::current()).value()}.string(date);
        };
        EXPECT_EQ(Calendar().firstWeekday(), expected.firstWeekday) << expected.locale;
        EXPECT_EQ(Calendar().dateComponents(weekOfMonth, date).weekOfMonth, expected.weekOfMonth) << expected.locale;
        EXPECT_EQ(Calendar().shortWeekdaySymbols().front(), expected.sunday);
        EXPECT_EQ(format("MMMM"), expected.month);
        EXPECT_EQ(format("yyyy"), expected.year);
        EXPECT_EQ(Locale::current().formatInteger(2024), expected.number);
    }
    EXPECT_EQ(Calendar{.locale = Locale("no such locale!")}.shortWeekdaySymbols().size(), 7u);
}

TEST(CalendarTest, FormattedDatesComeApartIntoFieldsAndLiterals) {
    using testing::FieldsAre;
    // The quoted text and the plain space after it form one literal, and the d inside "day" is no
    // field. H and a touch, yet come out as two parts.
    const DateFormatter formatter{.dateFormat = "'📅 day' d, Ha"};
    EXPECT_THAT(formatter.parts(localDate(2024, 3, 9, 14)),
                testing::ElementsAre(FieldsAre("📅 day ", std::nullopt), FieldsAre("9", 'd'),
                                     FieldsAre(", ", std::nullopt), FieldsAre("14", 'H'), FieldsAre("PM", 'a')));
}

}  // namespace
}  // namespace NuvriUIKit
