/*
 * Checks text layout in two ways: by asking a layout for its numbers (lines, used width, carets,
 * rectangles, shaping counts) and by drawing text into a small bitmap and finding which pixels
 * took ink. The helpers at the top serve both: one turns a layout into strings, the others draw
 * and measure pixels. Expected sizes depend on the default font, whose lines are 16 high. Ranges
 * and offsets count UTF-16 units. Tests that change the application's layout direction must put it
 * back, as it is shared state.
 */
#include "platform/text/TextLayout.h"

#include "platform/core/NSAppearance.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/NSColor.h"
#include "platform/graphics/NSGraphicsContext.h"
#include "platform/graphics/NSImage.h"
#include "platform/text/NSLayoutManager.h"
#include "platform/text/Unicode.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

namespace NuvriUIKit {
namespace {

using testing::ElementsAre;
using Mode = NSLineBreakMode;

constexpr std::string_view sentence = "The quick brown fox jumps";

NSAttributedString styled(std::string_view text, NSParagraphStyle style = {}) {
    return NSAttributedString(text, {.paragraphStyle = style});
}

std::vector<std::string> linesOf(const NSAttributedString& text, const TextLayout::Options& options) {
    const TextLayout layout(text, options);
    std::vector<std::string> lines;
    for (const auto& line : layout.lines())
        lines.emplace_back(unicode::substring(text.string(), line.range));
    return lines;
}

/// Pixels 120 by 40 points large, drawn with y pointing down.
template <class Drawing> Ref<Bitmap> render(Drawing draw, CGFloat scale = 1) {
    auto bitmap = make<Bitmap>(CGSize{120, 40}, scale);
    CGContext context(*bitmap);
    // Maps y to 40 - y, so that y points down. The `true` below tells the graphics context of this
    // flip, and `current` must live until `draw` returns, since NSAttributedString::draw is given
    // no context of its own.
    context.concatenate({1, 0, 0, -1, 0, 40});
    const NSGraphicsContext current(context, true);
    draw(context);
    return bitmap;
}

Ref<Bitmap> picture(const NSAttributedString& text, CGPoint origin = {}, CGFloat scale = 1) {
    return render([&](CGContext&) { text.draw({origin, {120, 40}}); }, scale);
}

/// The box around the pixels that have any of the bits of `mask`, in pixels from the top left.
CGRect inkOf(const Bitmap& bitmap, std::uint32_t mask = 0x80000000) {
    // Starts empty, and an empty rectangle adds nothing to a union, so the box doesn't stretch to
    // the corner and stays empty without ink. The default mask is the top bit of the pixel, so its
    // highest byte must be at least 128 and faint edges don't count. A colour mask such as
    // 0xFF0000 takes even the faintest trace.
    CGRect ink;
    for (int row = 0; row < bitmap.pixelHeight(); ++row) {
        for (int column = 0; column < bitmap.pixelWidth(); ++column) {
            if (bitmap.pixel(column, row) & mask)
                ink = ink.union_({CGFloat(column), CGFloat(row), 1, 1});
        }
    }
    return ink;
}

TEST(TextLayoutTest, BreaksAtLineBreaksWordsAndCharacters) {
    // "\r\n" is one break, not two, and a break at the very end opens an empty last line. Break
    // characters belong to no line's range, whereas the spaces at which words wrap, below, stay at
    // the end of their line. A height of 0 sets no limit.
    EXPECT_THAT(linesOf(styled("a\r\n\nb\u2028"), {}), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(linesOf(styled(sentence), {.size = {75, 0}}), ElementsAre("The quick ", "brown fox ", "jumps"));
    // A word wider than the line has no space to break at, so it is split between characters.
    EXPECT_THAT(linesOf(styled("WWWW"), {.size = {27, 0}}), ElementsAre("WW", "WW"));
    EXPECT_THAT(linesOf(styled("a WWW", {.lineBreakMode = Mode::byCharWrapping}), {.size = {40, 0}}),
                ElementsAre("a WW", "W"));
    // Text laid out in exactly its own measured size must not wrap, which rounding in size() could
    // cause.
    EXPECT_THAT(linesOf(styled(sentence), {.size = styled(sentence).size()}), ElementsAre(sentence));
}

TEST(TextLayoutTest, EllipsisStandsWhereTheModeSays) {
    const std::tuple<Mode, bool, bool> cases[] = {
        {Mode::byTruncatingHead, true, false},
        {Mode::byTruncatingMiddle, false, false},
        {Mode::byTruncatingTail, false, true},
    };
    // An ellipsis answers a hit test with the whole range that it hides, so a range longer than
    // one character shows where it stands. Truncation in the middle leaves the first and last
    // letters visible, hence false at both ends.
    for (const auto& [mode, hidesStart, hidesEnd] : cases) {
        const TextLayout layout(styled(sentence, {.lineBreakMode = mode}), {.size = {80, 0}});
        EXPECT_TRUE(layout.isTruncated());
        EXPECT_THAT(layout.usedRect().width(), testing::AllOf(testing::Gt(65), testing::Le(80.1)));
        EXPECT_EQ(layout.characterAt({0, 5})->range.length > 1, hidesStart);
        EXPECT_EQ(layout.characterAt({80, 5})->range.length > 1, hidesEnd);
    }

    const TextLayout limited(styled(sentence), {.size = {75, 0}, .maximumNumberOfLines = 2});
    EXPECT_EQ(limited.lines().size(), 2u);
    EXPECT_TRUE(limited.isTruncated());
    EXPECT_EQ(limited.characterAt({75, 20})->range.end(), sentence.size());
}

TEST(TextLayoutTest, LineThatNearlyFitsClosesUpOnlyWhenAllowed) {
    const CGFloat width = styled(sentence).size().width;
    // Lays the sentence out in a fraction of its natural width. Default tightening closes up a
    // lack of 2% but not of 10%, for which a factor of 0.2 is enough even with the default
    // switched off. Whichever way it goes, the caret after the last character must stay inside the
    // room.
    const auto isTruncated = [&](CGFloat fraction, bool byDefault, float factor) {
        const NSParagraphStyle style{.lineBreakMode = Mode::byTruncatingTail,
                                     .allowsDefaultTighteningForTruncation = byDefault,
                                     .tighteningFactorForTruncation = factor};
        const TextLayout layout(styled(sentence, style), {.size = {width * fraction, 0}});
        EXPECT_LE(layout.caretRect({sentence.size()}).minX(), width * fraction + 0.1);
        return layout.isTruncated();
    };
    EXPECT_TRUE(isTruncated(0.98, false, 0));
    EXPECT_FALSE(isTruncated(0.98, true, 0));
    EXPECT_TRUE(isTruncated(0.9, true, 0));
    EXPECT_FALSE(isTruncated(0.9, false, 0.2f));
}

TEST(TextLayoutTest, LineHeightFollowsTheStyleAndTheLargestFontButNoFallback) {
    EXPECT_EQ(styled("a 日本 مرحبا 😀").size().height, 16);
    const TextLayout spaced(styled("a\nb", {.lineSpacing = 4, .minimumLineHeight = 20}), {});
    // Two lines of 20 with 4 between them, and no spacing after the last: 20 + 4 + 20 = 44. The
    // second line starts at 24, so its baseline at 41 is 17 below its top.
    EXPECT_EQ(spaced.usedRect().height(), 44);
    EXPECT_EQ(spaced.lines()[1].baseline, 41);

    NSAttributedString mixed("small large");
    mixed.addAttributes({.font = NSFont::systemFont(30)}, {6, 5});
    EXPECT_EQ(mixed.size().height, TextLayout::lineHeight(*NSFont::systemFont(30)));
}

TEST(TextLayoutTest, NaturalAlignmentFollowsTheTextAndTheApplication) {
    const auto placeOf = [](std::string_view text, NSTextAlignment alignment = NSTextAlignment::natural) {
        const CGRect used = TextLayout(styled(text, {.alignment = alignment}), {.size = {100, 0}}).usedRect();
        // The share of the free room that lies left of the text: 0 at the left edge, 0.5 centred,
        // 1 at the right edge.
        return used.minX() / (100 - used.width());
    };
    EXPECT_EQ(placeOf("abc"), 0);
    EXPECT_NEAR(placeOf("abc", NSTextAlignment::center), 0.5, 1e-9);
    EXPECT_NEAR(placeOf("שלום"), 1, 1e-9);
    // Isolated text has no say in the paragraph's direction: here the Hebrew after the isolate
    // decides. When everything strong is inside isolates, as on the next line, the application's
    // direction does.
    EXPECT_NEAR(placeOf("\u2068abc\u2069 שלום"), 1, 1e-9);
    EXPECT_EQ(placeOf("\u2067שלום\u2069"), 0);

    // A reference to the shared setting, so the assignments below change it for the whole
    // application. Failed EXPECTs don't leave the test, so the last line still restores it.
    auto& direction = InterfaceEnvironment::current().layoutDirection;
    direction = NSUserInterfaceLayoutDirection::rightToLeft;
    EXPECT_NEAR(placeOf("abc"), 1, 1e-9);
    EXPECT_NEAR(placeOf("\u2068abc\u2069/\u2068d\u2069"), 1, 1e-9);
    EXPECT_EQ(placeOf("שלום", NSTextAlignment::left), 0);
    direction = NSUserInterfaceLayoutDirection::leftToRight;
}

TEST(TextLayoutTest, AnIsolatingAttributeOrdersItsRunsAsMarksWouldWithoutAddingThemToTheText) {
    // Each name of a path is isolated, so that the slashes follow the paragraph, and names run leftwards from right to
    // left.
    const auto isolated = [](std::string_view text, std::vector<NSRange> ranges, NSWritingDirection direction) {
        NSAttributedString result(text);
        for (const NSRange range : ranges)
            result.addAttributes({.custom = {{NSWritingDirectionAttributeName, direction}}}, range);
        return result;
    };
    const auto leftOf = [](const NSAttributedString& text, NSRange range) {
        return TextLayout(text, {}).rects(range).at(0).minX();
    };
    auto& direction = InterfaceEnvironment::current().layoutDirection;
    const NSAttributedString path = isolated("/home/ann", {{1, 4}, {6, 3}}, NSWritingDirection::natural);
    for (const bool isRightToLeft : {false, true}) {
        direction =
            isRightToLeft ? NSUserInterfaceLayoutDirection::rightToLeft : NSUserInterfaceLayoutDirection::leftToRight;
        // Right to left, "home" stands to the right of "ann", though the letters within a name
        // still run left to right. The equal widths show that the isolation takes no room, as an
        // inserted character might.
        EXPECT_EQ(leftOf(path, {1, 4}) > leftOf(path, {6, 3}), isRightToLeft);
        EXPECT_LT(leftOf(path, {1, 1}), leftOf(path, {4, 1}));
        EXPECT_EQ(TextLayout(path, {}).usedRect().width(),
                  TextLayout(NSAttributedString("/home/ann"), {}).usedRect().width());
    }
    direction = NSUserInterfaceLayoutDirection::leftToRight;

    // Within an isolate of a stated direction, the text is ordered as a paragraph of that direction would be.
    const NSAttributedString exclaimed = isolated("a! b", {{0, 2}}, NSWritingDirection::rightToLeft);
    // "a!" set from right to left puts the mark on the left, so the screen shows "!a b". Without
    // the attribute the mark follows the letter.
    EXPECT_LT(leftOf(exclaimed, {1, 1}), leftOf(exclaimed, {0, 1}));
    EXPECT_LT(leftOf(exclaimed, {0, 1}), leftOf(exclaimed, {3, 1}));
    EXPECT_GT(leftOf(NSAttributedString("a! b"), {1, 1}), leftOf(NSAttributedString("a! b"), {0, 1}));
}

TEST(TextLayoutTest, CaretWalksMixedDirectionsInScreenOrderAndHitsWhereItStands) {
    const TextLayout layout(styled("ab אבג e\u0301😀->"), {});
    std::vector<std::size_t> offsets;
    // Ends when positionBeside returns the position that it was given, which is how it reports the
    // end of the line.
    for (TextPosition position, next; (next = layout.positionBeside(position, true)) != position; position = next) {
        const CGRect caret = layout.caretRect(next);
        EXPECT_GT(caret.minX(), layout.caretRect(position).minX());
        EXPECT_EQ(layout.positionAt({caret.minX() - 0.5, 5}), next);
        offsets.push_back(next.offset);
    }
    // The Hebrew holds offsets 3 to 5 and is crossed backwards. Offset 3 comes up twice, once on
    // either side of the Hebrew, so an offset alone doesn't fix a caret's place. Offsets 8 and 10
    // are missing because they fall inside the accented letter and the emoji.
    EXPECT_THAT(offsets, ElementsAre(1, 2, 3, 5, 4, 3, 7, 9, 11, 12, 13));
    // "b", the space and the first Hebrew letter are neighbours in the text but not on screen,
    // where that letter is at the right end of its word.
    EXPECT_EQ(layout.rects({1, 3}).size(), 2u);
}

TEST(TextLayoutTest, EqualTextIsShapedOnceWhateverItsColourOrRoom) {
    NSAttributedString text("Shaped only once");
    const TextLayout first(text, {});
    const TextLayout wrapped(text, {.size = {50, 0}});
    // Enough different texts to push unused ones out of the cache. `first` and `wrapped` are still
    // alive and keep theirs in it, so the colour change, the drawing and the equal text below cost
    // no shaping.
    for (int index = 0; index < 600; ++index)
        NSAttributedString(std::to_string(index) + std::string(600, '.')).size();

    const std::size_t count = TextLayout::shapingCount();
    text.addAttributes({.foregroundColor = NSColor::red()}, {0, 6});
    picture(text);
    TextLayout(NSAttributedString("Shaped only once"), {.size = {50, 0}});
    EXPECT_EQ(TextLayout::shapingCount(), count);

    // What nobody holds has left the cache.
    NSAttributedString("0" + std::string(600, '.')).size();
    EXPECT_EQ(TextLayout::shapingCount(), count + 1);
}

TEST(TextLayoutTest, EditInAVeryLongLineShapesOnlyItsNeighbourhood) {
    // The fixed seed gives the same letters on every run. `before` stays alive during the edit, so
    // that shaping done for the unchanged text can be found again.
    std::mt19937 random(1);
    std::string letters(200'000, ' ');
    for (char& letter : letters)
        letter = random() % 6 ? char('a' + random() % 26) : ' ';
    NSAttributedString text(letters);
    const TextLayout before(text, {});

    const std::size_t count = TextLayout::shapingCount();
    text.replaceCharacters({10, 0}, "x");
    const TextLayout after(text, {});
    EXPECT_LE(TextLayout::shapingCount() - count, 3u);
    // The insertion makes the text 200,001 units long, so the last offset is its very end. Each
    // caret must lead back to its own offset, near the edit and far from it.
    for (const std::size_t offset : {5'000u, 123'456u, 200'001u})
        EXPECT_EQ(after.positionAt(after.caretRect({offset}).center()).offset, offset);
}

TEST(TextLayoutTest, DrawsUprightOnTheBaselineAtAnyScaleAndBetweenPixels) {
    const NSAttributedString text("H", {.font = NSFont::systemFont(22)});
    EXPECT_EQ(inkOf(*picture(text)), (CGRect{2, 5, 12, 16}));
    // Twice the scale doubles the bottom edge exactly, from 5 + 16 = 21 to 10 + 32 = 42, so the
    // baseline keeps its place in points. The width is 25 rather than 24 because finer pixels
    // follow the outline more closely.
    EXPECT_EQ(inkOf(*picture(text, {}, 2)), (CGRect{4, 10, 25, 32}));
    EXPECT_FALSE(picture(text)->isEqual(*picture(text, {0.25, 0})));

    // The same text in a context whose y points up must give the same picture, neither mirrored
    // nor moved.
    const auto unflipped = make<Bitmap>(CGSize{120, 40});
    CGContext context(*unflipped);
    const NSGraphicsContext current(context);
    text.draw(unflipped->bounds());
    EXPECT_TRUE(unflipped->isEqual(*picture(text)));
}

TEST(TextLayoutTest, EachRunHasItsOwnColourBackgroundAndUnderline) {
    NSAttributedString text("HHH HHH HHH");
    text.addAttributes({.foregroundColor = NSColor::red()}, {0, 3});
    text.addAttributes({.backgroundColor = NSColor::green()}, {4, 3});
    text.addAttributes({.underlineStyle = NSUnderlineStyle::single, .underlineColor = NSColor::blue()}, {8, 3});
    const TextLayout layout(text, {});
    const auto pixels = picture(text);
    EXPECT_TRUE(layout.boundingRect({0, 3}).contains(inkOf(*pixels, 0xFF0000)));
    // The other runs put nothing in the green channel, so the ink is the background alone, which
    // fills its box out to whole pixels. The underline below is likewise one row high and spans
    // the full width of its run.
    EXPECT_EQ(inkOf(*pixels, 0x00FF00), layout.boundingRect({4, 3}).integral());

    const CGRect underlined = layout.boundingRect({8, 3}).integral();
    EXPECT_EQ(inkOf(*pixels, 0x0000FF), (CGRect{underlined.minX(), 15, underlined.width(), 1}));
}

TEST(TextLayoutTest, AttachmentTakesRoomAndIsDrawnInIt) {
    const auto image = make<NSImage>(CGSize{10, 20}, false, [](CGRect rect) {
        NSColor::red()->setFill();
        NSRectFill(rect);
        return true;
    });
    NSAttributedString text(NSTextAttachment{.image = image});
    text.replaceCharacters({1, 0}, "H");
    // The image fills the top 20 points, and 3 remain beneath it for the part of the line below
    // the baseline.
    EXPECT_EQ(text.size(), (CGSize{10 + NSAttributedString("H").size().width, 23}));
    EXPECT_EQ(inkOf(*picture(text), 0xFF0000), (CGRect{0, 0, 10, 20}));
}

TEST(TextLayoutTest, BadInputSpoilsNoLaterDrawing) {
    using namespace std::string_view_literals;
    const CGFloat nan = std::nan("");
    const NSAttributedString good("good");
    const auto after = render([&](CGContext& context) {
        for (const CGFloat bad : {nan, HUGE_VAL, -1e300, 1e-300}) {
            // The `sv` suffix keeps the text from ending at its zero byte. Next come a byte that
            // isn't UTF-8, a tab and a direction override that is never closed. The colour is
            // clear, so this text should leave no ink and the final comparison sees just what
            // "good" draws in the same context.
            const NSAttributedString text("a\0\xFF\t\u202E\U0010FFFF b c"sv,
                                          {.font = NSFont::systemFont(bad),
                                           .foregroundColor = NSColor::clear(),
                                           .paragraphStyle = {{.lineSpacing = bad, .minimumLineHeight = bad}},
                                           .kern = bad,
                                           .underlineStyle = NSUnderlineStyle::single | NSUnderlineStyle::patternDot});
            const TextLayout layout(text, {.size = {bad, bad}});
            EXPECT_TRUE(layout.caretRect(layout.positionAt({bad, bad})).isFinite());
            layout.draw(context, {bad, bad});
            layout.draw(context, {});
        }
        good.draw({0, 0, 120, 40});
    });
    EXPECT_TRUE(after->isEqual(*picture(good)));
}

class RecordingLayoutManager : public NSLayoutManager {
public:
    // Doesn't call the base class, so underlines are recorded but not drawn.
    void drawUnderline(const Underline& underline) override { ranges.push_back(underline.glyphRange); }

    std::vector<NSRange> ranges;
};

TEST(NSLayoutManagerTest, FollowsItsStorageAndContainerAndHandsUnderlinesToItsSubclass) {
    const auto storage = make<NSTextStorage>();
    const auto container = make<NSTextContainer>();
    const auto manager = make<RecordingLayoutManager>();
    storage->addLayoutManager(*manager);
    manager->addTextContainer(container);
    // Set after the storage, manager and container are joined, so the manager has to notice the
    // change. The 10 extra points of width are 5 of padding on each side.
    storage->setAttributedString(styled(sentence));
    EXPECT_EQ(manager->usedRect().size, (CGSize{styled(sentence).size().width + 10, 16}));

    container->setSize({85, 32});
    // 85 less the padding leaves 75, where the sentence wraps as in the first test. Two lines of
    // 16 fit the height, so the glyphs end at 20, before "jumps".
    EXPECT_EQ(manager->glyphRange(), (NSRange{0, 20}));
    const CGRect letter = manager->boundingRect({10, 1});
    EXPECT_EQ(letter.origin, (CGPoint{5, 16}));
    const auto hit = manager->characterAt({letter.minX() + 0.75 * letter.width(), 20});
    EXPECT_EQ(hit.range, (NSRange{10, 1}));
    EXPECT_NEAR(hit.fraction, 0.75, 1e-6);

    const auto draw = [&](CGContext&) { manager->drawGlyphs(manager->glyphRange(), {}); };
    const auto plain = render(draw);
    // Changes the attributes in place, without setting the string again, and the next drawing must
    // still show it. The range 4 to 15 crosses the wrap at 10, so the subclass gets one underline
    // per line.
    storage->attributedString().addAttributes({.underlineStyle = NSUnderlineStyle::single}, {4, 11});
    EXPECT_TRUE(render(draw)->isEqual(*plain));
    EXPECT_THAT(manager->ranges, ElementsAre(NSRange{4, 6}, NSRange{10, 5}));
}

TEST(TextLayoutEllipsisTest, LeavesNoGapInTheTextWhateverTheRoom) {
    const NSParagraphStyle style{.lineBreakMode = NSLineBreakMode::byTruncatingHead};
    const NSAttributedString text(std::string(30, 'W'), {.paragraphStyle = style});
    const CGFloat ellipsis = NSAttributedString("\u2026").size().width;
    // The first letter is hidden, so its rectangle is that of the ellipsis. The widths leave
    // different remainders beside whole letters, and none of that may widen the ellipsis.
    for (const CGFloat width : {100, 104, 108})
        EXPECT_NEAR(TextLayout(text, {.size = {width, 0}}).boundingRect({0, 1}).width(), ellipsis, 0.1);
}

}  // namespace
}  // namespace NuvriUIKit
