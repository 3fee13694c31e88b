/*
 * Exercises two fields that edit a date or a time by typing, one with a button that opens a
 * calendar and one with a pair of arrows. Layout and colours are checked for both types by one
 * typed suite; the fixtures for each type add the callback and look up its own parts. The callback
 * turns each date it receives into local text in a list, so a test can compare the reports and
 * their order.
 */
#include "NuvriUIKit/fields/dates/NRUKDatePickerTextField.h"
#include "NuvriUIKit/fields/dates/NRUKTimePickerTextField.h"
#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Menus.h"
#include "tests/NuvriUIKit/fields/CalendarParts.h"
#include "tests/support/ScopedRegion.h"
#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <class Field> class PickerFieldTest : public ThemedTest {
protected:
    PickerFieldTest() {
        // Two minutes before midnight in a leap year, so that two steps up change the day and 29
        // February can be picked. The derived fixtures install their callbacks later, so this date
        // isn't reported.
        field->setDateValue(localDate(2024, 2, 10, 23, 58, 30));
        ui.settle();
    }

    NSDatePicker& editor() { return *descendants<NSDatePicker>(*field).at(0); }
    NSControl& accessory() { return *as<NSControl>(field->views().back()); }

    // The region is in force before the field is made, because members are initialised in the
    // order of their declaration. The expected texts, such as "07/02/2024", depend on it.
    ScopedRegion region{"en-GB"};
    std::vector<std::string> reports;
    Callback<void(Date)> report = [this](Date date) { reports.push_back(localText(date)); };
    Ref<Field> field = show(make<Field>());
};

using BothFields = testing::Types<NRUKDatePickerTextField, NRUKTimePickerTextField>;
TYPED_TEST_SUITE(PickerFieldTest, BothFields);

TYPED_TEST(PickerFieldTest, KeepsTextAndAccessoryAtItsEnds) {
    // The base class depends on the template parameter, so its members are found only through
    // this.
    auto& field = *this->field;
    field.widthAnchor().constraintEqualToConstant(300)->setActive(true);
    this->ui.settle();
    const CGRect text = this->editor().convertTo(this->editor().bounds(), &field);
    EXPECT_EQ(field.frame().height(), 40);
    EXPECT_NEAR(text.minX(), 40.0 / 3, 1);
    EXPECT_NEAR(text.midY(), 19, 0.5);
    EXPECT_NEAR(this->accessory().convertTo(this->accessory().bounds(), &field).maxX(), 300 - 40.0 / 3, 1);
}

TYPED_TEST(PickerFieldTest, ShowsTextAndAccessoryInTheColourOfItsState) {
    const auto red = make<NSColor>(1, 0, 0, 1), green = make<NSColor>(0, 1, 0, 1), blue = make<NSColor>(0, 0, 1, 1);
    const auto expectColor = [this](const Ref<NSColor>& color) {
        EXPECT_TRUE(isEqual(this->editor().textColor(), color));
        const auto icons = descendants<NRUKStatefulImageView>(this->accessory());
        // Without this check the loop would pass if the accessory had no icons.
        EXPECT_FALSE(icons.empty());
        for (const auto& icon : icons)
            EXPECT_TRUE(isEqual(icon->style().vectorTintColors().value()[icon->cursorState()], color));
    };
    auto& field = *this->field;
    const NRUKStatefulSettings<NRUKFontSettings> fonts({.normal = {.color = red, .size = 17},
                                                        .hover = NRUKFontSettings{.color = green, .size = 30},
                                                        .disabled = NRUKFontSettings{.color = blue, .size = 11}});
    // Applying the fonts afterwards must not reset this background, whose colour is looked for at
    // the end, left of the text.
    field.style().apply({.backgroundSettings = green});
    field.style().apply({.fontSettings = fonts});
    expectColor(red);

    // Hovering changes the colour but not the size, which stays 17 and not 30. The disabled state
    // takes both, and wins while the pointer is still on the field.
    this->ui.move(field);
    expectColor(green);
    EXPECT_EQ(this->editor().font()->pointSize(), 17);

    field.setEnabled(false);
    expectColor(blue);
    EXPECT_EQ(this->editor().font()->pointSize(), 11);
    EXPECT_FALSE(this->editor().isEnabled() || this->accessory().isEnabled());

    this->ui.moveAway();
    field.setEnabled(true);
    this->ui.advance(1s);
    expectColor(red);
    EXPECT_TRUE(this->editor().isEnabled() && this->accessory().isEnabled());
    EXPECT_EQ(this->ui.colorAt(field, {6, 20}), green->cgColor());
}

