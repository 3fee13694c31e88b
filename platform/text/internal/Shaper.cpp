#include "platform/text/internal/Shaper.h"

#include "platform/text/internal/CodePoints.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-font.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace NuvriUIKit {
namespace {

// In bytes of text and keys; the glyphs take some ten times as much.
constexpr std::size_t cacheBudget = 256 * 1024;

// Keeps lengths, and sums of some of them, within Pango's 32-bit fixed point.
constexpr CGFloat longestLength = 1e6;

// In bytes.
constexpr std::size_t endlessWord = 512;

int toPango(CGFloat length) {
    return pango_units_from_double(std::clamp(length, -longestLength, longestLength));
}

float fromPango(int units) {
    return float(units) / PANGO_SCALE;
}

/// The text with blanks of the same length for line breaks, and for NUL, which Pango would take for its end.
std::string withoutBreaks(std::string_view text) {
    constexpr std::string_view blanksByLength[] = {"", " ", "\u00A0", "\u2005"};
    std::string result(text);
    for (std::size_t byte = 0; byte < text.size();) {
        const std::size_t start = byte;
        const char32_t codePoint = unicode::nextCodePoint(text, byte);
        if (codePoint == 0 || unicode::isNewline(codePoint))
            result.replace(start, byte - start, blanksByLength[byte - start]);
    }
    return result;
}

std::string_view isolateMark(NSWritingDirection direction) {
    switch (direction) {
    case NSWritingDirection::leftToRight: return "\u2066";
    case NSWritingDirection::rightToLeft: return "\u2067";
    case NSWritingDirection::natural: break;
    }
    return "\u2068";
}

constexpr std::string_view endOfIsolate = "\u2069";

/// What Pango is given: the request's text, with the marks of an isolate around each isolated stretch. The marks stand
/// at a byte of the request's text but take up none of it, so that Pango's indices lead back to the request's.
class PangoText {
public:
    explicit PangoText(const ShapingRequest& request) : text_(withoutBreaks(request.text)), spans_(request.spans) {
        if (std::ranges::any_of(spans_, [](const ShapingRequest::Span& span) { return span.isolate.has_value(); }))
            addMarks();
    }

    const std::string& text() const { return text_; }

    /// The styles, with their bytes counted in `text()`.
    const std::vector<ShapingRequest::Span>& spans() const { return spans_; }

    std::size_t requestByte(std::size_t byte) const { return requestBytes_.empty() ? byte : requestBytes_[byte]; }
    bool isMark(std::size_t byte) const { return !marks_.empty() && marks_[byte]; }

private:
    void addMarks() {
        const std::string plain = std::exchange(text_, {});
        const std::vector<ShapingRequest::Span> spans = std::exchange(spans_, {});
        const auto append = [&](std::string_view bytes, std::size_t requestByte, bool isMark) {
            text_ += bytes;
            for (std::size_t index = 0; index < bytes.size(); ++index) {
                requestBytes_.push_back(std::uint32_t(requestByte + (isMark ? 0 : index)));
                marks_.push_back(isMark);
            }
        };

        std::optional<NSWritingDirection> open;
        std::size_t start = 0;
        for (const ShapingRequest::Span& span : spans) {
            if (span.isolate != open) {
                if (open)
                    append(endOfIsolate, start, true);
                if (span.isolate)
                    append(isolateMark(*span.isolate), start, true);
                open = span.isolate;
            }
            append(std::string_view(plain).substr(start, span.endByte - start), start, false);
            // Pango is given each style once, as it would be without the marks.
            if (!spans_.empty() && spans_.back().style == span.style)
                spans_.back().endByte = text_.size();
            else
                spans_.push_back({span.style, text_.size()});
            start = span.endByte;
        }
        if (open)
            append(endOfIsolate, start, true);
        spans_.back().endByte = text_.size();
        requestBytes_.push_back(std::uint32_t(plain.size()));
        marks_.push_back(false);
    }

