/*
 * Formats dates with ICU and cuts the result into fields and literal text. `parts` does the
 * formatting and `string` only joins its pieces, so the two cannot differ. Templates and field
 * names go through a pattern generator instead, which is built from the locale for each call.
 */
#include "platform/core/dates/DateFormatter.h"

#include "platform/core/internal/ICUDates.h"

#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/fpositer.h>
#include <unicode/smpdtfmt.h>

#include <utility>

namespace NuvriUIKit {
namespace {

// Pattern letters that stand for the same field share an entry, so 'h' and 'H' get the same name.
constexpr std::pair<std::string_view, UDateTimePatternField> fieldsBySymbols[] = {
    {"y", UDATPG_YEAR_FIELD},        {"ML", UDATPG_MONTH_FIELD}, {"d", UDATPG_DAY_FIELD},
    {"hHkK", UDATPG_HOUR_FIELD},     {"m", UDATPG_MINUTE_FIELD}, {"s", UDATPG_SECOND_FIELD},
    {"abB", UDATPG_DAYPERIOD_FIELD},
};

std::unique_ptr<icu::DateTimePatternGenerator> patternGenerator(const Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    // Null when ICU fails, so callers test the pointer and never see the status.
    return std::unique_ptr<icu::DateTimePatternGenerator>(
        icu::DateTimePatternGenerator::createInstance(toICU(locale), status));
}

/// ICU numbers its fields by their places in a string of all the pattern letters.
std::optional<char> symbolOfField(int field) {
    const std::u16string_view symbols = icu::DateFormatSymbols::getPatternUChars();
    // For example, field 2 is 'M'. A number outside the string gives no symbol, and its text is
    // then treated like literal text.
    if (field < 0 || field >= std::ssize(symbols))
        return {};
    return char(symbols[field]);
}

}  // namespace

std::optional<std::string> DateFormatter::dateFormatFromTemplate(std::string_view fields, const Locale& locale) {
    const auto generator = patternGenerator(locale);
    if (!generator)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString pattern = generator->getBestPattern(toICU(fields), status);
    if (U_FAILURE(status) || pattern.isEmpty())
        return {};
    return fromICU(pattern);
}

// Empty for a letter that the table lacks, or when there is no generator.
std::string DateFormatter::nameOfField(char symbol, const Locale& locale) {
    if (const auto generator = patternGenerator(locale))
        for (const auto& [symbols, field] : fieldsBySymbols)
            if (symbols.find(symbol) != symbols.npos)
                return fromICU(generator->getFieldDisplayName(field, UDATPG_WIDE));
    return {};
}

std::string DateFormatter::string(Date date) const {
    std::string text;
    for (const Part& part : parts(date))
        text += part.text;
    return text;
}

std::vector<DateFormatter::Part> DateFormatter::parts(Date date) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::SimpleDateFormat format(toICU(dateFormat), toICU(locale), status);
    const auto moment = toICU(calendar, date);
    // Catches a format that could not be set up as well as a date that is not finite.
    if (U_FAILURE(status) || !moment)
        return {};

    icu::UnicodeString text;
    icu::FieldPositionIterator positions;
    // The calendar passed in supplies the time zone and the field values, the format only the
    // names and digits.
    format.format(*moment, text, &positions, status);

    std::vector<Part> result;
    int done = 0;
    // Takes the text from `done` to `end` as one part and moves `done` along. Empty stretches and
    // text already taken add nothing, so the parts join up to the whole text without repeats. The
    // positions count UTF-16 units, so the cut has to come before the conversion to UTF-8.
    const auto takeUpTo = [&](int end, std::optional<char> symbol) {
        if (end > done)
            result.push_back({fromICU(text.tempSubStringBetween(std::exchange(done, end), end)), symbol});
    };
    for (icu::FieldPosition position; positions.next(position);) {
        // First the literal text before the field, then the field. "5. März" has fields at 0 to 1
        // and 3 to 7, which gives "5", ". " and "März".
        takeUpTo(position.getBeginIndex(), {});
        takeUpTo(position.getEndIndex(), symbolOfField(position.getField()));
    }
    // The literal text after the last field, or all of it when the pattern has no field.
    takeUpTo(text.length(), {});
    return result;
}

}  // namespace NuvriUIKit
