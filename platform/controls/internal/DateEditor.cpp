/*
 * Keeps a date, its text and a half-typed number in step while keys edit one segment at a time.
 * Input goes through step, type or finishTyping into wanted_, applyWanted turns that into a date_
 * that exists, and updateText rebuilds text_ and segments_ from date_ and typed_. The methods that
 * read the selected field index segments_ without a check, so setFields has to have produced at
 * least one segment before they are called.
 */
#include "platform/controls/internal/DateEditor.h"

#include "platform/text/Unicode.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace NuvriUIKit {

struct DateEditor::Field {
    /// Its letters in a date pattern.
    std::string_view symbols;
    std::optional<int> DateComponents::*component;

    /// The numbers that it shows, and how many digits they have at most; none for the half of the day.
    int minimum;
    int maximum;
    int length;

    // Compares the component, not the row, so the half of the day also answers true for the hour.
    // That is why step deals with the half of the day first.
    bool is(std::optional<int> DateComponents::*other) const { return component == other; }
    bool isHalfOfDay() const { return length == 0; }
};

namespace {

using Field = DateEditor::Field;

constexpr int firstYear = 1;
constexpr int lastYear = 9999;
constexpr int noon = 12;
constexpr int hoursInDay = 24;
constexpr std::string_view separators = "/.-:, ";

// Segments point into this table, which lives as long as the program. The hour rows share one
// component and differ in range.
constexpr Field knownFields[] = {
    {"y", &DateComponents::year, firstYear, lastYear, 4},
    {"ML", &DateComponents::month, 1, 12, 2},
    {"d", &DateComponents::day, 1, 31, 2},
    {"H", &DateComponents::hour, 0, 23, 2},
    {"k", &DateComponents::hour, 1, 24, 2},
    {"h", &DateComponents::hour, 1, 12, 2},
    {"K", &DateComponents::hour, 0, 11, 2},
    {"m", &DateComponents::minute, 0, 59, 2},
    {"abB", &DateComponents::hour, 0, 0, 0},
};

const Field* fieldOf(const DateFormatter::Part& part) {
    for (const Field& field : knownFields)
        if (part.symbol && field.symbols.find(*part.symbol) != field.symbols.npos)
            return &field;
    return nullptr;
}

/// The one number in the range that differs from `value` by a multiple of the range's size.
int wrapped(int value, int minimum, int maximum) {
    const int count = maximum - minimum + 1;
    // A remainder takes the sign of the dividend, hence the second addition: in 0 to 23, -1 gives
    // -1 + 24 = 23, and 24 gives 0.
    return minimum + ((value - minimum) % count + count) % count;
}

/// The time that would lie between two readings of a clock that is never put forward or back.
NSTimeInterval clockDistance(const DateComponents& from, const DateComponents& to) {
    const Calendar steady{.timeZone = *TimeZone::named("UTC")};
    return steady.date(to)->timeIntervalSince1970 - steady.date(from)->timeIntervalSince1970;
}

}  // namespace

void DateEditor::setFields(std::string_view fields) {
    formatter_.dateFormat = DateFormatter::dateFormatFromTemplate(fields, formatter_.locale).value_or("");
    selection_ = 0;
    typed_ = {};
    updateText();
}

void DateEditor::setDate(Date date) {
    // A host that writes back the date it was told about must not disturb the typing.
    if (!std::isfinite(date.timeIntervalSince1970) || date == date_)
        return;
    const Calendar& calendar = formatter_.calendar;
    const Date earliest = *calendar.date({.year = firstYear});
    // Second -1 of the year 10000 is the last second of 9999, so the year stays within the range
    // of its field.
    const Date latest = *calendar.date({.year = lastYear + 1, .second = -1});
    date_ = std::clamp(date, earliest, latest);
    wanted_ = componentsOf(date_);
    typed_ = {};
    updateText();
}

