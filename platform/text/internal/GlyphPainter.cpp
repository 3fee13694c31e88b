/*
 * Paints glyphs on one of three routes, chosen for each call in paintGlyphs(). Fonts with coloured
 * glyphs go to Cairo's own text drawing, small upright text is stamped from cached coverage masks,
 * and the rest is filled as outlines. On the mask route, each position is rounded in device space,
 * and the fraction of a pixel that remains is part of the key by which the mask is found. The
 * cache is shared by all contexts and has no lock.
 */
#include "platform/text/internal/GlyphPainter.h"

#include "platform/graphics/internal/Cairo.h"
#include "platform/text/internal/FontCatalogue.h"

#include <hb-ot.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <map>
#include <tuple>

// Cairo's own text drawing puts every glyph on a whole pixel, which spoils the spacing of small type, and lets the
// desktop's settings choose hinting and colour fringes. So glyphs are filled from their outlines, and the small upright
// ones are kept as masks.

namespace NuvriUIKit {
namespace {

using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;

// Masks are rendered for horizontal shifts of 0, 0.25, 0.5 and 0.75 pixels.
constexpr int positionsPerPixel = 4;
constexpr double largestMaskedPixelSize = 96;
constexpr std::size_t maskLimit = 4096;

struct GlyphMask {
    /// Keeps another font from taking the address by which the mask is found.
    Handle<PangoFont> font;
    // Null for a glyph without ink, such as a space. The entry is kept all the same, so the glyph
    // is not measured again.
    Surface surface;
    // From the glyph's origin, in whole pixels, to the mask's top left corner, in whole pixels
    // too.
    CGPoint offset;
};

/// Gives thin strokes back the weight that they lose when coverage is blended in gamma-encoded values.
void smooth(cairo_surface_t* mask) {
    cairo_surface_flush(mask);
    const auto size = std::size_t(cairo_image_surface_get_stride(mask)) * cairo_image_surface_get_height(mask);
    // Middle values gain most, and 0 and 255 stay: 128 gains 128 × 127 / 765 = 21 and becomes 149.
    // The gain is at most a third of the distance to 255, so the byte cannot overflow.
    for (unsigned char& coverage : std::span(cairo_image_surface_get_data(mask), size))
        coverage += coverage * (255 - coverage) / (3 * 255);
    cairo_surface_mark_dirty(mask);
}

GlyphMask renderMask(PangoFont& font, unsigned long index, double scale, int position, bool smooths) {
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(&font));
    const cairo_glyph_t glyph{index, 0, 0};
    cairo_text_extents_t ink{};
    cairo_scaled_font_glyph_extents(scaled, &glyph, 1, &ink);
    const CGFloat shift = CGFloat(position) / positionsPerPixel;
    const CGRect inkRect{ink.x_bearing, ink.y_bearing, ink.width, ink.height};
    // The ink box in device pixels, with the shift included before it is widened to whole pixels;
    // otherwise a shifted glyph could lose its right edge.
    const CGRect box = CGAffineTransform{scale, 0, 0, scale, shift, 0}.apply(inkRect).integral();

    GlyphMask mask{Handle<PangoFont>(g_object_ref(&font)), nullptr, box.origin};
    if (inkRect.isEmpty())
        return mask;
    mask.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_A8, int(box.width()), int(box.height())));
    const Handle<cairo_t, cairo_destroy> cairo(cairo_create(mask.surface.get()));
    // Moves the box's corner to the surface's origin. The translation is set before the scale, so
    // it counts in pixels.
    cairo_translate(cairo.get(), shift - box.minX(), -box.minY());
    cairo_scale(cairo.get(), scale, scale);
    cairo_set_scaled_font(cairo.get(), scaled);
    cairo_glyph_path(cairo.get(), &glyph, 1);
    cairo_fill(cairo.get());
    if (smooths)
        smooth(mask.surface.get());
    return mask;
}

