/*
 * Checks how a text label measures, places, draws and styles its text, by its reported sizes, by
 * layout in a window and by pixels. The fixture's label is outside text-field mode and has a line
 * height of 16, which makes expected positions easy to work out. Frames are read after
 * ui.settle(), since constraint changes reach them there. ink() compares drawings by their total
 * darkness. Operators and underline drawers live in shared managers, so the destructor removes
 * what tests install.
 */
#include "NuvriUIKit/text/NRUKLabel.h"

#include "NuvriUIKit/foundation/animation/NRUKAnimate.h"
#include "NuvriUIKit/text/NRUKCustomAttributeOperator.h"
#include "NuvriUIKit/text/NRUKUnderlineDrawer.h"
#include "platform/controls/text/NSTextField.h"
#include "platform/core/NSAppearance.h"
#include "platform/text/TextLayout.h"
#include "tests/support/ThemedTest.h"

#include <cmath>

namespace NuvriUIKit {
namespace {

using Rule = NRUKLayoutRoundingRule;
using Vertical = NRUKLabelVerticalAlignment;

constexpr std::string_view sentence = "The quick brown fox jumps over the lazy dog and runs away";

class LabelTest : public ThemedTest {
protected:
    /// Outside text-field mode, in lines of exactly 16 points.
    LabelTest() {
        label->setShouldUseNSTextFieldSync(false);
        label->setFont(NSFont::systemFont(10));
        label->setLineHeight(16);
        label->setStringValue("Text");
    }
    ~LabelTest() override {
        NRUKCustomAttributeOperatorManager::shared().setOperator(nullptr);
        NRUKUnderlineDrawerManager::shared().remove(NSUnderlineStyle::single);
    }

    // The constraint comes back active. Changing its constant and settling again resizes the
    // label.
    Ref<NSLayoutConstraint> showAtWidth(CGFloat width) {
        auto constraint = show(label)->widthAnchor().constraintEqualToConstant(width);
        constraint->setActive(true);
        ui.settle();
        return constraint;
    }

    /// How much darker than white the window is, over all its pixels.
    long ink() {
        const auto pixels = ui.snapshot(content());
        long sum = 0;
        // Only the low byte, blue, is read: a black pixel adds 255 and a white one 0. Anything
        // with full blue would go unnoticed.
        for (const std::uint32_t pixel : pixels->pixels())
            sum += 255 - (pixel & 0xFF);
        return sum;
    }

