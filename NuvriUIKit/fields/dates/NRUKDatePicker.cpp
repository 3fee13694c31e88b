/*
 * Shows one month as a grid of day buttons beneath a header with the month's name and two buttons
 * for changing it. Setting a date tells the delegate, then turns to that date's month. showMonth
 * stores the first day of the month in navigationDateComponents_ and reloads the table, whose
 * cells are worked out from that day alone. The stored month must therefore be normalized, and set
 * before any reload.
 */
#include "NuvriUIKit/fields/dates/NRUKDatePicker.h"

#include "NuvriUIKit/buttons/NRUKStackButton.h"
#include "NuvriUIKit/fields/dates/NRUKDate+Extensions.h"
#include "NuvriUIKit/fields/text/NRUKTextField.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/style/fonts/NRUKNSControl+Fonts.h"
#include "NuvriUIKit/text/NRUKNSTextField+Extensions.h"
#include "platform/views/NSWindow.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace NuvriUIKit {
namespace {

constexpr int daysInWeek = 7;
// A month of 31 days that starts in the last column takes 6 + 31 = 37 cells, more than five weeks
// hold.
constexpr int weeksShown = 6;
constexpr CGFloat daySide = 35;
constexpr CGFloat weekdayNamesHeight = 25;
constexpr CGFloat cellSpacing = 1;
// Seven columns and the six gaps between them: 7 * 35 + 6 * 1 = 251.
constexpr CGFloat gridWidth = daysInWeek * daySide + (daysInWeek - 1) * cellSpacing;
constexpr CGFloat margin = 8;
constexpr CGFloat monthButtonInset = 4;
constexpr CGFloat leastFontSize = 9;

Ref<NRUKStackButton> makeMonthButton(Ref<NRUKVectorImage> chevron, std::string identifier) {
    using Control = NRUKComponentType::Control;
    return make<NRUKStackButton>(NRUKStackButton::WithVectorImage{.image = std::move(chevron),
                                                                  .style = Control::Style::secondary,
                                                                  .size = Control::Size::small,
                                                                  .accessibilityId = {std::move(identifier)}});
}

// Some languages have no short names for the weekdays. Theirs all get smaller together, until the widest fits.
NRUKFontSettings fittedToColumn(NRUKFontSettings settings, const std::vector<std::string>& names) {
    CGFloat widest = 0;
    for (const std::string& name : names)
        widest = std::max(widest, NSAttributedString(name, {.font = settings.font()}).size().width);
    // With size 14 and a widest name of 50, 14 * 35 / 50 = 9.8 is rounded down to 9. The lower
    // bound is the smaller of the given size and leastFontSize, so a font that starts at 8 stays
    // at 8 and is never enlarged.
    if (widest > daySide)
        settings.size = std::max(std::floor(settings.size * daySide / widest), std::min(settings.size, leastFontSize));
    return settings;
}

}  // namespace

// componentsOf reads calendar_, so both it and selectedDate_ must be initialized before
// todayDateComponents_. The day marked as today is the one selectedDate_ starts with; later
// selections do not move it.
NRUKDatePicker::NRUKDatePicker(CGRect frame)
    : NRUKFillView(frame), todayDateComponents_(componentsOf(selectedDate_)),
      navigationDateComponents_(todayDateComponents_), calendarStyle_(make<Style>()), tableview_(make<NSTableView>()),
      backgroundView_(make<NRUKFillView>()), currentMonthLabel_(make<NRUKTextField>()),
      previousMonthButton_(makeMonthButton(NRUKVectorImage::ic24ControlsChevronLeft(), "btn.month.previous")),
      nextMonthButton_(makeMonthButton(NRUKVectorImage::ic24ControlsChevronRight(), "btn.month.next")) {
    // Lets the style reach this picker when a change is applied to it.
    calendarStyle_->setComponent(this);
}

// The layout takes references to this picker, weak ones for the button actions and a strong one in
// selectedDateDidChange, so it is made here and not in the constructor.
void NRUKDatePicker::didConstruct() {
    NRUKFillView::didConstruct();
    setupLayout();
}

