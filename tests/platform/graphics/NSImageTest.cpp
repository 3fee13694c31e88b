/*
 * Checks that images come out sharp, upright and contained whatever draws them, and that files,
 * archives and bitmap sizes that cannot work fail quietly. Most image tests draw the same
 * two-banded picture and read single pixels back, with y growing upwards in a bitmap. The file
 * tests write their samples to a temporary folder first, and the bitmap tests draw into memory
 * that is empty or was used before.
 */
#include "platform/graphics/NSImage.h"

#include "platform/core/Bundle.h"
#include "platform/core/NSKeyedArchiver.h"
#include "platform/graphics/ImageFile.h"
#include "platform/graphics/NSColor.h"
#include "platform/graphics/NSGraphicsContext.h"
#include "tests/platform/graphics/Matchers.h"
#include "tests/support/SampleImages.h"
#include "tests/support/TemporaryFolder.h"

#include <string>

namespace NuvriUIKit {
namespace {

using namespace std::string_literals;

/// Ten points square: red where y is below 5 and blue above.
Ref<NSImage> twoBands(bool flipped = false) {
    // The handler paints in the ten-point space of the original size. Red goes over the blue, so
    // the order of the two fills matters.
    return make<NSImage>(CGSize{10, 10}, flipped, [](CGRect rect) {
        NSColor::blue()->set();
        NSRectFill(rect);
        NSColor::red()->set();
        NSRectFill({0, 0, 10, 5});
        return true;
    });
}

std::string png(CGSize pixels, const CGColor& color) {
    const auto bitmap = make<Bitmap>(pixels);
    CGContext context(*bitmap);
    context.setFillColor(color);
    context.fill(bitmap->bounds());
    const auto data = bitmap->pngData();
    return {data.begin(), data.end()};
}

TEST(NSImageTest, DrawnImageIsSharpAtAnyScaleAndSize) {
    const auto image = twoBands()->copy();
    // The handler's picture is stretched from 10 to 30 points, so the border moves from 5 to 15.
    // It must fall exactly there at both scales, which enlarged pixels would blur.
    image->setSize({30, 30});
    for (const CGFloat scale : {1, 2}) {
        const auto bitmap = image->bitmap(scale);
        EXPECT_EQ(bitmap->colorAt({29.9, 14.9}), red);
        EXPECT_EQ(bitmap->colorAt({29.9, 15}), blue);
    }
    // A flipped image counts y downwards, so its red band lies at the top, where the bitmap's y is
    // 9.
    EXPECT_EQ(twoBands(true)->bitmap()->colorAt({5, 9}), red);
}

TEST(NSImageTest, ComesOutUprightInAFlippedContext) {
    // One image draws through its handler and the other from finished pixels; both have to turn
    // over.
    for (const auto& image : {twoBands(), make<NSImage>(twoBands()->bitmap(2))}) {
        const auto bitmap = make<Bitmap>(CGSize{10, 20}, 2);
        CGContext context(*bitmap);
        // Maps y to 20 - y, so the image covers 10 to 20 in the bitmap. Its bottom, the red band,
        // has to end up at 10, the lower end.
        context.concatenate({1, 0, 0, -1, 0, 20});
        const NSGraphicsContext current(context, true);
        EXPECT_TRUE(image->draw({{}, image->size()}));
        EXPECT_EQ(bitmap->colorAt({5, 19}), blue);
        EXPECT_EQ(bitmap->colorAt({5, 11}), red);
        EXPECT_EQ(bitmap->colorAt({5, 9}), clear);
    }
    // The current context ended with the loop's scope, so there is nothing to draw into and the
    // call returns false.
    EXPECT_FALSE(twoBands()->draw({0, 0, 10, 10}));
}

TEST(NSImageTest, DrawsAsOneShapeThatLeavesItsSurroundingsAlone) {
    const auto bitmap = make<Bitmap>(CGSize{30, 10});
    CGContext context(*bitmap);
    // The source square lies wholly within the red band, so the target becomes plain red at half
    // alpha.
    twoBands()->drawInContext(context, {0, 0, 10, 10}, {.from = {0, 0, 4, 4}, .fraction = 0.5});
    // This handler leaves a saved state behind, paints far outside its ten points and clears its
    // own left half. Clearing must act on the image alone, so the red already at x 7 survives, and
    // the fill must not reach x 17.
    const auto careless = make<NSImage>(CGSize{10, 10}, false, [](CGRect) {
        NSGraphicsContext::currentCGContext()->saveGState();
        NSRectFill({-50, -50, 100, 100});
        NSRectFill({0, 0, 5, 10}, CGBlendMode::clear);
        return true;
    });
    careless->setTemplate(true);
    careless->drawInContext(context, {5, 0, 10, 10}, {.templateColor = blue});
    // This image is no template, so the template colour is ignored and its red band stays red.
    twoBands()->drawInContext(context, {20, 0, 10, 10}, {.templateColor = blue});

    EXPECT_THAT(bitmap->colorAt({7, 9}), IsColor(red.withAlpha(0.5)));
    EXPECT_EQ(bitmap->colorAt({12, 5}), blue);
    EXPECT_EQ(bitmap->colorAt({17, 5}), clear);
    EXPECT_EQ(bitmap->colorAt({25, 2}), red);
}

TEST(NSImageTest, BundleImageUsesTheFileThatSuitsTheScale) {
    const TemporaryFolder folder;
    folder.write("dot.png", png({4, 2}, red.withAlpha(0.5)));
    folder.write("dot@2x.png", png({8, 4}, blue));
    folder.write("pinTemplate@2x.png", png({8, 4}, blue));
    const Bundle bundle(folder.path());

    const auto dot = imageForResource(bundle, "dot");
    ASSERT_TRUE(dot);
    EXPECT_THAT(dot->bitmap(1)->colorAt({}), IsColor(red.withAlpha(0.5)));
    // Between two files the larger one is taken, and beyond the largest, as at scale 3, the
    // largest has to do.
    EXPECT_EQ(dot->bitmap(1.5)->colorAt({}), blue);
    EXPECT_EQ(dot->bitmap(3)->colorAt({}), blue);
    EXPECT_FALSE(dot->isTemplate());

    const auto pin = imageForResource(bundle, "pinTemplate.png");
    ASSERT_TRUE(pin);
    // Only a double-scale file exists, so its 8 by 4 pixels make 4 by 2 points. The name's ending
    // makes it a template, even when asked for with its extension.
    EXPECT_EQ(pin->size(), (CGSize{4, 2}));
    EXPECT_TRUE(pin->isTemplate());
    EXPECT_FALSE(imageForResource(Bundle(folder.path() + "/inner"), "../dot"));
}

TEST(NSImageTest, SurvivesArchiving) {
    const auto image = twoBands();
    image->setSize({20, 10});
    image->setTemplate(true);
    // The restored image has to show the same pixels, although a drawing handler is code and
    // cannot be archived.
    const auto restored = NSKeyedUnarchiver::unarchivedObject<NSImage>(NSKeyedArchiver::archivedData(*image).value());
    ASSERT_TRUE(restored);
    EXPECT_TRUE(restored->isTemplate());
    EXPECT_TRUE(restored->bitmap(2)->isEqual(*image->bitmap(2)));

    NSCoder coder;
    image->encode(coder);
    Data cutShort = coder.decodeData("bitmap1").value();
    // Stored pixels that are too short must mark the coder as failed instead of being read past
    // their end.
    cutShort.resize(cutShort.size() - 40);
    coder.encodeData(cutShort, "bitmap1");
    make<NSImage>(coder);
    EXPECT_TRUE(coder.hasFailed());
}

TEST(ImageFileTest, ReportsTheStoredSizeAndGivesThePictureUpright) {
    const TemporaryFolder folder;
    const std::string path = folder.write("photo.jpg", sidewaysJPEG());
    const auto properties = ImageFile::properties(path);
    ASSERT_TRUE(properties);
    // Properties give the size as stored. Orientation 6 means a quarter turn for display, so
    // upright the picture is 8 by 16.
    EXPECT_EQ(properties->pixelSize, (PixelSize{16, 8}));
    EXPECT_EQ(properties->orientation, 6);

    const auto thumbnail = ImageFile::thumbnail(path, {100, 8});
    ASSERT_TRUE(thumbnail);
    // Fitting 8 by 16 into a height of 8 halves both sides. A box with room to spare, as in the
    // last check, does not enlarge the picture.
    EXPECT_EQ(thumbnail->pixelSize(), (PixelSize{4, 8}));
    EXPECT_LT(thumbnail->colorAt({2, 7}).red, 0.2);
    EXPECT_GT(thumbnail->colorAt({2, 0}).red, 0.7);
    EXPECT_EQ(ImageFile::thumbnail(path, {100, 100})->pixelSize(), (PixelSize{8, 16}));
}

TEST(ImageFileTest, MissingOrDamagedFileGivesNoneButHasAnIcon) {
    const TemporaryFolder folder;
    const std::string whole = png({64, 64}, red);
    // The list covers a folder, a missing file, empty, foreign and cut-off contents, and a device
    // that never ends, which must not be read to its end. The s suffix gives the list a single
    // element type.
    for (const std::string& path :
         {folder.path(), folder.path() + "/missing.png", folder.write("empty.png"), folder.write("text.png", "words"),
          folder.write("cut.png", whole.substr(0, whole.size() / 2)),
          folder.write("cut.jpg", sidewaysJPEG().substr(0, 60)), "/dev/zero"s}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(NSImage::contentsOfFile(path));
        EXPECT_FALSE(ImageFile::properties(path));
        EXPECT_FALSE(ImageFile::thumbnail(path, {32, 32}));
        EXPECT_EQ(iconForFile(path)->bitmap()->colorAt({16, 12}) == CGColor::white(), path != folder.path());
    }
}

TEST(BitmapTest, ImpossibleSizeGivesAnEmptyBitmapThatIsSafeToUse) {
    const TemporaryFolder folder;
    // The last size is modest on either side, but comes to 900 million pixels.
    for (const CGSize size : {CGSize{0, 5}, {-1, 5}, {NAN, 5}, {1e9, 1}, {30000, 30000}}) {
        const auto bitmap = make<Bitmap>(size);
        CGContext context(*bitmap);
        twoBands()->drawInContext(context, {0, 0, 10, 10});
        EXPECT_TRUE(bitmap->isEmpty());
        EXPECT_FALSE(bitmap->writePNG(folder.path() + "/empty.png"));
    }
    EXPECT_FALSE(twoBands()->bitmap()->writePNG(folder.path() + "/no/such.png"));
}

TEST(BitmapTest, ReshapingEqualsANewBitmapAndKeepsMemoryThatIsEnough) {
    const auto bitmap = make<Bitmap>(CGSize{40, 30});
    struct Shape {
        CGSize size;
        CGFloat scale;
        bool keepsMemory;
    };
    // Each shape starts from what the last one left. 44 by 30 needs 1320 pixels, more than the
    // first 1200; 45.5 by 31 needs still more and yet stays, so growing has to leave some room.
    // The shapes after an impossible one start again from nothing.
    for (const auto& [size, scale, keepsMemory] :
         {Shape{{44, 30}, 1, false}, Shape{{45.5, 31}, 1, true}, Shape{{20, 30}, 2, false}, Shape{{30, 30}, NAN, true},
          Shape{{NAN, 5}, 1, false}, Shape{{5, 5}, 3, false}, Shape{{30000, 30000}, 1, false},
          Shape{{3, 4}, 1, false}}) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << " at " << scale);
        CGContext context(*bitmap);
        // Dirties the memory, so that pixels left over from before would show in the comparison
        // with a new bitmap.
        twoBands()->drawInContext(context, {0, 0, 10, 10});
        const std::uint32_t* before = bitmap->pixels().data();
        bitmap->reshape(size, scale);
        const auto fresh = make<Bitmap>(size, scale);
        EXPECT_EQ(bitmap->pixelSize(), fresh->pixelSize());
        EXPECT_EQ(bitmap->scale(), fresh->scale());
        EXPECT_TRUE(bitmap->isEqual(*fresh));
        // Memory given back may come again, so only its staying says anything.
        if (keepsMemory) {
            EXPECT_EQ(bitmap->pixels().data(), before);
        }
    }
}

}  // namespace
}  // namespace NuvriUIKit
