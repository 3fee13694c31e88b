/*
 * Checks how an icon's design becomes an image: how it is fitted, mirrored and turned, which
 * requests share an image, and how the key that decides this is spelled. An icon carries a drawing
 * function, which runs when the bitmap or a pixel is asked for, so an image obtained earlier still
 * follows a later change of layout direction. The cache does not keep images alive: it can hand
 * out one only while somebody else holds it.
 */
#include "NuvriUIKit/style/icons/NRUKVectorImageManager.h"

#include "NuvriUIKit/style/icons/internal/ImageCacheKey.h"
#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "platform/graphics/NSGraphicsContext.h"
#include "tests/NuvriUIKit/style/PaletteTest.h"

#include <cmath>
#include <set>

namespace NuvriUIKit {
namespace {

using Icon = NRUKVectorImage;

class NRUKVectorImageManagerTest : public PaletteTest {
protected:
    /// A dot near the top left corner, one point in from the left: it tells every mirroring and turn apart.
    static Ref<Icon> marker(const Icon::RightToLeft& rightToLeft = {}) {
        const auto draw = [](CGRect rect, const Icon::Colors& colors, CGFloat) {
            colors.at(0)->set();
            // Coordinates grow upwards, so maxY - 1 is the top row: in a 4 by 4 canvas this fills
            // column 1 of row 0, counted from the top left.
            NSRectFill({rect.minX() + 1, rect.maxY() - 1, 1, 1});
            return true;
        };
        return make<Icon>("marker", 4, 4, Icon::Colors{NSColor::red()}, rightToLeft, draw);
    }

