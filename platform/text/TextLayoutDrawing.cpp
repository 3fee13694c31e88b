/*
 * Paints a finished layout into a context, with `origin` carrying layout coordinates over to user
 * space. Backgrounds go down first; then each line near the clip gets its glyphs, its attachments
 * and its underlines. The clip is brought back into layout coordinates, so that lines, fragments
 * and glyphs out of sight are skipped early. Ranges count UTF-16 units of the whole text, and
 * colours and styles are looked up in that text while painting, by the offset of each glyph or
 * part.
 */
#include "platform/graphics/CGContext.h"
#include "platform/graphics/NSColor.h"
#include "platform/graphics/NSImage.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Unicode.h"
#include "platform/text/internal/GlyphPainter.h"
#include "platform/text/internal/Typesetter.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

using Run = NSAttributedString::Run;

// The low byte of a style tells the kind of line and the four bits above it the dashes, so each is
// masked out before it is compared.
constexpr unsigned underlineKindMask = 0x00FF;
constexpr unsigned underlinePatternMask = 0x0F00;

CGColor colorOf(const NSTextAttributes& attributes) {
    return attributes.foregroundColor ? attributes.foregroundColor->cgColor() : CGColor::black();
}

/// The part of the layout whose ink may show: glyphs reach beyond their lines, with swashes and stacked marks.
CGRect visibleRect(const CGContext& context, CGPoint origin, CGFloat lineHeight) {
    const CGRect clip = context.boundingBoxOfClipPath();
    // No position can be worked out from an origin that is not finite; the empty result makes the
    // callers return at once.
    if (clip.isEmpty() || !CGRect{origin, {}}.isFinite())
        return {};
    return clip.offsetBy(-origin.x, -origin.y).insetBy(-3 * lineHeight, -lineHeight);
}

/// A character that no installed font has shows as an empty box.
void drawMissingGlyph(CGContext& context, CGPoint pen, CGFloat advance, CGFloat size) {
    // The box stands on the baseline: at size 20 it is 14 high, 2 in from either side of the
    // advance, and its stroke is 1.25 wide.
    const CGRect box = CGRect{pen.x, pen.y - 0.7 * size, advance, 0.7 * size}.insetBy(size / 10, 0);
    context.setStrokeColor(context.fillColor());
    context.setLineWidth(size / 16);
    context.stroke(CGPath::rect(box));
}

/// Lengths of dashes and gaps, in multiples of the line's thickness.
std::vector<CGFloat> dashesOf(NSUnderlineStyle style) {
    // A solid line gives an empty list. The other lists hold dash and gap in turn, so their length
    // is even, which `fillDashed` relies on when it reads pairs.
    switch (NSUnderlineStyle(unsigned(style) & underlinePatternMask)) {
    case NSUnderlineStyle::patternDot: return {2, 2};
    case NSUnderlineStyle::patternDash: return {6, 3};
    case NSUnderlineStyle::patternDashDot: return {6, 2, 2, 2};
    case NSUnderlineStyle::patternDashDotDot: return {6, 2, 2, 2, 2, 2};
    default: return {};
    }
}

void fillDashed(CGContext& context, const CGRect& bar, const std::vector<CGFloat>& dashes) {
    const CGRect visible = bar.intersection(context.boundingBoxOfClipPath());
    if (dashes.empty())
        return context.fill(visible);
    // The pattern starts at the bar's own edge, not at the clip's, so dashes stay in place when
    // just a part is redrawn. With a thickness of 2 and lengths {6, 3}, a dash is 12 long and the
    // next one begins 18 further on.
    CGFloat x = bar.minX();
    for (std::size_t index = 0; x < visible.maxX() && !visible.isEmpty(); index = (index + 2) % dashes.size()) {
        context.fill(CGRect{x, bar.minY(), dashes[index] * bar.height(), bar.height()}.intersection(visible));
        x += (dashes[index] + dashes[index + 1]) * bar.height();
    }
}

/// The nearest y of user space that lies on the edge of a pixel.
CGFloat alignedToPixels(const CGContext& context, CGFloat y) {
    const CGAffineTransform toDevice = context.userSpaceToDeviceSpaceTransform();
    // In a rotated or skewed space the device y changes along the line, so no single y would fit,
    // and a scale of 0 cannot be divided by.
    if (toDevice.b != 0 || toDevice.d == 0)
        return y;
    // Rounds in device space and maps back: with a scale of 2 and no shift, 10.3 becomes 20.6,
    // then 21, then 10.5.
    return (std::floor(y * toDevice.d + toDevice.ty + 0.5) - toDevice.ty) / toDevice.d;
}

}  // namespace