std::vector<std::string> DateEditor::digits() const {
    std::vector<std::string> result;
    for (int digit = 0; digit <= 9; ++digit)
        result.push_back(formatter_.locale.formatInteger(digit));
    return result;
}

std::vector<std::string> DateEditor::textsFilledWith(std::string_view digit) const {
    std::vector<std::string> texts;
    // One hour from each side of noon, so that both half-of-day texts turn up.
    for (const int hour : {9, 21}) {
        std::string& text = texts.emplace_back();
        for (const auto& part : formatter_.parts(*formatter_.calendar.date({.year = 2001, .hour = hour}))) {
            const Field* field = fieldOf(part);
            if (!field || field->isHalfOfDay())
                text += part.text;
            for (int place = 0; field && place < field->length; ++place)
                text += digit;
        }
    }
    return texts;
}

void DateEditor::select(std::size_t segment) {
    // Has to run before selection_ moves, because a typed year is entered into the field that is
    // still selected.
    finishTyping();
    selection_ = segment;
}

bool DateEditor::selectNeighbour(int direction) {
    // At segment 0 a direction of -1 wraps to the largest size_t, which fails the same test as a
    // step past the end.
    const std::size_t neighbour = selection_ + direction;
    const bool exists = neighbour < segments_.size();
    select(exists ? neighbour : selection_);
    return exists;
}

std::string DateEditor::describeSelection() const {
    const std::string name = DateFormatter::nameOfField(selectedField().symbols.front(), formatter_.locale);
    return name + ' ' + std::string(unicode::substring(text_, segments_[selection_].range));
}

void DateEditor::step(int direction) {
    finishTyping();
    const Field& field = selectedField();
    const DateComponents shown = componentsOf(date_);
    if (field.isHalfOfDay())
        return setAfternoon(*shown.hour < noon);

    int minimum = field.minimum, maximum = field.maximum;
    if (field.is(&DateComponents::hour)) {
        // Hours are stepped through the whole day even where only 12 are shown, so 11 in the
        // morning goes on to noon.
        minimum = 0;
        maximum = hoursInDay - 1;
    } else if (field.is(&DateComponents::day)) {
        maximum = formatter_.calendar.numberOfDaysInMonth(*shown.year, *shown.month);
    }

    // Values that the clocks skip are passed over.
    const int start = *(shown.*field.component);
    // If the clocks skip hour 2, stepping on from 1 tries 2, reads back another hour and goes on
    // to 3. Coming round to the start ends the loop.
    int value = start;
    do {
        value = wrapped(value + direction, minimum, maximum);
        wanted_.*field.component = value;
        applyWanted();
    } while (componentsOf(date_).*field.component != value && value != start);
}

bool DateEditor::type(std::string_view character) {
    if (selectedField().isHalfOfDay()) {
        const std::string letter = unicode::lowercased(character);
        if (letter == "a" || letter == "p") {
            setAfternoon(letter == "p");
            return true;
        }
    } else if (const auto digit = digitValue(character)) {
        typeDigit(*digit);
        return true;
    }
    // The size test keeps out the empty string, which find would report at position 0, and longer
    // runs that occur in the list.
    if (character.size() != 1 || separators.find(character) == separators.npos)
        return false;
    selectNeighbour(1);
    return true;
}

void DateEditor::deleteBackward() {
    // Only the number being typed shrinks; the date keeps what its digits have already entered. At
    // length 0 the segment shows the date again.
    if (typed_.length > 0)
        typed_ = {typed_.value / 10, typed_.length - 1};
    updateText();
}

bool DateEditor::cancelTyping() {
    const bool wasTyping = std::exchange(typed_, {}).length > 0;
    updateText();
    return wasTyping;
}

void DateEditor::finishTyping() {
    // Emptied first, since enter redraws the text and would otherwise still show the typed digits.
    const TypedNumber typed = std::exchange(typed_, {});
    if (typed.length == 0)
        return;
    // Only a year waits until now; typeDigit has entered the other numbers digit by digit.
    if (selectedField().is(&DateComponents::year)) {
        // One or two digits stand for the nearest year that ends in them.
        const int nearest = wrapped(typed.value, *wanted_.year - 50, *wanted_.year + 49);
        enter(selectedField(), typed.length > 2 ? typed.value : nearest);
    }
    updateText();
}