    NRUKVectorImageManager& manager = NRUKVectorImageManager::shared();
};

TEST_F(NRUKVectorImageManagerTest, FitsTheDesignInsideTheInsetsAndScalesStrokesOnRequest) {
    // In the first row the insets leave 20 by 20 of the canvas, starting at x 4 and y 3, as y
    // counts from the bottom, and the design of 10 is doubled. In the second the height allows a
    // factor of 2, so the width becomes 14 and (24 - 14) / 2 = 5 is left on either side. A design
    // with a zero side has no proportions to keep and fills the canvas unscaled.
    const struct {
        int designWidth, designHeight;
        Icon::Canvas canvas;
        CGRect rect;
        CGFloat strokeScale;
    } cases[] = {
        {10, 10, {24, 24, {.top = 1, .leading = 4, .bottom = 3}}, {4, 3, 20, 20}, 2},
        {7, 12, {24, 24}, {5, 0, 14, 24}, 2},
        {16, 4, {24, 24, {.top = 4}}, {0, 7, 24, 6}, 1.5},
        {24, 24, {48, 24}, {12, 0, 24, 24}, 1},
        {0, 0, {24, 12}, {0, 0, 24, 12}, 1},
        {8, 0, {24, 12}, {0, 0, 24, 12}, 1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        std::pair<CGRect, CGFloat> given;
        const auto record = [&](CGRect rect, const Icon::Colors&, CGFloat strokeScale) {
            given = {rect, strokeScale};
            return true;
        };
        const auto icon =
            make<Icon>("probe", expected.designWidth, expected.designHeight, Icon::Colors{}, nullptr, record)
                ->withCanvas(expected.canvas);
        // Asking for the bitmap makes the icon draw, which is what fills in the recorded values.
        manager.image(*icon, icon->width(), icon->height(), {.scaleStroke = true})->bitmap();
        EXPECT_EQ(given, std::pair(expected.rect, expected.strokeScale));
        vectorImage(*icon)->bitmap();
        // The same icon without the request for scaled strokes is drawn with a factor of 1.
        EXPECT_EQ(given.second, 1);
    }
    // A rectangle without width comes back as it is.
    EXPECT_EQ(NRUKAspectFitRect({1, 2, 0, 50}, 1), (CGRect{1, 2, 0, 50}));
}

TEST_F(NRUKVectorImageManagerTest, MirrorsThenTurnsByTheLayoutDirectionAtTheTimeOfDrawing) {
    // The marker starts at column 1, row 0. A left turn takes it to column 0, row 2. From right to
    // left it is first mirrored to column 2 and then turned, which gives column 0, row 1; turning
    // first would give column 3, row 2. A canvas with flipX is mirrored twice from right to left,
    // back to column 1, unless it ignores the inverted interface.
    const struct {
        Icon::Canvas canvas;
        int column, row, rightToLeftColumn, rightToLeftRow;
    } cases[] = {
        {{4, 4}, 1, 0, 2, 0},
        {{.width = 4, .height = 4, .flipX = true}, 2, 0, 1, 0},
        {{.width = 4, .height = 4, .flipY = true}, 1, 3, 2, 3},
        {{.width = 4, .height = 4, .flipX = true, .ignoreInvertedInterface = true}, 2, 0, 2, 0},
        {{.width = 4, .height = 4, .rotation = NRUKDegreesRotation::left()}, 0, 2, 0, 1},
        {{.width = 4, .height = 4, .rotation = NRUKDegreesRotation::right()}, 3, 1, 3, 2},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        // The previous row has left the layout running from right to left.
        InterfaceEnvironment::current() = {};
        const auto image = manager.image(*marker(), {.canvas = expected.canvas});
        EXPECT_EQ(pixelOf(image, expected.column, expected.row), red);
        turnRightToLeft();
        EXPECT_EQ(pixelOf(image, expected.rightToLeftColumn, expected.rightToLeftRow), red);
    }
}

TEST_F(NRUKVectorImageManagerTest, VariantStandsInForRightToLeftAtTheRequestsSizeAndColours) {
    const auto icon = marker({.flippedVariant = Icon::ic24ControlsMoreHoriz()});
    // Renders anew on each call, so the same request can be made under both directions. Its blue
    // must win over the colours that the icons bring along.
    const auto render = [&] { return manager.image(*icon, 48, 48, {.colors = {{NSColor::blue()}}}); };
    // The marker's dot, enlarged twelve times, ends before the middle; the variant covers it.
    EXPECT_EQ(pixelOf(render(), 24, 24), clear);
    turnRightToLeft();
    EXPECT_EQ(render()->size(), (CGSize{48, 48}));
    EXPECT_EQ(pixelOf(render(), 24, 24), blue);
}

TEST_F(NRUKVectorImageManagerTest, SharesAnImageWhileItIsHeldUnlessAskedNotTo) {
    Ref<NSImage> first = vectorImage(*marker());
    // A turn by -360 is no turn, and the colour is the marker's own red, so the request comes to
    // the same key though the icon is a different object.
    EXPECT_EQ(vectorImage(*marker()->withColor(rgb(0xFF0000))->withRotation(-360)), first);

    // Makes a new image and leaves the stored entry alone, so the next plain request still finds
    // the first.
    const auto unlisted = manager.image(*marker(), {.ignoreCached = true, .storeToCache = false});
    EXPECT_NE(unlisted, first);
    EXPECT_EQ(vectorImage(*marker()), first);

    // Here the new image takes over the entry, and the assignment gives up the old one.
    first = manager.image(*marker(), {.ignoreCached = true});
    EXPECT_EQ(vectorImage(*marker()), first);
    // Drops the last owner, after which the weak reference is empty and the next request has to
    // make an image again.
    const Weak watch = std::exchange(first, nullptr);
    EXPECT_FALSE(watch);
    EXPECT_TRUE(vectorImage(*marker()));
}

TEST_F(NRUKVectorImageManagerTest, SweepsOutDeadEntriesAndKeepsLiveOnes) {
    const auto held = vectorImage(*marker());
    // Nobody holds these 995 images, so their entries are dead at once. The loose bound demands
    // that such entries are cleared along the way, but not at which request.
    for (int size = 5; size < 1000; ++size)
        vectorImage(*marker()->withSize(size));
    EXPECT_LT(manager.cacheSize(), 100U);
    EXPECT_EQ(vectorImage(*marker()), held);
}

TEST_F(NRUKVectorImageManagerTest, KeySpellsOutTheCanvasAndTellsAllColoursApart) {
    EXPECT_EQ(icons::cacheKey("a", {24, 12, {1, 2, 3, 4}}, false, {}), "a_24x12_(1_2_3_4)_r0___");
    // The rotation of -90 is written as 270, so that equal turns share a key.
    EXPECT_EQ(icons::cacheKey("a", {24, 24, {}, -90, true, true, true}, true, {}),
              "a_24x24_(0_0_0_0)_r270_fx_fy__nortl__ss_");
    const std::string full = "3ff0000000000000", none = "0000000000000000";
    // Four components of sixteen digits each spell a colour. A themed one is marked with T and
    // followed by both variants, here the same black twice.
    const std::string red = full + none + none + full, black = none + none + none + full;
    EXPECT_EQ(icons::cacheKey("a", {1, 1}, false, {NSColor::red(), make<NRUKThemedColor>(NSColor::black())}),
              "a_1x1_(0_0_0_0)_r0___" + red + "_T" + black + black);

    const auto themed = [](Ref<NSColor> any, Ref<NSColor> dark) -> Ref<NSColor> {
        return make<NRUKThemedColor>(any, dark);
    };
    const auto one = NSColor::red(), other = NSColor::blue();
    // The second list holds the number just below 1, which a key with rounded components would
    // confuse with red. The others vary alpha, order, and which variant is nested; the last two
    // set a system colour apart from what it resolves to now.
    const Icon::Colors lists[] = {
        {one},
        {make<NSColor>(std::nextafter(1.0, 0), 0, 0)},
        {alpha(one, 0.5)},
        {one, other},
        {other, one},
        {themed(one, other)},
        {themed(one, one)},
        {themed(themed(one, other), one)},
        {themed(one, themed(other, one))},
        {NSColor::labelColor()},
        {NSColor::labelColor()->resolved()},
    };
    std::set<std::string> keys;
    // The insertion reports false for a key that is already there, and the index then names the
    // list.
    for (const auto& colors : lists)
        EXPECT_TRUE(keys.insert(icons::cacheKey("a", {}, false, colors)).second) << &colors - lists;
}

// Requests are first looked for among the recent ones, which must find an image only where the keys agree.
TEST_F(NRUKVectorImageManagerTest, ColoursSpellAlikeExactlyWhenTheirKeysAreEqual) {
    const auto themed = [](Ref<NSColor> any, Ref<NSColor> dark) -> Ref<NSColor> {
        return make<NRUKThemedColor>(any, dark);
    };
    const auto label = NSColor::labelColor();
    const Icon::Colors lists[] = {
        {},
        {NSColor::red()},
        {make<NSColor>(1, 0, 0)},
        {make<NSColor>(std::nextafter(1.0, 0), 0, 0)},
        {make<NSColor>(-0.0, 0, 0)},
        {make<NSColor>(0, 0, 0)},
        {NSColor::red(), NSColor::blue()},
        {NSColor::blue(), NSColor::red()},
        {themed(NSColor::red(), NSColor::blue())},
        {themed(make<NSColor>(1, 0, 0), NSColor::blue())},
        {themed(NSColor::red(), nullptr)},
        {themed(themed(NSColor::red(), NSColor::blue()), NSColor::red())},
        {label},
        {label},
        {NSColor::labelColor()->resolved()},
    };
    // Takes each pair in both orders, and each list with itself.
    for (const auto& first : lists) {
        for (const auto& second : lists) {
            const bool equalKeys = icons::cacheKey("a", {}, false, first) == icons::cacheKey("a", {}, false, second);
            EXPECT_EQ(icons::spellAlike(first, second), equalKeys) << &first - lists << " " << &second - lists;
        }
    }

    // Held so that it stays available to the requests below: an equal red made anew finds it,
    // while another dark variant does not.
    const auto image = manager.image(*marker(), {.colors = Icon::Colors{themed(NSColor::red(), NSColor::blue())}});
    EXPECT_EQ(manager.image(*marker(), {.colors = Icon::Colors{themed(make<NSColor>(1, 0, 0), NSColor::blue())}}),
              image);
    EXPECT_NE(manager.image(*marker(), {.colors = Icon::Colors{themed(NSColor::red(), NSColor::green())}}), image);
}

}  // namespace
}  // namespace NuvriUIKit