class DateFieldTest : public PickerFieldTest<NRUKDatePickerTextField> {
protected:
    DateFieldTest() { field->setSelectedDateChangedCallback(report); }

    NSView& button() { return buttonIdentified(*field, "btn.showCalendar"); }
    // Needs an open calendar: at() throws when there is no child window.
    NSWindow& popover() { return *window->childWindows().at(0); }
    NRUKDatePicker& calendar() { return *descendants<NRUKDatePicker>(*popover().contentView()).at(0); }
};

TEST_F(DateFieldTest, ReportsTypingAndKeepsTheTimeOfDay) {
    ui.click({editor(), {5, 5}});
    // The click lands on the day, and a single digit is enough for a report. The month, year and
    // time stay as they were.
    ui.type("7");
    EXPECT_EQ(editor().stringValue(), "07/02/2024");
    EXPECT_THAT(reports, ElementsAre("2024-02-07 23:58:30"));
}

TEST_F(DateFieldTest, TakesADayFromOneCalendarBelowItsButton) {
    const auto red = make<NSColor>(1, 0, 0, 1), blue = make<NSColor>(0, 0, 1, 1);
    NRUKStyleGuide::NRUKPopoverView::backgroundColor = [&] { return make<NRUKThemedColor>(red, blue); };
    ui.click(button());
    // A second press while the calendar is open must not open another.
    button().accessibilityPerformPress();
    ASSERT_EQ(window->childWindows().size(), 1);
    EXPECT_LE(popover().frame().maxY(), button().accessibilityFrame().minY());
    EXPECT_NEAR(popover().frame().midX(), button().accessibilityFrame().midX(), 1);
    EXPECT_EQ(popover().contentView()->layer().backgroundColor(), red->cgColor());
    // The popover is already open, so its background has to be worked out again when the
    // appearance changes.
    ui.setSystemAppearance(NSAppearance::darkAqua);
    ui.settle();
    EXPECT_EQ(popover().contentView()->layer().backgroundColor(), blue->cgColor());
    EXPECT_THAT(conflictsIn(*popover().contentView()), IsEmpty());
    EXPECT_EQ(calendar().selectedDate(), field->dateValue());
    EXPECT_THAT(reports, IsEmpty());

    const Weak shown = &calendar();
    // Weeks start on Monday and the first row on 29 January, so the fifth row holds 26 February to
    // 3 March, and column 3, counted from 0, is the 29th. Unlike typing, picking a day sets the
    // time to midnight.
    ui.click(cellOf(calendar(), 5, 3));
    EXPECT_THAT(reports, ElementsAre("2024-02-29 00:00:00"));
    EXPECT_EQ(editor().stringValue(), "29/02/2024");
    EXPECT_THAT(window->childWindows(), IsEmpty());
    EXPECT_FALSE(shown);
    EXPECT_TRUE(window->isKeyWindow());
}

