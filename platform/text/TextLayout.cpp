/*
 * Turns ranges, positions and points into one another over text that has been laid out. The
 * constructor has a `Typesetter` fill in the lines and fragments, and the queries just read them.
 * They narrow down from line to fragment, and measure single characters only where they must. The
 * binary searches need the lines in order of offset and height and the fragments in order of line,
 * and several queries need at least one line to exist.
 */
#include "platform/text/TextLayout.h"

#include "platform/core/NSAppearance.h"
#include "platform/text/Unicode.h"
#include "platform/text/internal/Typesetter.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

using Character = TextLayout::Character;

/// The characters of a run from left to right, with their widths but not yet their places.
std::vector<Character> measureCharacters(const ShapedRun& run, std::string_view text) {
    // Characters are listed in reading order, each glyph's advance is added to the character that
    // holds its offset, and a right-to-left run is turned round at the very end, since the search
    // for the owner needs rising offsets.
    std::vector<Character> characters;
    std::size_t offset = run.range.location;
    for (const std::string_view character : run.isEllipsis ? std::vector{text} : unicode::characters(text)) {
        characters.push_back({{offset, unicode::utf16Length(character)}, 0, 0, run.isRightToLeft});
        offset = characters.back().range.end();
    }

    std::vector<bool> hasGlyph(characters.size());
    for (const ShapedGlyph& glyph : run.glyphs) {
        const auto owner = std::ranges::partition_point(
            characters, [&](const Character& character) { return character.range.end() <= glyph.offset; });
        if (owner != characters.end()) {
            owner->width += glyph.advance;
            hasGlyph[std::size_t(owner - characters.begin())] = true;
        }
    }

    // The letters of a ligature share its width.
    for (std::size_t first = 0, end = 1; first < characters.size(); first = end++) {
        // Characters without a glyph of their own belong to the one before. If "ffi" is one glyph
        // 18 wide, the first letter holds 18 and the others nothing, so each gets 6.
        while (end < characters.size() && !hasGlyph[end])
            ++end;
        const CGFloat share = characters[first].width / CGFloat(end - first);
        for (std::size_t index = first; index < end; ++index)
            characters[index].width = share;
    }

    if (run.isRightToLeft)
        std::ranges::reverse(characters);
    return characters;
}

/// The character that a position clings to, and on which of its sides.
struct Edge {
    std::size_t index;
    bool isRight;
};

// An offset between two characters touches both, and where directions meet these sides can lie far
// apart. In left-to-right "ab", offset 1 is the left side of "b", or the right side of "a" when
// upstream. The list must not be empty, as the fallback is its last character.
Edge edgeAt(std::span<const Character> characters, TextPosition position) {
    const auto before = std::ranges::find(characters, position.offset, [](auto& each) { return each.range.end(); });
    const auto after =
        std::ranges::find_if(characters, [&](auto& each) { return each.range.contains(position.offset); });
    if (before != characters.end() && (position.isUpstream || after == characters.end()))
        return {std::size_t(before - characters.begin()), !before->isRightToLeft};
    if (after != characters.end())
        return {std::size_t(after - characters.begin()), after->isRightToLeft};
    return {characters.size() - 1, true};
}

}  // namespace

// A right-to-left character ends on its left. One at offset 4 with length 1 gives offset 5,
// upstream so that it clings to this character and not to the next; a left-to-right one gives
// plain 4.
TextPosition TextLayout::Character::leftEdge() const {
    return {isRightToLeft ? range.end() : range.location, isRightToLeft};
}

TextPosition TextLayout::Character::rightEdge() const {
    return {isRightToLeft ? range.location : range.end(), !isRightToLeft};
}

// Shaped ranges count from the start of the shaped text: one at 2, in a fragment whose offset is
// 10, starts at 12.
NSRange TextLayout::Fragment::range() const {
    return {offset + shaped->range.location, shaped->range.length};
}

CGFloat TextLayout::Fragment::width() const {
    return shaped->width * tightening;
}

TextLayout::TextLayout(NSAttributedString text, const Options& options, const NSTextAttributes& emptyAttributes)
    : text_(std::move(text)), options_(options), isInterfaceRightToLeft_(isInterfaceRightToLeft()) {
    // Runs in the body because the typesetter works on this object, whose members have to be
    // initialised first.
    Typesetter(*this, emptyAttributes).run();
}

