#pragma once

#include "platform/text/NSRange.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text. Offsets and ranges count UTF-16 code units unless they are said to count bytes, and are
/// clamped to the text. Each ill-formed sequence counts as one U+FFFD. A character is what the reader takes for one: an
/// extended grapheme cluster.
namespace NuvriUIKit::unicode {

/// The text with U+FFFD in the place of each ill-formed sequence.
std::string repaired(std::string_view text);

std::size_t utf16Length(std::string_view text);

/// The byte at which an offset lies. An offset within a surrogate pair stands for the start of the pair.
std::size_t byteOffset(std::string_view text, std::size_t offset);

std::string_view substring(std::string_view text, NSRange range);

/// The first stretch of whole characters that is canonically equivalent to `sought`. An empty text is never found.
std::optional<NSRange> find(std::string_view text, std::string_view sought);

std::vector<std::string_view> characters(std::string_view text);
std::size_t characterCount(std::string_view text);

/// The character that the code unit at `offset` belongs to; empty at the end of the text.
NSRange characterRange(std::string_view text, std::size_t offset);

/// The word, the run of spaces or the punctuation mark at `offset`; at the end of the text, the last one.
NSRange wordRange(std::string_view text, std::size_t offset);

/// Where the first word that ends after `offset` ends; without one, the end of the text.
std::size_t nextWordEnd(std::string_view text, std::size_t offset);

/// Where the last word that starts before `offset` starts; without one, the start of the text.
std::size_t previousWordStart(std::string_view text, std::size_t offset);

/// The canonical composition (NFC): two texts are canonically equivalent when their compositions are equal.
std::string precomposed(std::string_view text);

/// Case mappings that do not depend on the user's language.
std::string uppercased(std::string_view text);
std::string lowercased(std::string_view text);

/// The text without white space and line breaks at either end.
std::string_view trimmed(std::string_view text);

/// The text with one space for each of U+000A to U+000D, U+0085, U+2028 and U+2029, so that CR LF becomes two.
std::string newlinesAsSpaces(std::string_view text);

}  // namespace NuvriUIKit::unicode
