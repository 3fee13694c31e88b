/*
 * Checks an image that holds one image for each appearance and measures and draws as the one that
 * is due. The two differ in colour and size, so a pixel or a size is enough to tell which was
 * used. Further tests cover settings, loading by name and archiving.
 */
#include "NuvriUIKit/style/images/NRUKThemedImage.h"

#include "platform/core/NSClass.h"
#include "platform/core/NSKeyedArchiver.h"
#include "tests/NuvriUIKit/style/PaletteTest.h"
#include "tests/support/TemporaryFolder.h"

namespace NuvriUIKit {
namespace {

class NRUKThemedImageTest : public PaletteTest {
protected:
    Ref<NSImage> any = solidImage(red, {4, 4});
    Ref<NSImage> dark = solidImage(blue, {8, 8});
    Ref<NRUKThemedImage> image = make<NRUKThemedImage>(any, dark);
};

TEST_F(NRUKThemedImageTest, AnswersAndDrawsAsTheImageOfThePresentAppearance) {
    const auto swapped = swappedNRUKThemedImage(image);
    // One icon drawn in two lists of colours; its shape covers pixel 12, 12, which the checks
    // below read.
    const auto icon =
        make<NRUKThemedImage>(*NRUKVectorImage::ic24ControlsMoreHoriz(), NRUKVectorImage::Colors{NSColor::red()},
                              NRUKVectorImage::Colors{NSColor::blue()});
    EXPECT_EQ(image->size(), any->size());
    EXPECT_EQ(pixelOf(image), red);
    EXPECT_EQ(pixelOf(swapped), blue);
    EXPECT_EQ(pixelOf(icon, 12, 12), red);

    turnDark();
    EXPECT_EQ(image->size(), dark->size());
    EXPECT_EQ(image->representations(), dark->representations());
    EXPECT_EQ(pixelOf(image), blue);
    EXPECT_EQ(pixelOf(swapped), red);
    EXPECT_EQ(pixelOf(icon, 12, 12), blue);
    // Without a second image the first one serves in the dark too.
    EXPECT_EQ(pixelOf(make<NRUKThemedImage>(any)), red);
    EXPECT_EQ(swappedNRUKThemedImage(any), any);
}

TEST_F(NRUKThemedImageTest, SettingsReachBothImagesButNotACopyAndTheNameOnlyThePresentOne) {
    const auto copy = image->copy();
    image->setSize({2, 3});
    image->setTemplate(true);
    image->setBackgroundColor(NSColor::green());
    image->setAccessibilityDescription("Logo");
    image->setName("light");
    // These are the very images the themed one was made from, so what is set on it can be read
    // from them. The name was set while light and has reached the first alone.
    for (const auto& each : {any, dark}) {
        EXPECT_EQ(each->size(), (CGSize{2, 3}));
        EXPECT_TRUE(each->isTemplate());
        EXPECT_EQ(each->backgroundColor(), NSColor::green());
        EXPECT_EQ(each->accessibilityDescription(), "Logo");
        EXPECT_EQ(each->name(), each == any ? "light" : "");
    }
    turnDark();
    // The copy has a dark image of its own, which keeps 8 by 8 although the original's became 2 by
    // 3.
    EXPECT_EQ(copy->size(), (CGSize{8, 8}));
}

TEST_F(NRUKThemedImageTest, ByNameNeedsOnlyTheAnyImage) {
    const TemporaryFolder folder;
    const Bundle bundle(folder.path());
    ASSERT_TRUE(any->bitmap()->writePNG(folder.path() + "/day.png"));
    ASSERT_TRUE(dark->bitmap()->writePNG(folder.path() + "/night.png"));
    // Turned dark first, so that red below proves the first image stands in for a missing second
    // one.
    turnDark();
    EXPECT_EQ(pixelOf(make<NRUKThemedImage>("day", "night", bundle)), blue);
    EXPECT_EQ(pixelOf(make<NRUKThemedImage>("day", "missing", bundle)), red);
    EXPECT_EQ(pixelOf(make<NRUKThemedImage>("day", std::nullopt, bundle)), red);
    EXPECT_DEATH(make<NRUKThemedImage>("missing", "night", bundle), "Could not find any image");
}

TEST_F(NRUKThemedImageTest, ComesBackFromAnArchiveOnlyWithBothImages) {
    const auto restored =
        NSKeyedUnarchiver::unarchivedObject<NRUKThemedImage>(NSKeyedArchiver::archivedData(*image).value());
    ASSERT_TRUE(restored);
    // Reads the two images directly, so the check does not depend on the appearance.
    EXPECT_EQ(pixelOf(restored->anyImage()), red);
    EXPECT_EQ(pixelOf(restored->darkImage()), blue);

    NSCoder coder;
    coder.encodeObject(any, "any");
    // A colour where the dark image belongs makes decoding fail as a whole.
    coder.encodeObject(NSColor::red(), "dark");
    EXPECT_FALSE(NSClass::named("NRUKThemedImage")->decode(coder));
}

}  // namespace
}  // namespace NuvriUIKit
