/*
 * Checks icons by the bitmaps they draw and by the values their modifiers leave behind. An icon
 * goes through vectorImage() to a bitmap, which inkOf() sums up and pixelOf() samples at single
 * points. The fixture is PaletteTest, so theme colours come from its generated palette unless a
 * test names its own in NRUKTheme::overrides(), which the fixture clears afterwards.
 */
#include "NuvriUIKit/style/icons/NRUKVectorImage.h"

#include "NuvriUIKit/style/icons/NRUKVectorImageManager.h"
#include "tests/NuvriUIKit/style/PaletteTest.h"

#include <unordered_set>

namespace NuvriUIKit {
namespace {

using Icon = NRUKVectorImage;
using NRUKVectorImageTest = PaletteTest;

/// The painted area in square points.
double inkOf(const Ref<Icon>& icon) {
    const auto bitmap = vectorImage(*icon)->bitmap();
    double ink = 0;
    // The top byte of a pixel is its alpha, so a half-covered pixel adds about 0.5 and its colour
    // plays no part.
    for (const std::uint32_t pixel : bitmap->pixels())
        ink += (pixel >> 24) / 255.0;
    return ink;
}

TEST_F(NRUKVectorImageTest, ModifiersChangeOneThingOnACopyAndLeaveTheVariantAlone) {
    const auto variant = make<Icon>("variant", 4, 4, std::vector{0xFF8000U}, nullptr);
    const Icon::RightToLeft rightToLeft{false, variant->usingCanvas([](Icon::Canvas& canvas) { canvas.flipX = true; })};
    const auto original =
        make<Icon>("icon", 7, 12, Icon::Colors{NSColor::red(), NSColor::blue()}, rightToLeft, nullptr);
    const auto changed = original->withRotation(-90)
                             ->withScaleStroke(true)
                             ->withInsets({.top = 1})
                             ->withColor(NSColor::green())
                             ->withSize(32);

    EXPECT_EQ(changed->canvas(), (Icon::Canvas{32, 32, {.top = 1}, -90, false, false, true}));
    // withColor() keeps the number of colours: the two of the original both turn green.
    EXPECT_EQ(changed->colors(), Icon::Colors(2, NSColor::green()));
    EXPECT_TRUE(changed->alias() && changed->scaleStroke());
    EXPECT_EQ(changed->designWidth(), 7);
    EXPECT_EQ(changed->flippedVariant()->canvas(), variant->canvas());
    // 0xFF8000 splits into red 255/255, green 128/255 and blue 0. The variant keeps this colour
    // although the icon around it turned green.
    EXPECT_EQ(changed->flippedVariant()->colors().at(0)->cgColor(), (CGColor{1, 128 / 255.0, 0, 1}));

    EXPECT_EQ(original->canvas(), (Icon::Canvas{.width = 7, .height = 12, .ignoreInvertedInterface = true}));
    EXPECT_FALSE(original->alias() || original->scaleStroke());
    // Three canvases make two entries because aliased() leaves the canvas untouched, so it has to
    // hash and compare equal to the original's.
    EXPECT_EQ((std::unordered_set{original->canvas(), changed->canvas(), original->aliased()->canvas()}).size(), 2U);
}

TEST_F(NRUKVectorImageTest, EveryIconDrawsADifferentPictureAndAllButTwoAreMirrored) {
    std::vector<Ref<Bitmap>> pictures;
    for (const std::string_view name : Icon::iconNames()) {
        SCOPED_TRACE(name);
        const auto icon = Icon::iconNamed(name)->withSize(48);
        EXPECT_GT(inkOf(icon), 20);
        EXPECT_EQ(icon->canvas().ignoreInvertedInterface,
                  name == "ic7x12ControlsExpandMore" || name == "ic18ControlsCheckboxChecked");
        // Each icon gets the same two colours, so theme colours cannot account for a difference
        // between two pictures.
        const auto picture = vectorImage(*icon->withColors({NSColor::black(), NSColor::red()}))->bitmap();
        // The comparison comes before push_back(), or the picture would be compared with itself.
        EXPECT_TRUE(std::ranges::none_of(pictures, [&](const auto& other) { return other->isEqual(*picture); }));
        pictures.push_back(picture);
    }
    EXPECT_EQ(pictures.size(), 17U);
    // Names are matched by case: ic24Search() exists, yet "ic24search" finds nothing.
    EXPECT_FALSE(Icon::iconNamed("ic24search"));
}

TEST_F(NRUKVectorImageTest, IconsTakeTheThemeOfTheMomentAndPaintBoxMarkAndHole) {
    NRUKTheme::overrides() = {{"accent", NSColor::red}, {"onAccent", NSColor::blue}};
    // At 72 points the centre is (36, 36), where the mark lies. The pixel (36, 10) is in the box
    // above it, and (1, 1) is outside the box's corner.
    const auto partial = vectorImage(*Icon::ic18ControlsCheckboxPartial()->withSize(72));
    EXPECT_EQ(pixelOf(partial, 36, 10), red);
    EXPECT_EQ(pixelOf(partial, 36, 36), blue);
    EXPECT_EQ(pixelOf(partial, 1, 1), clear);

    const auto clearButton = vectorImage(*Icon::ic18Clear()->withColor(NSColor::black())->withSize(72));
    EXPECT_EQ(pixelOf(clearButton, 36, 10), black);
    EXPECT_EQ(pixelOf(clearButton, 36, 36), clear);
}

TEST_F(NRUKVectorImageTest, LinesThickenWithTheStrokeScaleExceptTheMagnifiers) {
    const auto thickening = [](const Ref<Icon>& icon) {
        return inkOf(icon->withSize(48)->withScaleStroke(true)) / inkOf(icon->withSize(48));
    };
    // A line twice as wide over the same length covers about twice the area.
    EXPECT_NEAR(thickening(Icon::ic24ControlsClose()), 2, 0.1);
    EXPECT_EQ(thickening(Icon::ic24Search()), 1);
}

TEST_F(NRUKVectorImageTest, IconDrawsNothingWithoutAContextOrWithTooFewColours) {
    // No context has been made at this point, so the handler has nothing to draw into and reports
    // false.
    EXPECT_FALSE(Icon::ic24SearchDrawingHandler()({0, 0, 24, 24}, {NSColor::red()}, 1));

    const auto bitmap = make<Bitmap>(CGSize{18, 18});
    CGContext context(*bitmap);
    // An empty list, a single colour and a null second colour all count as too few. The pixel
    // checked below stays clear, so the box is not painted before the missing colour is noticed.
    for (const Icon::Colors& colors : {Icon::Colors{}, {NSColor::red()}, {NSColor::red(), nullptr}}) {
        const auto image = vectorImage(*Icon::ic18ControlsCheckboxChecked()->withColors(colors));
        EXPECT_FALSE(image->drawInContext(context, bitmap->bounds()));
        EXPECT_EQ(bitmap->pixel(9, 2), clear);
    }
}

}  // namespace
}  // namespace NuvriUIKit
