/*
 * Turns font names, traits and files into FontFace values, using fontconfig to search and Pango to
 * open. A name leads to a fontconfig pattern, the pattern to a font description without a size,
 * and load() opens that description at one large size to read metrics as fractions of it. Named
 * faces, variants and the system face are each loaded once and kept in maps or a pointer whose
 * elements do not move, so callers may hold their addresses. Registering a file changes
 * fontconfig's application set, then the font map's state, then the generation count that the
 * shaping cache has in its keys.
 */
#include "platform/text/internal/FontCatalogue.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <filesystem>

namespace NuvriUIKit {
namespace {

using Pattern = Handle<FcPattern, FcPatternDestroy>;

// Families in order of preference, separated by a comma. The array must have static storage,
// because the description made from it keeps the pointer and no copy.
constexpr char systemFamilies[] = "Inter,sans-serif";

// Large enough that rounding to Pango's units is lost in the noise.
constexpr CGFloat measuringSize = 1000;

// A font name that another font of the same language may stand for. The weight is on fontconfig's
// scale, where regular is 80, and not on the OpenType scale of Pango, where it is 400.
struct LocalisedFont {
    std::string_view name;
    const char* language;
    int weight;
};

// A name found here also gives its language to the face when the font itself is installed, not
// only when another stands for it.
constexpr LocalisedFont localisedFonts[] = {
    {"HiraginoSans-W1", "ja", FC_WEIGHT_THIN},
    {"HiraginoSans-W2", "ja", FC_WEIGHT_LIGHT},
    {"HiraginoSans-W4", "ja", FC_WEIGHT_REGULAR},
    {"HiraginoSans-W6", "ja", FC_WEIGHT_SEMIBOLD},
    {"PingFangSC-Thin", "zh-cn", FC_WEIGHT_THIN},
    {"PingFangSC-Light", "zh-cn", FC_WEIGHT_LIGHT},
    {"PingFangSC-Regular", "zh-cn", FC_WEIGHT_REGULAR},
    {"PingFangSC-Medium", "zh-cn", FC_WEIGHT_MEDIUM},
    {"AppleSDGothicNeo-Thin", "ko", FC_WEIGHT_THIN},
    {"AppleSDGothicNeo-Light", "ko", FC_WEIGHT_LIGHT},
    {"AppleSDGothicNeo-Regular", "ko", FC_WEIGHT_REGULAR},
    {"AppleSDGothicNeo-Bold", "ko", FC_WEIGHT_BOLD},
};

const FcChar8* fontconfigText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

// Copies the first value, since the pattern owns the text it hands out. A missing property gives
// an empty string.
std::string textOf(const FcPattern* pattern, const char* property) {
    FcChar8* text = nullptr;
    return FcPatternGetString(pattern, property, 0, &text) == FcResultMatch ? reinterpret_cast<char*>(text) : "";
}

// The parameter doubles as the result: fontconfig leaves it untouched when the property is missing
// or is not a number.
int numberOf(const FcPattern* pattern, const char* property, int otherwise) {
    FcPatternGetInteger(pattern, property, 0, &otherwise);
    return otherwise;
}

// The false leaves the pattern's size out, so that descriptionAt() alone decides the size.
FontDescription describe(FcPattern* pattern) {
    return FontDescription(pango_fc_font_description_from_pattern(pattern, false));
}

FontDescription describeSystemFont(int weight) {
    FontDescription description(pango_font_description_new());
    pango_font_description_set_family_static(description.get(), systemFamilies);
    pango_font_description_set_weight(description.get(), PangoWeight(FcWeightToOpenType(weight)));
    return description;
}

// Looks through the lists, since matching would offer a substitute. The host's own files come first.
FontDescription describeInstalledFont(std::string_view name) {
    // The application set may be null, as it can be before a file is registered, so the loop below
    // tests the set as well as the index.
    for (const FcSetName set : {FcSetApplication, FcSetSystem}) {
        const FcFontSet* fonts = FcConfigGetFonts(nullptr, set);
        for (int index = 0; fonts && index < fonts->nfont; ++index) {
            if (textOf(fonts->fonts[index], FC_POSTSCRIPT_NAME) == name)
                return describe(fonts->fonts[index]);
        }
    }
    // An empty description tells faceNamed() that no installed font has the name.
    return {};
}

// Finds the closest font for a language, or null if even that one does not cover it. Fontconfig
// always offers its nearest font, so the language has to be checked afterwards.
Pattern matchLanguage(const char* language, int weight) {
    const Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_LANG, fontconfigText(language));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, weight);
    // Both substitutions must come before the match, which expects a pattern completed by the
    // configuration's rules and then by the defaults.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    Pattern match(FcFontMatch(nullptr, wanted.get(), &result));
    FcLangSet* languages = nullptr;
    if (!match || FcPatternGetLangSet(match.get(), FC_LANG, 0, &languages) != FcResultMatch)
        return {};
    // Only a different language is refused; the same language for another territory will do.
    return FcLangSetHasLang(languages, fontconfigText(language)) == FcLangDifferentLang ? nullptr : std::move(match);
}

