/*
 * Drives a date picker with keys and clicks as a user would, and compares the date it holds, the
 * text it shows and the actions it sends. A test opens a picker on a known local date, presses a
 * string of keys, then reads the picker or the list of reported dates. That list is filled by the
 * target's callback, which some tests replace to meddle with the picker in the middle of a key
 * press. Regions are set for a scope, because order, digits and clock changes depend on them.
 */
#include "platform/controls/NSDatePicker.h"

#include "platform/text/Unicode.h"
#include "tests/support/ScopedRegion.h"
#include "tests/support/UITest.h"

#include <cmath>
#include <map>
#include <random>

namespace NuvriUIKit {
namespace {

using Element = NSDatePicker::Element;
using testing::ElementsAre;

constexpr NSDatePicker::ElementFlags dateAndTime = {Element::yearMonthDay, Element::hourMinute};

struct Target : NSObject {
    void changed(NSDatePicker& picker) { onChange(picker); }

    Callback<void(NSDatePicker&)> onChange;
};

class NSDatePickerTest : public UITest {
protected:
    NSDatePickerTest() {
        target->onChange = [this](NSDatePicker& sender) { reported.push_back(localText(sender.dateValue())); };
    }

    // The target is set after the date, so setting up reports nothing. What earlier pickers
    // reported stays in the list, which lets one test open several and check them together.
    void open(NSDatePicker::ElementFlags elements, Date date) {
        if (picker)
            picker->removeFromSuperview();
        picker = show(make<NSDatePicker>());
        picker->setDatePickerElements(elements);
        picker->setDateValue(date);
        picker->setTarget(target.get());
        picker->setAction(&Target::changed);
        window->makeFirstResponder(picker.get());
        ui.settle();
    }

    /// Types the text, in which ^ v < > stand for the arrows, # for Backspace and ! for Escape.
    void press(std::string_view keys) {
        // Tab and Return stand for themselves in the text, but are sent as keys and not as typed
        // characters.
        const std::map<std::string_view, std::uint16_t> codes = {
            {"^", KeyCode::upArrow}, {"v", KeyCode::downArrow}, {"<", KeyCode::leftArrow}, {">", KeyCode::rightArrow},
            {"\t", KeyCode::tab},    {"\n", KeyCode::return_},  {"#", KeyCode::backspace}, {"!", KeyCode::escape},
        };
        // Goes by characters, not bytes, since an Arabic digit takes two bytes in UTF-8.
        for (const std::string_view key : unicode::characters(keys)) {
            if (codes.contains(key))
                ui.key(codes.at(key));
            else
                ui.type(key);
        }
    }

    // Needs a picker with a selected segment: without the focus there is no selection, and value()
    // throws.
    std::string selectedText() const {
        const auto selection = picker->accessibilityTextSelection().value();
        return std::string(
            unicode::substring(picker->stringValue(), NSRange::between(selection.anchor, selection.caret)));
    }