void NRUKDatePicker::setupLayout() {
    tableview_->setIntercellSpacing({cellSpacing, cellSpacing});
    for (int column = 0; column < daysInWeek; ++column)
        tableview_->addColumn(daySide);
    tableview_->setDataSource(this);

    const Ref header = makeHeader();
    const auto content = make<NSView>();
    using enum NSLayoutAttribute;
    emplaceContentViewPinningAnchors(*content, header, {leading, trailing, top});
    emplaceContentViewPinningAnchors(*content, tableview_, {leading, trailing, bottom});
    content->addConstraint(tableview_->topAnchor().constraintEqualTo(header->bottomAnchor(), margin));
    addExactConstraints(*content, {.width = gridWidth});
    emplaceContentView(*this, backgroundView_);
    emplaceContentView(*this, content, {.padding = margin});

    // The locale comes first, so that the calendars and the title's formatter are ready when the
    // month is shown. selectedDateDidChange then loads the grid.
    localeDidChange();
    selectedDateDidChange();
    applyStyle();
}

Ref<NSView> NRUKDatePicker::makeHeader() {
    NRUKStackButton &previous = *previousMonthButton_, &next = *nextMonthButton_;
    // The picker owns the buttons, so an action that held it strongly would keep both alive for
    // good.
    previous.setActionBlock(weakly(this, [](NRUKDatePicker& self, NRUKStatefulView&) { self.showPreviousMonth(); }));
    next.setActionBlock(weakly(this, [](NRUKDatePicker& self, NRUKStatefulView&) { self.showNextMonth(); }));
    NRUKTextField& title = *currentMonthLabel_;
    setupAsLabel(title);
    NuvriUIKit::applyStyle(title, calendarStyle_->headerFontSettings_);

    auto header = make<NSView>();
    using enum NSLayoutAttribute;
    // Sharing both centre and bottom with the header makes each button exactly as tall as the
    // header. The title is only centred and has no say in the height.
    emplaceContentViewPinningAnchors(*header, &previous, {centerY, bottom});
    emplaceContentViewPinningAnchors(*header, &title, {centerY});
    emplaceContentViewPinningAnchors(*header, &next, {centerY, bottom});
    header->addConstraints({
        previous.leadingAnchor().constraintEqualTo(header->leadingAnchor(), monthButtonInset),
        title.leadingAnchor().constraintEqualTo(previous.trailingAnchor(), margin),
        next.leadingAnchor().constraintEqualTo(title.trailingAnchor(), margin),
        header->trailingAnchor().constraintEqualTo(next.trailingAnchor(), monthButtonInset),
    });
    return header;
}

// A date that the calendar cannot split and put together again is ignored: the selection stays and
// the delegate hears nothing. Setting the present date again does notify it.
void NRUKDatePicker::setSelectedDate(Date date) {
    if (const DateComponents day = componentsOf(date); !day.day || !calendar_.date(day))
        return;
    selectedDate_ = date;
    selectedDateDidChange();
}

void NRUKDatePicker::selectedDateDidChange() {
    // The delegate may let go of the picker during the call.
    const Ref keep = this;
    if (const Ref delegate = delegate_.lock())
        delegate->datePickerDidPick(*this, selectedDate_);
    // Read afresh after the call: if the delegate set another date, the nested run has already
    // shown it, and this one must end on the same date.
    selectedDateComponents_ = componentsOf(selectedDate_);
    showMonth(selectedDateComponents_);
}

void NRUKDatePicker::setLocale(Locale locale) {
    locale_ = std::move(locale);
    localeDidChange();
}

void NRUKDatePicker::localeDidChange() {
    calendar_.locale = dayCalendar_.locale = locale_;
    // Some languages put the year first, and some put words beside the numbers, so the two are formatted as one.
    titleDateFormatter_ = {.dateFormat = DateFormatter::dateFormatFromTemplate("yyyyMMMM", locale_).value_or(""),
                           .locale = locale_};
    updateCurrentMonthLabel();
}

// One month after December is month 13, which normalizing turns into January of the next year. The
// day is set to 1 first, because 31 January moved on by a month would carry over into March.
void NRUKDatePicker::showMonth(DateComponents anyDay, int monthsLater) {
    anyDay.month = anyDay.month.value_or(1) + monthsLater;
    anyDay.day = 1;
    navigationDateComponents_ = normalizedComponents(anyDay);
    tableview_->reloadData();
    updateCurrentMonthLabel();
}

void NRUKDatePicker::updateCurrentMonthLabel() {
    // If the components give no date, the old title stays.
    if (const auto date = calendar_.date(navigationDateComponents_))
        currentMonthLabel_->setStringValue(titleDateFormatter_.string(*date));
}

DateComponents NRUKDatePicker::componentsOf(Date date) const {
    using enum Calendar::Component;
    return calendar_.dateComponents({year, month, day, weekday, weekOfMonth}, date);
}