// For a wanted weight of 100 (medium) and a match of 80 (regular), the search runs again with 200
// (bold). Wanted weights up to 80 keep their first match. A match without a numeric weight reads
// as 0 and so counts as too light.
FontDescription describeLocalisedFont(const LocalisedFont& font) {
    Pattern match = matchLanguage(font.language, font.weight);

    // A weight for emphasis must stand out, also in a family that has only a regular and a bold face.
    if (match && font.weight > FC_WEIGHT_REGULAR && numberOf(match.get(), FC_WEIGHT, 0) <= FC_WEIGHT_REGULAR)
        match = matchLanguage(font.language, FC_WEIGHT_BOLD);
    return match ? describe(match.get()) : describeSystemFont(font.weight);
}

// Oblique counts as italic, and every spacing other than proportional as monospaced. Bold begins
// at semibold (180), so a medium face (100) is not bold. Missing properties read as upright,
// regular and proportional.
NSFontSymbolicTraits traitsOf(const FcPattern* pattern) {
    NSFontSymbolicTraits traits;
    if (numberOf(pattern, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN)
        traits.insert(NSFontTrait::italic);
    if (numberOf(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR) >= FC_WEIGHT_SEMIBOLD)
        traits.insert(NSFontTrait::bold);
    if (numberOf(pattern, FC_SPACING, FC_PROPORTIONAL) != FC_PROPORTIONAL)
        traits.insert(NSFontTrait::monoSpace);
    return traits;
}

// The box that holds any glyph of the face, in fractions of the em with y pointing up: with 1000
// units per em, a yMin of -250 becomes -0.25.
CGRect glyphBoundsOf(PangoFont* font) {
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    const FT_Face face = scaled ? cairo_ft_scaled_font_lock_face(scaled) : nullptr;
    if (!face)
        return {};
    // A face without scalable outlines may state 0 units per em, which must not become a divisor.
    const CGFloat em = std::max<CGFloat>(face->units_per_EM, 1);
    // Copied while the lock is held, as the face may not be used after the unlock.
    const FT_BBox box = face->bbox;
    cairo_ft_scaled_font_unlock_face(scaled);
    return {box.xMin / em, box.yMin / em, (box.xMax - box.xMin) / em, (box.yMax - box.yMin) / em};
}

// Returns a reference that the caller must take over. Without hinting and rounding, advances grow
// in proportion to the size, which metrics kept as fractions depend on.
PangoContext* makeContext(PangoFontMap* fontMap, PangoDirection direction) {
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);

    PangoContext* context = pango_font_map_create_context(fontMap);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, false);
    pango_context_set_base_dir(context, direction);
    return context;
}

}  // namespace

// The copy shares the family string with the face's own description, so it must not outlive the
// face. The size is in Pango units and not in points: 12 becomes 12288. Zero and negative sizes
// become one unit.
FontDescription FontFace::descriptionAt(CGFloat size) const {
    FontDescription sized(pango_font_description_copy_static(description.get()));
    pango_font_description_set_absolute_size(sized.get(), std::max(size * PANGO_SCALE, 1.0));
    return sized;
}

// The FreeType kind of map is what makes the casts to Pango's fontconfig types and the use of
// cairo-ft in this code valid.
FontCatalogue::FontCatalogue() : fontMap_(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)) {
    // The map starts fontconfig on a thread of its own, and waits for that before it hands out its configuration.
    pango_fc_font_map_get_config(PANGO_FC_FONT_MAP(fontMap_.get()));
    contexts_[false].reset(makeContext(fontMap_.get(), PANGO_DIRECTION_LTR));
    contexts_[true].reset(makeContext(fontMap_.get(), PANGO_DIRECTION_RTL));
}

// Never destroyed, so faces stay valid even while other static objects are torn down.
FontCatalogue& FontCatalogue::shared() {
    static auto& catalogue = *new FontCatalogue;
    return catalogue;
}