CGFloat TextLayout::lineHeight(const NSFont& font, bool withLeading) {
    const ResolvedFont resolved(font);
    return resolved.ascent() + resolved.descent() + (withLeading ? resolved.leading() : 0);
}

std::size_t TextLayout::shapingCount() {
    return shapedTextCount();
}

bool TextLayout::isCurrent(const NSAttributedString& text, const Options& options) const {
    // The interface direction counts because `natural` alignment depends on it.
    return text_.isIdentical(text) && options_ == options && isInterfaceRightToLeft_ == isInterfaceRightToLeft();
}

const TextLayout::Line& TextLayout::lineAt(TextPosition position) const {
    // Finds the first line that starts beyond the offset and steps back one. With lines at 0, 10
    // and 20, offset 10 gives the second line, or the first if the position is upstream and that
    // line ends at 10.
    const auto next = std::ranges::upper_bound(lines_, position.offset, {}, [](auto& l) { return l.range.location; });
    auto line = next == lines_.begin() ? next : std::prev(next);
    if (position.isUpstream && line != lines_.begin() && std::prev(line)->range.end() == position.offset)
        --line;
    return *line;
}

auto TextLayout::linesIn(NSRange range) const -> std::span<const Line> {
    range = range.clamped(text_.length());
    // The end is taken upstream, so a range that stops where a line ends doesn't draw in the next
    // line. An empty range is not, so that both its ends find the same line.
    return {&lineAt({range.location}), &lineAt({range.end(), !range.isEmpty()}) + 1};
}

auto TextLayout::linesBetween(CGFloat minY, CGFloat maxY) const -> std::span<const Line> {
    const auto first = std::ranges::partition_point(lines_, [&](const Line& line) { return line.rect.maxY() <= minY; });
    return {first, std::partition_point(first, lines_.end(), [&](auto& line) { return line.rect.minY() < maxY; })};
}

auto TextLayout::fragmentsOf(const Line& line) const -> std::span<const Fragment> {
    // The index comes from the address, so the line must be the element of `lines_` itself and not
    // a copy.
    const auto index = std::size_t(&line - lines_.data());
    return {std::ranges::lower_bound(fragments_, index, {}, &Fragment::line),
            std::ranges::upper_bound(fragments_, index, {}, &Fragment::line)};
}

std::vector<Character> TextLayout::charactersOf(std::span<const Fragment> fragments) const {
    const std::string_view text = text_.string();
    std::vector<Character> characters;
    for (const Fragment& fragment : fragments) {
        CGFloat x = fragment.x;
        for (const ShapedRun& run : fragment.shaped->runs) {
            for (Character character :
                 measureCharacters(run, text.substr(fragment.byte + run.firstByte, run.byteCount))) {
                // Run offsets are relative to the shaped text, as above. The width is tightened
                // before `x` moves on by it, or the characters would drift out of the fragment.
                character.range.location += fragment.offset;
                character.width *= fragment.tightening;
                character.x = std::exchange(x, x + character.width);
                characters.push_back(character);
            }
        }
    }
    return characters;
}

// Of a line in pieces, only those that touch the offset: they hold the characters on both of its sides.
std::vector<Character> TextLayout::charactersAround(const Line& line, std::size_t offset) const {
    // An offset beyond the line is drawn to its nearer end, since no fragment might touch it
    // otherwise.
    offset = std::clamp(offset, line.range.location, line.range.end());
    const auto touches = [&](const Fragment& each) {
        return each.range().contains(offset) || each.range().end() == offset;
    };
    const auto fragments = fragmentsOf(line);
    const auto first = std::ranges::find_if(fragments, touches);
    return charactersOf({first, std::find_if_not(first, fragments.end(), touches)});
}

std::vector<CGRect> TextLayout::rects(const Line& line, NSRange range) const {
    std::vector<CGRect> rects;
    bool continues = false;
    // Joins neighbours into one rectangle: two covered characters at 0 and 10, each 10 wide, give
    // one from 0 to 20. A gap starts another, as a range in text of mixed direction may lie in
    // several pieces.
    const auto cover = [&](bool isCovered, CGFloat x, CGFloat width) {
        if (isCovered && continues)
            rects.back().size.width = x + width - rects.back().origin.x;
        else if (isCovered)
            rects.push_back({x, line.rect.minY(), width, line.rect.height()});
        continues = isCovered;
    };

    for (const Fragment& fragment : fragmentsOf(line)) {
        const NSRange covered = fragment.range().intersection(range);
        // A fragment wholly inside or outside the range is settled by its own width; characters
        // are measured just where the range cuts through.
        if (covered.isEmpty() || covered == fragment.range()) {
            cover(!covered.isEmpty(), fragment.x, fragment.width());
            continue;
        }
        for (const Character& character : charactersOf({&fragment, 1}))
            cover(!character.range.intersection(range).isEmpty(), character.x, character.width);
    }
    return rects;
}