void TextLayout::draw(CGContext& context, CGPoint origin) const {
    drawBackgrounds(context, origin);
    drawGlyphs(context, origin, range());
}

void TextLayout::drawBackgrounds(CGContext& context, CGPoint origin) const {
    for (const Run& run : text_.runs()) {
        if (run.attributes->backgroundColor)
            fill(context, origin, run.range, *run.attributes->backgroundColor);
    }
}

void TextLayout::fill(CGContext& context, CGPoint origin, NSRange range, const NSColor& color) const {
    const CGContext::SavedState saved(context);
    context.setFillColor(color.cgColor());
    const CGRect clip = context.boundingBoxOfClipPath();
    // Lines are picked in layout coordinates, hence the subtraction; a selection over a long text
    // then costs about as much as the part that shows.
    for (const Line& line : linesBetween(clip.minY() - origin.y, clip.maxY() - origin.y)) {
        for (const CGRect& rect : rects(line, range))
            context.fill(rect.offsetBy(origin.x, origin.y).intersection(clip));
    }
}

void TextLayout::drawGlyphs(CGContext& context, CGPoint origin, NSRange range, const UnderlineDrawer& drawer) const {
    range = range.clamped(text_.length());
    // There is at least one line, even for an empty text. The height of the first one serves to
    // pick lines; `drawFragment` measures again with the height of its own line.
    const CGRect visible = visibleRect(context, origin, lines_.front().rect.height());
    if (visible.isEmpty())
        return;

    for (const Line& line : linesBetween(visible.minY(), visible.maxY())) {
        for (const Fragment& fragment : fragmentsOf(line))
            drawFragment(context, origin, fragment, range);

        const NSRange shown = line.range.intersection(range);
        for (const Run& run : text_.runs(shown)) {
            // A run of attributes can go on over several lines, so it is cut to this one.
            const NSRange part = run.range.intersection(shown);
            const NSUnderlineStyle style = run.attributes->underlineStyle.value_or(NSUnderlineStyle::none);
            if (run.attributes->attachment())
                drawAttachments(context, origin, line, part);
            // A drawer takes the place of the standard underline and does not add to it.
            if (style != NSUnderlineStyle::none && drawer)
                drawer(part, style, line);
            else if (style != NSUnderlineStyle::none)
                drawUnderline(context, origin, part, style);
        }
    }
}

void TextLayout::drawFragment(CGContext& context, CGPoint origin, const Fragment& fragment, NSRange range) const {
    const Line& line = lines_[fragment.line];
    const CGFloat reach = line.rect.height();
    const CGRect ink = CGRect{fragment.x, line.rect.minY(), fragment.width(), reach}.insetBy(-reach, -reach);
    const CGRect visible = ink.intersection(visibleRect(context, origin, reach));
    if (visible.isEmpty())
        return;

    const CGContext::SavedState saved(context);
    std::vector<cairo_glyph_t> batch;
    const Run* styled = nullptr;
    CGFloat x = fragment.x;
    for (const ShapedRun& run : fragment.shaped->runs) {
        // A batch shares one font and one fill colour, and `paintGlyphs` is handed just the font.
        // So the batch is painted before either changes.
        const auto flush = [&] {
            if (run.font)
                paintGlyphs(context, *run.font, batch, visible.offsetBy(origin.x, origin.y));
            batch.clear();
        };
        for (const ShapedGlyph& glyph : run.glyphs) {
            // The pen gets the place before the advance, `x` the one after it. This comes before
            // any skipping, or the glyphs behind a skipped one would move into its place. An
            // advance of 10 with a tightening of 0.95 moves on by 9.5.
            const CGPoint pen{std::exchange(x, x + glyph.advance * fragment.tightening), line.baseline};
            const std::size_t offset = fragment.offset + glyph.offset;
            if (glyph.index == PANGO_GLYPH_EMPTY || !range.contains(offset) || x < visible.minX() ||
                pen.x > visible.maxX())
                continue;
            // The run is looked up again only when an offset leaves it. The flush comes first,
            // while the colour of the waiting glyphs is still set.
            if (!styled || !styled->range.contains(offset)) {
                flush();
                styled = &text_.runs({offset, 1}).front();
                context.setFillColor(colorOf(styled->attributes));
            }
            const CGPoint place = origin + pen + CGPoint{glyph.dx, glyph.dy};
            if (glyph.index & PANGO_GLYPH_UNKNOWN_FLAG)
                drawMissingGlyph(context, place, glyph.advance, ResolvedFont(styled->attributes).size);
            else
                batch.push_back({glyph.index, place.x, place.y});
        }
        flush();
    }
}

