#include "platform/text/internal/Shaper.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace NuvriUIKit {
namespace {

/// All that shaping decides, a line for each glyph, so that two results compare as text and a difference reads.
std::string describe(const ShapedText& shaped) {
    std::string description;
    const auto add = [&](const char* format, auto... values) {
        char line[200];
        std::snprintf(line, sizeof line, format, values...);
        description += line;
    };
    for (const ShapedLine& line : shaped) {
        add("line %zu+%zu, width %.17g\n", line.range.location, line.range.length, line.width);
        for (const ShapedRun& run : line.runs) {
            add(" run in %p, %zu+%zu, bytes %u+%u, %s%s\n", static_cast<void*>(run.font.get()), run.range.location,
                run.range.length, run.firstByte, run.byteCount, run.isRightToLeft ? "rtl" : "ltr",
                run.isEllipsis ? ", ellipsis" : "");
            for (const ShapedGlyph& glyph : run.glyphs)
                add("  %u at %u: %.9g, %.9g, %.9g\n", glyph.index, glyph.offset, glyph.advance, glyph.dx, glyph.dy);
        }
    }
    return description;
}

using Style = ShapingRequest::Style;
using Span = ShapingRequest::Span;

struct Case {
    const char* name;
    std::string text;

    /// One span of the face under test when empty.
    SmallBlockVector<Span> spans{};
};

// Among them every reason to leave the quick way, which must then give what the layout gives as well.
std::vector<Case> cases(const Style& style) {
    const Style larger{style.face, style.size * 2};
    return {
        {"latin", "Setting 1024"},
        {"ligatures and kerning", "office affluent AVATAR To"},
        {"hebrew", "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD"},
        {"arabic joins", "\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645"},
        {"directions mixed", "Open \u05E4\u05EA\u05D7 123 \u0627\u0641\u062A\u062D 45 done"},
        {"numbers in hebrew", "\u05E2\u05DE\u05D5\u05D3 12 \u05DE\u05EA\u05D5\u05DA 345"},
        {"combining marks", "e\u0301a\u0308o\u0323\u0302 Z\u0335\u0347"},
        {"devanagari", "\u0915\u094D\u0937\u0924\u094D\u0930\u093F\u092F"},
        {"fallback fonts", "Han \u6F22\u5B57 \u304B\u306A \uD55C\uAE00 \u0E44\u0E17\u0E22"},
        {"emoji", "Hi \U0001F600 \U0001F469\u200D\U0001F469\u200D\U0001F467 \U0001F1EB\U0001F1F7 \u2764\uFE0F"},
        {"invisible characters", "zero\u200Bwidth \u200Ejoin\u200Der \u00ADsoft\u00AD"},
        {"breaks shown as blanks", "one\ntwo\r\nthree\u2028four\u2029five\u0085six\vseven\fend"},
        {"nul", std::string("before\0after", 12)},
        {"tab", "name\tvalue\t\tend"},
        {"hyphenation point at the end", "hyphen\u2027"},
        {"hyphenation point inside", "hy\u2027phen"},
        {"blank only", " "},
        {"isolated",
         "Name: \u05D0\u05D1\u05D2 12",
         {{style, 6}, {style, 15, NSWritingDirection::rightToLeft}, {style, 16}}},
        {"isolated first strong", "\u05D0\u05D1 ab", {{style, 5, NSWritingDirection::natural}, {style, 7}}},
        {"two sizes", "small LARGE", {{style, 6}, {larger, 11}}},
        {"letter spacing", "spaced", {{{style.face, style.size, 1.5}, 6}}},
        {"blanks for attachments", "a\uFFFCb", {{style, 1}, {{style.face, style.size, 0, 20}, 4}, {style, 5}}},
        {"words", "Setting 1024 of 2048"},
        {"repeated words", "Open 12 Open 12 open OPEN 12"},
        {"spaces leading, trailing and many", "  two  spaces   three    "},
        {"spaces only", "    "},
        {"digits and punctuation by spaces", "1, 2 ; 3. (4) [5] - 6 \u2013 7 x 8 = 9: 10 @ 11 & 12 ! ?"},
        {"digits by a fraction slash", "1 1\u20442 and 3 4\u20445"},
        {"letters that kern to a space", "T Y V W A L . , f j"},
        {"kerned before spaces", "end.  next, then\u2026 last. ,"},
        {"hebrew words", "\u05E9\u05DC\u05D5\u05DD \u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD (\u05D0) 12"},
        {"arabic words", "\u0645\u0631\u062D\u0628\u0627 \u0628\u0643 \u0628\u0643 \u0644\u0627 \u0661\u0662"},
        {"a mark after a space", "a \u0301b c\u0308 d"},
        {"joiners by spaces", "a \u200Db c\u200C d \u2060e"},
        {"fallback fonts by words", "Han \u6F22\u5B57 \u6F22\u5B57 \u304B\u306A \u0E44\u0E17\u0E22 \u0E44\u0E17\u0E22"},
        {"emoji by words", "\U0001F600 \U0001F600 \U0001F44D\U0001F3FD \U0001F3FD \U0001F1EB\U0001F1F7 \U0001F1EB"},
        {"other spaces", "no\u00A0break thin\u2009space ideographic\u3000space"},
    };
}

// The quickest way shapes words apart where that changes nothing, and items whole where it might.
TEST(ShaperTest, OneLineComesOutAsThroughAWholeLayout) {
    FontCatalogue& fonts = FontCatalogue::shared();
    const FontFace& regular = fonts.systemFace();
    std::vector<Style> styles{{&regular, 13}, {&fonts.faceWithTraits(regular, NSFontTrait::bold), 17.5}};
    for (const char* name : {"Inter-Regular", "Inter-SemiBold", "Inter-Light", "Inter-Thin", "NotoSans-Regular",
                             "NotoSansHebrew-Regular", "NotoSansArabic-Regular", "HiraginoSans-W4"}) {
        if (const FontFace* face = fonts.faceNamed(name))
            styles.push_back({face, 11});
    }

    const std::size_t itemsByWords = itemsShapedByWords();
    for (const Style& style : styles) {
        for (const Case& each : cases(style)) {
            for (const bool isRightToLeft : {false, true}) {
                SCOPED_TRACE(std::string(each.name) + (isRightToLeft ? ", right to left, " : ", ") + style.face->name);
                const ShapingRequest request{
                    .text = each.text,
                    .spans = each.spans.empty() ? SmallBlockVector<Span>{{style, each.text.size()}} : each.spans,
                    .isRightToLeft = isRightToLeft,
                };
                const std::string whole = describe(shapeAnew(request, ShapingPath::throughLayout));
                EXPECT_EQ(describe(shapeAnew(request, ShapingPath::wholeItems)), whole);
                // Twice, the second time from the shaped words.
                EXPECT_EQ(describe(shapeAnew(request)), whole);
                EXPECT_EQ(describe(shapeAnew(request)), whole);
            }
        }
    }
    // Words of several scripts, and spaces, went the quickest way.
    EXPECT_GT(itemsShapedByWords() - itemsByWords, 0);
}

std::size_t itemsByWordsIn(const char* faceName, std::string_view text, bool isRightToLeft = false) {
    const FontFace* face = FontCatalogue::shared().faceNamed(faceName);
    if (!face)
        return 0;
    const std::size_t before = itemsShapedByWords();
    shapeAnew({.text = text, .spans = {{{face, 13}, text.size()}}, .isRightToLeft = isRightToLeft});
    return itemsShapedByWords() - before;
}

// Inter's contextual alternates look across a space only from a few glyphs, such as the x between digits and the
// brackets beside capitals, and its semibold face kerns pairs with a space in them. The faces are the design system's
// and those that the tests above hold to the whole items.
TEST(ShaperTest, SplitsAtSpacesOnlyWhereNoLookupReachesAcross) {
    ASSERT_TRUE(FontCatalogue::shared().faceNamed("Inter-Regular"));
    EXPECT_EQ(itemsByWordsIn("Inter-Regular", "Setting 123"), 1);
    EXPECT_EQ(itemsByWordsIn("Inter-Regular", " Open  123 "), 1);
    EXPECT_EQ(itemsByWordsIn("Inter-Regular", "Open 123", true), 1);
    EXPECT_EQ(itemsByWordsIn("Inter-Regular", "Open Setting", true), 1);

    EXPECT_EQ(itemsByWordsIn("Inter-Regular", "Settings"), 0);
    EXPECT_EQ(itemsByWordsIn("Inter-Regular", "2 x 3"), 0);
    EXPECT_EQ(itemsByWordsIn("Inter-Regular", "A (B)"), 0);
    EXPECT_EQ(itemsByWordsIn("Inter-Regular", "1 1\u20442"), 0);
    EXPECT_EQ(itemsByWordsIn("Inter-Regular", "a \u0301b"), 0);

    // Pairs with a space in them, shaped with the space after each word and the word after each space.
    EXPECT_EQ(itemsByWordsIn("Inter-SemiBold", "Open 123"), 1);
    EXPECT_EQ(itemsByWordsIn("Inter-SemiBold", " T  Y. "), 1);
    EXPECT_EQ(itemsByWordsIn("Inter-SemiBold", "Open 123", true), 1);
    EXPECT_EQ(itemsByWordsIn("Inter-SemiBold", "2 x 3"), 0);

    // Each face answers for its own glyphs, whichever face was asked first: Noto's x reaches across no space.
    if (FontCatalogue::shared().faceNamed("NotoSans-Regular")) {
        EXPECT_EQ(itemsByWordsIn("NotoSans-Regular", "2 x 3"), 1);
        EXPECT_EQ(itemsByWordsIn("Inter-Regular", "2 x 3"), 0);
    }

    // Words that read from right to left, the Arabic ones joined within each word.
    EXPECT_EQ(itemsByWordsIn("NotoSansHebrew-Regular", "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD", true), 1);
    EXPECT_EQ(itemsByWordsIn("NotoSansArabic-Regular", "\u0645\u0631\u062D\u0628\u0627 \u0628\u0643", true), 1);
}

// A line of ASCII takes its item from the lines before it once each of its characters was seen in that item's font, and
// is itemized anew otherwise: in another face or size, with a character not yet seen, or with letters where the lines
// before had none.
TEST(ShaperTest, TakesTheItemOfAsciiFromWhatEarlierLinesWereFound) {
    FontCatalogue& fonts = FontCatalogue::shared();
    const FontFace* regular = fonts.faceNamed("Inter-Regular");
    const FontFace* semibold = fonts.faceNamed("Inter-SemiBold");
    ASSERT_TRUE(regular && semibold);
    struct Line {
        const FontFace* face;
        CGFloat size;
        std::string text;
        bool isFoundAsBefore;
    };
    const std::vector<Line> lines{
        {regular, 12.5, "Setting 1024", false}, {regular, 12.5, "Sitting 4201", true},
        {regular, 12.5, " Gets 12 ", false},    {regular, 12.5, "tie 1", true},
        {regular, 12.5, "4 - 2", false},        {regular, 12.5, "42 - 2", true},
        {regular, 12.5, "1 - 2", false},        {regular, 12.5, "set 4 - 2", false},
        {regular, 12.5, "(1) [a]. ", false},    {regular, 12.5, "]. Set (2 [4]) -", true},
        {regular, 9.5, "Setting 1024", false},  {semibold, 12.5, "Setting 1024", false},
        {regular, 12.5, "Setting 2041", true},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.text + " at " + std::to_string(line.size) + " in " + line.face->name);
        const ShapingRequest request{.text = line.text, .spans = {{{line.face, line.size}, line.text.size()}}};
        const std::size_t before = itemsFoundAsBefore();
        const std::string quickest = describe(shapeAnew(request));
        EXPECT_EQ(itemsFoundAsBefore() - before, line.isFoundAsBefore ? 1 : 0);
        EXPECT_EQ(quickest, describe(shapeAnew(request, ShapingPath::throughLayout)));
    }
}

}  // namespace
}  // namespace NuvriUIKit
