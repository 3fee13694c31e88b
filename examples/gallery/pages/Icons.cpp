/*
 * Builds the gallery page for vector icons: the whole set at three sizes, some icons in theme
 * colours, and one icon under different canvas settings. An icon is never changed in place here:
 * each step, such as tinting or resizing, yields another icon, and imageView turns the last one
 * into a view.
 */
#include "NuvriUIKit/style/icons/NRUKVectorImageManager.h"
#include "examples/gallery/Kit.h"
#include "platform/controls/NSImageView.h"

#include <cmath>

namespace Gallery {
namespace {

using Canvas = NRUKVectorImage::Canvas;
using Family = NRUKThemeColorBase;

View imageView(const NRUKVectorImage& icon) {
    const auto view = make<NSImageView>();
    view->setImage(vectorImage(icon));
    return view;
}

// An icon with one colour ignores markColor. Any other is given exactly two, the main colour first
// and the mark second.
Ref<NRUKVectorImage> tinted(const NRUKVectorImage& icon, const Ref<NSColor>& color, const Ref<NSColor>& markColor) {
    return icon.colors().size() == 1 ? icon.withColor(color) : icon.withColors({color, markColor});
}

View tile(std::string_view name) {
    const Ref icon = tinted(*NRUKVectorImage::iconNamed(name), NRUKTheme::onSurface(), nruk::surface());
    Views sizes;
    for (const double zoom : {1.0, 1.5, 2.0}) {
        // Rounds to whole sizes: a side of 18 becomes 18, 27 and 36, and a side of 15 at 1.5
        // becomes 23.
        const auto zoomed = [zoom](int side) { return static_cast<int>(std::lround(side * zoom)); };
        const Ref large = icon->withScaleStroke(true)->withSize(zoomed(icon->width()), zoomed(icon->height()));
        // All three views are 48 high whatever the zoom, so the row does not depend on the icon's
        // size; the width is left free.
        sizes.push_back(sized(imageView(*large), {0, 48}));
    }
    return card(captioned(name, row(sizes, 24)));
}

// The calendar and the ticked checkbox both go through tinted, which gives the family's content
// colour to the mark if there is one.
View inColor(Family family) {
    Views icons;
    for (const Ref<NRUKVectorImage>& icon :
         {NRUKVectorImage::ic24Calendar(), NRUKVectorImage::ic18ControlsCheckboxChecked()})
        icons.push_back(imageView(*tinted(*icon, nruk::base(family), nruk::on(family))));
    return row(icons, 8);
}

View onCanvas(const NRUKVectorImage::CanvasEditor& edit) {
    const Ref icon = NRUKVectorImage::ic24Search()->withColor(NRUKTheme::onSurface())->withScaleStroke(true);
    // The tinted box shows the bounds of the icon, so an inset or a turn can be judged against its
    // edges.
    const auto backdrop = make<Box>(Box::Look{.fill = nruk::highlightAccent(), .radius = 6});
    return wrap(backdrop, imageView(*icon->withSize(48)->usingCanvas(edit)));
}

}  // namespace

View iconsPage() {
    Views tiles;
    // Tiles follow the set's own list of names, so a new icon turns up here unasked. tile uses the
    // result of iconNamed at once, so each listed name must lead to an icon.
    for (const std::string_view name : NRUKVectorImage::iconNames())
        tiles.push_back(tile(name));
    const Cases<Family> families{{"Accent", Family::accent},       {"Brand", Family::brand},
                                 {"Premium", Family::premium},     {"Success", Family::success},
                                 {"Attention", Family::attention}, {"Critical", Family::critical}};
    // Each edit touches one setting and leaves the rest at their defaults. "Upright" has an empty
    // edit, which is handed on to usingCanvas as it is.
    const Cases<NRUKVectorImage::CanvasEditor> canvases{
        {"Upright", {}},
        {"Flipped across", [](Canvas& canvas) { canvas.flipX = true; }},
        {"Flipped over", [](Canvas& canvas) { canvas.flipY = true; }},
        {"Turned", [](Canvas& canvas) { canvas.rotation = NRUKDegreesRotation{45}; }},
        {"Inset",
         [](Canvas& canvas) {
             canvas.insets = {8, 8, 8, 8};
         }},
        {"Never mirrored", [](Canvas& canvas) { canvas.ignoreInvertedInterface = true; }},
    };
    return sections({
        section("The set", "Each at its design size, at one and a half times and at twice that.", grid(3, tiles)),
        section("Colour", "An icon takes one colour, or two for a box and its mark.", card(samples(families, inColor))),
        section("Canvas", "The canvas places the drawing, and mirrors it in right-to-left layout.",
                card(samples(canvases, onCanvas))),
    });
}

}  // namespace Gallery
