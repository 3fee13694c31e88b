#include "platform/text/internal/Shaper.h"

#include "platform/text/internal/CodePoints.h"

#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <hb.h>
#include <pango/pangofc-font.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>

namespace NuvriUIKit {
namespace {

// In bytes of text and keys; the glyphs take some ten times as much.
constexpr std::size_t cacheBudget = 256 * 1024;

// Of some 420 bytes each.
constexpr std::size_t wordSlotCount = 128;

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
    const SmallBlockVector<ShapingRequest::Span>& spans() const { return spans_; }

    std::size_t requestByte(std::size_t byte) const { return requestBytes_.empty() ? byte : requestBytes_[byte]; }
    bool isMark(std::size_t byte) const { return !marks_.empty() && marks_[byte]; }

private:
    void addMarks() {
        const std::string plain = std::exchange(text_, {});
        const SmallBlockVector<ShapingRequest::Span> spans = std::exchange(spans_, {});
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
    SmallBlockVector<ShapingRequest::Span> spans_;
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
    SmallBlockVector<std::uint32_t> offsets_;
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

template <class... Values> void appendBytes(std::string& key, const Values&... values) {
    (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

using GlyphSet = Handle<hb_set_t, hb_set_destroy>;

GlyphSet makeGlyphSet() {
    return GlyphSet(hb_set_create());
}

bool intersect(const hb_set_t* one, const hb_set_t* other) {
    const GlyphSet both(hb_set_copy(one));
    hb_set_intersect(both.get(), other);
    return !hb_set_is_empty(both.get());
}

constexpr hb_codepoint_t space = 0x20;

/// What the shaper does to one face's text, of one script, direction and language, between spaces: whether each word
/// comes out as it would alone, with the space between, and the glyphs that may reach through a space to the next word.
struct WordBoundaries {
    bool areKept = false;

    /// The space is moved in pairs by the glyph after it, and the glyph before it is moved by the space, so that each
    /// word must be shaped with the space that follows it, and each space with the word that follows it.
    bool spaceKernsInPairs = false;
    GlyphSet reachAcross = makeGlyphSet();

    /// Whether each ASCII character may stand in a word, once asked: most words are made of them.
    enum class Answer : std::uint8_t { unknown, fits, reachesAcross };
    std::array<Answer, 128> asciiAnswers{};
};

bool hasTable(hb_face_t* face, hb_tag_t tag) {
    const Handle<hb_blob_t, hb_blob_destroy> table(hb_face_reference_table(face, tag));
    return hb_blob_get_length(table.get()) > 0;
}

/// Whether a lookup of the positioning table only moves the first glyph of each pair that it finds, by which glyph
/// comes next: the pair adjustments that kerning uses. Then a glyph depends on the one after it alone. A value for the
/// second glyph would also make the shaper skip that glyph as the first of the next pair, which ties each pair to the
/// one before. HarfBuzz collects the glyphs of a lookup but does not tell its kind, which its header in the table does.
bool adjustsFirstOfPairsOnly(hb_face_t* face, unsigned lookup) {
    const Handle<hb_blob_t, hb_blob_destroy> table(hb_face_reference_table(face, HB_OT_TAG_GPOS));
    unsigned size = 0;
    const auto* const bytes = reinterpret_cast<const std::uint8_t*>(hb_blob_get_data(table.get(), &size));
    const auto read16 = [&](std::size_t at) -> std::optional<std::size_t> {
        if (at + 2 > size)
            return {};
        return std::size_t(bytes[at]) << 8 | bytes[at + 1];
    };
    const auto read32 = [&](std::size_t at) -> std::optional<std::size_t> {
        const auto high = read16(at), low = read16(at + 2);
        if (!high || !low)
            return {};
        return *high << 16 | *low;
    };

    constexpr std::size_t pairAdjustment = 2, extension = 9;
    const auto lookups = read16(8);
    if (!lookups || read16(*lookups).value_or(0) <= lookup)
        return false;
    const std::size_t start = *lookups + read16(*lookups + 2 + 2 * std::size_t(lookup)).value_or(size);
    const auto kind = read16(start), subtableCount = read16(start + 4);
    if (!kind || !subtableCount || (*kind != pairAdjustment && *kind != extension) || *subtableCount == 0)
        return false;
    for (std::size_t index = 0; index < *subtableCount; ++index) {
        std::size_t subtable = start + read16(start + 6 + 2 * index).value_or(size);
        if (*kind == extension) {
            if (read16(subtable + 2) != pairAdjustment)
                return false;
            subtable += read32(subtable + 4).value_or(size);
        }
        const auto format = read16(subtable), secondValue = read16(subtable + 6);
        if ((format != 1 && format != 2) || secondValue != 0)
            return false;
    }
    return true;
}

/// The lookups that no feature names, which only other lookups call upon.
GlyphSet calledLookupsOf(hb_face_t* face, hb_tag_t table) {
    const GlyphSet named = makeGlyphSet();
    const unsigned featureCount = hb_ot_layout_table_get_feature_tags(face, table, 0, nullptr, nullptr);
    for (unsigned feature = 0; feature < featureCount; ++feature) {
        std::array<unsigned, 64> indices;
        for (unsigned start = 0, count = indices.size(); count == indices.size(); start += count) {
            count = indices.size();
            hb_ot_layout_feature_get_lookups(face, table, feature, start, &count, indices.data());
            for (const unsigned index : std::span(indices).first(count))
                hb_set_add(named.get(), index);
        }
    }
    GlyphSet called = makeGlyphSet();
    for (unsigned lookup = 0, count = hb_ot_layout_table_get_lookup_count(face, table); lookup < count; ++lookup) {
        if (!hb_set_has(named.get(), lookup))
            hb_set_add(called.get(), lookup);
    }
    return called;
}

/// Splitting at spaces keeps the glyphs as they are when no lookup that the shaper may apply takes the space in or
/// gives it out, and those that look at it around them are left out with the glyphs they start at. The space must be
/// a glyph that no lookup may skip, which the face says by leaving it out of its classes; and the face must hold no
/// table whose shaping the lookups do not show. Random alternates count their way through the whole text, and
/// fractions form around a fraction slash, which a text must then not hold. The glyphs of a lookup are those that
/// HarfBuzz collects, which for a context by classes are the glyphs that the font puts in a class: a rule on the glyphs
/// left out of every class would go unseen, and the tests hold the faces in use to their whole items.
WordBoundaries findWordBoundaries(hb_font_t* font, const hb_segment_properties_t& properties) {
    WordBoundaries boundaries;
    hb_face_t* face = hb_font_get_face(font);
    unsigned coordinateCount = 0;
    hb_font_get_var_coords_normalized(font, &coordinateCount);
    hb_codepoint_t spaceGlyph = 0;
    if (coordinateCount > 0 || !hb_font_get_nominal_glyph(font, space, &spaceGlyph) ||
        !hb_ot_layout_has_glyph_classes(face) ||
        hb_ot_layout_get_glyph_class(face, spaceGlyph) != HB_OT_LAYOUT_GLYPH_CLASS_UNCLASSIFIED)
        return boundaries;
    for (const hb_tag_t table : {HB_TAG('k', 'e', 'r', 'n'), HB_TAG('k', 'e', 'r', 'x'), HB_TAG('m', 'o', 'r', 'x'),
                                 HB_TAG('m', 'o', 'r', 't'), HB_TAG('t', 'r', 'a', 'k')}) {
        if (hasTable(face, table))
            return boundaries;
    }
    std::array<hb_tag_t, 64> features;
    for (unsigned start = 0, count = features.size(); count == features.size(); start += count) {
        count = features.size();
        hb_ot_layout_table_get_feature_tags(face, HB_OT_TAG_GSUB, start, &count, features.data());
        if (std::ranges::count(std::span(features).first(count), HB_TAG('r', 'a', 'n', 'd')) > 0)
            return boundaries;
    }

    const std::array<hb_feature_t, 3> withoutFractions{{
        {HB_TAG('f', 'r', 'a', 'c'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('n', 'u', 'm', 'r'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('d', 'n', 'o', 'm'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    }};
    const Handle<hb_shape_plan_t, hb_shape_plan_destroy> plan(hb_shape_plan_create_cached(
        face, &properties, withoutFractions.data(), unsigned(withoutFractions.size()), nullptr));

    struct Substitution {
        GlyphSet input, output;
    };
    std::vector<Substitution> substitutions;
    for (const hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
        const GlyphSet applied = makeGlyphSet();
        hb_ot_shape_plan_collect_lookups(plan.get(), table, applied.get());
        const GlyphSet lookups = calledLookupsOf(face, table);
        hb_set_union(lookups.get(), applied.get());
        for (hb_codepoint_t lookup = HB_SET_VALUE_INVALID; hb_set_next(lookups.get(), &lookup);) {
            const GlyphSet before = makeGlyphSet(), input = makeGlyphSet(), after = makeGlyphSet();
            GlyphSet output = makeGlyphSet();
            hb_ot_layout_lookup_collect_glyphs(face, table, lookup, before.get(), input.get(), after.get(),
                                               output.get());
            const bool takesSpace = hb_set_has(input.get(), spaceGlyph) || hb_set_has(output.get(), spaceGlyph);
            // A called lookup works only where its caller's input is, so only its own context may hold a space.
            if (takesSpace && hb_set_has(applied.get(), lookup)) {
                if (table != HB_OT_TAG_GPOS || !adjustsFirstOfPairsOnly(face, lookup))
                    return boundaries;
                boundaries.spaceKernsInPairs = true;
                continue;
            }
            if (takesSpace || hb_set_has(before.get(), spaceGlyph) || hb_set_has(after.get(), spaceGlyph))
                hb_set_union(boundaries.reachAcross.get(), input.get());
            if (table == HB_OT_TAG_GSUB)
                substitutions.push_back({GlyphSet(hb_set_copy(input.get())), std::move(output)});
        }
    }

    // A glyph that may become one of those is one of them.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Substitution& each : substitutions) {
            const unsigned count = hb_set_get_population(boundaries.reachAcross.get());
            if (intersect(each.output.get(), boundaries.reachAcross.get()))
                hb_set_union(boundaries.reachAcross.get(), each.input.get());
            grew = grew || hb_set_get_population(boundaries.reachAcross.get()) != count;
        }
    }
    boundaries.areKept = true;
    return boundaries;
}

hb_segment_properties_t propertiesOf(const PangoAnalysis& analysis) {
    hb_segment_properties_t properties = HB_SEGMENT_PROPERTIES_DEFAULT;
    properties.direction = analysis.level % 2 == 1 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR;
    properties.script = hb_script_from_iso15924_tag(g_unicode_script_to_iso15924(GUnicodeScript(analysis.script)));
    properties.language = hb_language_from_string(pango_language_to_string(analysis.language), -1);
    return properties;
}

/// Found once for each face, script, direction and language; a window shows few.
WordBoundaries& wordBoundariesOf(hb_font_t* font, const hb_segment_properties_t& properties) {
    struct Known {
        Handle<hb_face_t, hb_face_destroy> face;
        hb_segment_properties_t properties;
        WordBoundaries boundaries;
    };
    static auto& known = *new std::vector<Known>;
    hb_face_t* face = hb_font_get_face(font);
    const auto found = std::ranges::find_if(known, [&](const Known& each) {
        return each.face.get() == face && hb_segment_properties_equal(&each.properties, &properties);
    });
    if (found != known.end())
        return found->boundaries;
    if (known.size() >= 64)
        known.clear();
    return known
        .emplace_back(Handle<hb_face_t, hb_face_destroy>(hb_face_reference(face)), properties,
                      findWordBoundaries(font, properties))
        .boundaries;
}

/// Whether a character shapes alone, as the glyph that the font maps it to: no mark or format character, which may
/// join the character before it, or the space, into one cluster or compose with it; no emoji modifier or halfwidth
/// sound mark, which do likewise; no fraction slash.
bool standsAlone(char32_t codePoint) {
    switch (g_unichar_type(gunichar(codePoint))) {
    case G_UNICODE_NON_SPACING_MARK:
    case G_UNICODE_SPACING_MARK:
    case G_UNICODE_ENCLOSING_MARK:
    case G_UNICODE_FORMAT:
    case G_UNICODE_CONTROL:
    case G_UNICODE_SURROGATE:
    case G_UNICODE_UNASSIGNED:
    case G_UNICODE_PRIVATE_USE: return false;
    default: break;
    }
    return codePoint != 0x2044 && !(codePoint >= 0x1F3FB && codePoint <= 0x1F3FF) &&
           !(codePoint >= 0xFF9E && codePoint <= 0xFF9F);
}

/// Whether a character maps to a glyph of the face that reaches across no space, and its mirror image too, and shapes
/// alone. The face maps characters to glyphs by itself, whatever the size.
bool fitsInWord(hb_font_t* font, WordBoundaries& boundaries, char32_t codePoint) {
    using enum WordBoundaries::Answer;
    const auto find = [&] {
        gunichar mirrored = 0;
        hb_codepoint_t glyph = 0;
        if (!standsAlone(codePoint) || !hb_font_get_nominal_glyph(font, codePoint, &glyph) ||
            hb_set_has(boundaries.reachAcross.get(), glyph))
            return false;
        return !(g_unichar_get_mirror_char(gunichar(codePoint), &mirrored) &&
                 hb_font_get_nominal_glyph(font, mirrored, &glyph) && hb_set_has(boundaries.reachAcross.get(), glyph));
    };
    if (codePoint >= boundaries.asciiAnswers.size())
        return find();
    WordBoundaries::Answer& answer = boundaries.asciiAnswers[codePoint];
    if (answer == unknown)
        answer = find() ? fits : reachesAcross;
    return answer == fits;
}

/// How an item may be put together from pieces shaped alone: not at all, from its words and spaces, or from each word
/// with the space after it and each space with the word after it, keeping the glyphs of the word or of the space.
enum class WordSplit { none, apart, withNextSpace };

/// Whether the shaper takes the item's glyphs in the order of the text, as it does in a script's own direction. In the
/// other, and for the digits of a script that reads from right to left, it turns them around, and a glyph's pairs lie
/// the other way.
bool isShapedInOrder(const hb_segment_properties_t& properties) {
    const hb_direction_t own = hb_script_get_horizontal_direction(properties.script);
    return own == HB_DIRECTION_INVALID || own == properties.direction;
}

/// Whether the item comes out the same shaped a word at a time: it has a space to split at and stands between spaces
/// or the ends of the text, so that no word sees more of its neighbours than a space; its face keeps words apart, or
/// moves only the glyph before a space and the space itself by what comes next; and each of its characters maps to a
/// glyph of the face, the mirrored one too, that reaches across no space.
WordSplit wordSplitOf(const PangoItem& item, std::string_view text) {
    const std::string_view bytes = text.substr(std::size_t(item.offset), std::size_t(item.length));
    if (!item.analysis.font || item.analysis.gravity != PANGO_GRAVITY_SOUTH || item.analysis.extra_attrs ||
        bytes.find(' ') == std::string_view::npos || bytes.find_first_not_of(' ') == std::string_view::npos)
        return WordSplit::none;
    if ((item.offset > 0 && text[std::size_t(item.offset) - 1] != ' ') ||
        (std::size_t(item.offset + item.length) < text.size() && text[std::size_t(item.offset + item.length)] != ' '))
        return WordSplit::none;

    hb_font_t* font = pango_font_get_hb_font(item.analysis.font);
    const hb_segment_properties_t properties = propertiesOf(item.analysis);
    WordBoundaries& boundaries = wordBoundariesOf(font, properties);
    if (!boundaries.areKept || (boundaries.spaceKernsInPairs && !isShapedInOrder(properties)))
        return WordSplit::none;
    for (std::size_t byte = 0; byte < bytes.size();) {
        const char32_t codePoint = unicode::nextCodePoint(bytes, byte);
        if (codePoint != space && !fitsInWord(font, boundaries, codePoint))
            return WordSplit::none;
    }
    return boundaries.spaceKernsInPairs ? WordSplit::withNextSpace : WordSplit::apart;
}

/// Appends a piece of an item, shaped alone, to the glyphs, with its clusters counted from where it starts in the item.
void appendGlyphs(PangoGlyphString* glyphs, std::span<const PangoGlyphInfo> pieceGlyphs, auto pieceClusters,
                  int start) {
    const int first = glyphs->num_glyphs;
    pango_glyph_string_set_size(glyphs, first + int(pieceGlyphs.size()));
    std::ranges::copy(pieceGlyphs, glyphs->glyphs + first);
    std::ranges::transform(pieceClusters, glyphs->log_clusters + first, [&](int each) { return each + start; });
}

/// The words of the items shaped by words, and the space, under their font, script, direction and language. Its slots
/// are made at its first use and hold short words only, so that it takes the same memory however many texts come;
/// a longer word is shaped each time. Each word has two slots to go to, and takes the one less recently used.
class WordCache {
public:
    static WordCache& shared() {
        static auto& cache = *new WordCache;
        return cache;
    }

    /// Appends the glyphs of the start of the text, up to the byte `shownBytes`, shaped with the rest of it.
    void append(const PangoItem& item, std::string_view word, std::size_t shownBytes, PangoShapeFlags flags,
                PangoGlyphString* glyphs, int start) {
        key_.clear();
        appendBytes(key_, item.analysis.font, item.analysis.script, item.analysis.language, item.analysis.level % 2,
                    flags, std::uint32_t(shownBytes));
        key_ += word;
        if (key_.size() > Slot::longestKey)
            return shapeAlone(item, word, shownBytes, flags, glyphs, start);

        const std::size_t pair = std::hash<std::string>{}(key_) % (slots_.size() / 2);
        Slot* const choices[] = {&slots_[2 * pair], &slots_[2 * pair + 1]};
        const auto use = [&](Slot& slot) {
            choices[0]->isRecent = choices[1]->isRecent = false;
            slot.isRecent = true;
            appendGlyphs(glyphs, std::span(slot.glyphs).first(slot.glyphCount),
                         std::span(slot.clusters).first(slot.glyphCount), start);
        };
        for (Slot* const slot : choices) {
            if (slot->keyLength == key_.size() && std::string_view(slot->key.data(), slot->keyLength) == key_)
                return use(*slot);
        }

        const int first = glyphs->num_glyphs;
        shapeAlone(item, word, shownBytes, flags, glyphs, start);
        const auto count = std::size_t(glyphs->num_glyphs - first);
        if (count > Slot::mostGlyphs)
            return;
        Slot& slot = choices[0]->isRecent ? *choices[1] : *choices[0];
        slot.font.reset(PANGO_FONT(g_object_ref(item.analysis.font)));
        slot.keyLength = std::uint8_t(key_.size());
        std::ranges::copy(key_, slot.key.begin());
        slot.glyphCount = std::uint8_t(count);
        std::copy_n(glyphs->glyphs + first, count, slot.glyphs.begin());
        std::transform(glyphs->log_clusters + first, glyphs->log_clusters + first + count, slot.clusters.begin(),
                       [&](int each) { return std::uint8_t(each - start); });
        choices[0]->isRecent = choices[1]->isRecent = false;
        slot.isRecent = true;
    }

private:
    struct Slot {
        static constexpr std::size_t longestKey = 64, mostGlyphs = 16;

        // Keeps the font, whose address is in the key.
        Handle<PangoFont> font;
        std::array<char, longestKey> key;
        std::array<PangoGlyphInfo, mostGlyphs> glyphs;
        std::array<std::uint8_t, mostGlyphs> clusters;
        std::uint8_t keyLength = 0, glyphCount = 0;
        bool isRecent = false;
    };

    static void shapeAlone(const PangoItem& item, std::string_view word, std::size_t shownBytes, PangoShapeFlags flags,
                           PangoGlyphString* glyphs, int start) {
        PangoItem alone = item;
        alone.offset = 0;
        alone.length = int(word.size());
        alone.num_chars = int(g_utf8_strlen(word.data(), gssize(word.size())));
        const Handle<PangoGlyphString, pango_glyph_string_free> shaped(pango_glyph_string_new());
        pango_shape_item(&alone, word.data(), int(word.size()), nullptr, shaped.get(), flags);
        // The rest of the text is a space of its own cluster, at one end or the other as the glyphs show.
        std::span<const PangoGlyphInfo> shown(shaped->glyphs, std::size_t(shaped->num_glyphs));
        std::span<const int> clusters(shaped->log_clusters, shown.size());
        while (!clusters.empty() && std::size_t(clusters.front()) >= shownBytes) {
            shown = shown.subspan(1);
            clusters = clusters.subspan(1);
        }
        while (!clusters.empty() && std::size_t(clusters.back()) >= shownBytes) {
            shown = shown.first(shown.size() - 1);
            clusters = clusters.first(clusters.size() - 1);
        }
        appendGlyphs(glyphs, shown, clusters, start);
    }

    std::vector<Slot> slots_ = std::vector<Slot>(wordSlotCount);
    std::string key_;
};

std::size_t itemsByWords = 0;

/// The item's glyphs put together from its pieces, each shaped alone, in the order that they show. A piece is a word or
/// a space, or where the space kerns, a space with the word after it; then each is shaped with the space after it, if
/// any, which moves the piece's last glyph as it does in the whole item.
void shapeByWords(const PangoItem& item, std::string_view text, WordSplit split, PangoShapeFlags flags,
                  PangoGlyphString* glyphs) {
    const std::string_view bytes = text.substr(std::size_t(item.offset), std::size_t(item.length));
    const bool withNextSpace = split == WordSplit::withNextSpace;
    struct Piece {
        std::size_t start, end;
    };
    std::vector<Piece> pieces;
    for (std::size_t start = 0; start < bytes.size();) {
        const bool isSpace = bytes[start] == ' ';
        const bool takesWord = isSpace && withNextSpace && start + 1 < bytes.size() && bytes[start + 1] != ' ';
        const std::size_t end =
            isSpace && !takesWord ? start + 1 : std::min(bytes.find(' ', start + (isSpace ? 1 : 0)), bytes.size());
        pieces.push_back({start, end});
        start = end;
    }
    if (item.analysis.level % 2 == 1)
        std::ranges::reverse(pieces);

    pango_glyph_string_set_size(glyphs, 0);
    for (const Piece piece : pieces) {
        const std::size_t end = withNextSpace ? std::min(piece.end + 1, bytes.size()) : piece.end;
        WordCache::shared().append(item, bytes.substr(piece.start, end - piece.start), piece.end - piece.start, flags,
                                   glyphs, int(piece.start));
    }
    ++itemsByWords;
}

std::size_t itemsFoundBefore = 0;

/// The items of a plain line of printable ASCII in a left-to-right paragraph, found from what Pango found for others.
/// Pango gives such a line one item of level 0, with the script of its letters or none, and the font that the style's
/// fonts give its characters other than the space, which chooses none. Which font that is, is learnt character by
/// character from the lines that Pango itemized; a line with a character not yet seen in one font is itemized anew.
class AsciiItems {
public:
    static AsciiItems& shared() {
        static auto& items = *new AsciiItems;
        return items;
    }

    /// The items that Pango finds, or none where the line's one item is found as before and given in `alone`, which
    /// holds no reference of its own to its font: this keeps one.
    GList* itemize(PangoContext* context, const ShapingRequest::Style& style, std::string_view text, PangoItem& alone) {
        const bool isAscii = pango_context_get_base_dir(context) == PANGO_DIRECTION_LTR &&
                             text.find_first_not_of(' ') != std::string_view::npos &&
                             std::ranges::all_of(text, [](char each) { return each >= ' ' && each <= '~'; });
        const bool hasLetters = std::ranges::any_of(text, [](char each) { return g_ascii_isalpha(each); });
        Known* const known = isAscii ? &knownFor(style, hasLetters) : nullptr;
        const auto isKnown = [&](char each) { return each == ' ' || known->characters[std::size_t(each)]; };
        if (known && known->item && std::ranges::all_of(text, isKnown)) {
            alone = *known->item;
            alone.offset = 0;
            alone.length = alone.num_chars = int(text.size());
            ++itemsFoundBefore;
            return nullptr;
        }
        GList* const items = pango_itemize_with_base_dir(context, pango_context_get_base_dir(context), text.data(), 0,
                                                         int(text.size()), fontAttributes(style), nullptr);
        if (known)
            learn(*known, items, text);
        return items;
    }

private:
    struct Known {
        const FontFace* face{};
        CGFloat size{};
        bool hasLetters{};
        unsigned generation{};
        Handle<PangoItem, pango_item_free> item{};
        std::bitset<128> characters{};
    };

    Known& knownFor(const ShapingRequest::Style& style, bool hasLetters) {
        const unsigned generation = FontCatalogue::shared().generation();
        const auto found = std::ranges::find_if(known_, [&](const Known& each) {
            return each.face == style.face && each.size == style.size && each.hasLetters == hasLetters &&
                   each.generation == generation;
        });
        if (found != known_.end())
            return *found;
        Known& slot = known_[next_];
        next_ = (next_ + 1) % known_.size();
        return slot = {style.face, style.size, hasLetters, generation};
    }

    static bool isAlike(const PangoAnalysis& one, const PangoAnalysis& other) {
        return one.font == other.font && one.level == other.level && one.gravity == other.gravity &&
               one.flags == other.flags && one.script == other.script && one.language == other.language &&
               !one.extra_attrs && !other.extra_attrs;
    }

    static void learn(Known& known, GList* items, std::string_view text) {
        auto* const item = items && !items->next ? static_cast<PangoItem*>(items->data) : nullptr;
        if (!item || item->offset != 0 || std::size_t(item->length) != text.size() || item->analysis.level != 0 ||
            item->analysis.extra_attrs || !item->analysis.font)
            return;
        if (!known.item || !isAlike(known.item->analysis, item->analysis)) {
            known.item.reset(pango_item_copy(item));
            known.characters.reset();
        }
        for (const char each : text)
            known.characters.set(std::size_t(each));
    }

    std::array<Known, 8> known_{};
    std::size_t next_ = 0;
};

/// What a layout does for a plain line, less the work that only paragraphs need: it finds no breaks, measures no
/// extents and keeps no lines. The items are found with the layout's font attributes, then shaped and ordered as the
/// layout would, so the glyphs and their places come out the same. The shaper reads the breaks only to add a hyphen or
/// to capitalise words, and a plain line asks for neither.
std::optional<ShapedLine> shapePlainLine(const ShapingRequest& request, const PangoText& text, bool byWords) {
    const std::string& bytes = text.text();
    const auto length = int(bytes.size());
    PangoContext* context = FontCatalogue::shared().context(request.isRightToLeft);
    PangoItem alone{};
    GList single{.data = &alone, .next = nullptr, .prev = nullptr};
    const Handle<GList, freeItems> found(
        AsciiItems::shared().itemize(context, text.spans().front().style, bytes, alone));
    GList* const items = found ? found.get() : &single;
    for (const GList* each = items; each; each = each->next) {
        if (asksForFeatures(static_cast<const PangoItem*>(each->data)->analysis.font))
            return {};
    }

    // The layout gives each item one attribute of its own, which shows line separators in a single paragraph. The text
    // holds blanks in their place, so the items can do without it.
    const PangoShapeFlags flags =
        pango_context_get_round_glyph_positions(context) ? PANGO_SHAPE_ROUND_POSITIONS : PANGO_SHAPE_NONE;
    std::vector<PangoGlyphItem> runs;
    for (GList* each = items; each; each = each->next) {
        auto* item = static_cast<PangoItem*>(each->data);
        PangoGlyphItem& run = runs.emplace_back();
        run.item = item;
        run.glyphs = pango_glyph_string_new();
        if (const WordSplit split = byWords ? wordSplitOf(*item, bytes) : WordSplit::none; split != WordSplit::none)
            shapeByWords(*item, bytes, split, flags, run.glyphs);
        else
            pango_shape_item(item, bytes.data(), length, nullptr, run.glyphs, flags);
    }

    if (runs.size() > 1) {
        const Handle<GList, g_list_free> visual(pango_reorder_items(items));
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
        return entries_[key_] =
                   std::allocate_shared<const ShapedText>(SmallBlockAllocator<ShapedText>(), shapeAnew(request));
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
    if (path != ShapingPath::throughLayout && isPlainLine(request, text)) {
        if (auto line = shapePlainLine(request, text, path == ShapingPath::quickest)) {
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

std::size_t itemsShapedByWords() {
    return itemsByWords;
}

std::size_t itemsFoundAsBefore() {
    return itemsFoundBefore;
}

}  // namespace NuvriUIKit