// The reference holds only until the next call, which may empty the cache.
const GlyphMask& cachedMask(PangoFont& font, unsigned long index, double scale, int position, bool smooths) {
    using Key = std::tuple<PangoFont*, unsigned long, double, int, bool>;
    static auto& masks = *new std::map<Key, GlyphMask>;

    const Key key{&font, index, scale, position, smooths};
    if (const auto known = masks.find(key); known != masks.end())
        return known->second;
    // Drops everything at once, which also releases the fonts that the masks hold.
    if (masks.size() >= maskLimit)
        masks.clear();
    return masks.emplace(key, renderMask(font, index, scale, position, smooths)).first->second;
}

void paintMasks(cairo_t* cairo, PangoFont& font, std::span<const cairo_glyph_t> glyphs, CGFontRendering rendering) {
    cairo_matrix_t toDevice;
    cairo_get_matrix(cairo, &toDevice);
    // Masks are already at device size, so the context's scale must not apply to them again. The
    // loop maps each position by the saved matrix.
    cairo_identity_matrix(cairo);
    const double steps = rendering.subpixelPositionsFonts ? positionsPerPixel : 1;
    for (const cairo_glyph_t& glyph : glyphs) {
        // With four steps, 10.3 becomes 10.25 and takes position 1, while 10.9 becomes 11 and
        // takes position 0 of the next pixel. With one step, the position is always 0. No skew
        // terms are needed, as isSmallAndUpright() has ruled them out.
        const double x = std::floor((glyph.x * toDevice.xx + toDevice.x0) * steps + 0.5) / steps;
        const double y = std::floor(glyph.y * toDevice.yy + toDevice.y0 + 0.5);
        const int position = int((x - std::floor(x)) * positionsPerPixel);
        const GlyphMask& mask = cachedMask(font, glyph.index, toDevice.xx, position, rendering.smoothsFonts);
        if (mask.surface)
            cairo_mask_surface(cairo, mask.surface.get(), std::floor(x) + mask.offset.x, y + mask.offset.y);
    }
}

// Masks are keyed by a single scale, so both axes must have the same positive one, without
// rotation or skew. The limit is in device pixels: a size of 48 at scale 2 just passes.
bool isSmallAndUpright(cairo_t* cairo, cairo_scaled_font_t* font) {
    cairo_matrix_t toDevice, toUser;
    cairo_get_matrix(cairo, &toDevice);
    cairo_scaled_font_get_font_matrix(font, &toUser);
    const bool isUpright = toDevice.xx > 0 && toDevice.xx == toDevice.yy && toDevice.xy == 0 && toDevice.yx == 0;
    return isUpright && toUser.yy * toDevice.yy <= largestMaskedPixelSize;
}

// Asks about the whole face, so plain glyphs of such a font take Cairo's route too.
bool hasColouredGlyphs(PangoFont& font) {
    hb_face_t* face = hb_font_get_face(pango_font_get_hb_font(&font));
    return hb_ot_color_has_png(face) || hb_ot_color_has_layers(face);
}

}  // namespace

void paintGlyphs(CGContext& context, PangoFont& font, std::span<const cairo_glyph_t> glyphs, const CGRect& bounds) {
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(&font));
    if (glyphs.empty() || !scaled || cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS)
        return;

    const CGFontRendering rendering = context.fontRendering();
    drawWithCairo(context, bounds, [&](cairo_t* cairo) {
        if (hasColouredGlyphs(font)) {
            cairo_set_scaled_font(cairo, scaled);
            cairo_show_glyphs(cairo, glyphs.data(), int(glyphs.size()));
        } else if (rendering.antialiases && isSmallAndUpright(cairo, scaled)) {
            paintMasks(cairo, font, glyphs, rendering);
        } else {
            cairo_set_scaled_font(cairo, scaled);
            cairo_set_antialias(cairo, rendering.antialiases ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
            // Contours that overlap within a glyph stay filled; under the even-odd rule the
            // overlap would become a hole.
            cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_WINDING);
            cairo_glyph_path(cairo, glyphs.data(), int(glyphs.size()));
            cairo_fill(cairo);
        }
    });
}

}  // namespace NuvriUIKit
