/*
 * Opens a date picker at a fixed date and locale, then reads its title, weeks, colours and
 * reported picks. `open` replaces the picker, `turn` presses a month button, and `row` and `cell`
 * read the grid, whose row 0 holds the weekday names. Picks reach the listener as local time text,
 * so a wrong time of day shows up as well as a wrong day. The cases cover clock changes, locales,
 * styling and a delegate that alters or releases the picker during a pick.
 */
#include "NuvriUIKit/fields/dates/NRUKDatePicker.h"

#include "NuvriUIKit/style/tokens/NRUKStyleGuide+NRUKDatePicker.h"
#include "tests/NuvriUIKit/fields/CalendarParts.h"
#include "tests/support/ScopedRegion.h"
#include "tests/support/ThemedTest.h"

#include <array>
#include <cmath>

namespace NuvriUIKit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace Tokens = NRUKStyleGuide::NRUKDatePicker;

class Listener : public NSObject, public NRUKDatePickerDelegate {
public:
    void datePickerDidPick(NRUKDatePicker&, Date date) override {
        picks.push_back(localText(date));
        // The action is cleared before it runs, because it may set a date and so bring a nested
        // pick back here. Picks with no action set call an empty `Callback`, which must do
        // nothing.
        std::exchange(once, nullptr)();
    }

    std::vector<std::string> picks;
    Callback<void()> once;
};

/// Today is Friday, 15 March 2024.
class DatePickerTest : public ThemedTest {
protected:
    void open(Date date) {
        if (picker)
            picker->removeFromSuperview();
        picker = make<NRUKDatePicker>();
        // The date is set before the delegate, so opening a picker leaves no entry in `picks`.
        picker->setSelectedDate(date);
        picker->setDelegate(listener.get());
        show(picker, {20, 0});
        ui.settle();
    }

    NSView& cell(std::size_t row, std::size_t column) { return cellOf(*picker, row, column); }
    void turn(const std::string& direction) { ui.click(buttonIdentified(*picker, "btn.month." + direction)); }
    // Samples near the left edge at mid-height: clear of the number in the middle, and inside the
    // border that a later test reads at 0.5.
    CGColor fillOf(NSView& view) { return ui.colorAt(view, {4, view.bounds().midY()}); }

    std::string row(std::size_t index) {
        std::string text;
        for (std::size_t column = 0; column < 7; ++column) {
            NSView* view = &cell(index, column);
            text += column == 0 ? "" : " ";
            // Weekday names are text fields, whereas days are buttons and are read through their
            // accessibility titles.
            text += index == 0 ? as<NSTextField>(view)->stringValue() : view->accessibilityTitle();
        }
        return text;
    }

    const Ref<NSColor> red = make<NSColor>(1, 0, 0, 1), green = make<NSColor>(0, 1, 0, 1),
                       blue = make<NSColor>(0, 0, 1, 1), yellow = make<NSColor>(1, 1, 0, 1);
    // Declared before the picker, so the locale is in place before one is made and stays until the
    // last one is destroyed.
    ScopedRegion region{"en-US"};
    Ref<Listener> listener = make<Listener>();
    Ref<NRUKDatePicker> picker;
};