    std::string text_;
    std::vector<ShapingRequest::Span> spans_;
    std::vector<std::uint32_t> requestBytes_;
    std::vector<bool> marks_;
};

Handle<PangoAttrList, pango_attr_list_unref> attributesOf(const ShapingRequest& request, const PangoText& text) {
    PangoAttrList* list = pango_attr_list_new();
    if (request.width > 0)
        pango_attr_list_insert(list, pango_attr_insert_hyphens_new(false));

    std::size_t startByte = 0;
    for (const ShapingRequest::Span& span : text.spans()) {
        const auto insert = [&](PangoAttribute* attribute) {
            attribute->start_index = guint(startByte);
            attribute->end_index = guint(span.endByte);
            pango_attr_list_insert(list, attribute);
        };
        const ShapingRequest::Style& style = span.style;
        insert(pango_attr_font_desc_new(style.face->descriptionAt(style.size).get()));
        if (style.face->language)
            insert(pango_attr_language_new(style.face->language));
        if (style.kern != 0)
            insert(pango_attr_letter_spacing_new(toPango(style.kern)));
        if (style.blankWidth > 0) {
            const PangoRectangle blank{0, 0, toPango(style.blankWidth), 0};
            insert(pango_attr_shape_new(&blank, &blank));
        }
        startByte = span.endByte;
    }
    return {list, {}};
}

PangoEllipsizeMode ellipsisOf(const ShapingRequest& request) {
    switch (request.lineBreakMode) {
    case NSLineBreakMode::byTruncatingHead: return PANGO_ELLIPSIZE_START;
    case NSLineBreakMode::byTruncatingMiddle: return PANGO_ELLIPSIZE_MIDDLE;
    case NSLineBreakMode::byTruncatingTail: return PANGO_ELLIPSIZE_END;
    default: return request.maximumNumberOfLines > 0 ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE;
    }
}

/// Pango's time for wrapping by words grows with the square of their length, and words of many lines gain nothing by
/// it.
bool hasEndlessWords(std::string_view text) {
    if (text.size() < 2 * endlessWord)
        return false;
    std::vector<PangoLogAttr> breaks(text.size() + 1);
    pango_default_break(text.data(), int(text.size()), nullptr, breaks.data(), int(breaks.size()));
    const auto words = std::ranges::count_if(breaks, [](PangoLogAttr each) { return each.is_line_break; });
    return text.size() > endlessWord * std::size_t(words);
}

Handle<PangoLayout> layOut(const ShapingRequest& request, const PangoText& pangoText) {
    const std::string& text = pangoText.text();

    PangoLayout* layout = pango_layout_new(FontCatalogue::shared().context(request.isRightToLeft));
    pango_layout_set_auto_dir(layout, false);
    pango_layout_set_single_paragraph_mode(layout, true);
    pango_layout_set_text(layout, text.data(), int(text.size()));
    pango_layout_set_attributes(layout, attributesOf(request, pangoText).get());
    if (request.width > 0) {
        const bool byCharacter = request.lineBreakMode == NSLineBreakMode::byCharWrapping || hasEndlessWords(text);
        pango_layout_set_width(layout, toPango(request.width));
        pango_layout_set_height(layout,
                                -int(std::clamp<std::size_t>(request.maximumNumberOfLines, 1, text.size() + 1)));
        pango_layout_set_wrap(layout, byCharacter ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
        pango_layout_set_ellipsize(layout, ellipsisOf(request));
        pango_layout_set_justify(layout, request.isJustified);
    }
    return Handle<PangoLayout>(layout);
}

/// Turns Pango's byte indices into UTF-16 offsets and bytes of the request's text.
class OffsetTable {
public:
    explicit OffsetTable(const PangoText& text) : text_(text), offsets_(text.text().size() + 1) {
        const std::string_view bytes = text.text();
        for (std::size_t byte = 0, offset = 0; byte < bytes.size();) {
            const bool isMark = text.isMark(byte);
            const std::size_t count = unicode::codeUnitCount(unicode::nextCodePoint(bytes, byte));
            offset += isMark ? 0 : count;
            offsets_[byte] = std::uint32_t(offset);
        }
    }

    std::uint32_t operator[](int byte) const { return offsets_[std::size_t(byte)]; }
    NSRange range(int byte, int count) const { return NSRange::between((*this)[byte], (*this)[byte + count]); }

    std::uint32_t requestByte(int byte) const { return std::uint32_t(text_.requestByte(std::size_t(byte))); }
    bool isMark(int byte) const { return text_.isMark(std::size_t(byte)); }

private:
    const PangoText& text_;
    std::vector<std::uint32_t> offsets_;
};

ShapedRun copyRun(const PangoGlyphItem& source, const OffsetTable& offsets) {
    const PangoItem& item = *source.item;
    ShapedRun run{
        .font = Handle<PangoFont>(item.analysis.font ? g_object_ref(item.analysis.font) : nullptr),
        .range = offsets.range(item.offset, item.length),
        .firstByte = offsets.requestByte(item.offset),
        .byteCount = offsets.requestByte(item.offset + item.length) - offsets.requestByte(item.offset),
        .isRightToLeft = item.analysis.level % 2 == 1,
        .isEllipsis = (item.analysis.flags & PANGO_ANALYSIS_FLAG_IS_ELLIPSIS) != 0,
    };
    run.glyphs.reserve(std::size_t(source.glyphs->num_glyphs));
    for (int index = 0; index < source.glyphs->num_glyphs; ++index) {
        const PangoGlyphInfo& glyph = source.glyphs->glyphs[index];
        const PangoGlyphGeometry& place = glyph.geometry;
        const int byte = item.offset + (run.isEllipsis ? 0 : source.glyphs->log_clusters[index]);
        if (!run.isEllipsis && offsets.isMark(byte))
            continue;
        run.glyphs.push_back(
            {glyph.glyph, offsets[byte], fromPango(place.width), fromPango(place.x_offset), fromPango(place.y_offset)});
    }

    // Pango widens an ellipsis until the line fills its room, which leaves a gap in the text.
    if (run.isEllipsis && run.font && !run.glyphs.empty()) {
        PangoRectangle natural;
        pango_font_get_glyph_extents(run.font.get(), run.glyphs.back().index, nullptr, &natural);
        run.glyphs.back().advance = std::min(run.glyphs.back().advance, fromPango(natural.width));
    }
    return run;
}

void addRun(ShapedLine& line, const PangoGlyphItem& run, const OffsetTable& offsets) {
    line.runs.push_back(copyRun(run, offsets));
    for (const ShapedGlyph& glyph : line.runs.back().glyphs)
        line.width += glyph.advance;
}

ShapedLine copyLine(const PangoLayoutLine& source, const OffsetTable& offsets) {
    ShapedLine line{.range = offsets.range(source.start_index, source.length)};
    for (const GSList* run = source.runs; run; run = run->next)
        addRun(line, *static_cast<const PangoGlyphItem*>(run->data), offsets);
    line.width = std::max(line.width, 0.0);
    return line;
}

// Only the glyphs are kept: a PangoLayout weighs several kilobytes.
ShapedText shapeThroughLayout(const ShapingRequest& request, const PangoText& text) {
    const Handle<PangoLayout> layout = layOut(request, text);
    const OffsetTable offsets(text);
    ShapedText lines;
    for (const GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next)
        lines.push_back(copyLine(*static_cast<const PangoLayoutLine*>(line->data), offsets));
    return lines;
}

/// Whether a layout would set the text as one line of items shaped one by one, with nothing more done to them: no
/// room to wrap or to ellipsize in, one style without letter spacing or blanks, no tab, and no hyphenation point at the
/// end, which a layout would show as a hyphen.
bool isPlainLine(const ShapingRequest& request, const PangoText& text) {
    if (request.width > 0 || text.spans().size() != 1 || text.text().empty())
        return false;
    const ShapingRequest::Style& style = text.spans().front().style;
    const std::string_view bytes = text.text();
    return style.kern == 0 && style.blankWidth <= 0 && bytes.find('\t') == std::string_view::npos &&
           !bytes.ends_with("\u2027") && g_utf8_validate(bytes.data(), gssize(bytes.size()), nullptr);
}

/// A font whose pattern asks for features may stand for a variant, such as small capitals, that Pango fakes by
/// splitting its items by case.
bool asksForFeatures(PangoFont* font) {
    FcChar8* features = nullptr;
    return font && PANGO_IS_FC_FONT(font) &&
           FcPatternGetString(pango_fc_font_get_pattern(PANGO_FC_FONT(font)), FC_FONT_FEATURES, 0, &features) ==
               FcResultMatch;
}

/// The attributes that choose the fonts of a plain line in one style, to the end of any text: those that the layout
/// would itemize with. The last few styles keep theirs, since a window shows few.
PangoAttrList* fontAttributes(const ShapingRequest::Style& style) {
    struct Known {
        const FontFace* face{};
        CGFloat size{};
        Handle<PangoAttrList, pango_attr_list_unref> attributes{};
    };
    static auto& known = *new std::array<Known, 8>;
    static std::size_t next = 0;
    const auto found = std::ranges::find_if(known, [&](const Known& each) {
        return each.face == style.face && each.size == style.size && each.attributes;
    });
    if (found != known.end())
        return found->attributes.get();

    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_font_desc_new(style.face->descriptionAt(style.size).get()));
    if (style.face->language)
        pango_attr_list_insert(attributes, pango_attr_language_new(style.face->language));
    known[next] = {style.face, style.size, Handle<PangoAttrList, pango_attr_list_unref>(attributes)};
    next = (next + 1) % known.size();
    return attributes;
}

void freeItems(GList* items) {
    g_list_free_full(items, GDestroyNotify(pango_item_free));
}

/// What a layout does for a plain line, less the work that only paragraphs need: it finds no breaks, measures no
/// extents and keeps no lines. The items are found with the layout's font attributes, then shaped and ordered as the
/// layout would, so the glyphs and their places come out the same. The shaper reads the breaks only to add a hyphen or
/// to capitalise words, and a plain line asks for neither.
std::optional<ShapedLine> shapePlainLine(const ShapingRequest& request, const PangoText& text) {
    const std::string& bytes = text.text();
    const auto length = int(bytes.size());
    PangoContext* context = FontCatalogue::shared().context(request.isRightToLeft);
    const Handle<GList, freeItems> items(
        pango_itemize_with_base_dir(context, pango_context_get_base_dir(context), bytes.data(), 0, length,
                                    fontAttributes(text.spans().front().style), nullptr));
    for (const GList* each = items.get(); each; each = each->next) {
        if (asksForFeatures(static_cast<const PangoItem*>(each->data)->analysis.font))
            return {};
    }

    // The layout gives each item one attribute of its own, which shows line separators in a single paragraph. The text
    // holds blanks in their place, so the items can do without it.
    const PangoShapeFlags flags =
        pango_context_get_round_glyph_positions(context) ? PANGO_SHAPE_ROUND_POSITIONS : PANGO_SHAPE_NONE;
    std::vector<PangoGlyphItem> runs;
    for (GList* each = items.get(); each; each = each->next) {
        auto* item = static_cast<PangoItem*>(each->data);
        PangoGlyphItem& run = runs.emplace_back();
        run.item = item;
        run.glyphs = pango_glyph_string_new();
        pango_shape_item(item, bytes.data(), length, nullptr, run.glyphs, flags);
    }

    if (runs.size() > 1) {
        const Handle<GList, g_list_free> visual(pango_reorder_items(items.get()));
        std::size_t index = 0;
        for (const GList* each = visual.get(); each; each = each->next, ++index) {
            const auto place = std::ranges::find(runs, each->data, &PangoGlyphItem::item);
            std::iter_swap(runs.begin() + std::ptrdiff_t(index), place);
        }
    }

    const OffsetTable offsets(text);
    ShapedLine line{.range = offsets.range(0, length)};
    for (const PangoGlyphItem& run : runs) {
        addRun(line, run, offsets);
        pango_glyph_string_free(run.glyphs);
    }
    line.width = std::max(line.width, 0.0);
    return line;
}

template <class... Values> void appendBytes(std::string& key, const Values&... values) {
    (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

class ShapingCache {
public:
    static ShapingCache& shared() {
        static auto& cache = *new ShapingCache;
        return cache;
    }

    std::shared_ptr<const ShapedText> shape(const ShapingRequest& request) {
        makeKey(request);
        if (const auto known = entries_.find(key_); known != entries_.end())
            return known->second;
        if (weight_ > limit_)
            dropUnused();
        ++misses_;
        weight_ += key_.size();
        return entries_[key_] = std::make_shared<const ShapedText>(shapeAnew(request));
    }

    std::size_t misses() const { return misses_; }

private:
    void makeKey(const ShapingRequest& request) {
        key_.clear();
        appendBytes(key_, FontCatalogue::shared().generation(), request.isRightToLeft, request.width > 0);
        if (request.width > 0)
            appendBytes(key_, request.width, request.lineBreakMode, request.isJustified, request.maximumNumberOfLines);
        appendBytes(key_, std::uint32_t(request.spans.size()));
        for (const ShapingRequest::Span& span : request.spans) {
            const auto isolate = span.isolate ? std::int8_t(*span.isolate) : std::numeric_limits<std::int8_t>::max();
            appendBytes(key_, span.style, std::uint32_t(span.endByte), isolate);
        }
        key_ += request.text;
    }

    // The limit rises with what is in use, so that sweeping stays a constant share of the work however much that is.
    void dropUnused() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.use_count() == 1; });
        weight_ = 0;
        for (const auto& entry : entries_)
            weight_ += entry.first.size();
        limit_ = cacheBudget + 2 * weight_;
    }

    std::unordered_map<std::string, std::shared_ptr<const ShapedText>> entries_;
    std::string key_;
    std::size_t weight_ = 0;
    std::size_t limit_ = cacheBudget;
    std::size_t misses_ = 0;
};

}  // namespace

ShapedText shapeAnew(const ShapingRequest& request, ShapingPath path) {
    const PangoText text(request);
    if (path == ShapingPath::quickest && isPlainLine(request, text)) {
        if (auto line = shapePlainLine(request, text)) {
            ShapedText lines;
            lines.push_back(std::move(*line));
            return lines;
        }
    }
    return shapeThroughLayout(request, text);
}

std::shared_ptr<const ShapedText> shape(const ShapingRequest& request) {
    return ShapingCache::shared().shape(request);
}

std::size_t shapedTextCount() {
    return ShapingCache::shared().misses();
}

}  // namespace NuvriUIKit
