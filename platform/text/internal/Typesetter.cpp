/*
 * Sets a layout's text as placed lines, paragraph by paragraph, until the text or the room ends.
 * Each paragraph is cut into pieces, which are first shaped unbroken; their summed width then
 * decides whether it becomes one line, a tightened line, wrapped lines or a truncated one.
 * Fragments name their line by index, so they are pushed just before the line itself is added, and
 * `top_` carries the height used from line to line. Alignment comes last, because without a limit
 * on the width it needs the widest line.
 */
#include "platform/text/internal/Typesetter.h"

#include "platform/graphics/NSImage.h"
#include "platform/text/Unicode.h"
#include "platform/text/internal/CodePoints.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace NuvriUIKit {
namespace {

constexpr CGFloat unlimited = std::numeric_limits<CGFloat>::infinity();

// A text must fit the room that was worked out from its own width, whatever rounding that has been through.
constexpr CGFloat tolerance = 0.01;
// Lets a line up to 5% wider than the room be squeezed instead of cut, if the style allows it.
constexpr CGFloat defaultTightening = 0.05;

// In bytes. Pango's time grows faster than the text, and its 32-bit widths end at some 300,000 letters.
constexpr std::size_t shortestPiece = 2048;
constexpr std::size_t longestPiece = 8192;
constexpr std::size_t longestWord = 128;

// Zero, a negative side and NaN all mean no limit, as does anything from the largest float
// upwards.
CGFloat limit(CGFloat side) {
    return side > 0 && side < std::numeric_limits<float>::max() ? side : unlimited;
}

CGFloat finiteOrZero(CGFloat value) {
    return std::isfinite(value) ? value : 0;
}

/// How many bytes of a paragraph to shape at once. The end depends only on the bytes just before it, so that an edit
/// leaves the other pieces as they were, and they are found in the cache.
std::size_t pieceLength(std::string_view text) {
    if (text.size() <= longestPiece)
        return text.size();

    // Each step shifts by 4 bits, so a byte has left the 64-bit value after 16 steps and just the
    // last 16 bytes decide. The piece ends where the top 10 bits of the product are zero, about
    // one place in 1024 for varied text. Stopping 128 bytes short of the longest piece leaves room
    // for the search for a space below.
    std::size_t end = shortestPiece;
    for (std::uint64_t recent = 0; end < longestPiece - longestWord; ++end) {
        recent = recent << 4 ^ std::uint8_t(text[end]);
        if ((recent * 0x9E3779B97F4A7C15) >> 54 == 0)
            break;
    }
    // The cut falls after the space, so that no word is torn: with `end` at 3000 and a space 7
    // bytes on, the piece has 3008 bytes.
    if (const std::size_t space = text.substr(end, longestWord).find(' '); space != std::string_view::npos)
        return end + space + 1;

    // Without a space near, the cut moves back to the start of the character around `end`. If that
    // start is 0, the offset itself serves, since a piece of no bytes would keep `shapePieces`
    // looping for ever.
    const std::size_t offset = unicode::utf16Length(text.substr(0, end));
    const std::string_view window = text.substr(0, longestPiece);
    const std::size_t boundary = unicode::characterRange(window, offset).location;
    return unicode::byteOffset(window, boundary > 0 ? boundary : offset);
}

// The first strong letter decides, but not one inside an isolate: text that is only isolates takes the application's
// direction, as it would in a neutral run.
std::optional<bool> startsRightToLeft(std::string_view text, int& isolates) {
    // Digits, spaces and punctuation are passed over, so "123 " before a Hebrew word still gives
    // true. A closing mark without an opening one leaves the count at 0, and text without a strong
    // letter gives no answer.
    for (std::size_t byte = 0; byte < text.size();) {
        const UCharDirection direction = u_charDirection(UChar32(unicode::nextCodePoint(text, byte)));
        if (direction == U_LEFT_TO_RIGHT_ISOLATE || direction == U_RIGHT_TO_LEFT_ISOLATE ||
            direction == U_FIRST_STRONG_ISOLATE)
            ++isolates;
        else if (direction == U_POP_DIRECTIONAL_ISOLATE)
            isolates = std::max(isolates - 1, 0);
        else if (isolates == 0 &&
                 (direction == U_LEFT_TO_RIGHT || direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC))
            return direction != U_LEFT_TO_RIGHT;
    }
    return {};
}

// Runs that the attributes isolate count no more than those between marks.
std::optional<bool> startsRightToLeft(std::string_view text, std::span<const NSAttributedString::Run> runs,
                                      NSRange range) {
    // Kept across the runs, as an isolate may open in one run and close in a later one.
    int isolates = 0;
    std::size_t byte = 0;
    for (const NSAttributedString::Run& run : runs) {
        const std::string_view rest = text.substr(byte);
        const std::size_t count = run.range.end() >= range.end()
                                      ? rest.size()
                                      : unicode::byteOffset(rest, run.range.intersection(range).length);
        // Moves on before the check below, so that a skipped run is still stepped over.
        byte += count;
        if (run.attributes->isolatedDirection())
            continue;
        if (const auto found = startsRightToLeft(rest.substr(0, count), isolates))
            return found;
    }
    return {};
}

struct Paragraph {
    std::string_view text;

