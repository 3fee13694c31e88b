/*
 * Keeps the icons as a table of constants and builds images from it. An icon is reached either by
 * a name known only at run time, which may fail, or by its own function, whose name is checked
 * during compilation. Both ways end in `imageOf`, which reads the theme's colours at that moment
 * and adds a handler that draws the shapes. The handlers are also offered alone, for callers that
 * bring their own colours. Images and handlers refer back to the table, which lives as long as the
 * process.
 */
#include "NuvriUIKit/style/icons/NRUKVectorImage.h"
#include "NuvriUIKit/style/icons/internal/IconDrawing.h"
#include "NuvriUIKit/style/icons/internal/IconPaths.h"
#include "NuvriUIKit/style/theme/NRUKTheme.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>

namespace NuvriUIKit {
namespace {

using namespace icons;
using enum Paint;

/// Shapes and colours that an icon does not use are left empty.
struct Icon {
    std::string_view name;
    int width;
    int height;
    Shape shapes[2];
    // Functions rather than colours, so that the table can be constant and the theme is asked only
    // when an image is made.
    Ref<NSColor> (*colors[2])();
    bool isNeverMirrored = false;
};

// Gives the last field a readable name in the rows below; rows without it are flipped in
// right-to-left layouts.
constexpr bool neverMirrored = true;

// Names must be unique, since a search stops at the first match. The size comes from the two
// numbers and not from the name: the radio buttons are called "ic24" but measure 20 by 20. A
// second shape or colour may be added only after a first.
constexpr Icon catalogue[] = {
    {"ic24ControlsChevronLeft", 24, 24, {{chevronLeft, stroke}}, {NRUKTheme::onBackground}},
    {"ic24ControlsChevronRight", 24, 24, {{chevronRight, stroke}}, {NRUKTheme::onBackground}},
    {"ic7x12ControlsExpandMore", 7, 12, {{arrowHead, stroke}}, {NRUKTheme::onBackground}, neverMirrored},
    {"ic18Clear", 18, 18, {{crossedDisc, fill}}, {NRUKTheme::onBackgroundDisabled}},
    {"ic24Search", 24, 24, {{magnifier, fixedStroke}}, {NRUKTheme::onBackground}},
    {"ic24Calendar", 24, 24, {{calendar, stroke}}, {NRUKTheme::onBackground}},
    {"ic24ToggleVisibilityOn", 24, 24, {{eye, stroke}}, {NRUKTheme::onBackground}},
    {"ic24ToggleVisibilityOff", 24, 24, {{crossedEye, stroke}}, {NRUKTheme::onBackground}},
    {"ic24ControlsMoreHoriz", 24, 24, {{threeDots, fill}}, {NRUKTheme::onBackground}},
    {"ic16x4ControlsMoreHoriz", 16, 4, {{threeDotsEdgeToEdge, fill}}, {NRUKTheme::onBackground}},
    {"ic24ControlsClose", 24, 24, {{cross, stroke}}, {NRUKTheme::onBackground}},
    {"ic14ControlsClose", 14, 14, {{crossEdgeToEdge, stroke}}, {NRUKTheme::onBackground}},
    {"ic24ControlsRadiobuttonChecked", 20, 20, {{ring, stroke}, {dot, fill}}, {NRUKTheme::accent}},
    {"ic24ControlsRadiobuttonUnchecked", 20, 20, {{ring, stroke}}, {NRUKTheme::onBackgroundDisabled}},
    {"ic18ControlsCheckboxChecked",
     18,
     18,
     {{box, fill}, {checkMark, fill, 1}},
     {NRUKTheme::accent, NRUKTheme::onAccent},
     neverMirrored},
    {"ic18ControlsCheckboxPartial", 18, 18, {{box, fill}, {bar, fill, 1}}, {NRUKTheme::accent, NRUKTheme::onAccent}},
    {"ic18ControlsCheckboxUnchecked", 18, 18, {{boxOutline, sharpStroke}}, {NRUKTheme::onBackgroundDisabled}},
};

// Serves both the search at run time and, being constexpr, the check in `icon` during compilation.
constexpr const Icon* find(std::string_view name) {
    const auto* icon = std::ranges::find(catalogue, name, &Icon::name);
    return icon == std::end(catalogue) ? nullptr : icon;
}

/// A name that is not in the catalogue does not compile.
consteval const Icon& icon(std::string_view name) {
    // An unknown name makes `find` return null, and following a null pointer is not allowed in a
    // constant expression, so compilation stops here.
    return *find(name);
}

NRUKVectorImage::DrawingHandler drawingHandlerOf(const Icon& icon) {
    // An empty second path means one shape. The span points into the icon itself and the handler
    // keeps it, so `icon` must be an entry of the catalogue and never a temporary copy.
    const std::span shapes(icon.shapes, icon.shapes[1].path.empty() ? 1 : 2);
    return [shapes](CGRect rect, const NRUKVectorImage::Colors& colors, CGFloat strokeScale) {
        return draw(shapes, rect, colors, strokeScale);
    };
}

Ref<NRUKVectorImage> imageOf(const Icon& icon) {
    NRUKVectorImage::Colors colors;
    // Unused places are null and skipped, so an icon with one colour passes a list of one. The
    // order of the others is kept.
    for (const auto color : icon.colors)
        if (color)
            colors.push_back(color());
    return make<NRUKVectorImage>(std::string(icon.name), icon.width, icon.height, std::move(colors),
                                 NRUKVectorImage::RightToLeft{.flipForRTL = !icon.isNeverMirrored},
                                 drawingHandlerOf(icon));
}

}  // namespace

// The names come in the order of the table and point to string literals, so they stay valid
// without being copied.
std::vector<std::string_view> NRUKVectorImage::iconNames() {
    std::vector<std::string_view> names;
    std::ranges::transform(catalogue, std::back_inserter(names), &Icon::name);
    return names;
}

// Gives null for an unknown name. Each successful call makes a new image, so one made after a
// theme change takes the new theme's colours.
Ref<NRUKVectorImage> NRUKVectorImage::iconNamed(std::string_view name) {
    const Icon* found = find(name);
    return found ? imageOf(*found) : nullptr;
}

Ref<NRUKVectorImage> NRUKVectorImage::ic24ControlsChevronLeft() {
    return imageOf(icon("ic24ControlsChevronLeft"));
}

Ref<NRUKVectorImage> NRUKVectorImage::ic24ControlsChevronRight() {
    return imageOf(icon("ic24ControlsChevronRight"));
}

// Keeps its direction in right-to-left layouts, unlike the two chevrons above.
Ref<NRUKVectorImage> NRUKVectorImage::ic7x12ControlsExpandMore() {
    return imageOf(icon("ic7x12ControlsExpandMore"));
}

Ref<NRUKVectorImage> NRUKVectorImage::ic18Clear() {
    return imageOf(icon("ic18Clear"));
}

Ref<NRUKVectorImage> NRUKVectorImage::ic24Search() {
    return imageOf(icon("ic24Search"));
}

Ref<NRUKVectorImage> NRUKVectorImage::ic24Calendar() {
    return imageOf(icon("ic24Calendar"));
}

Ref<NRUKVectorImage> NRUKVectorImage::ic24ToggleVisibilityOn() {
    return imageOf(icon("ic24ToggleVisibilityOn"));
}

Ref<NRUKVectorImage> NRUKVectorImage::ic24ToggleVisibilityOff() {
    return imageOf(icon("ic24ToggleVisibilityOff"));
}

Ref<NRUKVectorImage> NRUKVectorImage::ic24ControlsMoreHoriz() {
    return imageOf(icon("ic24ControlsMoreHoriz"));
}

// The dots without the margin of the 24-point icon: they fill a box of 16 by 4.
Ref<NRUKVectorImage> NRUKVectorImage::ic16x4ControlsMoreHoriz() {
    return imageOf(icon("ic16x4ControlsMoreHoriz"));
}

Ref<NRUKVectorImage> NRUKVectorImage::ic24ControlsClose() {
    return imageOf(icon("ic24ControlsClose"));
}

Ref<NRUKVectorImage> NRUKVectorImage::ic14ControlsClose() {
    return imageOf(icon("ic14ControlsClose"));
}

// Two shapes, ring and dot, with one colour in the list.
Ref<NRUKVectorImage> NRUKVectorImage::ic24ControlsRadiobuttonChecked() {
    return imageOf(icon("ic24ControlsRadiobuttonChecked"));
}

Ref<NRUKVectorImage> NRUKVectorImage::ic24ControlsRadiobuttonUnchecked() {
    return imageOf(icon("ic24ControlsRadiobuttonUnchecked"));
}

// The check mark is not flipped in right-to-left layouts.
Ref<NRUKVectorImage> NRUKVectorImage::ic18ControlsCheckboxChecked() {
    return imageOf(icon("ic18ControlsCheckboxChecked"));
}

Ref<NRUKVectorImage> NRUKVectorImage::ic18ControlsCheckboxPartial() {
    return imageOf(icon("ic18ControlsCheckboxPartial"));
}

Ref<NRUKVectorImage> NRUKVectorImage::ic18ControlsCheckboxUnchecked() {
    return imageOf(icon("ic18ControlsCheckboxUnchecked"));
}

// Changes this one flag and leaves the rest of the canvas to the caller.
void NRUKVectorImage::ic7x12ControlsExpandMoreCanvas(Canvas& canvas) {
    canvas.ignoreInvertedInterface = true;
}

// A handler carries the shapes alone. Size, colours and mirroring belong to the image, so whoever
// calls the handler passes the rectangle, the colours and the stroke scale; the theme is not read.
// The same holds for the handlers below.
NRUKVectorImage::DrawingHandler NRUKVectorImage::ic7x12ControlsExpandMoreDrawingHandler() {
    return drawingHandlerOf(icon("ic7x12ControlsExpandMore"));
}

NRUKVectorImage::DrawingHandler NRUKVectorImage::ic24SearchDrawingHandler() {
    return drawingHandlerOf(icon("ic24Search"));
}

NRUKVectorImage::DrawingHandler NRUKVectorImage::ic24CalendarDrawingHandler() {
    return drawingHandlerOf(icon("ic24Calendar"));
}

NRUKVectorImage::DrawingHandler NRUKVectorImage::ic24ToggleVisibilityOnDrawingHandler() {
    return drawingHandlerOf(icon("ic24ToggleVisibilityOn"));
}

NRUKVectorImage::DrawingHandler NRUKVectorImage::ic24ToggleVisibilityOffDrawingHandler() {
    return drawingHandlerOf(icon("ic24ToggleVisibilityOff"));
}

NRUKVectorImage::DrawingHandler NRUKVectorImage::ic18ControlsCheckboxUncheckedDrawingHandler() {
    return drawingHandlerOf(icon("ic18ControlsCheckboxUnchecked"));
}

}  // namespace NuvriUIKit