    Ref<NRUKLabel> label = make<NRUKLabel>();
};

TEST_F(LabelTest, RoundsItsHeightAndShiftsTheTextByTwiceWhatItAdded) {
    struct Case {
        CGFloat lineHeight;
        Rule rule;
        CGFloat height, offset;
    };
    // A height of 15 under the even rule becomes 16. The one added point gives an offset of 2, and
    // the text origin moves by twice that, 4. Heights that already fit their rule are not shifted.
    // Without a rule, 14.5 is still rounded up to 15, but with no shift.
    for (const Case& each : {Case{14.5, Rule::none, 15, 0},
                             {15, Rule::even, 16, 2},
                             {16, Rule::even, 16, 0},
                             {15, Rule::odd, 15, 0},
                             {16, Rule::odd, 17, 2}}) {
        label->setLayoutRoundingRule(each.rule);
        label->setLineHeight(each.lineHeight);
        EXPECT_EQ(label->intrinsicContentSize().height, each.height);
        EXPECT_EQ(label->verticalAlignmentTopOffset(), each.offset);
        EXPECT_EQ(label->textContainerOrigin().y, 2 * each.offset);
    }
}

TEST_F(LabelTest, ARoundingRuleReachesLayoutWithTheNextRestyle) {
    showAtWidth(100);
    // Setting the rule does not ask for a new layout. The frame stays at 16 even though the
    // intrinsic height already says 17, until the change of colour below restyles the label.
    label->setLayoutRoundingRule(Rule::odd);
    ui.settle();
    EXPECT_EQ(label->frame().height(), 16);

    EXPECT_EQ(label->intrinsicContentSize().height, 17);
    label->setTextColor(NSColor::red());
    ui.settle();
    EXPECT_EQ(label->frame().height(), 17);
}

TEST_F(LabelTest, AlignsItsTextInTheRoomToSpare) {
    // A line of 16 in a height of 40 leaves 24 to spare: none of it, half or all goes above the
    // text, and the rest below.
    for (const auto& [alignment, offset] :
         {std::pair(Vertical::top, 0), {Vertical::center, 12}, {Vertical::bottom, 24}}) {
        label->setVerticalAlignment(alignment);
        label->setFrame({0, 0, 100, 40});
        EXPECT_EQ(label->verticalAlignmentTopOffset(), offset);
        EXPECT_EQ(label->verticalAlignmentBottomOffset(), 24 - offset);
        // The line is higher than the label here. The offset stops at 0 instead of going negative,
        // so the text starts at the top for each alignment.
        label->setFrame({0, 0, 100, 10});
        EXPECT_EQ(label->verticalAlignmentTopOffset(), 0);
    }
}

TEST_F(LabelTest, TakesTheTextFieldsOffsetsOrItsOwnPaddings) {
    replace(NRUKFontConfig::shared().textFieldBottomOffset, [](const NSFont&) { return 6.0; });
    replace(NRUKFontConfig::shared().labelTopOffset, [](const NSFont&) { return 1.0; });
    // A new label is in text-field mode, unlike the fixture's, which has it switched off.
    const auto synced = make<NRUKLabel>();
    synced->setBottomTextPadding([](const NSFont& font) { return font.pointSize(); });
    synced->setFont(NSFont::systemFont(20));
    synced->setStringValue("Text");
    const CGFloat line = TextLayout::lineHeight(*synced->font());
    // In this mode the height adds the text field's bottom offset of 6. The label's own bottom
    // padding, 20 at this font size, is left out.
    EXPECT_EQ(synced->intrinsicContentSize().height, line + 6);
    EXPECT_EQ(synced->textContainerOrigin().y, 3 + std::round(synced->font()->descender()) / 2);

    // An attachment takes the label out of text-field mode. Now its own paddings count: 1 above
    // and 20 below, with the text origin at twice the top padding.
    synced->setAttributedStringValue(NSAttributedString(NSTextAttachment{.bounds = {0, 0, 5, 5}}));
    EXPECT_FALSE(synced->useNSTextFieldSync());
    EXPECT_EQ(synced->intrinsicContentSize().height, line + 1 + 20);
    EXPECT_EQ(synced->textContainerOrigin().y, 2);
}

TEST_F(LabelTest, GrowsToShowEveryLineAtTheWidthItGets) {
    label->setStringValue(sentence);
    const auto width = showAtWidth(60);
    for (const bool synchronizes : {false, true}) {
        label->setShouldUseNSTextFieldSync(synchronizes);
        ui.settle();
        const CGRect last = label->boundingRect({sentence.size() - 1, 1});
        EXPECT_GT(last.width(), 0);
        // A top edge at 64 or below means at least four lines of 16 above the last character. That
        // its bottom meets the label's height shows that no line is cut off and no room is left
        // over.
        EXPECT_GE(last.minY(), 64);
        EXPECT_EQ(last.maxY(), label->frame().height());
    }
    width->setConstant(380);
    ui.settle();
    EXPECT_EQ(label->frame().height(), 16);
}

// At a height of its own the label centres its lines, so that its baseline tells how many it has at each width.
TEST_F(LabelTest, ABaselineFollowsTheLinesThatAWidthGivesAtAFixedHeight) {
    label->setStringValue(sentence);
    const auto width = showAtWidth(60);
    // With the height held at 200, wrapping can no longer change the frame, so only the baseline
    // is left to react to the width.
    label->heightAnchor().constraintEqualToConstant(200)->setActive(true);
    const auto mark = make<NSView>();
    mark->setTranslatesAutoresizingMaskIntoConstraints(false);
    content().addSubview(mark);
    // The top of the mark is tied to the label's first baseline, which makes the baseline readable
    // as a frame.
    content().addConstraints({mark->topAnchor().constraintEqualTo(label->firstBaselineAnchor()),
                              mark->leadingAnchor().constraintEqualTo(content().leadingAnchor()),
                              mark->widthAnchor().constraintEqualToConstant(1),
                              mark->heightAnchor().constraintEqualToConstant(1)});
    const auto baselineAt = [&](CGFloat points) {
        width->setConstant(points);
        ui.settle();
        // Measures down from the top of the content, so a greater value means a lower baseline.
        return content().frame().height() - mark->frame().maxY();
    };
    const CGFloat wrapped = baselineAt(60), wider = baselineAt(70), unwrapped = baselineAt(400);
    // Centred lines move up by half a line, 8 points, for each line added. A difference of more
    // than 16 therefore takes at least three extra lines.
    EXPECT_LT(wrapped + 16, unwrapped);
    EXPECT_EQ(baselineAt(420), unwrapped);
    // Going back to 60 after the widest setting has to give the first value again, not one
    // remembered from another width.
    EXPECT_EQ(baselineAt(60), wrapped);
    EXPECT_LE(wrapped, wider);
    EXPECT_LE(wider, unwrapped);
}

TEST_F(LabelTest, MeasuringAgainShapesNothingEvenAfterOtherTextHasFilledTheCache) {
    label->setStringValue(sentence);
    label->setFrame({0, 0, 60, 200});
    const CGSize size = label->intrinsicContentSize();
    // 300 different texts of over 2000 characters each are meant to crowd the label's text out of
    // the shared cache.
    for (int index = 0; index < 300; ++index)
        NSAttributedString(std::to_string(index) + std::string(2000, 'x')).size();

    // Counted after the loop, whose own texts add to the count.
    const std::size_t shapings = TextLayout::shapingCount();
    EXPECT_EQ(label->intrinsicContentSize(), size);
    EXPECT_EQ(TextLayout::shapingCount(), shapings);
}

TEST_F(LabelTest, BaselinesFollowTheFirstRunAndTheHeight) {
    // Without a set line height, each label's line follows its own font, so the two baselines lie
    // at different depths.
    label->setLineHeight(std::nullopt);
    showAtWidth(100);
    const auto large = make<NRUKLabel>();
    large->setFont(NSFont::systemFont(10));
    // The label's font is 10 points but its first run has 30, and the baseline has to go by the
    // run.
    large->setAttributedStringValue(NSAttributedString("Large", {.font = NSFont::systemFont(30)}));
    content().addSubview(large);
    content().addConstraints({large->firstBaselineAnchor().constraintEqualTo(label->firstBaselineAnchor()),
                              large->heightAnchor().constraintEqualToConstant(80)});
    ui.settle();

    const CGFloat baseline = large->verticalAlignmentTopOffset() + NSFont::systemFont(30)->ascender();
    EXPECT_GT(large->verticalAlignmentTopOffset(), 10);
    // Frames grow upwards here, so the top edge less the depth of the baseline is the baseline's
    // position, which both labels have to share. The tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(large->frame().maxY() - baseline, label->frame().maxY() - label->font()->ascender(), 1);
    // There is a single line, so its last baseline is also its first: 80 less the depth from the
    // top.
    EXPECT_NEAR(large->lastBaselineOffsetFromBottom(), 80 - baseline, 1);
}

TEST_F(LabelTest, CharacterIndicesCountCodeUnits) {
    label->setStringValue("a\U0001F600b");
    label->setFrame({0, 0, 100, 16});
    // The units are a at 0, the emoji at 1 and 2, and b at 3, so the text has a length of 4.
    const CGRect emoji = label->boundingRect({1, 2});
    const CGPoint late{emoji.maxX() - 1, 8};
    // Near the emoji's right edge, false gives the start of the character under the point, 1, and
    // true gives the nearer gap between characters, 3. An index inside the emoji, 2, would be
    // wrong either way.
    EXPECT_EQ(label->characterIndex(late, false), 1);
    EXPECT_EQ(label->characterIndex(late, true), 3);
    // A point to the right of the text or below it gives the end, 4, and one above it gives the
    // start, 0.
    EXPECT_EQ(label->characterIndex({90, 8}, false), 4);
    EXPECT_EQ(label->characterIndex({2, 30}, false), 4);
    EXPECT_EQ(label->characterIndex({late.x, -1}, false), 0);
}

TEST_F(LabelTest, TextThatFitsIsDrawnWholeAndTextThatDoesNotIsCut) {
    label->setFont(NSFont::systemFont(24));
    // The ring over the first letter and the tails of the others reach far up and down, where a
    // frame that is too tight would cut them.
    label->setStringValue("\u00C5gjy");
    place(label, {20, 100, 200, 100});
    const long whole = ink();

    label->setTopTextPadding([](const NSFont&) { return 6.0; });
    // The frame now has just the size that the label asks for, so equal ink means that nothing was
    // cut off.
    label->setFrameSize(label->intrinsicContentSize());
    EXPECT_EQ(ink(), whole);
    label->setStringValue("");
    // An empty label leaves no ink at all, so the amounts measured here come from its text alone.
    EXPECT_EQ(ink(), 0);

    label->setStringValue(sentence);
    label->setLineBreakMode(NSLineBreakMode::byClipping);
    const long clipped = ink();
    // White adds no ink. Had the sentence run past the right edge of its frame, this view would
    // cover the excess and the sum would drop.
    const auto beside = place(make<NSView>(), {label->frame().maxX(), 0, 100, 300});
    beside->layer().setBackgroundColor(CGColor::white());
    EXPECT_GT(clipped, 0);
    EXPECT_EQ(ink(), clipped);
}

// What a label keeps through a resize must be what it would draw anew; only text flush left in the room keeps it.
TEST_F(LabelTest, AResizeKeepsThePixelsOfTextThatStaysWhereItWas) {
    class CountingLabel final : public NRUKLabel {
    public:
        int draws = 0;

    protected:
        void draw(const CGRect& dirtyRect) override {
            ++draws;
            NRUKLabel::draw(dirtyRect);
        }
    };
    struct Case {
        std::string_view text;
        NSTextAlignment alignment;
        NSUserInterfaceLayoutDirection direction;
        bool keeps;
    };
    using enum NSTextAlignment;
    constexpr auto ltr = NSUserInterfaceLayoutDirection::leftToRight, rtl = NSUserInterfaceLayoutDirection::rightToLeft;
    const auto pixelsOf = [&](NSView& view) {
        const auto bitmap = ui.snapshot(view);
        return std::vector(bitmap->pixels().begin(), bitmap->pixels().end());
    };
    auto& direction = InterfaceEnvironment::current().layoutDirection;
    // Pixels can stay only if the text is flush left before and after. Natural alignment gives
    // that up when the interface runs right to left, and for Hebrew text even when it does not.
    // Explicit left alignment holds in both.
    for (const Case& each : {Case{"Text", left, ltr, true},
                             {"Text", natural, ltr, true},
                             {"Text", left, rtl, true},
                             {"Text", natural, rtl, false},
                             {"Text", center, ltr, false},
                             {"Text", right, ltr, false},
                             {"Text", justified, ltr, false},
                             {"\u05E9\u05DC\u05D5\u05DD", natural, ltr, false},
                             {"\u05E9\u05DC\u05D5\u05DD", left, ltr, true}}) {
        SCOPED_TRACE(testing::Message() << each.text << " aligned " << int(each.alignment)
                                        << (each.direction == rtl ? " right to left" : ""));
        direction = each.direction;
        const auto shown = make<CountingLabel>();
        shown->setShouldUseNSTextFieldSync(false);
        shown->setFont(NSFont::systemFont(10));
        shown->setStringValue(each.text);
        shown->setAlignment(each.alignment);
        const auto width = show(shown)->widthAnchor().constraintEqualToConstant(100);
        width->setActive(true);
        ui.settle();

        // The text fits at the first two widths and at the last one, but not at the third.
        for (const CGFloat newWidth : {160, 60, 10, 100}) {
            // The constraint still has the old width here, so both ends of the resize are known.
            // Starting from 100, the steps to 160 and 60 may keep the pixels; those to 10 and back
            // to 100 have to draw once.
            const bool fitsBeforeAndAfter = newWidth != 10 && width->constant() != 10;
            const int drawsBefore = shown->draws;
            width->setConstant(newWidth);
            ui.settle();
            EXPECT_EQ(shown->draws - drawsBefore, fitsBeforeAndAfter && each.keeps ? 0 : 1) << "at " << newWidth;
            const auto kept = pixelsOf(*shown);
            // Forces a new drawing to compare with what was on screen. Without this, a label that
            // wrongly skipped drawing would still pass the count.
            shown->setNeedsDisplay();
            ui.settle();
            EXPECT_TRUE(kept == pixelsOf(*shown)) << "at " << newWidth;
        }
        shown->removeFromSuperview();
    }
    direction = ltr;
}

TEST_F(LabelTest, ALabelResizedOutOfSightComesIntoSightDrawnAtItsNewWidth) {
    // Centred text moves when the width changes, so pixels kept from the old width would be
    // visibly wrong.
    label->setAlignment(NSTextAlignment::center);
    place(label, {500, 20, 100, 20});
    ui.settle();
    label->setFrame({500, 20, 160, 20});
    ui.settle();
    // This step only moves the label, as the resize happened out of sight. The label still has to
    // draw for its new width when it appears.
    label->setFrame({20, 20, 160, 20});
    const auto pixelsOf = [&] {
        ui.settle();
        const auto bitmap = ui.snapshot(*label);
        return std::vector(bitmap->pixels().begin(), bitmap->pixels().end());
    };
    const auto shown = pixelsOf();
    label->setNeedsDisplay();
    EXPECT_TRUE(shown == pixelsOf());
    EXPECT_GT(ink(), 0);
}

TEST_F(LabelTest, DrawingOptionsChangeThePixels) {
    showAtWidth(100);
    const long smooth = ink();
    label->setDrawingOptions({.fontSmoothing = false});
    EXPECT_LT(ink(), smooth);

    // Without antialiasing no pixel is partly covered, so pure black and pure white are the only
    // values allowed.
    label->setDrawingOptions({.fontAntialiasing = false});
    const auto pixels = ui.snapshot(*label);
    EXPECT_THAT(std::vector(pixels->pixels().begin(), pixels->pixels().end()),
                testing::Each(testing::AnyOf(0xFF000000, 0xFFFFFFFF)));
}

TEST_F(LabelTest, InTextFieldModeTheLabelsAlignmentHoldsThroughAChangeOfAppearance) {
    label->setShouldUseNSTextFieldSync(true);
    label->setAlignment(NSTextAlignment::right);
    // The text brings a paragraph style with the default alignment, which must not win over the
    // label's right alignment.
    label->setAttributedStringValue(NSAttributedString("Text", {.paragraphStyle = NSParagraphStyle()}));
    showAtWidth(100);
    ui.setSystemAppearance(NSAppearance::darkAqua);
    ui.settle();
    // The text ends at 100, the label's full width, so it is still aligned right after the switch
    // to dark.
    EXPECT_NEAR(label->boundingRect({0, 4}).maxX(), 100, 0.01);
}

TEST_F(LabelTest, RunsKeepTheirOwnAttributesOverTheLabels) {
    // The emoji takes two units, and e with its combining accent two more, so the red x added
    // below is at index 4 and index 3 still belongs to the plain run.
    NSAttributedString text("\U0001F600e\u0301");
    text.replaceCharacters({text.length(), 0}, NSAttributedString("x", {.foregroundColor = NSColor::red()}));
    label->setAttributedStringValue(text);
    label->setLetterSpacing(3);
    label->apply({.color = NSColor::blue(), .size = 21, .underline = NSUnderlineStyle::single});

    const NSAttributedString built = label->builtAttributedString();
    // The plain run takes the label's blue. The x keeps its red and gets the label's font, but
    // neither its letter spacing nor its underline.
    EXPECT_TRUE(isEqual(built.attributesAt(3).foregroundColor, NSColor::blue()));
    EXPECT_TRUE(isEqual(built.attributesAt(4).foregroundColor, NSColor::red()));
    EXPECT_EQ(built.attributesAt(4).font->pointSize(), 21);
    EXPECT_FALSE(built.attributesAt(4).kern);
    EXPECT_FALSE(built.attributesAt(4).underlineStyle);
    // Styling goes into the built string only; the text that was set reads back unchanged.
    EXPECT_EQ(label->attributedStringValue(), text);
}

TEST_F(LabelTest, RendersMarkupInItsOwnParagraph) {
    label->setLineBreakMode(NSLineBreakMode::byTruncatingHead);
    // Set before the tags are known, so the markup has to be kept and turned into "a b" when
    // apply() brings the style for "b".
    label->setStringValue("a [b]b[/b]");
    label->apply({{"b", {.size = 30}}}, {});
    EXPECT_EQ(label->stringValue(), "a b");
    const NSTextAttributes tagged = label->builtAttributedString().attributesAt(2);
    EXPECT_EQ(tagged.font->pointSize(), 30);
    EXPECT_EQ(tagged.paragraphStyle, NSParagraphStyle{.lineBreakMode = NSLineBreakMode::byTruncatingHead});
}

TEST_F(LabelTest, AnimatesItsFontSizeFromWhereItIs) {
    showAtWidth(200);
    // Half of the linear second takes the size from 10 to 10 + 20 × 0.5 = 20.
    NRUKAnimate(1, CAMediaTimingFunctions::linear, [&] { label->setAnimatableFontSize(30); });
    ui.advance(500ms);
    EXPECT_NEAR(label->animatableFontSize(), 20, 0.5);
    EXPECT_EQ(label->frame().height(), TextLayout::lineHeight(*label->font()));

    // Set outside an animation while one is still running, this has to end it. After another
    // second the size is 12 and not the earlier goal of 30.
    label->setAnimatableFontSize(12);
    ui.advance(1s);
    EXPECT_EQ(label->animatableFontSize(), 12);

    // With no font there is nothing to resize, and setting a size must not bring a font into
    // being.
    label->setFont(nullptr);
    label->setAnimatableFontSize(20);
    EXPECT_FALSE(label->font());
}

TEST_F(LabelTest, StandsInForATextFieldWithoutBeingOne) {
    EXPECT_TRUE(label->isKindOf<NSTextField>());
    EXPECT_FALSE(label->isKindOf<NSSecureTextField>());
    EXPECT_EQ(label->accessibilityValue(), NSAccessibilityValue("Text"));
    // A missing string leaves the accessibility value empty, while stringValue() still gives an
    // empty string.
    label->setString(std::nullopt);
    EXPECT_EQ(label->accessibilityValue(), NSAccessibilityValue());
    EXPECT_EQ(label->stringValue(), "");
}

/// Answers for one key, with a text of its own.
struct Replacer final : NSObject, NRUKCustomAttributeOperator {
    Replacer(std::string key, std::string text) : key(std::move(key)), text(std::move(text)) {}

