/*
 * Holds the looks of the date picker and puts them on its views. The style starts with a full set
 * of design tokens, and the applyStyle overloads merge partial changes into it before they refresh
 * the attached picker. Looks of day buttons travel the other way: the picker asks for one of four
 * whenever it makes a button, and the look writes itself onto that button.
 */
#include "NuvriUIKit/buttons/NRUKStackButton.h"
#include "NuvriUIKit/fields/dates/NRUKDatePicker.h"
#include "NuvriUIKit/fields/text/NRUKTextField.h"
#include "NuvriUIKit/style/fonts/NRUKNSControl+Fonts.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+NRUKDatePicker.h"

#include <utility>

namespace NuvriUIKit {

namespace Tokens = NRUKStyleGuide::NRUKDatePicker;

NRUKDatePicker::Style::Style()
    : background_(Tokens::background()), headerFontSettings_(Tokens::headerFontSettings()),
      weekdayNamesFontSettings_(Tokens::weekdayNamesFontSettings()), currentMonthDay_{Tokens::colorSettings(),
                                                                                      Tokens::fontSettings(),
                                                                                      Tokens::borderSettings(),
                                                                                      Tokens::cornerSettings()},
      today_{Tokens::todayColorSettings(), Tokens::todayFontSettings(), Tokens::todayBorderSettings(),
             Tokens::todayCornerSettings()},
      selectedDay_{Tokens::selectedDayColorSettings(), Tokens::selectedDayFontSettings(),
                   Tokens::selectedDayBorderSettings(), Tokens::selectedDayCornerSettings()},
      otherMonthDay_{Tokens::otherMonthColorSettings(), Tokens::otherMonthFontSettings(),
                     Tokens::otherMonthBorderSettings(), Tokens::otherMonthCornerSettings()},
      changeMonthButtonForeground_(Tokens::changeMonthButtonForeground()),
      changeMonthButtonColorSettings_(Tokens::changeMonthButtonColorSettings()),
      changeMonthButtonBorderSettings_(Tokens::changeMonthButtonBorderSettings()) {}

void NRUKDatePicker::Style::apply(Ref<NSColor> background) {
    if (const Ref picker = component())
        picker->backgroundView_->style().apply({.background = std::move(background)});
}

// Absent values keep what the style already has. The merge comes first because the picker's
// applyStyle() reads the stored values, not the changes.
void NRUKDatePicker::Style::applyStyle(const Changes& changes) {
    // A null colour means no change here, so it cannot be used to clear the background.
    if (changes.background)
        background_ = changes.background;
    changeMonthButtonForeground_ = changes.changeMonthButtonForeground.value_or(changeMonthButtonForeground_);
    changeMonthButtonColorSettings_ = changes.changeMonthButtonColorSettings.value_or(changeMonthButtonColorSettings_);
    changeMonthButtonBorderSettings_ =
        changes.changeMonthButtonBorderSettings.value_or(changeMonthButtonBorderSettings_);
    if (const Ref picker = component())
        picker->applyStyle();
}

// Only the month title is restyled at once. The weekday names read their font settings in
// makeWeekdayName, so a change reaches them when their cells are next made.
void NRUKDatePicker::Style::applyStyle(const FontChanges& changes) {
    headerFontSettings_ = changes.headerFontSettings.value_or(headerFontSettings_);
    weekdayNamesFontSettings_ = changes.weekdayNamesFontSettings.value_or(weekdayNamesFontSettings_);
    // The qualifier is needed: inside this class the plain name finds the member overloads, which
    // hide the free function for text fields.
    if (const Ref picker = component())
        NuvriUIKit::applyStyle(*picker->currentMonthLabel_, headerFontSettings_);
}

// Each look is complete from construction on, so every value_or has something to fall back on and
// the look stays complete after any change.
void NRUKDatePicker::Style::DayLook::take(const DayChanges& changes) {
    colorSettings = changes.colorSettings.value_or(colorSettings);
    fontSettings = changes.fontSettings.value_or(fontSettings);
    borderSettings = changes.borderSettings.value_or(borderSettings);
    cornerSettings = changes.cornerSettings.value_or(cornerSettings);
}

void NRUKDatePicker::Style::DayLook::applyTo(NRUKStackButton& button) const {
    // The font can only go to a label that exists, and makeDayButton sets the title before it asks
    // for a look.
    if (auto* label = button.firstTitleLabel())
        label->style().apply(fontSettings);
    button.stackStyle().apply({.background = colorSettings, .corner = cornerSettings, .border = borderSettings});
}

// Reads everything from the style, so it can be repeated after any change. The title's font and
// the day buttons are not touched here.
void NRUKDatePicker::applyStyle() {
    const Style& look = *calendarStyle_;
    backgroundView_->style().apply({.background = look.background_});
    for (const auto& button : {previousMonthButton_, nextMonthButton_}) {
        // A button without an image still gets its colours and border.
        if (auto* icon = button->firstImageView())
            icon->style().apply(look.changeMonthButtonForeground_);
        button->stackStyle().apply(
            {.background = look.changeMonthButtonColorSettings_, .border = look.changeMonthButtonBorderSettings_});
    }
}

// makeDayButton calls one of these four for each new button, and the look is read at that moment.
void NRUKDatePicker::applySelectedDayStyle(NRUKStackButton& button) {
    calendarStyle_->selectedDay_.applyTo(button);
}

void NRUKDatePicker::applyTodayDayStyle(NRUKStackButton& button) {
    calendarStyle_->today_.applyTo(button);
}

void NRUKDatePicker::applyOtherMonthDayStyle(NRUKStackButton& button) {
    calendarStyle_->otherMonthDay_.applyTo(button);
}

void NRUKDatePicker::applyCurrentMonthDayStyle(NRUKStackButton& button) {
    calendarStyle_->currentMonthDay_.applyTo(button);
}

}  // namespace NuvriUIKit