    // The picker gets a bare pointer to it, so this reference is what keeps the target alive.
    Ref<Target> target = make<Target>();
    Ref<NSDatePicker> picker;
    std::vector<std::string> reported;
};

TEST_F(NSDatePickerTest, KeysEditTheSegmentsInTheLocalesOrder) {
    // Fields wrap without carrying: "23:59^<^" takes minute 59 to 00, then hour 23 to 00. A number
    // too big for its field starts again from the last digit, so month 19 becomes 9, while zeros
    // leave the field as it was. A year of two digits gets its century, 99 becoming 1999. Escape
    // drops the digits typed so far and Backspace the last one, so "198#96" gives 1996. In
    // "vvv>>>^" the hour goes from 14 to 11, the third arrow has nowhere further to go, and the
    // half of the day flips to give 23.
    const struct {
        const char* locale;
        Element element;
        const char *keys, *result;
    } cases[] = {
        {"en-US", Element::yearMonthDay, "12/25/1999", "1999-12-25 14:05:30"},
        {"de-DE", Element::yearMonthDay, "5.6\t2030", "2030-06-05 14:05:30"},
        {"ja-JP", Element::yearMonthDay, "2001>09>08", "2001-09-08 14:05:30"},
        {"ar-EG", Element::yearMonthDay, "٢٣<7", "2024-07-23 14:05:30"},
        {"th-TH", Element::yearMonthDay, ">>2028", "2028-02-29 14:05:30"},

        // The day gives way to a short month, and comes back in a longer one.
        {"en-GB", Element::yearMonthDay, "31\n", "2024-02-29 14:05:30"},
        {"en-GB", Element::yearMonthDay, "31/3", "2024-03-31 14:05:30"},
        {"en-GB", Element::yearMonthDay, ">>^", "2025-02-28 14:05:30"},
        {"en-GB", Element::yearMonthDay, ">>^^^^", "2028-02-29 14:05:30"},

        {"en-GB", Element::yearMonthDay, "^>vv", "2024-12-01 14:05:30"},
        {"en-GB", Element::yearMonthDay, "00>19>0000\n", "2024-09-29 14:05:30"},
        {"en-GB", Element::yearMonthDay, "1>>99<", "1999-02-01 14:05:30"},
        {"en-GB", Element::yearMonthDay, ">>198!\n", "2024-02-29 14:05:30"},
        {"en-GB", Element::yearMonthDay, ">>198#96", "1996-02-29 14:05:30"},

        {"de-DE", Element::hourMinute, "23:59^<^", "2024-02-29 00:00:30"},
        {"en-US", Element::hourMinute, "12:30", "2024-02-29 12:30:30"},
        {"en-US", Element::hourMinute, "12:30 A", "2024-02-29 00:30:30"},
        {"en-US", Element::hourMinute, "vvv>>>^", "2024-02-29 23:05:30"},
        {"ko-KR", Element::hourMinute, "^>7", "2024-02-29 07:05:30"},
    };
    for (const auto& [locale, element, keys, result] : cases) {
        const ScopedRegion region(locale, "Asia/Kathmandu");
        // Starts on a leap day, so that a change of year or month puts the day to the test, and
        // with seconds and a fraction that no segment shows and no edit may lose.
        open(element, localDate(2024, 2, 29, 14, 5, 30).addingTimeInterval(0.25));
        press(keys);
        EXPECT_EQ(localText(picker->dateValue()), result) << locale << ": " << keys;
        // A quarter is exact in binary, so the fraction can be compared without a tolerance.
        EXPECT_EQ(std::fmod(picker->dateValue().timeIntervalSince1970, 1), 0.25);
    }
}

TEST_F(NSDatePickerTest, StepsAcrossChangesOfTheClocks) {
    const ScopedRegion region("pt-BR", "America/Sao_Paulo");
    // Clocks in São Paulo went from 00:00 to 01:00 on 4 November 2018, so 00:30 is missing that
    // day. The first step lands on 01:00, yet the second returns to 00:30, the time the picker
    // began with.
    open(Element::yearMonthDay, localDate(2018, 11, 3, 0, 30));
    press("^^");
    open(Element::hourMinute, localDate(2018, 11, 4, 1, 30));
    // One hour down from 01:30 would be the missing 00:30, so the step passes over it and wraps to
    // 23:30 on the same day.
    press("v");
    EXPECT_THAT(reported, ElementsAre("2018-11-04 01:00:00", "2018-11-05 00:30:00", "2018-11-04 23:30:00"));

    // Clocks went back at midnight, so 23:30 came twice that evening. A step of one minute must
    // stay in the second pass and not fall back an hour into the first.
    const Date secondTime = localDate(2019, 2, 16, 23, 30).addingTimeInterval(3600);
    open(Element::hourMinute, secondTime);
    press(">^");
    EXPECT_EQ(picker->dateValue(), secondTime.addingTimeInterval(60));
}

TEST_F(NSDatePickerTest, SendsItsActionOnlyWhenTheUserChangesTheDate) {
    open(Element::yearMonthDay, localDate(2024, 3, 9));
    picker->setDateValue(localDate(2020, 3, 9));
    picker->setDateValue({NAN});
    // Typing the month it already has is no change, and the x is ignored. The year 19 is still
    // unfinished, so it shows as 0019 and is not reported until the focus leaves, when it becomes
    // 2019.
    press("3x>>19");
    EXPECT_EQ(picker->stringValue(), "03/09/0019");
    EXPECT_THAT(reported, ElementsAre());

    window->makeFirstResponder(nullptr);
    EXPECT_THAT(reported, ElementsAre("2019-03-09 00:00:00"));

    // A date beyond the range is held to its last day, whereas NAN above left the old date in
    // place.
    picker->setDateValue({1e300});
    EXPECT_EQ(picker->stringValue(), "12/31/9999");
}

TEST_F(NSDatePickerTest, SurvivesWhatItsActionDoes) {
    open(Element::yearMonthDay, localDate(2024, 3, 9));
    // Setting the date from within the action must not break up the typing: both digits still have
    // to make 12.
    target->onChange = [](NSDatePicker& sender) { sender.setDateValue(sender.dateValue()); };
    press("12");
    EXPECT_EQ(picker->stringValue(), "12/09/2024");

    // Leaving the year sends the action, which takes all segments away; the keys that follow then
    // meet an empty picker.
    target->onChange = [](NSDatePicker& sender) { sender.setDatePickerElements({}); };
    press(">>20<^1");
    EXPECT_EQ(picker->stringValue(), "");

    open(Element::yearMonthDay, localDate(2024, 3, 9));
    const Weak weak = picker;
    // Gives up the test's own reference and takes the picker out of the window while it is still
    // handling Tab. The weak reference then shows that nothing else keeps it.
    target->onChange = [this](NSDatePicker&) { std::exchange(picker, nullptr)->removeFromSuperview(); };
    press(">>20\t");
    EXPECT_FALSE(weak);
}

TEST_F(NSDatePickerTest, TabWalksTheSegmentsAndThenTheWindow) {
    open(Element::yearMonthDay, localDate(2024, 3, 9));
    const auto next = show(make<NSDatePicker>(), {20, 80});
    press("\t\t");
    EXPECT_EQ(selectedText(), "2024");
    press("\t");
    EXPECT_EQ(window->firstResponder(), next.get());
    EXPECT_EQ(picker->accessibilityTextSelection(), std::nullopt);

    // Coming back with Shift, the focus enters at the last segment, not at the one selected first.
    ui.key(KeyCode::tab, NSEvent::Modifier::shift);
    EXPECT_EQ(selectedText(), "2024");
    ui.key(KeyCode::tab, NSEvent::Modifier::shift);
    EXPECT_EQ(selectedText(), "09");
    EXPECT_EQ(ui.record().accessibility.back().text, "day 09");
}

TEST_F(NSDatePickerTest, AClickSelectsAndHighlightsTheNearestSegment) {
    const struct { const char *locale, *left, *right; } cases[] = {{"de-DE", "09", "2024"}, {"ar-EG", "٢٠٢٤", "٠٩"}};
    for (const auto& [locale, left, right] : cases) {
        const ScopedRegion region(locale);
        open(Element::yearMonthDay, localDate(2024, 3, 9));
        // A spot over the leftmost digit that the highlight covers but the digit does not, so its
        // colour tells whether that segment is selected.
        const CGPoint aboveLeftDigit{8, picker->firstBaselineOffsetFromTop() - 11.5};
        // Selects the segment at the far end first, so that the colour read next is that of the
        // left one without its highlight.
        ui.click({*picker, {picker->bounds().maxX() - 1, 1}});
        EXPECT_EQ(selectedText(), right);
        const CGColor plain = ui.colorAt(*picker, aboveLeftDigit);

        ui.click({*picker, {1, 1}});
        EXPECT_EQ(selectedText(), left);
        EXPECT_NE(ui.colorAt(*picker, aboveLeftDigit), plain);

        // Disabling has to take away the focus and the highlight, and neither the click nor the
        // key may bring them back.
        picker->setEnabled(false);
        ui.click({*picker, {1, 1}});
        press("^");
        EXPECT_NE(window->firstResponder(), picker.get());
        EXPECT_EQ(ui.colorAt(*picker, aboveLeftDigit), plain);
    }
    EXPECT_THAT(reported, ElementsAre());
}

TEST_F(NSDatePickerTest, SegmentsKeepTheLocalesDirectionInAMirroredApplication) {
    const ScopedRegion region("ko-KR");
    app.setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    open(Element::yearMonthDay, localDate(2024, 3, 9));
    // Korean puts the year first and the month to its right. Were the arrows mirrored with the
    // application, this one would not reach the month.
    press(">");
    EXPECT_EQ(selectedText(), "03");
}

TEST_F(NSDatePickerTest, RandomKeysNeverResizeItOrMakeItShowAnotherDateThanItHolds) {
    // All of these are ASCII, so one byte cut out of the string is one whole key.
    constexpr std::string_view keys = "0123456789^v<>/#ap";
    std::minstd_rand random(1);
    for (const char* locale : {"en-US", "zh-TW", "fa-IR"}) {
        const ScopedRegion region(locale, "Australia/Lord_Howe");
        // Lord Howe moves its clocks by half an hour, at 02:00 on this very day, so a single
        // minute up reaches the gap.
        open(dateAndTime, localDate(2023, 10, 1, 1, 59, 7));
        const CGSize size = picker->frame().size;
        const auto reference = make<NSDatePicker>();
        for (int round = 0; round < 40; ++round) {
            for (int key = 0; key < 5; ++key)
                press(keys.substr(random() % keys.size(), 1));
            // Return finishes a half-typed number; until then the text may differ from the date
            // held.
            press("\n");
            reference->setDateValue(picker->dateValue());
            ASSERT_EQ(picker->stringValue(), reference->stringValue());
            ASSERT_EQ(picker->intrinsicContentSize(), size);
        }
    }
}

}  // namespace
}  // namespace NuvriUIKit