TEST_F(DatePickerTest, LaysOutMonthsByTheLocalesWeek) {
    // The grid has six weeks whatever the month needs. February 2015 fills exactly four, so rows 5
    // and 6 show 1 to 14 March. The year 2100 has no 29 February, and "en-EG" starts its week on
    // Saturday because the region decides, not the language.
    const struct {
        const char* locale;
        int year, month;
        const char *title, *names, *firstWeek, *fifthWeek, *lastWeek;
    } cases[] = {
        {"en-US", 2015, 2, "February 2015", "Sun Mon Tue Wed Thu Fri Sat", "1 2 3 4 5 6 7", "1 2 3 4 5 6 7",
         "8 9 10 11 12 13 14"},
        {"en-US", 2024, 2, "February 2024", "Sun Mon Tue Wed Thu Fri Sat", "28 29 30 31 1 2 3", "25 26 27 28 29 1 2",
         "3 4 5 6 7 8 9"},
        {"en-US", 2100, 3, "March 2100", "Sun Mon Tue Wed Thu Fri Sat", "28 1 2 3 4 5 6", "28 29 30 31 1 2 3",
         "4 5 6 7 8 9 10"},
        {"en-US", 2022, 1, "January 2022", "Sun Mon Tue Wed Thu Fri Sat", "26 27 28 29 30 31 1", "23 24 25 26 27 28 29",
         "30 31 1 2 3 4 5"},
        {"de-DE", 2024, 12, "Dezember 2024", "Mo. Di. Mi. Do. Fr. Sa. So.", "25 26 27 28 29 30 1",
         "23 24 25 26 27 28 29", "30 31 1 2 3 4 5"},
        {"en-EG", 2024, 1, "January 2024", "Sat Sun Mon Tue Wed Thu Fri", "30 31 1 2 3 4 5", "27 28 29 30 31 1 2",
         "3 4 5 6 7 8 9"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.title);
        const ScopedRegion other(each.locale);
        // One minute before midnight, so a grid that let the time of day leak into its dates could
        // slip by a day.
        open(localDate(each.year, each.month, 20, 23, 59));
        EXPECT_THAT((std::array{titleOf(*picker), row(0), row(1), row(5), row(6)}),
                    ElementsAre(each.title, each.names, each.firstWeek, each.fifthWeek, each.lastWeek));
    }
}

TEST_F(DatePickerTest, TitlesTheMonthAsTheLocaleNamesAMonthOfAYear) {
    const std::pair<const char*, const char*> cases[] = {
        {"ja-JP", "2024年3月"},  {"zh-CN", "2024年3月"}, {"ko-KR", "2024년 3월"},
        {"en-US", "March 2024"}, {"de-DE", "März 2024"}, {"ar", "مارس ٢٠٢٤"},
    };
    for (const auto& [locale, title] : cases) {
        SCOPED_TRACE(locale);
        {
            // The inner scope ends this locale before the second picker is made, which therefore
            // starts in English and learns the locale from `setLocale` alone.
            const ScopedRegion made(locale);
            open(localDate(2024, 3, 15));
            EXPECT_EQ(titleOf(*picker), title);
        }
        open(localDate(2024, 3, 15));
        picker->setLocale(Locale(locale));
        EXPECT_EQ(titleOf(*picker), title) << "after a change of locale";
    }
}

TEST_F(DatePickerTest, HasItsOwnSizeAndMirrorsItsGrid) {
    open(Date::now());
    // Seven columns of 35 with gaps of 1 make 251, and a margin of 8 on both sides gives 267. The
    // height adds up to 289, with six weeks of 36 each.
    EXPECT_EQ(picker->frame().size, (CGSize{267, 8 + 24 + 8 + 25 + 6 * 36 + 8}));
    EXPECT_EQ(cell(2, 1).frame(), (CGRect{36, 62, 35, 35}));

    app.setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    open(Date::now());
    // Mirrored within a grid 251 wide, the cell starts at 251 - 36 - 35 = 180.
    EXPECT_EQ(cell(2, 1).frame(), (CGRect{180, 62, 35, 35}));
}

TEST_F(DatePickerTest, TurnsAcrossTheYearWithoutSelecting) {
    open(localDate(2024, 1, 31));
    turn("previous");
    EXPECT_EQ(titleOf(*picker), "December 2023");
    EXPECT_EQ(row(1), "26 27 28 29 30 1 2");
    turn("next");
    // The second turn goes from January to February, which has no 31st; the selected day must not
    // carry the title on into March.
    turn("next");
    EXPECT_EQ(titleOf(*picker), "February 2024");
    EXPECT_EQ(picker->selectedDate(), localDate(2024, 1, 31));
    EXPECT_THAT(listener->picks, IsEmpty());

    // Setting the same date again still turns back to its month and is reported. The two dates
    // after it are unusable and are ignored, so one pick is logged.
    picker->setSelectedDate(picker->selectedDate());
    picker->setSelectedDate({NAN});
    picker->setSelectedDate({1e15});
    EXPECT_EQ(titleOf(*picker), "January 2024");
    EXPECT_THAT(listener->picks, ElementsAre("2024-01-31 00:00:00"));
}

