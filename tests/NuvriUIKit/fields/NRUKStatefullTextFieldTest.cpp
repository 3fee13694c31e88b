/*
 * Checks a text field that acts as a link: its look in each pointer state, and when a press counts
 * as a click, a double click or nothing. The fixture replaces the theme's fonts, shows one field
 * and logs its callbacks by name. Without a double-click callback clicks are reported at once.
 * With one, a single click is held back for about 400 ms, so these tests advance the time before
 * they read the log.
 */
#include "NuvriUIKit/fields/text/NRUKStatefullTextField.h"

#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Fields.h"
#include "tests/support/ThemedTest.h"

#include <string>
#include <vector>

namespace NuvriUIKit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Colour and size both differ from state to state, so a test can tell which state supplied the one
// and which the other.
NRUKStatefulSettings<NRUKFontSettings> fonts() {
    return {{.normal = {.color = NSColor::black(), .size = 13},
             .hover = NRUKFontSettings{.color = NSColor::blue(), .size = 15},
             .pressed = NRUKFontSettings{.color = NSColor::red(), .size = 17}}};
}

class StatefullTextFieldTest : public ThemedTest {
protected:
    StatefullTextFieldTest() {
        // Set before the field is made, so that the field takes these fonts from the theme and the
        // tests need not style it.
        NRUKStyleGuide::NRUKStatefullTextField::fontSettings = fonts;
        link = make<NRUKStatefullTextField>();
        link->setStringValue("Terms of use");
        link->setClickCallback(logging("click"));
        show(link);
    }

    NRUKStatefullTextField::ClickCallback logging(std::string entry) {
        return [this, entry](NRUKStatefullTextField&) { log.push_back(entry); };
    }

    // Reads the attributes of the first character, so the text must not be empty.
    NSTextAttributes shown() const { return link->attributedStringValue().attributesAt(0); }
    bool shows(const Ref<NSColor>& color) const { return isEqual(shown().foregroundColor, color); }

    Ref<NRUKStatefullTextField> link;
    std::vector<std::string> log;
};

TEST_F(StatefullTextFieldTest, ColourAndUnderlineFollowThePointer) {
    ui.move(*link);
    EXPECT_TRUE(shows(NSColor::blue()));
    EXPECT_FALSE(shown().underlineStyle);
    ui.moveAway();
    const auto atRest = ui.snapshot(*link);

    link->setUnderlineOnHover(true);
    ui.press(*link);
    EXPECT_TRUE(shows(NSColor::red()));
    // Released inside, the field goes back to the hover look and not to the normal one, because
    // the pointer is still over it.
    ui.release();
    EXPECT_TRUE(shows(NSColor::blue()));
    EXPECT_EQ(shown().underlineStyle, NSUnderlineStyle::single);
    ui.moveAway();
    // Comparing whole pictures also catches an underline left behind after the hover.
    EXPECT_TRUE(ui.snapshot(*link)->isEqual(*atRest));
}

TEST_F(StatefullTextFieldTest, EveryReleaseInsideIsAClickAndOneOutsideIsNot) {
    ui.drag(*link, content());
    EXPECT_THAT(log, IsEmpty());
    EXPECT_TRUE(shows(NSColor::black()));

    // No double-click callback is set, so both releases count as clicks, without a wait.
    ui.doubleClick(*link);
    EXPECT_THAT(log, ElementsAre("click", "click"));
}

TEST_F(StatefullTextFieldTest, ASingleClickWaitsForASecondAndOutlivesTheFieldsRemoval) {
    link->setDoubleClickCallback(logging("double"));
    ui.click(*link);
    const Weak weak = link;
    // Drops the fixture's reference while the click is still waiting. The click must arrive all
    // the same, and after it nothing may keep the field alive.
    std::exchange(link, nullptr)->removeFromSuperview();
    ui.advance(390ms);
    EXPECT_THAT(log, IsEmpty());
    ui.advance(20ms);
    EXPECT_THAT(log, ElementsAre("click"));
    EXPECT_FALSE(weak);
}

TEST_F(StatefullTextFieldTest, NeitherASlowDoubleClickNorATripleClickIsASingleOne) {
    link->setDoubleClickCallback(logging("double"));
    ui.click(*link);
    ui.advance(300ms);
    // The second press comes 300 ms after the click, within the wait, but its release comes at 500
    // ms, past it. It must still make a double click, and the third press must add nothing.
    for (int press = 2; press <= 3; ++press) {
        ui.press(*link);
        ui.advance(200ms);
        ui.release();
    }
    ui.advance(1s);
    EXPECT_THAT(log, ElementsAre("double"));
}

TEST_F(StatefullTextFieldTest, ASecondPressThatIsDraggedAwayLeavesTheFirstClick) {
    link->setDoubleClickCallback(logging("double"));
    // The second press starts at 100 ms, so its release outside falls at 200 ms, during the wait,
    // or at 400 ms, when the wait is over. The first click must be reported once in either case.
    for (const auto wait : {100ms, 300ms}) {
        ui.click(*link);
        ui.advance(100ms);
        ui.press(*link);
        ui.move({content(), {300, 300}});
        ui.advance(wait);
        ui.release();
        ui.advance(1s);
        EXPECT_THAT(std::exchange(log, {}), ElementsAre("click")) << "released after " << wait.count() << " ms";
    }
}

TEST_F(StatefullTextFieldTest, SpaceAndTheScreenReaderClickAtOnce) {
    link->setDoubleClickCallback(logging("double"));
    ui.key(KeyCode::tab);
    ui.key(KeyCode::return_);
    ui.key(KeyCode::space);
    EXPECT_THAT(log, ElementsAre("click"));

    // A disabled field leaves the tab order, yet a press through accessibility still clicks and
    // reports success.
    link->setEnabled(false);
    EXPECT_FALSE(link->canBecomeKeyView());
    EXPECT_TRUE(link->accessibilityPerformPress());
    EXPECT_THAT(log, ElementsAre("click", "click"));
}

TEST_F(StatefullTextFieldTest, IsAButtonTitledWithItsText) {
    // Setting the text in the constructor may have left records, so they are cleared to count just
    // the one notification for the new title.
    ui.record().accessibility.clear();
    link->setStringValue("Privacy");
    EXPECT_EQ(link->accessibilityRole(), NSAccessibilityRole::button);
    EXPECT_EQ(link->accessibilityTitle(), "Privacy");
    ASSERT_EQ(ui.record().accessibility.size(), 1U);
    EXPECT_EQ(ui.record().accessibility[0].notification, NSAccessibilityNotification::titleChanged);
}

TEST_F(StatefullTextFieldTest, AStyleTakesItsFontFromTheStateAndItsColourFromThePointer) {
    link->setUnderlineOnHover(true);
    ui.move(*link);
    const Ref style = &link->style();
    // The pointer hovers while the style is applied for the pressed state: the size is 17, from
    // pressed, and the colour stays the blue of hover.
    style->apply(fonts(), NRUKStatefulViewStates::pressed);
    EXPECT_EQ(shown().font->pointSize(), 17);
    EXPECT_TRUE(shows(NSColor::blue()));

    std::exchange(link, nullptr)->removeFromSuperview();
    EXPECT_FALSE(style->component());
    // The style outlives its field here, and applying it without a component must do no harm.
    style->apply(fonts(), NRUKStatefulViewStates::normal);
}

}  // namespace
}  // namespace NuvriUIKit
