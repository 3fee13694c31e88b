#include "NuvriUIKit/text/NRUKLabelWithExpansionTooltip.h"

#include "NuvriUIKit/foundation/tooltips/NRUKTextTooltipCreator.h"
#include "NuvriUIKit/foundation/windows/NRUKWindow.h"
#include "platform/controls/text/NSTextField.h"
#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

class ExpansionTooltipTest : public ThemedTest {
protected:
    ExpansionTooltipTest() : ThemedTest([](CGRect frame) -> Ref<NSWindow> { return make<NRUKWindow>(frame); }) {
        label->setToolTipCreationContext(make<NRUKTextTooltipCreator>(
            NSAttributedString("All of it"), NRUKTextTooltipCreator::TooltipWidth::unlimited()));
    }

    bool showsTooltipFor(std::string_view text) {
        ui.moveAway();
        ui.advance(1s);
        label->setStringValue(text);
        ui.move(*label);
        ui.advance(1s);
        return !window->childWindows().empty();
    }

    Ref<NRUKLabelWithExpansionTooltip> label = place(make<NRUKLabelWithExpansionTooltip>(), {50, 150, 100, 24});
};

TEST_F(ExpansionTooltipTest, CanKeepItsTooltipForTextThatIsCut) {
    EXPECT_TRUE(showsTooltipFor("Short"));
    label->setShowTooltipWhenNotTruncated(false);
    EXPECT_FALSE(showsTooltipFor("Short"));
    EXPECT_TRUE(showsTooltipFor("A text that is far too long for the label"));
}

TEST_F(ExpansionTooltipTest, TakesItsFontAtTheFirstDisplayOrWhenGivenOne) {
    const auto& field = *as<NSTextField>(label->subviews().front());
    ui.settle();
    EXPECT_EQ(field.font()->pointSize(), 15);
    label->style().apply({.size = 11, .lineBreakMode = NSLineBreakMode::byClipping});
    EXPECT_EQ(field.font()->pointSize(), 11);
    EXPECT_EQ(field.lineBreakMode(), NSLineBreakMode::byTruncatingMiddle);
}

}  // namespace
}  // namespace NuvriUIKit
