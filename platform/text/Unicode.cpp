/*
 * Finds characters and words in UTF-8 text, searches it and maps it to other forms. Callers give
 * and get offsets in UTF-16 units, while the work inside is done in bytes: `byteOffset` leads in,
 * and `offsetOfByte` and `rangeOfBytes` lead back out. These conversions scan the text up to the
 * place in question, so they cost more the further in it lies. The boundaries come from ICU
 * iterators that each thread keeps and points to a new text for each use.
 */
#include "platform/text/Unicode.h"

#include "platform/text/internal/CodePoints.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <memory>

namespace NuvriUIKit::unicode {
namespace {

constexpr std::string_view replacementCharacter = "\uFFFD";

enum class Unit { character, word };

/// The boundaries of characters or words in a text, in bytes. Only one of each unit may be in use at a time.
class Boundaries {
public:
    Boundaries(std::string_view text, Unit unit) : text_(text), iterator_(sharedIterator(unit)) {
        UErrorCode status = U_ZERO_ERROR;
        UText source = UTEXT_INITIALIZER;
        utext_openUTF8(&source, text.data(), std::int64_t(text.size()), &status);
        // The iterator keeps a shallow clone, so the UText can be closed right away. The bytes are
        // not copied and must outlive this object.
        iterator_.setText(&source, status);
        utext_close(&source);
    }

    std::size_t after(std::size_t byte) const {
        // ICU answers DONE when no boundary follows; the end of the text stands in for it, so
        // loops that go forward stop there.
        const int next = iterator_.following(int(byte));
        return next == icu::BreakIterator::DONE ? text_.size() : std::size_t(next);
    }

    // DONE is -1, so at the start of the text this stays at 0.
    std::size_t before(std::size_t byte) const { return std::size_t(std::max(iterator_.preceding(int(byte)), 0)); }
    std::size_t atOrBefore(std::size_t byte) const { return iterator_.isBoundary(int(byte)) ? byte : before(byte); }

private:
    static icu::BreakIterator& sharedIterator(Unit unit) {
        // Creating a break iterator is costly, so each is made once per thread. A second
        // `Boundaries` of the same unit points it to another text, after which the first must not
        // be asked again.
        thread_local std::unique_ptr<icu::BreakIterator> characters, words;
        auto& iterator = unit == Unit::character ? characters : words;
        if (!iterator) {
            const auto create = unit == Unit::character ? icu::BreakIterator::createCharacterInstance
                                                        : icu::BreakIterator::createWordInstance;
            UErrorCode status = U_ZERO_ERROR;
            iterator.reset(create(icu::Locale::getRoot(), status));
        }
        return *iterator;
    }

    std::string_view text_;
    icu::BreakIterator& iterator_;
};

std::size_t offsetOfByte(std::string_view text, std::size_t byte) {
    return utf16Length(text.substr(0, byte));
}

NSRange rangeOfBytes(std::string_view text, std::size_t start, std::size_t end) {
    return {offsetOfByte(text, start), utf16Length(text.substr(start, end - start))};
}

// At the end of the text both boundaries are the end itself, so the range is empty there.
NSRange unitAtByte(std::string_view text, std::size_t byte, Unit unit) {
    const Boundaries boundaries(text, unit);
    return rangeOfBytes(text, boundaries.atOrBefore(byte), boundaries.after(byte));
}

// Tells words from the blanks and punctuation that ICU also returns as units. An underscore counts
// as part of a word, and so does a symbol such as "+", which ICU does not class as punctuation.
bool startsWord(std::string_view text, std::size_t byte) {
    const char32_t first = nextCodePoint(text, byte);
    return !u_isUWhiteSpace(UChar32(first)) && (first == '_' || !u_ispunct(UChar32(first)));
}

template <class Mapping> std::string mapped(std::string_view text, Mapping mapping) {
    std::string result;
    icu::StringByteSink sink(&result);
    UErrorCode status = U_ZERO_ERROR;
    // The text is repaired first, so the mapping gets well-formed UTF-8. The sink appends straight
    // to `result`.
    mapping(repaired(text), sink, status);
    return result;
}

/// Copies the text, with `replacement` for every code point that `matches`.
template <class Predicate>
std::string replacing(std::string_view text, Predicate matches, std::string_view replacement) {
    std::string result;
    // All before this byte is already in the result. With "a\nb" and a space for the newline, the
    // match appends "a" and " " and moves this to 2; the "b" follows after the loop.
    std::size_t copied = 0;
    for (std::size_t byte = 0; byte < text.size();) {
        const std::size_t start = byte;
        if (matches(nextCodePoint(text, byte))) {
            result.append(text, copied, start - copied).append(replacement);
            copied = byte;
        }
    }
    result.append(text, copied);
    return result;
}

}  // namespace

std::string repaired(std::string_view text) {
    // Whatever decodes as U+FFFD is written as its proper encoding; one that was in the text
    // already stays the same.
    return replacing(
        text, [](char32_t c) { return c == U'\uFFFD'; }, replacementCharacter);
}

std::size_t utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t byte = 0; byte < text.size();)
        length += codeUnitCount(nextCodePoint(text, byte));
    return length;
}

