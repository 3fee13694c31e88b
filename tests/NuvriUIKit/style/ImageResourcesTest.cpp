/*
 * Writes small images into temporary folders and checks how they are found, cached, previewed,
 * tinted and flipped. One folder stands for the main bundle and another for a bundle passed by the
 * caller, and solid colours tell which file an image came from. The resource manager is a shared
 * instance, so the tests compare its images and its cache size directly.
 */
#include "NuvriUIKit/style/images/NRUKNSImage+Extensions.h"
#include "NuvriUIKit/style/images/NRUKResourceManager.h"
#include "NuvriUIKit/style/images/NRUKThemedImage.h"
#include "NuvriUIKit/style/values/NRUKAssetSettings.h"
#include "tests/NuvriUIKit/style/PaletteTest.h"
#include "tests/support/SampleImages.h"
#include "tests/support/TemporaryFolder.h"

namespace NuvriUIKit {
namespace {

class ImageResourcesTest : public PaletteTest {
protected:
    // Lookups that fall back to the main bundle now end in a folder the test controls. The members
    // are initialised before this body runs, so the path exists.
    ImageResourcesTest() { Bundle::setMain(Bundle(main.path())); }

    static std::string put(const TemporaryFolder& folder, const std::string& name, const Ref<NSImage>& image) {
        const auto data = image->bitmap()->pngData();
        return folder.write(name + ".png", std::string(data.begin(), data.end()));
    }

    TemporaryFolder main;
    TemporaryFolder own;
    // Built from the path of own, which must be declared before it.
    Bundle bundle{own.path()};
    NRUKResourceManager& manager = NRUKResourceManager::sharedManager();
};

TEST_F(ImageResourcesTest, GivenBundleComesBeforeTheMainOneAndAMissIsNotRemembered) {
    EXPECT_FALSE(manager.image("logo", bundle));
    put(main, "logo", solidImage(blue));
    EXPECT_EQ(pixelOf(manager.image("logo", bundle)), blue);
    // The image found in the main bundle a moment ago must not hide the one that now appears in
    // the given bundle.
    put(own, "logo", solidImage(red));
    EXPECT_EQ(pixelOf(manager.image("logo", bundle)), red);
    EXPECT_EQ(pixelOf(manager.image("logo")), blue);

    put(own, "", solidImage(red));
    EXPECT_FALSE(manager.image("", bundle));
}

TEST_F(ImageResourcesTest, FullCacheIsEmptiedEvenForANameThatItHolds) {
    for (int index = 0; index < 50; ++index)
        put(own, std::to_string(index), solidImage(red));
    const auto first = manager.image("0", bundle);
    for (int index = 1; index < 50; ++index) {
        // Asking for the first image again and again does not protect it from being dropped later.
        EXPECT_EQ(manager.image("0", bundle), first);
        manager.image(std::to_string(index), bundle);
    }
    EXPECT_EQ(manager.cacheSize(), 50U);
    // The cache holds 50 images, so this request empties it before looking, although "0" is among
    // them. The image is loaded anew and is then the only entry.
    EXPECT_NE(manager.image("0", bundle), first);
    EXPECT_EQ(manager.cacheSize(), 1U);
}

TEST_F(ImageResourcesTest, AssetsFallBackToTheNormalImageWhichMayBeMissing) {
    put(own, "up", solidImage(red));
    put(own, "down", solidImage(blue));
    // Hover is left out and the disabled file does not exist; both end up with the normal image.
    const auto button =
        NRUKAssetSettings::named({.normal = "up", .pressed = "down", .disabled = "gone", .bundle = bundle});
    EXPECT_EQ(pixelOf(button.assets.pressed()), blue);
    EXPECT_EQ(pixelOf(button.assets.hover()), red);
    EXPECT_EQ(pixelOf(button.assets.disabled()), red);

    const auto shy = NRUKAssetSettings::named({.normal = "gone", .hover = "up", .bundle = bundle}).assets;
    EXPECT_TRUE(shy.hover());
    // The normal image is missing here, so pressed has nothing to fall back to and is null as
    // well.
    EXPECT_FALSE(shy.normal() || shy.pressed());
}

TEST_F(ImageResourcesTest, PresetsFollowTheTheme) {
    // Requested and held before the override, so a preset that kept its old colour would fail the
    // check below.
    const auto stillCached = NRUKAssetSettings::more();
    NRUKTheme::overrides()["onBackground"] = NSColor::red;
    EXPECT_EQ(pixelOf(NRUKAssetSettings::more().assets.pressed(), 8, 2), red);
    EXPECT_EQ(NRUKAssetSettings::close().assets.normal()->size(), (CGSize{14, 14}));
    EXPECT_EQ(NRUKAssetSettings::close().opacity.disabled(), 0.2F);
}

TEST_F(ImageResourcesTest, PictureFileGivesItsUprightSizeAndAThumbnailAndAnyOtherItsIcon) {
    const auto picture = put(own, "wide", solidImage(red, {200, 100}));
    EXPECT_EQ(getSizeOfImage(picture), (CGSize{200, 100}));
    // The size is that of the picture turned upright, not the one in which its pixels are stored.
    EXPECT_EQ(getSizeOfImage(own.write("photo.jpg", sidewaysJPEG())), (CGSize{8, 16}));
    // Scaled by 50 / 200, the height of 100 becomes 25. Without the option the picture is
    // stretched over the whole square, which the last pixel shows.
    EXPECT_EQ(imageWithPreviewOfFile(picture, {50, 50}, {.keepAspectRatio = true})->size(), (CGSize{50, 25}));
    EXPECT_EQ(pixelOf(imageWithPreviewOfFile(picture, {50, 50}), 49, 49), red);

    // A file that cannot be decoded and one that does not exist are treated alike: no size, and an
    // icon that fills the requested 40 by 60 even when the ratio is to be kept.
    for (const auto& path : {own.write("damaged.png", "\x89PNG"), own.path() + "/missing.png"}) {
        EXPECT_FALSE(getSizeOfImage(path));
        const auto icon = imageWithPreviewOfFile(path, {40, 60}, {.keepAspectRatio = true});
        EXPECT_EQ(icon->size(), (CGSize{40, 60}));
        EXPECT_NE(pixelOf(icon, 20, 30), clear);
    }
}

TEST_F(ImageResourcesTest, TintKeepsTheShapeAndLeavesAThemedOriginalUntouched) {
    const auto original = make<NRUKThemedImage>(solidImage(red), solidImage(0x80000000));
    const auto tinted = tint(*original, NSColor::blue());
    EXPECT_EQ(pixelOf(tinted), blue);
    EXPECT_EQ(pixelOf(original), red);
    turnDark();
    // The tint supplies the colour and the image the opacity: blue at half opacity is stored
    // multiplied, as 0x80. The tinted image still follows the appearance, as the original does.
    EXPECT_EQ(pixelOf(tinted), 0x80000080);
    EXPECT_EQ(pixelOf(original), 0x80000000);
}

TEST_F(ImageResourcesTest, FlipsOnlyInRightToLeftLayout) {
    const auto image = solidImage(red, {2, 1});
    image->representations().front()->pixels()[1] = blue;
    // From left to right the same object comes back, not a copy.
    EXPECT_EQ(imageFlippedForRightToLeftLayoutDirection(image), image);
    turnRightToLeft();
    EXPECT_EQ(pixelOf(imageFlippedForRightToLeftLayoutDirection(image), 0), blue);
    EXPECT_EQ(pixelOf(imageFlippedForRightToLeftLayoutDirection(image), 1), red);
}

}  // namespace
}  // namespace NuvriUIKit
