#pragma once

#include "NuvriUIKit/foundation/views/NRUKFillView.h"
#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"
#include "NuvriUIKit/style/values/NRUKStatefulBorder.h"
#include "platform/controls/table/NSTableView.h"
#include "platform/core/dates/DateFormatter.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace NuvriUIKit {

class NRUKDatePicker;
class NRUKStackButton;
class NRUKTextField;

class NRUKDatePickerDelegate {
public:
    virtual ~NRUKDatePickerDelegate() = default;

    /// Comes before the picker shows the new selection.
    virtual void datePickerDidPick(NRUKDatePicker& picker, Date date) = 0;
};

/// One month of the Gregorian calendar as six weeks of day buttons, under a title between two buttons that turn the
/// months. The time zone, and the day that is marked as today, are those of the moment when it was made.
class NRUKDatePicker : public NRUKFillView, public NSTableViewDataSource {
public:
    class Style;

    explicit NRUKDatePicker(CGRect frame = {});

    /// The look of the calendar; `style` is that of the fill view around it, which gives it corners and a border.
    Style& calendarStyle() const { return *calendarStyle_; }

    /// Held weakly.
    NRUKDatePickerDelegate* delegate() const { return delegate_.get(); }
    virtual void setDelegate(Weak<NRUKDatePickerDelegate> delegate) { delegate_ = std::move(delegate); }

    /// Every assignment, also of the same date, tells the delegate and turns to that month. A click assigns the first
    /// moment of its day. A date that no calendar holds, such as an infinite one, is ignored.
    Date selectedDate() const { return selectedDate_; }
    virtual void setSelectedDate(Date date);

    /// The title follows at once; the weekdays and their order with the next month or selection.
    const Locale& locale() const { return locale_; }
    virtual void setLocale(Locale locale);

    std::size_t numberOfRows(NSTableView& table) override;
    CGFloat heightOfRow(NSTableView& table, std::size_t row) override;
    Ref<NSView> viewFor(NSTableView& table, std::size_t column, std::size_t row) override;

protected:
    void didConstruct() override;

    virtual void setupLayout();
    virtual void updateCurrentMonthLabel();
    virtual void localeDidChange();
    virtual void selectedDateDidChange();

    /// Styles all but the grid.
    virtual void applyStyle();

    /// Carries values beyond their range over, and fills in the weekday and the week of the month.
    virtual DateComponents normalizedComponents(const DateComponents& components) const;

    /// Each new day button gets the first of these that fits its day.
    virtual void applySelectedDayStyle(NRUKStackButton& button);
    virtual void applyTodayDayStyle(NRUKStackButton& button);
    virtual void applyOtherMonthDayStyle(NRUKStackButton& button);
    virtual void applyCurrentMonthDayStyle(NRUKStackButton& button);

private:
    Ref<NSView> makeHeader();
    Ref<NSView> makeWeekdayName(int column) const;
    Ref<NSView> makeDayButton(const DateComponents& day);
    DateComponents componentsOf(Date date) const;
    int columnOfFirstDay() const;
    void showMonth(DateComponents anyDay, int monthsLater = 0);
    void showPreviousMonth() { showMonth(navigationDateComponents_, -1); }
    void showNextMonth() { showMonth(navigationDateComponents_, 1); }
    void pick(const DateComponents& day, const NSView& button);
    void focusSelectedDay();

    Weak<NRUKDatePickerDelegate> delegate_;
    Date selectedDate_ = Date::now();
    Locale locale_ = Locale::current();
    Calendar calendar_;

    /// Counts the days of the grid on a clock that is never put forward or back, so that a day that the local clocks
    /// skip altogether still has its place.
    Calendar dayCalendar_{.timeZone = *TimeZone::named("UTC")};
    /// Names the month and the year in the order and with the words of the locale: "March 2024", "2024年3月".
    DateFormatter titleDateFormatter_;
    DateComponents todayDateComponents_;
    DateComponents selectedDateComponents_;
    /// Once set up, the 1st of the month that is shown.
    DateComponents navigationDateComponents_;
    Ref<Style> calendarStyle_;
    Ref<NSTableView> tableview_;
    Ref<NRUKFillView> backgroundView_;
    Ref<NRUKTextField> currentMonthLabel_;
    Ref<NRUKStackButton> previousMonthButton_;
    Ref<NRUKStackButton> nextMonthButton_;
};

/// Starts from the tokens of `NRUKStyleGuide::NRUKDatePicker`. In every change, what is absent stays as it is.
class NRUKDatePicker::Style final : public ComponentStyle<NRUKDatePicker> {
public:
    using Colors = NRUKStatefulSettings<NSColor>;
    using Fonts = NRUKStatefulSettings<NRUKFontSettings>;

    struct Changes {
        Ref<NSColor> background{};
        std::optional<Colors> changeMonthButtonForeground{};
        std::optional<Colors> changeMonthButtonColorSettings{};
        std::optional<NRUKStatefulBorder> changeMonthButtonBorderSettings{};
    };

    struct FontChanges {
        std::optional<NRUKFontSettings> headerFontSettings{};
        std::optional<NRUKFontSettings> weekdayNamesFontSettings{};
    };

    struct DayChanges {
        std::optional<Colors> colorSettings{};
        std::optional<Fonts> fontSettings{};
        std::optional<NRUKStatefulBorder> borderSettings{};
        std::optional<NRUKCornerSettings> cornerSettings{};
    };

    Style();

    /// Shows the colour without storing it, and so only until the next `applyStyle` with `Changes`.
    void apply(Ref<NSColor> background);

    void applyStyle(const Changes& changes);

    /// The title changes at once. Whatever is in the grid, here and below, changes with the next month or selection.
    void applyStyle(const FontChanges& changes);
    void applyCurrentMonthDayButtonStyle(const DayChanges& changes) { currentMonthDay_.take(changes); }
    void applyOtherMonthDayButtonStyle(const DayChanges& changes) { otherMonthDay_.take(changes); }
    void applySelectedDayButtonStyle(const DayChanges& changes) { selectedDay_.take(changes); }

private:
    friend NRUKDatePicker;

    struct DayLook {
        Colors colorSettings;
        Fonts fontSettings;
        NRUKStatefulBorder borderSettings;
        NRUKCornerSettings cornerSettings;

        void take(const DayChanges& changes);
        void applyTo(NRUKStackButton& button) const;
    };

    Ref<NSColor> background_;
    NRUKFontSettings headerFontSettings_;
    NRUKFontSettings weekdayNamesFontSettings_;
    DayLook currentMonthDay_;
    DayLook today_;
    DayLook selectedDay_;
    DayLook otherMonthDay_;
    Colors changeMonthButtonForeground_;
    Colors changeMonthButtonColorSettings_;
    NRUKStatefulBorder changeMonthButtonBorderSettings_;
};

}  // namespace NuvriUIKit