// If Pango can load no font, the face keeps its description, with empty names and zero metrics.
FontFace FontCatalogue::load(FontDescription description) const {
    FontFace face{.description = std::move(description)};
    const Handle<PangoFont> font(pango_context_load_font(context(false), face.descriptionAt(measuringSize).get()));
    if (!font)
        return face;

    const FcPattern* pattern = pango_fc_font_get_pattern(PANGO_FC_FONT(font.get()));
    face.name = textOf(pattern, FC_POSTSCRIPT_NAME);
    face.family = textOf(pattern, FC_FAMILY);
    face.traits = traitsOf(pattern);
    face.bounds = glyphBoundsOf(font.get());

    // Undoes the measuring size and Pango's scale: an ascender of 972800 units, over 1000 × 1024,
    // gives 0.95. The fallback supplies a value where the font states none.
    const auto metric = [&](hb_ot_metrics_tag_t tag) {
        hb_position_t position = 0;
        hb_ot_metrics_get_position_with_fallback(pango_font_get_hb_font(font.get()), tag, &position);
        return position / (measuringSize * PANGO_SCALE);
    };
    face.ascender = metric(HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER);
    face.descender = metric(HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER);
    face.leading = metric(HB_OT_METRICS_TAG_HORIZONTAL_LINE_GAP);
    face.underlinePosition = metric(HB_OT_METRICS_TAG_UNDERLINE_OFFSET);
    face.underlineThickness = metric(HB_OT_METRICS_TAG_UNDERLINE_SIZE);
    return face;
}

// A face that is found stays for good. A miss is not recorded, so the name can still be found
// after registerFile() has added its font.
const FontFace* FontCatalogue::faceNamed(std::string_view name) {
    if (const auto known = named_.find(name); known != named_.end())
        return &known->second;
    // Fonts without a PostScript name read as empty in the search, so an empty name would match
    // one of them.
    if (name.empty())
        return nullptr;

    const auto localised = std::ranges::find(localisedFonts, name, &LocalisedFont::name);
    const bool isLocalised = localised != std::end(localisedFonts);
    FontDescription description = describeInstalledFont(name);
    if (!description && isLocalised)
        description = describeLocalisedFont(*localised);
    if (!description)
        return nullptr;

    FontFace face = load(std::move(description));
    face.name = name;
    face.language = isLocalised ? pango_language_from_string(localised->language) : nullptr;
    return &named_.emplace(name, std::move(face)).first->second;
}

const FontFace& FontCatalogue::systemFace() {
    if (!system_)
        system_ = std::make_unique<FontFace>(load(describeSystemFont(FC_WEIGHT_REGULAR)));
    return *system_;
}

// Adds traits and never removes any. The face's address is part of the key, so it must be a face
// that lives as long as the catalogue.
const FontFace& FontCatalogue::faceWithTraits(const FontFace& face, NSFontSymbolicTraits traits) {
    if (face.traits.contains(traits))
        return face;
    const auto [entry, isNew] = variants_.try_emplace({&face, traits.rawValue()});
    if (isNew) {
        FontDescription description(pango_font_description_copy(face.description.get()));
        if (traits.contains(NSFontTrait::italic))
            pango_font_description_set_style(description.get(), PANGO_STYLE_ITALIC);
        if (traits.contains(NSFontTrait::bold))
            pango_font_description_set_weight(description.get(), PANGO_WEIGHT_BOLD);
        if (traits.contains(NSFontTrait::monoSpace))
            pango_font_description_set_family_static(description.get(), "monospace");
        // The nearest font may still lack a wanted trait; the new face's traits tell what was
        // really loaded. The entry exists either way, so the search is not repeated.
        entry->second = load(std::move(description));
        // The description does not carry the language, so load() cannot restore it.
        entry->second.language = face.language;
    }
    return entry->second;
}

// Success means that the application set has grown: from 3 fonts to 5 for a collection of two,
// say. A file that adds no font gives false and leaves the generation as it was.
bool FontCatalogue::registerFile(const std::string& path) {
    const auto registeredCount = [] {
        const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetApplication);
        return fonts ? fonts->nfont : 0;
    };

    // The fonts are opened later, perhaps from another working directory.
    std::error_code error;
    const auto file = std::filesystem::absolute(path, error);
    // A path with a NUL would be cut short there as a C string and name another file.
    if (path.find('\0') != std::string::npos || !std::filesystem::is_regular_file(file, error))
        return false;

    const int before = registeredCount();
    FcConfigAppFontAddFile(nullptr, fontconfigText(file.c_str()));
    if (registeredCount() == before)
        return false;
    // The font map must drop what it has cached from the old configuration before text is shaped
    // again.
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(fontMap_.get()));
    ++generation_;
    return true;
}

}  // namespace NuvriUIKit