// Turns days and months out of range into a real date and fills in its weekday. Components that
// give no date come back as they were.
DateComponents NRUKDatePicker::normalizedComponents(const DateComponents& components) const {
    using enum Calendar::Component;
    const auto date = dayCalendar_.date(components);
    return date ? dayCalendar_.dateComponents({year, month, day, weekday, weekOfMonth}, *date) : components;
}

int NRUKDatePicker::columnOfFirstDay() const {
    // The stored day is the 1st, so its weekday decides the column. In a week that starts on
    // Monday (2), a month that starts on Sunday (1) gives (1 - 2 + 7) % 7 = 6, the last column.
    return (navigationDateComponents_.weekday.value_or(1) - calendar_.firstWeekday() + daysInWeek) % daysInWeek;
}

std::size_t NRUKDatePicker::numberOfRows(NSTableView&) {
    return 1 + weeksShown;
}

CGFloat NRUKDatePicker::heightOfRow(NSTableView&, std::size_t row) {
    return row == 0 ? weekdayNamesHeight : daySide;
}

Ref<NSView> NRUKDatePicker::viewFor(NSTableView&, std::size_t column, std::size_t row) {
    if (row == 0)
        return makeWeekdayName(int(column));
    DateComponents day = navigationDateComponents_;
    // With the 1st in column 6, the first cell is day 1 + 0 + 0 - 6 = -5. Day 0 is the last of the
    // previous month, so after a month of 30 days this is the 25th. Days past the end run into the
    // next month in the same way.
    day.day = 1 + int(row - 1) * daysInWeek + int(column) - columnOfFirstDay();
    return makeDayButton(normalizedComponents(day));
}

Ref<NSView> NRUKDatePicker::makeWeekdayName(int column) const {
    const std::vector<std::string> names = calendar_.shortWeekdaySymbols();
    const auto name = make<NSTextField>();
    setupAsLabel(*name);
    // The size is fitted to the whole list, not to this name, so all seven columns come out alike.
    NuvriUIKit::applyStyle(*name, fittedToColumn(calendarStyle_->weekdayNamesFontSettings_, names));
    name->setLineBreakMode(NSLineBreakMode::byTruncatingTail);
    // The names start with Sunday at 0, while firstWeekday counts from 1. With Monday first,
    // column 6 gives (2 - 1 + 6) % 7 = 0, Sunday.
    name->setStringValue(names[(calendar_.firstWeekday() - 1 + column) % daysInWeek]);
    return name;
}

Ref<NSView> NRUKDatePicker::makeDayButton(const DateComponents& day) {
    const auto button = make<NRUKStackButton>();
    button->stackStyle().apply({.width = daySide, .height = daySide});
    button->setTitle(locale_.formatInteger(day.day.value_or(1)));
    // The action keeps its own copy of the day, since the argument does not outlive this call.
    button->setActionBlock(
        weakly(this, [day](NRUKDatePicker& self, NRUKStatefulView& sender) { self.pick(day, sender); }));

    // The order decides: a selected day looks selected even if it is today, and both looks win
    // over that of a neighbouring month.
    if (dateIsEqual(day, selectedDateComponents_))
        applySelectedDayStyle(*button);
    else if (dateIsEqual(day, todayDateComponents_))
        applyTodayDayStyle(*button);
    else if (day.month != navigationDateComponents_.month)
        applyOtherMonthDayStyle(*button);
    else
        applyCurrentMonthDayStyle(*button);
    return button;
}

void NRUKDatePicker::pick(const DateComponents& day, const NSView& button) {
    // Must be asked before the date is set, which replaces the grid. After that neither argument
    // is used again: the day lives in the action of a button that may be gone.
    const bool hadFocus = window() && window()->firstResponder() == &button;
    if (const auto date = calendar_.date(day))
        setSelectedDate(*date);

    // The focused button went with the old grid. Unless the delegate has moved the focus on, its successor takes it.
    if (hadFocus && window() && window()->isVisible() && window()->firstResponder() == window())
        focusSelectedDay();
}

// Needs a window, which pick has checked, and the grid must show the selected date's month. This
// reverses the sum in viewFor: with the 1st in column 6, day 15 is cell 6 + 15 - 1 = 20, so column
// 6 and row 1 + 2 = 3.
void NRUKDatePicker::focusSelectedDay() {
    const int cell = columnOfFirstDay() + selectedDateComponents_.day.value_or(1) - 1;
    // The last argument has the cell made if the reloaded table has not done so yet.
    window()->makeFirstResponder(tableview_->view(cell % daysInWeek, 1 + cell / daysInWeek, true));
}

}  // namespace NuvriUIKit