void DateEditor::finishEditing() {
    finishTyping();
    // Drops a wish that the date could not meet: with 31 wanted and February 28th shown, moving to
    // March now gives the 28th.
    wanted_ = componentsOf(date_);
}

DateComponents DateEditor::componentsOf(Date date) const {
    using enum Calendar::Component;
    return formatter_.calendar.dateComponents({year, month, day, hour, minute, second}, date);
}

std::optional<int> DateEditor::digitValue(std::string_view character) const {
    for (int digit = 0; digit <= 9; ++digit)
        if (character == std::to_string(digit) || character == formatter_.locale.formatInteger(digit))
            return digit;
    return {};
}

void DateEditor::typeDigit(int digit) {
    const Field& field = selectedField();
    TypedNumber typed{typed_.value * 10 + digit, typed_.length + 1};
    // A digit that would overflow starts a new number: in a month, 1 and then 3 would make 13, so
    // 3 is taken alone.
    if (typed.value > field.maximum)
        typed = {digit, 1};

    // Also complete when no further digit can fit: 4 in a month, since 40 exceeds 12, while 1
    // waits.
    const bool isComplete = typed.length == field.length || typed.value * 10 > field.maximum;
    typed_ = isComplete ? TypedNumber() : typed;

    // The first digits of a year would only lead through antiquity.
    if (isComplete || !field.is(&DateComponents::year))
        enter(field, typed.value);
    updateText();
}

void DateEditor::enter(const Field& field, int value) {
    // A leading 0 in a month or day ends here and leaves the date alone.
    if (value < field.minimum || value > field.maximum)
        return;
    // A 24-hour field turns 24 into 0. A 12-hour one keeps the wanted half of the day: with 15
    // wanted, 4 gives 4 + 12 = 16.
    if (field.is(&DateComponents::hour))
        value = field.maximum > noon ? value % hoursInDay : value % noon + *wanted_.hour / noon * noon;
    wanted_.*field.component = value;
    applyWanted();
}

void DateEditor::setAfternoon(bool afternoon) {
    wanted_.hour = *wanted_.hour % noon + (afternoon ? noon : 0);
    applyWanted();
}

void DateEditor::applyWanted() {
    const Calendar& calendar = formatter_.calendar;
    DateComponents target = wanted_;
    target.day = std::min(*target.day, calendar.numberOfDaysInMonth(*target.year, *target.month));

    // Moving the date, where that arrives, keeps it in its own occurrence of an hour that the clocks repeat.
    const Date moved = date_.addingTimeInterval(clockDistance(componentsOf(date_), target));
    // Components stop at whole seconds, so the fraction is put back when the date is built anew.
    const NSTimeInterval fraction = date_.timeIntervalSince1970 - std::floor(date_.timeIntervalSince1970);
    // The moved date misses the target when the clocks change in between, as 24 hours later is
    // then another hour of the day.
    date_ = componentsOf(moved) == target ? moved : calendar.date(target)->addingTimeInterval(fraction);
    updateText();
}

void DateEditor::updateText() {
    text_.clear();
    segments_.clear();
    for (auto& part : formatter_.parts(date_)) {
        if (const Field* field = fieldOf(part)) {
            // The size so far is the index that this part is about to get.
            if (segments_.size() == selection_ && typed_.length > 0)
                part.text = formatter_.locale.formatInteger(typed_.value, int(unicode::characterCount(part.text)));
            // Ranges count UTF-16 units, and the start is the length of the text so far, so this
            // has to come before the part is appended.
            segments_.push_back({{unicode::utf16Length(text_), unicode::utf16Length(part.text)}, field});
        }
        text_ += part.text;
    }
}

}  // namespace NuvriUIKit