std::vector<CGRect> TextLayout::rects(NSRange range) const {
    range = range.clamped(text_.length());
    std::vector<CGRect> all;
    for (const Line& line : linesIn(range))
        std::ranges::copy(rects(line, range), std::back_inserter(all));
    return all;
}

CGRect TextLayout::boundingRect(NSRange range) const {
    CGRect bounds;
    for (const CGRect& rect : rects(range))
        bounds = bounds.union_(rect);
    // A range that covers no area, such as an empty one, still gets a place: the caret at its
    // start.
    return bounds.isEmpty() ? caretRect({range.location}) : bounds;
}

const TextLayout::Line& TextLayout::lineAtHeight(CGFloat y) const {
    // The last line is kept out of the search, so it is the answer for a point below the text, as
    // the first line is for one above.
    return *std::partition_point(lines_.begin(), lines_.end() - 1, [&](auto& line) { return line.rect.maxY() <= y; });
}

std::optional<Character> TextLayout::characterAt(CGPoint point) const {
    const auto fragments = fragmentsOf(lineAtHeight(point.y));
    if (fragments.empty())
        return {};
    // The last fragment, and further down the last character, is left out of the search in the
    // same way, so a point beyond the right end finds it.
    const auto fragment = std::find_if(fragments.begin(), fragments.end() - 1,
                                       [&](const Fragment& each) { return point.x < each.x + each.width(); });
    const std::vector<Character> characters = charactersOf({fragment, 1});
    if (characters.empty())
        return {};
    return *std::find_if(characters.begin(), characters.end() - 1,
                         [&](const Character& each) { return point.x < each.x + each.width; });
}

TextPosition TextLayout::positionAt(CGPoint point) const {
    const auto character = characterAt(point);
    if (!character)
        return {lineAtHeight(point.y).range.location};
    // The nearer side wins: in a character from 10 to 18, a point at 13 gives the left edge and
    // one at 14 the right.
    return point.x < character->x + character->width / 2 ? character->leftEdge() : character->rightEdge();
}

CGRect TextLayout::caretRect(TextPosition position) const {
    const Line& line = lineAt(position);
    // Without characters the caret stays at the line's origin.
    CGRect caret{line.rect.origin, {0, line.rect.height()}};
    if (const auto characters = charactersAround(line, position.offset); !characters.empty()) {
        // `charactersAround` clamps only its own copy, and `edgeAt` has to look for the same
        // offset.
        position.offset = std::clamp(position.offset, line.range.location, line.range.end());
        const Edge edge = edgeAt(characters, position);
        caret.origin.x = characters[edge.index].x + (edge.isRight ? characters[edge.index].width : 0);
    }
    return caret;
}

// Steps by place on screen, not by reading order, so in right-to-left text a step to the right
// lowers the offset.
TextPosition TextLayout::positionBeside(TextPosition position, bool toTheRight) const {
    const Line& line = lineAt(position);
    if (const auto characters = charactersAround(line, position.offset); !characters.empty()) {
        const Edge edge = edgeAt(characters, position);
        // Counts the characters to the left of the position: the right side of character 1 and the
        // left side of character 2 are both gap 2, from which a step right crosses character 2.
        const std::size_t gap = edge.index + (edge.isRight ? 1 : 0);
        if (toTheRight && gap < characters.size())
            return characters[gap].rightEdge();
        if (!toTheRight && gap > 0)
            return characters[gap - 1].leftEdge();
    }

    // Past the line's edge, right means onward in a left-to-right line and back in a right-to-left
    // one. The first and last lines keep the position as it is.
    if (toTheRight != line.isRightToLeft)
        return &line == &lines_.back() ? position : TextPosition{(&line + 1)->range.location};
    // Upstream, so the caret shows at the end of the line before and not at the start of this one.
    return &line == &lines_.front() ? position : TextPosition{(&line - 1)->range.end(), true};
}

}  // namespace NuvriUIKit
