/*
 * Checks how text with tags in square brackets becomes styled runs, and how RangeFinder reports
 * where each tag ended up. Each tag's style has a font size of its own, so rendered() can name the
 * style of a run by that size. Both entry points have to agree on which markup they accept.
 * Rejected markup yields no value, and createAttributedOrRawText() then shows it as it was
 * written.
 */
#include "NuvriUIKit/text/NRUKAttributedTextXMLFactory.h"

#include "NuvriUIKit/text/internal/NRUKSimpleXMLParser.h"
#include "platform/text/Unicode.h"
#include "tests/support/ThemedTest.h"

#include <random>

namespace NuvriUIKit {
namespace {

using Factory = NRUKAttributedTextXMLFactory;

/// Each style is known by its size.
class MarkupTest : public ThemedTest {
protected:
    /// "1:bold|9: plain|" for two runs, of the sizes 1 and 9.
    std::string rendered(std::string_view markup) const {
        const auto text = Factory::createAttributedText(markup, styles, plain);
        if (!text)
            return "rejected";
        std::string runs;
        for (const auto& run : text->runs())
            runs += std::to_string(int(run.attributes->font->pointSize())) + ":" +
                    text->attributedSubstring(run.range).string() + "|";
        return runs;
    }

    // Only "b" has an underline and only the plain style has spacing, so either one showing up in
    // a nested run would give away a leak.
    const NRUKTagStyles styles{
        {"b", {.size = 1, .underline = NSUnderlineStyle::single}},
        {"i", {.size = 2}},
        {"caf\u00E9", {.size = 3}},
        {"K", {.size = 4}},
    };
    const NRUKFontSettings plain{.size = 9, .spacing = 2};
};

// A tag without a style, or in another case, stays in the text. A known tag left open, closed
// twice or closed out of order rejects the whole markup. A backslash does not escape a bracket.
TEST_F(MarkupTest, RendersTagsThatNestAndRejectsOthers) {
    // Equivalent spellings name the same tag: e with a combining acute matches é, and the Kelvin
    // sign matches K. A mark right after a bracket joins it into one character, which then no
    // longer delimits a tag. In the last case a tag splits an emoji's bytes; each side is repaired
    // alone, giving one replacement character before the tag and two inside.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"[b]bold[/b] plain", "1:bold|9: plain|"},
        {"[b]x[i]y[/i]z[/b]", "1:x|2:y|1:z|"},
        {"", ""},
        {"[b][/b]", ""},
        {"[b]x[/i]", "rejected"},
        {"[b][i]x[/b][/i]", "rejected"},
        {"a[b]", "rejected"},
        {"x[/b]", "rejected"},
        {"[c]x[/c] [B]y[/B] ] a[b", "9:[c]x[/c] [B]y[/B] ] a[b|"},
        {"\\[[b]x[/b]]", "9:\\[|1:x|9:]|"},
        {"[cafe\u0301]x[/caf\u00E9]", "3:x|"},
        {"[\u212A]x[/K]", "4:x|"},
        {"[\u0301b]x", "9:[\u0301b]x|"},
        {"[b]\u0301x", "9:[b]\u0301x|"},
        {"\xF0\x9F[b]\x98\x80[/b]", "9:\uFFFD|1:\uFFFD\uFFFD|"},
    };
    for (const auto& [markup, runs] : cases)
        EXPECT_EQ(rendered(markup), runs) << markup;
}

TEST_F(MarkupTest, ARunHasItsInnermostStyleAloneAndTheGivenParagraph) {
    const NSParagraphStyle paragraph{.alignment = NSTextAlignment::right};
    const auto text = Factory::createAttributedText("a[b][i]y[/i][/b]", styles, plain, paragraph).value();
    // The y lies in both tags, yet takes neither the underline of "b" nor the spacing of the plain
    // style.
    EXPECT_FALSE(text.attributesAt(1).underlineStyle);
    EXPECT_FALSE(text.attributesAt(1).kern);
    EXPECT_EQ(text.attributesAt(0).paragraphStyle, paragraph);
    EXPECT_EQ(text.attributesAt(1).paragraphStyle, paragraph);

    // The raw text gets the plain font attributes only, without the paragraph that was passed in.
    EXPECT_EQ(Factory::createAttributedOrRawText("a[b]", styles, plain, paragraph),
              NSAttributedString("a[b]", plain.fontAttributes()));
}

TEST_F(MarkupTest, RangesCountCodeUnitsOfTheTextWithoutItsTags) {
    // The emoji takes two UTF-16 units, so the x after it starts at 2. The unknown tag stays as
    // text, so y starts at 3 + 1 + 4 = 8. When a tag occurs more than once, the pair that closes
    // last gives the range.
    const std::pair<std::string_view, NSRange> cases[] = {
        {"ab[b]cd[/b]", {2, 2}},        {"[b]x[/b][b]yz[/b]", {1, 2}}, {"[b]a[b]b[/b]c[/b]", {0, 3}},
        {"\U0001F600[b]x[/b]", {2, 1}}, {"[c]x[/c][b]y[/b]", {8, 1}},  {"[i]x[/i][b]y[/b]", {1, 1}},
    };
    for (const auto& [markup, range] : cases)
        EXPECT_EQ(RangeFinder::findTagRanges(markup, styles).value().at("b"), range) << markup;
    EXPECT_FALSE(RangeFinder::findTagRanges("[b]x[/b][i]", styles));
}

TEST_F(MarkupTest, RandomMarkupIsRenderedOrRejectedAndItsRangesFitTheResult) {
    // The pieces include cut-off UTF-8 and joining characters. The zero byte needs its length
    // spelled out, since a plain literal would end before it.
    constexpr std::string_view pieces[] = {"[b]",    "[/b]", "[i]",      "[/i]",   "[",      "]",
                                           "/",      "b",    "x",        "\r\n",   "\u0301", "\U0001F1E9",
                                           "\u200D", "\xFF", "\xE2\x82", {"\0", 1}};
    // A constant seed gives the same markup in each run, so a failure can be repeated.
    std::mt19937 random(6);
    int accepted = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string markup;
        for (auto count = random() % 10; count > 0; --count)
            markup += pieces[random() % std::size(pieces)];
        const auto text = Factory::createAttributedText(markup, styles, plain);
        const auto ranges = RangeFinder::findTagRanges(markup, styles);
        ASSERT_EQ(text.has_value(), ranges.has_value()) << markup;
        if (!text)
            continue;
        // Only rounds with a tag in the result count, so the test cannot pass on rejected and
        // plain texts alone.
        accepted += !ranges->empty();
        EXPECT_EQ(text->string(), unicode::repaired(text->string()));
        EXPECT_EQ(text->length(), unicode::utf16Length(text->string()));
        for (const auto& [tag, range] : *ranges)
            EXPECT_LE(range.end(), text->length()) << markup;
    }
    EXPECT_GT(accepted, 10);
}

TEST_F(MarkupTest, CopesWithManyRunsDeepNestingAndPilesOfMarks) {
    constexpr std::size_t count = 5000;
    std::string markup, closing, pile = "[c";
    for (std::size_t index = 0; index < count; ++index) {
        markup += "[b]\u00E9[i]x";
        closing += "[/i][/b]";
        pile += "\u0301\u0323";
    }
    const auto text = Factory::createAttributedText(markup + closing + pile, styles, plain);
    // Each step adds a "b" run and an "i" run, nested 10,000 deep in the end. The unfinished "[c"
    // and its pile of marks form one plain run: 2 × 5000 + 1.
    EXPECT_EQ(text.value().runs().size(), 2 * count + 1);
}

}  // namespace
}  // namespace NuvriUIKit