    std::optional<NSAttributedString> replace(const NSAttributedString& run, const NSTextAttribute& found) override {
        // With an empty key it replaces whatever attribute it is asked about. For a key that is
        // not its own it falls back to the base method, which leaves the run to the shared
        // operator, as the last check in the test below shows.
        if (!key.empty() && found.key != key)
            return NRUKCustomAttributeOperator::replace(run, found);
        return NSAttributedString(text);
    }

    std::string key, text;
};

NSAttributedString marked(std::string_view text, std::initializer_list<const char*> keys) {
    // The colour is on runs without keys too. They come through unreplaced below, so an ordinary
    // attribute does not call for an operator.
    NSTextAttributes attributes{.foregroundColor = NSColor::red()};
    for (const char* key : keys)
        attributes.set({key, 1});
    return NSAttributedString(text, attributes);
}

TEST_F(LabelTest, OperatorsReplaceEachRunOnceTheLabelsOwnFirst) {
    const auto text = NSAttributedString::joined(
        std::vector{marked("first", {"own"}), marked("-", {}), marked("second", {"a", "b"}), marked("!", {})});
    NRUKCustomAttributeOperatorManager::shared().setOperator(make<Replacer>("", "*"));
    label->setAttributedStringValue(text);
    // "second" carries two keys but becomes a single star, so a run is replaced once and not once
    // for each key.
    EXPECT_EQ(label->stringValue(), "*-*!");

    // An explicit null counts as the label's own choice: it also keeps the shared operator, still
    // installed, from being used.
    label->setCustomAttributeOperator(nullptr);
    label->setAttributedStringValue(text);
    EXPECT_EQ(label->stringValue(), "first-second!");

    // The new operator takes effect without setting the text again, so the label works from the
    // original and not from a replaced string. The longer text also shifts the runs after it,
    // which still have to be found.
    label->setCustomAttributeOperator(make<Replacer>("own", "a longer text"));
    EXPECT_EQ(label->stringValue(), "a longer text-*!");
}

struct Recorder final : NSObject, NRUKUnderlineDrawer {
    // Draws nothing, so an underline that is sent here leaves the ink as it was.
    void drawUnderline(const CGRect& rect, const NSFont* font, const NSColor* color) override {
        rects.push_back(rect);
        hadFontAndColor = font && color;
    }