    /// With the line break, if one follows.
    std::size_t byteCount = 0, length = 0;
};

// Bytes and UTF-16 units are counted side by side, since the text is cut by the one and attributes
// are found by the other. "é\r\n" gives the text "é", 4 bytes and a length of 3.
Paragraph firstParagraph(std::string_view text) {
    Paragraph paragraph{text};
    while (paragraph.byteCount < text.size()) {
        const std::size_t start = paragraph.byteCount;
        const char32_t codePoint = unicode::nextCodePoint(text, paragraph.byteCount);
        paragraph.length += unicode::codeUnitCount(codePoint);
        if (unicode::isNewline(codePoint)) {
            const std::size_t lineFeed = text.substr(start).starts_with("\r\n") ? 1 : 0;
            return {text.substr(0, start), paragraph.byteCount + lineFeed, paragraph.length + lineFeed};
        }
    }
    return paragraph;
}

}  // namespace

ResolvedFont::ResolvedFont(const NSTextAttributes& attributes)
    : face(attributes.font ? &attributes.font->face() : &FontCatalogue::shared().systemFace()),
      size(attributes.font ? attributes.font->pointSize() : NSFont::systemFontSize) {
    // The traits apply to whichever face was chosen above, the system face included.
    if (attributes.fontTraits)
        face = &FontCatalogue::shared().faceWithTraits(*face, *attributes.fontTraits);
}

CGFloat ResolvedFont::ascent() const {
    return std::round(face->ascender * size);
}

CGFloat ResolvedFont::descent() const {
    return std::round(-face->descender * size);
}

CGFloat ResolvedFont::leading() const {
    return std::round(std::max(face->leading, 0.0) * size);
}

// The attachment's own bounds win. If they are empty, the image's size is used with the origin at
// zero, which stands the image on the baseline. Bounds that are not finite count as none, so they
// cannot spoil the line's height.
CGRect attachmentBounds(const NSTextAttributes& attributes) {
    const NSTextAttachment* attachment = attributes.attachment();
    if (!attachment)
        return {};
    const bool hasOwnSize = attachment->bounds.isEmpty() && attachment->image;
    const CGRect bounds = hasOwnSize ? CGRect{{}, attachment->image->size()} : attachment->bounds;
    return bounds.isFinite() ? bounds : CGRect();
}

TextLayout::Typesetter::Typesetter(TextLayout& layout, const NSTextAttributes& emptyAttributes)
    : layout_(layout),
      emptyAttributes_(emptyAttributes), room_{limit(layout.options_.size.width), limit(layout.options_.size.height)} {}

void TextLayout::Typesetter::run() {
    std::string_view rest = layout_.text_.string();
    for (std::size_t offset = 0; hasRoom();) {
        const Paragraph paragraph = layout_.options_.isSingleLine ? Paragraph{rest, rest.size()} : firstParagraph(rest);
        addParagraph(paragraph.text, offset);
        // Compares without the line break, so text that ends in a break goes round once more and
        // gets an empty last line. Empty text gets one line too, which `align` relies on.
        if (paragraph.text.size() == rest.size())
            break;
        rest.remove_prefix(paragraph.byteCount);
        offset += paragraph.length;
    }
    if (layout_.range().length < layout_.text_.length())
        layout_.isTruncated_ = true;
    align();
}

const NSTextAttributes& TextLayout::Typesetter::attributesAt(std::size_t offset) const {
    return layout_.text_.isEmpty() ? emptyAttributes_ : layout_.text_.attributesAt(offset);
}

bool TextLayout::Typesetter::hasRoom() const {
    const std::size_t count = layout_.lines_.size();
    return count == 0 || (count != layout_.options_.maximumNumberOfLines && top_ + tolerance < room_.height);
}

