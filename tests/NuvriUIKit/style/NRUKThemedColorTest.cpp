/*
 * Checks a colour that holds two variants and answers with the one for the application's present
 * appearance. Tests switch the appearance and read the same objects again, while equality and
 * archiving deal with both variants. The last test covers the observer that announces such a
 * switch.
 */
#include "NuvriUIKit/style/theme/NRUKThemedColor.h"

#include "NuvriUIKit/style/theme/NRUKAppAppearanceObserver.h"
#include "platform/core/NSClass.h"
#include "platform/core/NSKeyedArchiver.h"
#include "tests/support/UITest.h"

namespace NuvriUIKit {
namespace {

class NRUKThemedColorTest : public UITest {
protected:
    void switchTo(NSAppearance appearance) { app.setAppearance(appearance); }

    Ref<NRUKThemedColor> paper = make<NRUKThemedColor>(NSColor::white(), NSColor::black());
};

TEST_F(NRUKThemedColorTest, FollowsTheApplicationButWhatIsDerivedStaysFixed) {
    const auto faded = paper->withAlphaComponent(0.5);
    const auto swapped = swappedNRUKThemedColor(paper);
    const auto blended = paper->blended(0.5, *NSColor::black());
    // A single colour serves both appearances.
    const auto alwaysRed = make<NRUKThemedColor>(NSColor::red());
    EXPECT_EQ(paper->redComponent(), 1);
    EXPECT_EQ(swapped->redComponent(), 0);

    switchTo(NSAppearance::darkAqua);
    EXPECT_EQ(paper->redComponent(), 0);
    EXPECT_EQ(swapped->redComponent(), 1);
    // The alpha applies to each variant and the result still follows the application, so it is now
    // a half transparent black.
    EXPECT_EQ(faded->cgColor(), CGColor::black().withAlpha(0.5));
    EXPECT_EQ(alwaysRed->cgColor(), NSColor::red()->cgColor());
    // Blended while light, half white and half black, which gives 0.5. A blend that followed the
    // switch would give 0 here.
    EXPECT_EQ(blended->redComponent(), 0.5);
    EXPECT_FALSE(isThemed(*blended));
    EXPECT_EQ(swappedNRUKThemedColor(blended), blended);
}

TEST_F(NRUKThemedColorTest, EqualsOnlyAThemedColourOfTheSameTwoVariants) {
    EXPECT_TRUE(isEqual(paper, swappedNRUKThemedColor(swappedNRUKThemedColor(paper))));
    EXPECT_FALSE(isEqual(paper, make<NRUKThemedColor>(NSColor::white(), NSColor::red())));
    // White is what paper shows now, yet the two differ, whichever side is asked.
    EXPECT_FALSE(isEqual(paper, NSColor::white()));
    EXPECT_FALSE(isEqual(NSColor::white(), paper));
}

TEST_F(NRUKThemedColorTest, ComesBackFromAnArchiveOnlyWithBothVariants) {
    // The dark variant is itself themed, so the archive has to carry two levels.
    const auto nested = make<NRUKThemedColor>(make<NSColor>(0.1, 0.2, 0.3, 0.4), paper);
    const auto archive = NSKeyedArchiver::archivedData(*nested);
    ASSERT_TRUE(archive);
    EXPECT_TRUE(isEqual(NSKeyedUnarchiver::unarchivedObject<NSColor>(*archive), nested));

    // A missing dark variant and an object that is no colour are both refused.
    for (const Ref<NSObject>& dark : {Ref<NSObject>(), make<NSObject>()}) {
        NSCoder coder;
        coder.encodeObject(NSColor::red(), "any");
        coder.encodeObject(dark, "dark");
        EXPECT_FALSE(NSClass::named("NRUKThemedColor")->decode(coder));
    }
}

TEST_F(NRUKThemedColorTest, StopsWithoutAColour) {
    EXPECT_DEATH(make<NRUKThemedColor>(), "init has not been implemented");
    EXPECT_DEATH(make<NRUKThemedColor>(nullptr, NSColor::red()), "Please use init");
}

TEST_F(NRUKThemedColorTest, TheObserverAnnouncesChangesUntilEveryStartHasHadItsStop) {
    auto& observer = NRUKAppAppearanceObserver::shared();
    std::vector<bool> announced;
    const auto observation = NotificationCenter::default_().addObserver(
        appAppearanceChanged, &app, [&](const auto&) { announced.push_back(isDarkMode()); });

    // Starts are counted. After two starts and one stop the switch to light is still announced;
    // after the second stop the switch to dark is not, which leaves true and false.
    observer.startObserving();
    observer.startObserving();
    switchTo(NSAppearance::darkAqua);
    observer.stopObserving();
    switchTo(NSAppearance::aqua);
    observer.stopObserving();
    switchTo(NSAppearance::darkAqua);
    EXPECT_EQ(announced, (std::vector{true, false}));
}

}  // namespace
}  // namespace NuvriUIKit
