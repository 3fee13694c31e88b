#include "NuvriUIKit/text/NRUKNSAttributedString+Extensions.h"
#include "NuvriUIKit/text/NRUKNSTextField+Extensions.h"
#include "NuvriUIKit/text/NRUKTextAttributes.h"
#include "platform/controls/text/NSTextField.h"
#include "tests/support/ThemedTest.h"

#include <limits>

namespace NuvriUIKit {
namespace {

using TextExtensionsTest = ThemedTest;

std::vector<NSRange> rangesIn(const NSAttributedString& text, const Ref<NSColor>& color) {
    std::vector<NSRange> ranges;
    for (const auto& run : text.runs())
        if (isEqual(run.attributes->foregroundColor, color))
            ranges.push_back(run.range);
    return ranges;
}

TEST_F(TextExtensionsTest, LabelAttributesBecomeStringAttributes) {
    EXPECT_EQ(NRUKTextAttributes().makeStringAttributes(), NSTextAttributes{.paragraphStyle = NSParagraphStyle()});

    NRUKTextAttributes attributes{
        .font = NSFont::systemFont(10), .textColor = NSColor::red(), .lineHeight = 20, .defaultTightening = false};
    const NSParagraphStyle paragraph{.allowsDefaultTighteningForTruncation = false, .minimumLineHeight = 20};
    EXPECT_TRUE(isEqual(attributes.makeStringAttributes().underlineColor, NSColor::red()));

    attributes.customAttribute = {NSFontAttributeName, NSFont::systemFont(30)};
    EXPECT_EQ(attributes.makeStringAttributes().font->pointSize(), 30);
    attributes.customAttribute = {NSParagraphStyleAttributeName, NSParagraphStyle{.lineSpacing = 5}};
    EXPECT_EQ(attributes.makeStringAttributes().paragraphStyle, paragraph);
}

TEST_F(TextExtensionsTest, ColoursTheFirstOccurrenceOrWhatOfARangeIsInTheText) {
    auto text = attributed("\U0001F600 one one");
    setColor(setColor(text, NSColor::red(), "one"), NSColor::red(), "One");
    EXPECT_EQ(rangesIn(text, NSColor::red()), (std::vector<NSRange>{{3, 3}}));

    setColor(text, NSColor::blue(), NSRange{8, std::numeric_limits<std::size_t>::max()});
    setColor(text, NSColor::blue(), NSRange{50, 2});
    EXPECT_EQ(rangesIn(text, NSColor::blue()), (std::vector<NSRange>{{8, 2}}));

    stylePreferencesErrorTitle(setUnderline(text));
    EXPECT_EQ(rangesIn(text, NSColor::red()), std::vector{text.fullRange()});
    EXPECT_EQ(*text.attributesAt(0).font, *NRUKFontManager::Font(NRUKFontManager::FontTypes::bold, 16));
    EXPECT_EQ(text.attributesAt(0).underlineStyle, NSUnderlineStyle::single);
}

TEST_F(TextExtensionsTest, OneParagraphStyleIsMadeFromTheFirstThatTheTextHas) {
    auto text = attributed("a");
    text.replaceCharacters({text.length(), 0},
                           NSAttributedString("b", {.paragraphStyle = NSParagraphStyle{.lineSpacing = 3}}));
    text.replaceCharacters({text.length(), 0},
                           NSAttributedString("c", {.paragraphStyle = NSParagraphStyle{.lineSpacing = 7}}));
    setParagraph(text, NSTextAlignment::right, {}, NSLineBreakMode::byClipping);

    const NSParagraphStyle expected{
        .alignment = NSTextAlignment::right, .lineBreakMode = NSLineBreakMode::byClipping, .lineSpacing = 3};
    EXPECT_EQ(text, NSAttributedString("abc", {.paragraphStyle = expected}));
}

TEST_F(TextExtensionsTest, AFieldRendersMarkupInItsOwnParagraphAndStylesAnExpression) {
    const auto field = make<NSTextField>();
    field->setAlignment(NSTextAlignment::right);
    field->setStringValue("a [b]b[/b] a");
    applyStylesToTags(*field, {{"b", {.color = NSColor::red()}}}, {});
    EXPECT_EQ(field->stringValue(), "a b a");
    EXPECT_EQ(field->attributedStringValue().attributesAt(2).paragraphStyle->alignment, NSTextAlignment::right);

    applyStyle(*field, {.color = NSColor::blue()}, "a");
    EXPECT_EQ(rangesIn(field->attributedStringValue(), NSColor::blue()), (std::vector<NSRange>{{0, 1}}));
    EXPECT_EQ(rangesIn(field->attributedStringValue(), NSColor::red()), (std::vector<NSRange>{{2, 1}}));
}

}  // namespace
}  // namespace NuvriUIKit
