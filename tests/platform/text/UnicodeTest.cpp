/*
 * Checks the text functions that the layout relies on: UTF-16 offsets into UTF-8 strings, repair
 * of ill-formed bytes, characters as readers see them, words, search, case and white space.
 */
#include "platform/text/Unicode.h"

#include <gmock/gmock.h>

namespace NuvriUIKit {
namespace {

using namespace unicode;
using testing::ElementsAre;

constexpr std::string_view family = "👨‍👩‍👧";

TEST(UnicodeTest, OffsetsCountUTF16UnitsAndNeverSplitASurrogatePair) {
    constexpr std::string_view text = "aé😀z";
    EXPECT_EQ(utf16Length(text), 5u);
    EXPECT_EQ(substring(text, {1, 3}), "é😀");
    // The emoji fills units 2 and 3. A range that ends between them leaves it out, and one that
    // starts between them, as below, takes it whole. A length of SIZE_MAX must reach the end
    // without overflowing.
    EXPECT_EQ(substring(text, {0, 3}), "aé");
    EXPECT_EQ(substring(text, {3, SIZE_MAX}), "😀z");
    EXPECT_EQ(substring(text, {9, 1}), "");
}

TEST(UnicodeTest, IllFormedSequencesBecomeReplacementCharactersOfTheSameLength) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a\xFFz", "a\uFFFDz"},
        {"cut\xF0\x9F\x98", "cut\uFFFD"},
        {"\xC0\x80", "\uFFFD\uFFFD"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [broken, mended] : cases) {
        EXPECT_EQ(repaired(broken), mended);
        // Counts agree before and after repair, so offsets taken in either string fit the other.
        EXPECT_EQ(utf16Length(broken), utf16Length(mended));
        EXPECT_EQ(characterCount(broken), characterCount(mended));
    }
}

TEST(UnicodeTest, CharactersAreWhatAReaderSees) {
    const std::string text = "e\u0301" + std::string(family) + "🇨🇿🇯🇵\r\n";
    EXPECT_THAT(characters(text), ElementsAre("e\u0301", family, "🇨🇿", "🇯🇵", "\r\n"));
    // The family is three emoji of two units and two joiners, so 8 units from offset 2. Past the
    // end, the range is empty and stands at the length, 20.
    EXPECT_EQ(characterRange(text, 5), (NSRange{2, 8}));
    EXPECT_EQ(characterRange(text, 15), (NSRange{14, 4}));
    EXPECT_EQ(characterRange(text, 99), (NSRange{20, 0}));
    EXPECT_EQ(characterRange("", 0), NSRange());
}

TEST(UnicodeTest, WordMovesSkipSpacesAndPunctuation) {
    constexpr std::string_view text = "can't  stop, café!";
    EXPECT_EQ(wordRange(text, 3), (NSRange{0, 5}));
    EXPECT_EQ(wordRange(text, 5), (NSRange{5, 2}));
    EXPECT_EQ(wordRange(text, 18), (NSRange{17, 1}));
    EXPECT_EQ(nextWordEnd(text, 2), 5u);
    EXPECT_EQ(nextWordEnd(text, 11), 17u);
    EXPECT_EQ(nextWordEnd(text, 17), 18u);
    // Offset 13 is already the start of "café", so the move goes on to "stop" at 7.
    EXPECT_EQ(previousWordStart(text, 13), 7u);
    EXPECT_EQ(previousWordStart(text, 15), 13u);
    EXPECT_EQ(previousWordStart(text, 0), 0u);
}

TEST(UnicodeTest, FindsWholeCharactersInEitherNormalForm) {
    EXPECT_EQ(find("😀 cafe\u0301 café", "café"), (NSRange{3, 5}));
    // A match may not cut a character in two, and here the accent belongs to the "e".
    EXPECT_EQ(find("cafe\u0301", "cafe"), std::nullopt);
    EXPECT_EQ(find("Cafe", "cafe"), std::nullopt);
    EXPECT_EQ(find("cafe", ""), std::nullopt);
}

TEST(UnicodeTest, MapsCaseAndWhiteSpace) {
    EXPECT_EQ(uppercased("straße i"), "STRASSE I");
    EXPECT_EQ(lowercased("ΟΔΟΣ"), "οδος");
    EXPECT_EQ(trimmed("\u00A0 a b\n"), "a b");
    EXPECT_EQ(trimmed(" \t"), "");
    // "\r\n" becomes two spaces, so UTF-16 offsets stay valid.
    EXPECT_EQ(newlinesAsSpaces("a\r\nb\u2028c\td"), "a  b c\td");
}

}  // namespace
}  // namespace NuvriUIKit