    std::vector<CGRect> rects;
    bool hadFontAndColor = false;
};

TEST_F(LabelTest, UnderlinesGoToTheLabelsOwnDrawersOrElseToTheSharedOnes) {
    place(label, {20, 20, 100, 40});
    const long bare = ink();
    const auto shared = make<Recorder>(), own = make<Recorder>();
    NRUKUnderlineDrawerManager::shared().setUnderlineDrawer(shared, NSUnderlineStyle::single);
    label->setUnderline(NSUnderlineStyle::single);
    label->setUnderlineColor(NSColor::black());
    EXPECT_EQ(ink(), bare);
    // The recorded rectangle is in the label's coordinates, while boundingRect() leaves out the
    // centring: (40 − 16) / 2 = 12.
    EXPECT_EQ(shared->rects, std::vector{label->boundingRect({0, 4}).offsetBy(0, 12)});
    EXPECT_TRUE(shared->hadFontAndColor);

    // From here on the label has a drawer of its own, if only for double lines. The single
    // underline no longer goes to the shared drawer but is drawn by default, hence the added ink.
    label->setUnderlineDrawer(own, NSUnderlineStyle::double_);
    EXPECT_GT(ink(), bare);
    label->setUnderline(NSUnderlineStyle::double_);
    EXPECT_EQ(ink(), bare);
    // Without its own drawer the double line is drawn by default too, as the shared manager was
    // given one for single lines only.
    label->setUnderlineDrawer(nullptr, NSUnderlineStyle::double_);
    EXPECT_GT(ink(), bare);
    // Each drawer was called once in the whole test, which shows that the shared one was passed
    // over after the label got its own.
    EXPECT_EQ(shared->rects.size(), 1);
    EXPECT_EQ(own->rects.size(), 1);
}

}  // namespace
}  // namespace NuvriUIKit
