/*
 * Checks how colours compare, blend and convert to other models, and that a system colour follows
 * the current appearance until it is resolved. The appearance is state shared between tests, so
 * the fixture resets it after each one.
 */
#include "platform/graphics/NSColor.h"

#include "platform/core/NSAppearance.h"
#include "platform/core/NSKeyedArchiver.h"
#include "tests/platform/graphics/Matchers.h"

namespace NuvriUIKit {
namespace {

class NSColorTest : public testing::Test {
protected:
    void TearDown() override { InterfaceEnvironment::current() = {}; }
};

TEST_F(NSColorTest, PlainColoursCompareByValueAndBlendWithTheirAlpha) {
    // Components count as held to 0 to 1, and NaN as 0, so this equals 1, 0, 0.
    EXPECT_TRUE(isEqual(make<NSColor>(2, -1, NAN), NSColor::red()));
    EXPECT_FALSE(isEqual(NSColor::white()->withAlphaComponent(0), NSColor::clear()));
    EXPECT_FALSE(isEqual(NSColor::clear(), nullptr));
    EXPECT_EQ(NSColor::white()->blended(0.25, *NSColor::clear())->cgColor(), (CGColor{0.75, 0.75, 0.75, 0.75}));
}

TEST_F(NSColorTest, AnswersInOtherColourModels) {
    // Red is largest, so the hue is 60 * (0 - 0.5) = -30 degrees, which wraps to 330.
    EXPECT_DOUBLE_EQ(make<NSColor>(1, 0, 0.5)->hueComponent(), 330.0 / 360);
    EXPECT_DOUBLE_EQ(make<NSColor>(0.5, 1, 0)->hueComponent(), 90.0 / 360);
    const auto slate = make<NSColor>(0.2, 0.4, 0.8);
    EXPECT_DOUBLE_EQ(slate->hueComponent(), 220.0 / 360);
    EXPECT_DOUBLE_EQ(slate->saturationComponent(), 0.75);
    EXPECT_DOUBLE_EQ(slate->magentaComponent(), 0.5);
    EXPECT_EQ(NSColor::black()->saturationComponent(), 0);
}

TEST_F(NSColorTest, SystemColourFollowsTheAppearanceThroughAlphaAndArchiving) {
    const auto faded = NSColor::textColor()->withAlphaComponent(0.5);
    // Resolving fixes the black of the present appearance, while the faded colour stays dynamic
    // and turns white below.
    const auto fixed = faded->resolved();
    const auto restored = NSKeyedUnarchiver::unarchivedObject<NSColor>(NSKeyedArchiver::archivedData(*faded).value());
    EXPECT_FALSE(isEqual(faded, fixed));
    EXPECT_FALSE(isEqual(fixed, faded));
    ASSERT_TRUE(isEqual(faded, restored));

    InterfaceEnvironment::current().appearance = NSAppearance::darkAqua;
    EXPECT_EQ(restored->cgColor(), CGColor::white().withAlpha(0.5));
    EXPECT_EQ(fixed->cgColor(), CGColor::black().withAlpha(0.5));
}

}  // namespace
}  // namespace NuvriUIKit
