#pragma once

#include "platform/core/dates/DateFormatter.h"
#include "platform/text/NSRange.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NuvriUIKit {

/// A date as text in segments, one of them selected, and what the user's keys do to it. Knows nothing of views.
class DateEditor {
public:
    struct Field;

    struct Segment {
        NSRange range;
        const Field* field;
    };

    /// `fields` is a date format template, such as "yyyyMMdd".
    void setFields(std::string_view fields);

    const Locale& locale() const { return formatter_.locale; }

    Date date() const { return date_; }
    void setDate(Date date);

    const std::string& text() const { return text_; }

    /// In reading order.
    const std::vector<Segment>& segments() const { return segments_; }

    /// The locale's digits from 0 to 9.
    std::vector<std::string> digits() const;

    /// The text for each half of the day, with every number at its longest and made of that one digit.
    std::vector<std::string> textsFilledWith(std::string_view digit) const;

    std::size_t selection() const { return selection_; }
    void select(std::size_t segment);

    /// The next segment for +1, the previous one for -1; false when there is none.
    bool selectNeighbour(int direction);

    /// The selected segment's name and value, for a screen reader to say.
    std::string describeSelection() const;

    /// Moves the selected segment on by +1 or -1. It wraps around, and leaves the other segments alone.
    void step(int direction);

    /// False for a character that means nothing here.
    bool type(std::string_view character);

    /// Takes back the last digit of a number that is still being typed.
    void deleteBackward();

    /// Gives up a number that is still being typed; false when there is none.
    bool cancelTyping();

    /// Takes a number that is still being typed as it stands.
    void finishTyping();

    /// From here on, the next edit starts from the date as it is shown.
    void finishEditing();

private:
    struct TypedNumber {
        int value = 0;
        int length = 0;
    };

    const Field& selectedField() const { return *segments_[selection_].field; }
    DateComponents componentsOf(Date date) const;
    std::optional<int> digitValue(std::string_view character) const;
    void typeDigit(int digit);
    void enter(const Field& field, int value);
    void setAfternoon(bool afternoon);
    void applyWanted();
    void updateText();

    DateFormatter formatter_;
    Date date_;

    /// What the user has asked for, which the date may only come close to. Typing 31 into the day while the month is
    /// still February gives the 28th, and then the 31st once the month allows it.
    DateComponents wanted_ = componentsOf(date_);

    std::string text_;
    std::vector<Segment> segments_;
    std::size_t selection_ = 0;
    TypedNumber typed_;
};

}  // namespace NuvriUIKit