void TextLayout::Typesetter::addParagraph(std::string_view text, std::size_t offset) {
    style_ = attributesAt(offset).paragraphStyle.value_or(NSParagraphStyle());
    if (layout_.options_.isSingleLine && style_.wraps())
        style_.lineBreakMode = NSLineBreakMode::byClipping;
    const NSRange range{offset, unicode::utf16Length(text)};
    isRightToLeft_ =
        style_.baseWritingDirection == NSWritingDirection::natural
            ? startsRightToLeft(text, layout_.text_.runs(range), range).value_or(layout_.isInterfaceRightToLeft_)
            : style_.baseWritingDirection == NSWritingDirection::rightToLeft;
    // Empty text yields no pieces, and the code below takes the first and last of them.
    if (text.empty())
        return addLine({offset, 0}, 0);

    const SmallBlockVector<Piece> pieces = shapePieces(text, offset);
    CGFloat width = 0;
    for (const Piece& piece : pieces)
        width += piece.width();
    // `fmax` passes over a factor that is NaN, where `std::max` could return it.
    const CGFloat slack = std::fmax(style_.tighteningFactorForTruncation,
                                    style_.allowsDefaultTighteningForTruncation ? defaultTightening : 0);

    if (width <= room_.width + tolerance || style_.lineBreakMode == NSLineBreakMode::byClipping) {
        addUnbrokenLine(pieces, 1);
    } else if (style_.wraps()) {
        // Each piece is wrapped on its own, so no line spans two pieces.
        for (const Piece& piece : pieces)
            addBrokenLines(piece);
    } else if (width <= room_.width * (1 + slack)) {
        // In a room of 200 with a slack of 0.05, a width of 208 passes and is scaled by 200 / 208,
        // about 0.96.
        addUnbrokenLine(pieces, room_.width / width);
    } else {
        // One piece holds more than any line can show.
        addBrokenLines(style_.lineBreakMode == NSLineBreakMode::byTruncatingHead ? pieces.back() : pieces.front());
        layout_.isTruncated_ = true;
    }
}

auto TextLayout::Typesetter::shapePieces(std::string_view text, std::size_t offset) const -> SmallBlockVector<Piece> {
    SmallBlockVector<Piece> pieces;
    while (!text.empty()) {
        const std::string_view part = text.substr(0, pieceLength(text));
        const NSRange range{offset, unicode::utf16Length(part)};
        ShapingRequest request{.text = part, .spans = spansOf(part, range), .isRightToLeft = isRightToLeft_};
        auto unbroken = shape(request);
        // This is a distance between pointers, so `text` has to be a view into the layout's own
        // string.
        const auto byte = std::size_t(part.data() - layout_.text_.string().data());
        pieces.push_back({offset, byte, std::move(request), std::move(unbroken)});
        text.remove_prefix(part.size());
        offset = range.end();
    }
    return pieces;
}

SmallBlockVector<ShapingRequest::Span> TextLayout::Typesetter::spansOf(std::string_view text, NSRange range) const {
    SmallBlockVector<ShapingRequest::Span> spans;
    std::size_t byte = 0;
    for (const NSAttributedString::Run& run : layout_.text_.runs(range)) {
        const std::string_view rest = text.substr(byte);
        const bool isLast = run.range.end() >= range.end();
        byte += isLast ? rest.size() : unicode::byteOffset(rest, run.range.intersection(range).length);

        const ResolvedFont font(run.attributes);
        const CGFloat kern = finiteOrZero(run.attributes->kern.value_or(0));
        const ShapingRequest::Style style{font.face, font.size, kern, attachmentBounds(run.attributes).width()};
        const NSWritingDirection* isolated = run.attributes->isolatedDirection();
        const auto isolate = isolated ? std::optional(*isolated) : std::nullopt;
        // Runs that differ only in what shaping ignores, such as colour, become one span.
        // Recolouring a word thus leaves the request equal and its cached result in use.
        if (!spans.empty() && spans.back().style == style && spans.back().isolate == isolate)
            spans.back().endByte = byte;
        else
            spans.push_back({style, byte, isolate});
    }
    return spans;
}

void TextLayout::Typesetter::addUnbrokenLine(std::span<const Piece> pieces, CGFloat tightening) {
    CGFloat x = 0;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        // Pieces are placed from left to right, so in a right-to-left paragraph the last one comes
        // first: of three, the order is 2, 1, 0.
        const Piece& piece = pieces[isRightToLeft_ ? pieces.size() - 1 - index : index];
        // Points at the one line but shares ownership of the whole shaped text, which therefore
        // lives as long as the fragment.
        const std::shared_ptr<const ShapedLine> shaped(piece.unbroken, &piece.unbroken->front());
        layout_.fragments_.push_back({shaped, layout_.lines_.size(), piece.offset, piece.byte, x, tightening});
        x += piece.width() * tightening;
    }
    const Piece& last = pieces.back();
    addLine(NSRange::between(pieces.front().offset, last.offset + last.unbroken->front().range.length), x);
    if (x > room_.width + tolerance)
        layout_.isTruncated_ = true;
}