TEST_F(DatePickerTest, PicksMidnightAndTurnsToTheMonthOfTheDay) {
    open(localDate(2024, 12, 10, 17, 30));
    ui.click(cell(2, 3));
    EXPECT_EQ(titleOf(*picker), "December 2024");
    // Row 5 reads 29 30 31 1 2 3 4, so column 4 is 2 January, and picking it turns the calendar
    // into the next year.
    ui.click(cell(5, 4));
    EXPECT_EQ(titleOf(*picker), "January 2025");
    EXPECT_EQ(picker->selectedDate(), localDate(2025, 1, 2));
    EXPECT_THAT(listener->picks, ElementsAre("2024-12-11 00:00:00", "2025-01-02 00:00:00"));
}

TEST_F(DatePickerTest, KeepsADayWhoseMidnightTheClocksSkip) {
    const ScopedRegion saoPaulo("en-US", "America/Sao_Paulo");
    open(localDate(2018, 11, 3, 23, 30));
    EXPECT_EQ(row(1), "28 29 30 31 1 2 3");
    EXPECT_EQ(row(2), "4 5 6 7 8 9 10");
    // Clocks in São Paulo jumped from midnight to one on 4 November 2018, so the day begins at
    // 01:00. The pick reports that hour, and the cell must still be recognised as the selected
    // day.
    ui.click(cell(2, 0));
    EXPECT_THAT(listener->picks, ElementsAre("2018-11-04 01:00:00"));
    EXPECT_EQ(fillOf(cell(2, 0)), NRUKTheme::accent()->cgColor());
}

TEST_F(DatePickerTest, ShowsADayThatTheClocksSkipAltogether) {
    const ScopedRegion apia("en-US", "Pacific/Apia");
    open(localDate(2011, 12, 20, 12));
    EXPECT_EQ(row(5), "25 26 27 28 29 30 31");
    // Samoa went straight from 29 to 31 December 2011. The cell for the 30th is shown all the
    // same, and picking it gives the 31st.
    ui.click(cell(5, 5));
    EXPECT_THAT(listener->picks, ElementsAre("2011-12-31 00:00:00"));
}

TEST_F(DatePickerTest, KeepsTheFocusOnADayPickedByKeyboard) {
    open(Date::now());
    ASSERT_TRUE(window->makeFirstResponder(&cell(6, 2)));
    ui.key(KeyCode::space);
    // 2 April sits in the last row of March but in row 1 of April. Picking it turns the month, and
    // the focus has to follow the day to its new cell.
    EXPECT_EQ(window->firstResponder(), &cell(1, 2));
    ui.key(KeyCode::tab);
    ui.key(KeyCode::space);
    EXPECT_THAT(listener->picks, ElementsAre("2024-04-02 00:00:00", "2024-04-03 00:00:00"));
}

TEST_F(DatePickerTest, LetsTheDelegateChooseAnotherDayOrReleaseIt) {
    open(Date::now());
    // The delegate's date must win over the day that was clicked. Setting it counts as a pick too,
    // so this click adds two entries.
    listener->once = [&] { picker->setSelectedDate(localDate(1999, 7, 4)); };
    ui.click(cell(2, 2));
    EXPECT_EQ(titleOf(*picker), "July 1999");

    const Weak gone = picker;
    // Holds on to a cell beyond the life of its picker. Pressing it later must report nothing,
    // which keeps the total at three.
    const Ref survivor = &cell(3, 3);
    listener->once = [&] { std::exchange(picker, nullptr)->removeFromSuperview(); };
    ui.click(cell(2, 2));
    EXPECT_FALSE(gone);
    survivor->accessibilityPerformPress();
    EXPECT_EQ(listener->picks.size(), 3);
}

TEST_F(DatePickerTest, TakesANewLocaleIntoTheTitleAndThenIntoTheGrid) {
    open(Date::now());
    picker->setLocale(Locale("ar-EG"));
    EXPECT_EQ(titleOf(*picker), "مارس ٢٠٢٤");
    // The title changes at once, but the week keeps its old digits and its Sunday start until the
    // month is turned.
    EXPECT_EQ(row(1), "25 26 27 28 29 1 2");
    turn("next");
    EXPECT_EQ(row(1), "٣٠ ٣١ ١ ٢ ٣ ٤ ٥");
    for (std::size_t column = 0; column < 7; ++column)
        EXPECT_LE(cell(0, column).intrinsicContentSize().width, 35) << "a long name fits its column";
}