std::size_t byteOffset(std::string_view text, std::size_t offset) {
    std::size_t byte = 0;
    for (std::size_t next = 0; next < text.size(); byte = next) {
        const std::size_t units = codeUnitCount(nextCodePoint(text, next));
        // An offset in the middle of a surrogate pair goes back to its start: in "😀b", 1 gives
        // byte 0 and 2 gives byte 4. An offset beyond the end gives the size of the text.
        if (units > offset)
            break;
        offset -= units;
    }
    return byte;
}

std::string_view substring(std::string_view text, NSRange range) {
    // A text has at least as many bytes as UTF-16 units, so this limit cuts off nothing that
    // exists.
    range = range.clamped(text.size());
    const std::size_t start = byteOffset(text, range.location);
    return text.substr(start, byteOffset(text, range.end()) - start);
}

std::optional<NSRange> find(std::string_view text, std::string_view sought) {
    // Whole characters are compared, so "e" is not found in "é", while the composed and the
    // decomposed "é" match each other. Equal bytes spare the normalizing.
    const auto same = [](std::string_view a, std::string_view b) { return a == b || precomposed(a) == precomposed(b); };
    const auto haystack = characters(text);
    const auto needle = characters(sought);
    const auto match = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(), same);
    // `std::search` finds an empty needle at the start, but here it counts as not found. The check
    // must come before `match` is read.
    if (needle.empty() || match == haystack.end())
        return {};
    const std::string_view last = match[std::ssize(needle) - 1];
    // The characters are views into `text`, so the distance between pointers is a byte position.
    return rangeOfBytes(text, match->data() - text.data(), last.data() - text.data() + last.size());
}

std::vector<std::string_view> characters(std::string_view text) {
    const Boundaries boundaries(text, Unit::character);
    std::vector<std::string_view> result;
    for (std::size_t start = 0; start < text.size(); start += result.back().size())
        result.push_back(text.substr(start, boundaries.after(start) - start));
    return result;
}

std::size_t characterCount(std::string_view text) {
    return characters(text).size();
}

NSRange characterRange(std::string_view text, std::size_t offset) {
    return unitAtByte(text, byteOffset(text, offset), Unit::character);
}

NSRange wordRange(std::string_view text, std::size_t offset) {
    const std::size_t byte = byteOffset(text, offset);
    // At the end of the text the last unit is taken instead of an empty range. `before` has
    // answered by the time `unitAtByte` sets the shared iterator anew.
    return unitAtByte(text, byte < text.size() ? byte : Boundaries(text, Unit::word).before(byte), Unit::word);
}

std::size_t nextWordEnd(std::string_view text, std::size_t offset) {
    const Boundaries words(text, Unit::word);
    // Starts from the unit that holds the offset, so inside a word its own end is found. In "one,
    // two", 1 gives 3, while 3 passes the comma and the space and gives 8.
    std::size_t byte = words.atOrBefore(byteOffset(text, offset));
    while (byte < text.size() && !startsWord(text, byte))
        byte = words.after(byte);
    return offsetOfByte(text, words.after(byte));
}

std::size_t previousWordStart(std::string_view text, std::size_t offset) {
    const Boundaries words(text, Unit::word);
    // Unlike `atOrBefore`, this steps back even from a boundary, so repeated calls make progress.
    // In "one, two", 7 gives 5, and 5 gives 0.
    std::size_t byte = words.before(byteOffset(text, offset));
    while (byte > 0 && !startsWord(text, byte))
        byte = words.before(byte);
    return offsetOfByte(text, byte);
}

std::string precomposed(std::string_view text) {
    return mapped(text, [](icu::StringPiece source, icu::ByteSink& sink, UErrorCode& status) {
        icu::Normalizer2::getNFCInstance(status)->normalizeUTF8(0, source, sink, nullptr, status);
    });
}

std::string uppercased(std::string_view text) {
    // The result can differ in length, as "ß" becomes "SS", so offsets into the source do not
    // carry over.
    return mapped(text, [](icu::StringPiece source, icu::ByteSink& sink, UErrorCode& status) {
        icu::CaseMap::utf8ToUpper("", 0, source, sink, nullptr, status);
    });
}

std::string lowercased(std::string_view text) {
    return mapped(text, [](icu::StringPiece source, icu::ByteSink& sink, UErrorCode& status) {
        icu::CaseMap::utf8ToLower("", 0, source, sink, nullptr, status);
    });
}

std::string_view trimmed(std::string_view text) {
    // These values cross over when nothing but white space is found, which gives an empty view.
    // For " a b " they end as 1 and 4, so the inner space stays.
    std::size_t start = text.size();
    std::size_t end = 0;
    for (std::size_t byte = 0; byte < text.size();) {
        const std::size_t first = byte;
        if (!u_isUWhiteSpace(UChar32(nextCodePoint(text, byte)))) {
            start = std::min(start, first);
            end = byte;
        }
    }
    return start < end ? text.substr(start, end - start) : std::string_view();
}

std::string newlinesAsSpaces(std::string_view text) {
    // Each matching code point gets a space of its own; neighbours are not merged.
    return replacing(
        text, [](char32_t c) { return isNewline(c); }, " ");
}

}  // namespace NuvriUIKit::unicode