TEST_F(DateFieldTest, ForgetsACalendarThatWasDismissed) {
    ui.click(button());
    // Keeps the calendar alive after its window has closed, so that a date can still be set on it.
    // The field must not hear of that, and must open the next calendar at its own date, not at the
    // March last shown.
    const Ref dismissed = &calendar();
    ui.click(buttonIdentified(*dismissed, "btn.month.next"));
    EXPECT_EQ(titleOf(calendar()), "March 2024");
    ui.click({content(), {390, 290}});
    dismissed->setSelectedDate(localDate(2000, 1, 1));

    ui.click(button());
    EXPECT_EQ(titleOf(calendar()), "February 2024");
    ui.key(KeyCode::escape);
    EXPECT_THAT(window->childWindows(), IsEmpty());
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(DateFieldTest, PicksADayByKeyboardAlone) {
    ui.key(KeyCode::tab);
    EXPECT_EQ(window->firstResponder(), &editor());
    // From the day these tabs lead to the month, the year and then the button.
    for (int segment = 0; segment < 3; ++segment)
        ui.key(KeyCode::tab);
    ui.key(KeyCode::space);
    EXPECT_EQ(popover().firstResponder(), &buttonIdentified(calendar(), "btn.month.previous"));
    for (int press = 0; press < 3; ++press)
        ui.key(KeyCode::tab);
    ui.key(KeyCode::space);
    // The second cell of the February page, which begins with 29 January. Afterwards the focus is
    // back on the button that opened the calendar.
    EXPECT_THAT(reports, ElementsAre("2024-01-30 00:00:00"));
    EXPECT_EQ(window->firstResponder(), &button());
}

TEST_F(DateFieldTest, LetsTheCallbackReopenTheCalendarOrReleaseTheField) {
    // The first report opens the calendar again from inside the callback and exchanges the
    // callback for one that releases the field. The first pick is 4 March, in the sixth row, so
    // the new calendar shows March.
    field->setSelectedDateChangedCallback([&](Date) {
        button().accessibilityPerformPress();
        field->setSelectedDateChangedCallback([&](Date) { std::exchange(field, nullptr)->removeFromSuperview(); });
    });
    ui.click(button());
    ui.click(cellOf(calendar(), 6, 0));
    ASSERT_EQ(window->childWindows().size(), 1);
    EXPECT_EQ(titleOf(calendar()), "March 2024");

    const Weak gone = field;
    ui.click(cellOf(calendar(), 2, 0));
    EXPECT_FALSE(gone);
    EXPECT_THAT(window->childWindows(), IsEmpty());
}

class TimeFieldTest : public PickerFieldTest<NRUKTimePickerTextField> {
protected:
    TimeFieldTest() { field->setSelectedTimeChangedCallback(report); }

    NSView& up() { return *as<NSView>(accessory().accessibilityIncrementButton()); }
    NSView& down() { return *as<NSView>(accessory().accessibilityDecrementButton()); }
};

TEST_F(TimeFieldTest, StepsAcrossMidnightWhileHeldAndReportsTyping) {
    ui.press(up());
    // The arrow steps on being pressed and once more while held, which gives 23:59:30 and then
    // 00:00:30 on the next day. The seconds are never touched, and stepping down returns to the
    // day before.
    ui.advance(420ms);
    ui.release();
    EXPECT_EQ(editor().stringValue(), "00:00");
    ui.click(down());
    ui.click({editor(), {5, 5}});
    ui.type("9");
    EXPECT_THAT(reports, ElementsAre("2024-02-10 23:59:30", "2024-02-11 00:00:30", "2024-02-10 23:59:30",
                                     "2024-02-10 09:59:30"));
}

TEST_F(TimeFieldTest, OffersOnlyItsTextToTheKeyboardAndToAssistiveTools) {
    // The tabs go round within the text, since nothing else here takes the focus. Clicking an
    // arrow doesn't take it away either.
    for (int press = 0; press < 5; ++press) {
        ui.key(KeyCode::tab);
        EXPECT_EQ(window->firstResponder(), &editor());
    }
    ui.click(up());
    EXPECT_EQ(window->firstResponder(), &editor());
    EXPECT_EQ(field->accessibilityRole(), NSAccessibilityRole::group);
    EXPECT_THAT(NSAccessibility::unignoredChildren(*field), ElementsAre(&editor()));
}

TEST_F(TimeFieldTest, LetsTheCallbackReleaseTheFieldWhileAnArrowIsHeld) {
    const Weak gone = field;
    field->setSelectedTimeChangedCallback([&](Date) { std::exchange(field, nullptr)->removeFromSuperview(); });
    // The first step already releases the field. The arrow stays held for a second more, so a
    // repeat that went on would run without its field.
    ui.press(up());
    ui.advance(1s);
    ui.release();
    EXPECT_FALSE(gone);
}

}  // namespace
}  // namespace NuvriUIKit