void TextLayout::Typesetter::addBrokenLines(const Piece& piece) {
    if (!hasRoom())
        return;
    ShapingRequest request = piece.request;
    // The same tolerance as in `addParagraph`, so both agree on what fits.
    request.width = room_.width + tolerance;
    request.lineBreakMode = style_.lineBreakMode;
    request.isJustified = style_.alignment == NSTextAlignment::justified;
    // Only the lines still allowed are asked for: with a maximum of 3 and one line set, 2. The
    // check above keeps this from reaching 0.
    if (const std::size_t most = layout_.options_.maximumNumberOfLines; most > 0 && style_.wraps())
        request.maximumNumberOfLines = most - layout_.lines_.size();

    const auto broken = shape(request);
    // Holding the unbroken shaping keeps it in the cache, where a layout of the same piece in
    // another width can find it.
    layout_.unbroken_.push_back(piece.unbroken);
    for (const ShapedLine& line : *broken) {
        if (!hasRoom())
            return;
        layout_.fragments_.push_back({{broken, &line}, layout_.lines_.size(), piece.offset, piece.byte, 0, 1});
        addLine(layout_.fragments_.back().range(), line.width);
        if (std::ranges::any_of(line.runs, &ShapedRun::isEllipsis))
            layout_.isTruncated_ = true;
    }
}

// A line is as tall as its tallest run needs. With a font of ascent 12 and descent 4, an
// attachment from -6 to 20 raises these to 20 and 6.
void TextLayout::Typesetter::addLine(NSRange range, CGFloat width) {
    CGFloat ascent = 0, descent = 0;
    const auto include = [&](const NSTextAttributes& attributes) {
        const ResolvedFont font(attributes);
        const CGRect attachment = attachmentBounds(attributes);
        const CGFloat leading = layout_.options_.usesFontLeading ? font.leading() : 0;
        ascent = std::max({ascent, font.ascent(), std::ceil(attachment.maxY())});
        descent = std::max({descent, font.descent() + leading, std::ceil(-attachment.minY())});
    };
    if (range.isEmpty())
        include(attributesAt(range.location));
    for (const NSAttributedString::Run& run : layout_.text_.runs(range))
        include(run.attributes);

    // The maximum is applied last and so wins over a larger minimum. As the baseline is measured
    // from the bottom, extra height goes above the text: 12 + 3 stretched to 20 puts the baseline
    // at 17, not 12.
    const CGFloat height =
        std::min(std::max(ascent + descent, finiteOrZero(style_.minimumLineHeight)), limit(style_.maximumLineHeight));
    layout_.lines_.push_back({range, {0, top_, width, height}, top_ + height - descent, isRightToLeft_});
    // Negative spacing may make lines overlap, but a line never starts above the one before it.
    top_ += std::max(height + finiteOrZero(style_.lineSpacing), 0.0);
}

void TextLayout::Typesetter::align() {
    CGFloat room = room_.width;
    if (room == unlimited)
        room = std::ranges::max(layout_.lines_, {}, [](const Line& line) { return line.rect.width(); }).rect.width();

    CGFloat minX = unlimited, maxX = -unlimited;
    for (Line& line : layout_.lines_) {
        const CGFloat spare = room - line.rect.width();
        const auto alignment = attributesAt(line.range.location).paragraphStyle.value_or(NSParagraphStyle()).alignment;
        CGFloat& x = line.rect.origin.x;
        // A line too wide keeps its starting edge in view: 130 in a room of 100 stands at -30 if
        // it runs right to left, and at 0 otherwise.
        if (spare < 0)
            x = line.isRightToLeft ? spare : 0;
        else if (alignment == NSTextAlignment::center)
            x = spare / 2;
        else if (alignment == NSTextAlignment::right)
            x = spare;
        else if (alignment != NSTextAlignment::left)
            x = line.isRightToLeft || layout_.isInterfaceRightToLeft_ ? spare : 0;
        // Justified text is left out, as its breaks may yet stretch it.
        layout_.isFlushLeft_ &=
            alignment == NSTextAlignment::left ||
            (alignment == NSTextAlignment::natural && !line.isRightToLeft && !layout_.isInterfaceRightToLeft_);
        minX = std::min(minX, line.rect.minX());
        maxX = std::max(maxX, line.rect.maxX());
    }
    // Until now x counted from the left edge of the fragment's own line, whose place was not yet
    // known.
    for (Fragment& fragment : layout_.fragments_)
        fragment.x += layout_.lines_[fragment.line].rect.minX();
    layout_.usedRect_ = {minX, 0, maxX - minX, layout_.lines_.back().rect.maxY()};
}

}  // namespace NuvriUIKit
