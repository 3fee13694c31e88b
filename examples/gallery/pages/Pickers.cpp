/*
 * Shows the date and time fields and the calendar in three sections. The first is a live example:
 * Appointment owns a day field and a time field, and a change in either rewrites one summary line
 * from both. The second crosses two kinds of field with four looks, and the third repeats one
 * calendar in three locales. Apart from the summary nothing here reacts to input.
 */
#include "NuvriUIKit/fields/dates/NRUKDate+Extensions.h"
#include "NuvriUIKit/fields/dates/NRUKDatePickerTextField.h"
#include "NuvriUIKit/fields/dates/NRUKTimePickerTextField.h"
#include "examples/gallery/Kit.h"

namespace Gallery {
namespace {

using Size = NRUKComponentType::Control::Size;

constexpr CGFloat fieldWidth = 160;

/// A day and a time of day, joined into one moment that is written out beside them.
class Appointment : public NSView {
public:
    explicit Appointment(CGRect frame = {}) : NSView(frame) {
        // One callback serves both fields; it ignores the date it is given, since the summary
        // needs both values anyway. The view owns the fields and they hold the callback, so it
        // refers back weakly: a strong reference would close a cycle and keep all of them alive.
        const auto update = weakly(this, [](Appointment& self, Date) { self.updateSummary(); });
        day_->setSelectedDateChangedCallback(update);
        day_->setAccessibilityLabel("Day");
        time_->setSelectedTimeChangedCallback(update);
        time_->setAccessibilityLabel("Time");
        // The callbacks report changes only, so the first summary has to be written by hand.
        updateSummary();
        wrap(this, row({sized(day_, {fieldWidth, 0}), time_, summary_}));
    }

private:
    void updateSummary() {
        // The template names the parts wanted, and the locale settles their order and punctuation;
        // "j" stands for the hour as the locale prefers it, in 12 or 24 hours. If no format comes
        // back, an empty one is used.
        const auto format = DateFormatter::dateFormatFromTemplate("EEEEdMMMMyjmm", Locale::current());
        const DateFormatter formatter{.dateFormat = format.value_or("")};
        summary_->setStringValue(formatter.string(combine(day_->dateValue(), time_->dateValue())));
    }

    Ref<NRUKDatePickerTextField> day_ = make<NRUKDatePickerTextField>();
    Ref<NRUKTimePickerTextField> time_ = make<NRUKTimePickerTextField>();
    Ref<NSTextField> summary_ = text("", TextStyle::strong);
};

View fieldLooks() {
    using Field = NRUKPickerTextField;
    // These are functions that make a field, not fields, because each cell of the matrix needs its
    // own: two kinds by four looks give eight.
    const Cases<Callback<Ref<Field>()>> kinds{{"Date", make<NRUKDatePickerTextField>},
                                              {"Time", make<NRUKTimePickerTextField>}};
    const Cases<Callback<void(Field&)>> looks{
        {"Large", {}},
        {"Medium", [](Field& field) { field.applyFieldSize(Size::medium); }},
        {"Disabled", [](Field& field) { field.setEnabled(false); }},
        {"Restyled",
         [](Field& field) {
             field.style().apply({.fontSettings = NRUKFontSettings::body2().with({.color = nruk::accent()}),
                                  .cornerSettings = NRUKCornerSettings::round(),
                                  .borderSettings = NRUKStatefulBorder{nruk::accent(), 1.0}});
         }},
    };
    return card(matrix(kinds, looks, [](const auto& makeField, const auto& change) {
        const Ref field = makeField();
        change(*field);
        return sized(field, {fieldWidth, 0});
    }));
}

View calendar(const Locale& locale) {
    const auto picker = make<NRUKDatePicker>();
    picker->style().apply(
        {.corner = NRUKCornerSettings::radius(10), .borderColor = NRUKTheme::onBackgroundLight(), .borderWidth = 1});
    picker->setLocale(locale);
    // Starts from today and moves to a Thursday, so the selected weekday is the same whenever the
    // page is opened.
    picker->setSelectedDate(moveToWeekday(Date::now(), NRUKWeekdays::thursday));
    return picker;
}

}  // namespace

View pickersPage() {
    const Cases<Locale> locales{
        {"United States", Locale("en-US")}, {"Germany", Locale("de-DE")}, {"Egypt", Locale("ar-EG")}};
    return sections({
        section("Date and time", "Type into a segment, step it with the arrow keys, or use the control beside it.",
                card(make<Appointment>())),
        section("Looks", "", fieldLooks()),
        section("Calendar", "Names, digits and the first day of the week follow the locale.",
                samples(locales, calendar)),
    });
}

}  // namespace Gallery
