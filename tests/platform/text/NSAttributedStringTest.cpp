/*
 * Checks attributed strings through their runs, the stretches with equal attributes. Tests edit a
 * text and compare run ranges, attributes or measured sizes with exact values. Others compare
 * identity and addresses to tell shared contents from an edited text's own.
 */
#include "platform/text/NSAttributedString.h"

#include "platform/graphics/NSColor.h"

#include <gmock/gmock.h>

#include <cmath>

namespace NuvriUIKit {
namespace {

using testing::ElementsAre;

std::vector<NSRange> rangesOf(const NSAttributedString& text) {
    std::vector<NSRange> ranges;
    for (const auto& run : text.runs())
        ranges.push_back(run.range);
    return ranges;
}

TEST(NSAttributedStringTest, AddingSplitsRunsKeepsOtherAttributesAndJoinsEqualNeighbours) {
    NSAttributedString text("a😀bcd", {.kern = 1});
    const NSAttributedString copy = text;
    // Offsets count UTF-16 units, so the emoji fills 1 and 2. The range 2 to 4 starts inside that
    // pair and is widened to 1 to 4, covering the emoji and b.
    text.addAttributes({.foregroundColor = NSColor::red()}, {2, 2});
    EXPECT_THAT(rangesOf(text), ElementsAre(NSRange{0, 1}, NSRange{1, 3}, NSRange{4, 2}));
    EXPECT_EQ(text.attributesAt(3), (NSTextAttributes{.foregroundColor = NSColor::red(), .kern = 1}));
    EXPECT_THAT(rangesOf(copy), ElementsAre(NSRange{0, 6}));

    // The length of 99 is cut to the end of the text. This red is a separate object, so the runs
    // join only because colours compare by value.
    text.addAttributes({.foregroundColor = make<NSColor>(1, 0, 0)}, {4, 99});
    EXPECT_THAT(rangesOf(text), ElementsAre(NSRange{0, 1}, NSRange{1, 5}));
}

TEST(NSAttributedStringTest, CopiesShareTheirContentsUntilOneIsChanged) {
    // Many runs, so that the contents outgrow a small block.
    NSAttributedString many;
    // A different kern for each pair of letters keeps neighbours from joining into one run.
    for (int kern = 0; kern < 100; ++kern)
        many.replaceCharacters({many.length(), 0}, NSAttributedString("ab", {.kern = kern}));
    ASSERT_EQ(many.runs().size(), 100U);

    NSAttributedString copy = many;
    EXPECT_TRUE(copy.isIdentical(many));
    // Assigning a text to itself must keep the contents it shares.
    const NSAttributedString& self = copy;
    copy = self;
    EXPECT_TRUE(copy.isIdentical(many));
    copy.addAttributes({.kern = 7}, {0, 2});
    EXPECT_FALSE(copy.isIdentical(many));
    EXPECT_EQ(many.attributesAt(0).kern, 0);

    NSAttributedString moved = std::move(many);
    EXPECT_TRUE(many.isEmpty());  // NOLINT(bugprone-use-after-move): a moved-from text is empty
    EXPECT_EQ(moved.runs().size(), 100U);
    moved = NSAttributedString("one");
    copy = moved;
    EXPECT_EQ(copy.string(), "one");
    EXPECT_EQ(moved, copy);
}

TEST(NSAttributedStringTest, TextsThatLookAlikeShareTheirAttributesWhileAnyHoldsThem) {
    const NSTextAttributes look{.foregroundColor = NSColor::red(), .kern = 1};
    {
        const NSAttributedString first("first", look);
        NSAttributedString second("second", look);
        // Equal addresses show one stored set of attributes serving both texts, so changing second
        // must not write into it.
        EXPECT_EQ(&second.attributesAt(0), &first.attributesAt(0));
        second.addAttributes({.kern = 2});
        EXPECT_EQ(first.attributesAt(0), look);
        EXPECT_EQ(second.attributesAt(0).kern, 2);
    }
    // Those attributes are gone; equal ones are made anew.
    EXPECT_EQ(NSAttributedString("later", look).attributesAt(0), look);

    // More looks than are kept at hand, many of them in one slot, each text with its own.
    std::vector<NSAttributedString> texts;
    for (int kern = 0; kern < 300; ++kern)
        texts.emplace_back("text", NSTextAttributes{.foregroundColor = NSColor::red(), .kern = kern});
    for (int kern = 0; kern < 300; ++kern)
        EXPECT_EQ(texts[std::size_t(kern)].attributesAt(0).kern, kern);
}

TEST(NSAttributedStringTest, ReplacedTextTakesTheLookOfItsPlace) {
    NSAttributedString text("one ", {.kern = 1});
    text.replaceCharacters({text.length(), 0}, NSAttributedString("twö", {.kern = 2}));
    // The insertion at 4 takes the look of the character before it, so the first run grows to 5.
    // The replacement keeps the look of what it replaces, kern 2, and its invalid byte becomes
    // U+FFFD.
    text.replaceCharacters({4, 0}, "+");
    text.replaceCharacters({5, 2}, "\xFF");
    EXPECT_EQ(text.string(), "one +\uFFFDö");
    EXPECT_THAT(rangesOf(text), ElementsAre(NSRange{0, 5}, NSRange{5, 2}));
    EXPECT_EQ(text.attributedSubstring({5, 9}), NSAttributedString("\uFFFDö", {.kern = 2}));

    text.replaceCharacters({text.length(), 0}, text);
    EXPECT_EQ(text.length(), 14u);
    text.replaceCharacters(text.fullRange(), "");
    EXPECT_EQ(text, NSAttributedString());
}

TEST(NSAttributedStringTest, KeyedAttributeReachesItsFieldOrIsCarriedAlong) {
    NSTextAttributes attributes{.font = NSFont::systemFont(), .foregroundColor = NSColor::black()};
    attributes.set({NSForegroundColorAttributeName, NSColor::red()});
    attributes.set({NSKernAttributeName, 0.5f});
    attributes.set({NSUnderlineStyleAttributeName, 1});
    attributes.set({"mention", "first"});
    attributes.set({"mention", "second"});
    EXPECT_EQ(attributes, (NSTextAttributes{.font = NSFont::systemFont(),
                                            .foregroundColor = NSColor::red(),
                                            .kern = 0.5,
                                            .underlineStyle = NSUnderlineStyle::single,
                                            .custom = {{"mention", "second"}}}));

    // A number is no font, so the field empties and the value is carried under its key, still
    // counted by all(). Adding a real font drops the carried value.
    attributes.set({NSFontAttributeName, 12});
    EXPECT_FALSE(attributes.font);
    EXPECT_EQ(attributes.all().size(), 5u);
    attributes.add({.font = NSFont::systemFont()});
    EXPECT_FALSE(attributes.customValue(NSFontAttributeName));
}

TEST(NSAttributedStringTest, BoundingRectIsOneLineOnItsBaselineUnlessAskedToWrap) {
    const NSAttributedString text("Some words\nand more", {.font = NSFont::systemFont(13)});
    const CGRect line = text.boundingRect({30, 0});
    // y is measured from the baseline: the line reaches from 3 below it to 13 above. The width of
    // 30 has no effect without the wrapping option.
    EXPECT_EQ(std::pair(line.minY(), line.height()), std::pair(-3.0, 16.0));
    EXPECT_EQ(line.width(), NSAttributedString("Some words and more").size().width);

    constexpr auto wrapping = NSStringDrawingOption::usesLineFragmentOrigin;
    // None of these limits the text, so only the newline breaks it: 2 lines of 16 make 32. At
    // width 45 it wraps to 4 lines, 64 high, and a height of 32 keeps 2.
    for (const CGFloat unlimited : {0.0, -5.0, 1e308, HUGE_VAL, std::nan("")})
        EXPECT_EQ(text.boundingRect({unlimited, unlimited}, wrapping).size, (CGSize{text.size().width, 32}));
    EXPECT_EQ(text.boundingRect({45, 0}, wrapping).height(), 64);
    EXPECT_EQ(text.boundingRect({45, 32}, wrapping).height(), 32);
}

}  // namespace
}  // namespace NuvriUIKit