void TextLayout::drawAttachments(CGContext& context, CGPoint origin, const Line& line, NSRange range) const {
    // The range must lie within one run that has an attachment; what holds at its start is used
    // for all of it.
    const NSTextAttributes& attributes = text_.attributesAt(range.location);
    const Ref<NSImage> image = attributes.attachment()->image;
    const CGRect bounds = attachmentBounds(attributes);
    for (const Character& character : charactersOf(fragmentsOf(line))) {
        // An image goes to a character of one UTF-16 unit, so an ellipsis that stands for several
        // gets none.
        if (!image || !range.contains(character.range.location) || character.range.length > 1)
            continue;
        // The bounds count upwards from the baseline, the layout downwards: with the baseline at
        // 20 and bounds from -4 to 12, the image reaches from 8 to 24.
        const CGPoint corner{character.x + bounds.minX(), line.baseline - bounds.maxY()};
        image->drawInContext(context, {origin + corner, {bounds.width(), bounds.height()}},
                             {.flipped = true, .templateColor = colorOf(attributes)});
    }
}

void TextLayout::drawUnderline(CGContext& context, CGPoint origin, NSRange range, NSUnderlineStyle style) const {
    const auto kind = NSUnderlineStyle(unsigned(style) & underlineKindMask);
    if (kind == NSUnderlineStyle::none)
        return;
    range = range.clamped(text_.length());
    // The helper takes this flag off before it calls back, so the detour is made once.
    if (unsigned(style) & unsigned(NSUnderlineStyle::byWord))
        return drawUnderlineByWord(context, origin, range, style);

    const NSTextAttributes& attributes = text_.attributesAt(range.location);
    const ResolvedFont font(attributes);
    const CGFloat scale = context.deviceScale();
    // A whole number of device pixels, and at least one: 0.65 points at a scale of 2 are 1.3
    // pixels, which become 1, or 0.5 points.
    const CGFloat hairline = std::max(std::round(font.face->underlineThickness * font.size * scale), 1.0) / scale;
    const CGFloat thickness = kind == NSUnderlineStyle::thick ? 2 * hairline : hairline;

    // Kept within the descent, where a label that is just as high as its line still shows it.
    const CGFloat depth = kind == NSUnderlineStyle::double_ ? 3 * hairline : thickness;
    // Fonts give a position below the baseline as negative, so the sign is turned. With a descent
    // of 3 and hairlines of 0.5, a double line is 1.5 deep and starts at most 1.5 below the
    // baseline.
    const CGFloat drop = std::min(-font.face->underlinePosition * font.size, font.descent() - depth);

    const CGContext::SavedState saved(context);
    context.setFillColor(attributes.underlineColor ? attributes.underlineColor->cgColor() : colorOf(attributes));
    for (const Line& line : linesIn(range)) {
        const CGFloat y = alignedToPixels(context, origin.y + line.baseline + drop);
        for (const CGRect& rect : rects(line, range)) {
            const CGRect bar{origin.x + rect.minX(), y, rect.width(), thickness};
            fillDashed(context, bar, dashesOf(style));
            // Two hairlines down leave a gap of one between the bars. They are whole pixels, so
            // the second bar is as sharp as the first.
            if (kind == NSUnderlineStyle::double_)
                fillDashed(context, bar.offsetBy(0, 2 * hairline), dashesOf(style));
        }
    }
}

void TextLayout::drawUnderlineByWord(CGContext& context, CGPoint origin, NSRange range, NSUnderlineStyle style) const {
    const auto plain = NSUnderlineStyle(unsigned(style) & ~unsigned(NSUnderlineStyle::byWord));
    // Grows until a blank, then starts anew behind it. For "ab cd" at 10, the space draws {10, 2}
    // and leaves {13, 0}, which ends as {13, 2}.
    NSRange word{range.location, 0};
    for (const std::string_view character : unicode::characters(unicode::substring(text_.string(), range))) {
        const std::size_t length = unicode::utf16Length(character);
        if (unicode::trimmed(character).empty())
            drawUnderline(context, origin, std::exchange(word, {word.end() + length, 0}), plain);
        else
            word.length += length;
    }
    // The last word has no blank behind it that would have drawn its line.
    drawUnderline(context, origin, word, plain);
}

}  // namespace NuvriUIKit