TEST_F(DatePickerTest, GivesEachDayTheLookOfItsFirstKind) {
    Tokens::selectedDayColorSettings = [&] { return red; };
    Tokens::todayColorSettings = [&] { return green; };
    Tokens::otherMonthColorSettings = [&] { return blue; };
    Tokens::colorSettings = [&] { return yellow; };
    // Today becomes 1 April, a day that also appears in the grid for March, so one cell is both
    // today and in another month.
    ui.setTimeIntervalSince1970(localDate(2024, 4, 1, 12).timeIntervalSince1970);

    open(localDate(2024, 3, 1));
    // The first matching kind decides: selected, then today, then another month, then an ordinary
    // day. Hence 1 April is green here and not blue.
    EXPECT_EQ(fillOf(cell(1, 5)), red->cgColor());
    EXPECT_EQ(fillOf(cell(6, 1)), green->cgColor());
    EXPECT_EQ(fillOf(cell(1, 4)), blue->cgColor());
    EXPECT_EQ(fillOf(cell(1, 6)), yellow->cgColor());
    EXPECT_EQ(ui.colorAt(cell(6, 1), {0.5, 17}), NRUKTheme::accent()->cgColor());
    EXPECT_TRUE(isEqual(as<NRUKStackButton>(&cell(1, 5))->firstTitleLabel()->textColor(), NRUKTheme::onAccent()));

    turn("next");
    EXPECT_EQ(fillOf(cell(1, 1)), green->cgColor());
    picker->setSelectedDate(Date::now());
    ui.settle();
    // The same cell is now both selected and today, and the selected look wins.
    EXPECT_EQ(fillOf(cell(1, 1)), red->cgColor());
}

TEST_F(DatePickerTest, RestylesItsFrameAtOnceAndItsGridWithTheNextMonth) {
    open(localDate(2024, 3, 31));
    const Ref style = &picker->calendarStyle();
    style->apply(red);
    style->applyCurrentMonthDayButtonStyle({.colorSettings = green});
    style->applyOtherMonthDayButtonStyle({.colorSettings = blue});
    style->applySelectedDayButtonStyle({.colorSettings = yellow});
    ui.settle();
    // The red given to the picker shows straight away, while the green set for days of the current
    // month waits for the grid to be rebuilt.
    EXPECT_EQ(fillOf(cell(2, 2)), red->cgColor());

    style->applyStyle({.changeMonthButtonColorSettings = blue});
    style->applyStyle({.headerFontSettings = NRUKFontSettings{.color = red},
                       .weekdayNamesFontSettings = NRUKFontSettings{.color = green}});
    ui.advance(1s);
    // A style given without a background brings back the theme's own. The blue of the month
    // buttons, set by the first call, survives the second.
    EXPECT_EQ(fillOf(*picker), NRUKTheme::desktopMenu()->cgColor());
    EXPECT_EQ(fillOf(buttonIdentified(*picker, "btn.month.next")), blue->cgColor());
    EXPECT_TRUE(isEqual(descendants<NRUKTextField>(*picker).at(0)->textColor(), red));

    turn("next");
    EXPECT_EQ(fillOf(cell(2, 2)), green->cgColor());
    EXPECT_EQ(fillOf(cell(6, 2)), blue->cgColor());
    // 31 March is the selected day and lies outside April, so it takes the selected look.
    EXPECT_EQ(fillOf(cell(1, 0)), yellow->cgColor());
    EXPECT_TRUE(isEqual(as<NSTextField>(&cell(0, 0))->textColor(), green));

    std::exchange(picker, nullptr)->removeFromSuperview();
    ui.settle();
    ASSERT_FALSE(style->component());
    // The style outlives its picker, and using it then must be harmless.
    style->apply(red);
    style->applyStyle({.background = red});
}

}  // namespace
}  // namespace NuvriUIKit
