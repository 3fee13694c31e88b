#pragma once

#include "platform/core/Callback.h"
#include "platform/core/SmallBlocks.h"
#include "platform/text/NSAttributedString.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace NuvriUIKit {

class CGContext;
struct ShapedLine;

/// A place between two characters. Where a line wraps or the direction changes, one offset has two places on screen:
/// the upstream one clings to the character before it.
struct TextPosition {
    std::size_t offset{};
    bool isUpstream{};

    bool operator==(const TextPosition&) const = default;
};

/// An attributed string broken into lines, in coordinates whose y points down from the top left corner of its room.
/// The glyphs come from a cache that all layouts share, so laying out a text again, or in other colours, or in any room
/// that it fits, shapes nothing. Line heights follow the fonts asked for, never a fallback font. Main thread only.
class TextLayout {
public:
    struct Options {
        /// A side that is not positive and finite sets no limit. Lines that start below the height are left out.
        CGSize size{};

        /// Unless 0, the lines beyond it are left out, and a paragraph that is cut short ends in an ellipsis.
        std::size_t maximumNumberOfLines{};

        /// Shows line breaks as spaces and never wraps.
        bool isSingleLine{};
        bool usesFontLeading{};

        bool operator==(const Options&) const = default;
    };

    struct Line {
        /// Without the line break that ends it.
        NSRange range;
        CGRect rect;
        CGFloat baseline;
        bool isRightToLeft;
    };

    /// What the reader takes for one character, or all those behind an ellipsis, and its place on its line.
    struct Character {
        NSRange range;
        CGFloat x, width;
        bool isRightToLeft;

        TextPosition leftEdge() const;
        TextPosition rightEdge() const;
    };

    /// Draws the underline of a range that lies within one line and one run of attributes.
    using UnderlineDrawer = Callback<void(NSRange, NSUnderlineStyle, const Line&)>;

    /// `emptyAttributes` give the one line of an empty text its height and alignment.
    TextLayout(NSAttributedString text, const Options& options, const NSTextAttributes& emptyAttributes = {});

    /// The height of a line in that font: its ascent and descent, each rounded so that baselines fall on whole points.
    static CGFloat lineHeight(const NSFont& font, bool withLeading = false);

    /// How often any text has been shaped in this process, for tests of caching.
    static std::size_t shapingCount();

    /// False once the text, the options or the application's layout direction differ from what the layout was made for.
    bool isCurrent(const NSAttributedString& text, const Options& options) const;
    const Options& options() const { return options_; }

    /// At least one.
    std::span<const Line> lines() const { return lines_; }
    const Line& lineAt(TextPosition position) const;
    CGRect usedRect() const { return usedRect_; }

    /// The text up to the end of the last line.
    NSRange range() const { return {0, lines_.back().range.end()}; }

    /// Whether some of the text is left out, replaced by an ellipsis or wider than the room.
    bool isTruncated() const { return isTruncated_; }

    /// Whether every line starts at the left edge of the room for as long as it fits in it, however wide the room is.
    bool isFlushLeft() const { return isFlushLeft_; }

    /// What a range covers: a rectangle for each line, and more where directions mix.
    std::vector<CGRect> rects(NSRange range) const;
    CGRect boundingRect(NSRange range) const;

    /// The character nearest to a point on the line nearest to it; none when that line is empty.
    std::optional<Character> characterAt(CGPoint point) const;
    TextPosition positionAt(CGPoint point) const;

    /// As high as the line, and without width.
    CGRect caretRect(TextPosition position) const;

    /// The next place on screen to the left or to the right, on the neighbouring line when this one ends.
    TextPosition positionBeside(TextPosition position, bool toTheRight) const;

    /// Backgrounds, glyphs and underlines. These members expect a context whose y points down.
    void draw(CGContext& context, CGPoint origin) const;
    void drawBackgrounds(CGContext& context, CGPoint origin) const;

    /// Paints what a range covers, as for a selection.
    void fill(CGContext& context, CGPoint origin, NSRange range, const NSColor& color) const;

    /// Glyphs, attachments and underlines.
    void drawGlyphs(CGContext& context, CGPoint origin, NSRange range, const UnderlineDrawer& drawer = {}) const;
    void drawUnderline(CGContext& context, CGPoint origin, NSRange range, NSUnderlineStyle style) const;

private:
    class Typesetter;

    /// A line has one fragment, unless it is so long that it was shaped in pieces; then they run from left to right.
    struct Fragment {
        std::shared_ptr<const ShapedLine> shaped;
        std::size_t line;

        /// Where the piece starts in the text.
        std::size_t offset, byte;
        CGFloat x;

        /// Below 1 when the letters have closed up to avoid truncation.
        CGFloat tightening;

        NSRange range() const;
        CGFloat width() const;
    };

    const Line& lineAtHeight(CGFloat y) const;
    std::span<const Fragment> fragmentsOf(const Line& line) const;
    std::span<const Line> linesIn(NSRange range) const;
    std::span<const Line> linesBetween(CGFloat minY, CGFloat maxY) const;
    std::vector<Character> charactersOf(std::span<const Fragment> fragments) const;
    std::vector<Character> charactersAround(const Line& line, std::size_t offset) const;
    std::vector<CGRect> rects(const Line& line, NSRange range) const;
    void drawUnderlineByWord(CGContext& context, CGPoint origin, NSRange range, NSUnderlineStyle style) const;
    void drawFragment(CGContext& context, CGPoint origin, const Fragment& fragment, NSRange range) const;
    void drawAttachments(CGContext& context, CGPoint origin, const Line& line, NSRange range) const;

    NSAttributedString text_;
    Options options_;
    SmallBlockVector<Line> lines_;
    SmallBlockVector<Fragment> fragments_;

    /// The one-line forms of pieces that had to be broken, held so that the cache keeps them for the next measurement.
    SmallBlockVector<std::shared_ptr<const void>> unbroken_;
    CGRect usedRect_;
    bool isInterfaceRightToLeft_;
    bool isTruncated_ = false;
    bool isFlushLeft_ = true;
};

}  // namespace NuvriUIKit
