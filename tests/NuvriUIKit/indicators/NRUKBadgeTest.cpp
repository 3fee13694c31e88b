/*
 * Checks which content a badge shows as counts, images, custom views and styles are assigned in
 * turn. shown() turns the badge's subview into a word, and both tests walk through a table whose
 * entries start from the state that the one before left behind.
 */
#include "NuvriUIKit/indicators/NRUKBadge.h"

#include "platform/controls/NSImageView.h"
#include "platform/controls/text/NSTextField.h"
#include "platform/graphics/NSImage.h"
#include "tests/NuvriUIKit/indicators/IndicatorTest.h"

namespace NuvriUIKit {
namespace {

class NRUKBadgeTest : public IndicatorTest {
protected:
    /// The count, or the kind of the content.
    std::string shown() const {
        // Checked on each call: a hidden badge holds no subview and a visible one holds exactly
        // one.
        EXPECT_EQ(badge->subviews().size(), badge->isHidden() ? 0U : 1U);
        if (badge->subviews().empty())
            return "nothing";
        const auto& view = badge->subviews().front();
        if (const auto* label = as<NSTextField>(view))
            return label->stringValue();
        return as<NSImageView>(view) ? "image" : "view";
    }

    Ref<NRUKBadge> badge = show(make<NRUKBadge>());
};

TEST_F(NRUKBadgeTest, ShowsACountUpToNineOnARoundBackground) {
    EXPECT_EQ(shown(), "nothing");
    // Zero stands between larger counts, so the badge must also come back from being hidden.
    // Ending on 1 keeps it visible for the colour checks.
    const std::pair<std::size_t, const char*> counts[] = {{9, "9"}, {10, "9+"}, {0, "nothing"}, {250, "9+"}, {1, "1"}};
    for (const auto& [count, text] : counts) {
        badge->setBadgeCount(count);
        EXPECT_EQ(shown(), text);
    }
    EXPECT_TRUE(shows(*badge, {2, 10}, NRUKTheme::critical()));
    // (1, 1) lies about 12.7 from the centre, outside a circle of radius 10, while (2, 10) is 8
    // away and clear of the digit.
    EXPECT_TRUE(shows(*badge, {1, 1}, white));
    EXPECT_EQ(badge->frame().size, (CGSize{20, 20}));

    badge->style().apply({.fontSettings = NRUKFontSettings{.color = green}, .backgroundSettings = blue});
    EXPECT_TRUE(shows(*badge, {2, 10}, blue));
    EXPECT_EQ(as<NSTextField>(badge->subviews().front())->textColor(), green);
}

TEST_F(NRUKBadgeTest, LastAssignmentDecidesWhatIsShownUntilAStyleBringsBackTheCount) {
    struct Step {
        std::function<void()> assign;
        const char* shown;
        const char* shownOnceStyled;
    };
    const auto image = make<NSImage>(CGSize{12, 12});
    const Step steps[] = {
        {[&] { badge->setBadgeCount(3); }, "3", "3"},
        {[&] { badge->setImage(image); }, "image", "3"},
        {[&] { badge->setCustomView(make<NSView>()); }, "view", "3"},
        {[&] { badge->setBadgeCount(0); }, "nothing", "nothing"},
        {[&] { badge->setImage(image); }, "image", "image"},
        {[&] { badge->setImage(nullptr); }, "nothing", "nothing"},
        {[&] { badge->setBadgeCount(2); }, "2", "2"},
        {[&] { badge->setCustomView(nullptr); }, "nothing", "2"},
    };
    for (const auto& step : steps) {
        step.assign();
        ui.settle();
        EXPECT_EQ(shown(), step.shown);
        // Styling restores a count above zero. After setBadgeCount(0) there is none to restore, so
        // the image set next survives.
        badge->style().apply({.backgroundSettings = blue});
        ui.settle();
        EXPECT_EQ(shown(), step.shownOnceStyled) << step.shown;
    }
    EXPECT_EQ(badge->badgeCount(), 2U);
}

}  // namespace
}  // namespace NuvriUIKit
