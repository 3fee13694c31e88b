/*
 * Builds views from small interface files held in strings and checks the class and the values that
 * come out. The first two tests go through `decode`, which returns the one object that the file
 * describes, and the last expects the same call to end the process for some classes.
 */
#include "NuvriUIKit/buttons/NRUKTooltipButton.h"
#include "NuvriUIKit/buttons/toggles/NRUKAnimatedToggleButton.h"
#include "NuvriUIKit/indicators/NRUKCircularProgressView.h"
#include "NuvriUIKit/indicators/NRUKLinearProgressView.h"
#include "NuvriUIKit/text/NRUKLabelWithExpansionTooltip.h"
#include "NuvriUIKit/text/NRUKStatefulLabel.h"
#include "platform/core/NSClass.h"
#include "platform/views/NSNib.h"
#include "tests/support/ThemedTest.h"

#include <string>

namespace NuvriUIKit {
namespace {

class DecodingTest : public ThemedTest {
protected:
    // The result is null when nothing could be instantiated, so callers that go on to use it
    // depend on success.
    template <class View = NSView>
    static Ref<View> decode(const std::string& name, const std::string& attributes = "") {
        // The attributes are pasted in unescaped, as name='value' pairs parted by spaces, so a
        // value must not contain a single quote.
        const std::string file = "<interface><object class='" + name + "' " + attributes + "/></interface>";
        const auto objects = NSNib::fromString(file).value().instantiate();
        return objects ? as<View>(objects->front()) : nullptr;
    }
};

TEST_F(DecodingTest, LabelsIndicatorsAndButtonsComeFromAnInterfaceFileAndShow) {
    for (const char* name : {"NRUKAccessoriesArrowView",
                             "NRUKAnimatedToggleButton",
                             "NRUKBadge",
                             "NRUKCheckBox",
                             "NRUKCircularProgressView",
                             "NRUKElipsesAnimation",
                             "NRUKImageButton",
                             "NRUKInteractiveLabel",
                             "NRUKLabel",
                             "NRUKLabelWithExpansionTooltip",
                             "NRUKLinearProgressView",
                             "NRUKLinearUndeterministicProgressView",
                             "NRUKOptionSelectorWithStepper",
                             "NRUKRadioButton",
                             "NRUKSeparator",
                             "NRUKSimpleButton",
                             "NRUKStackButton",
                             "NRUKStatefulLabel",
                             "NRUKStepper",
                             "NRUKStepperButton",
                             "NRUKTextButton",
                             "NRUKTooltipButton"}) {
        const auto view = decode(name);
        // Has to be an assertion that ends the test, as the next line dereferences the view. The
        // name is printed because the loop would not show which class failed.
        ASSERT_TRUE(view) << name;
        // `typeid` of the dereferenced view gives its dynamic class, so a fallback to a plain base
        // class would fail here although the pointer is set.
        EXPECT_EQ(plainClassName(typeid(*view)), name);
        show(view);
    }
}

TEST_F(DecodingTest, TheFileGivesThemTheirValues) {
    EXPECT_EQ(decode<NRUKStatefulLabel>("NRUKStatefulLabel", "stringValue='Inbox'")->stringValue(), "Inbox");
    // 0.5 has an exact binary form, so comparing for equality is sound. The temporary view lives
    // until the end of the statement, long enough for its getter.
    EXPECT_EQ(decode<NRUKLinearProgressView>("NRUKLinearProgressView", "progress='0.5'")->progress(), 0.5);
    EXPECT_EQ(decode<NRUKCircularProgressView>("NRUKCircularProgressView", "startAngle='3'")->startAngle(), 3);
    EXPECT_EQ(decode<NRUKTooltipButton>("NRUKTooltipButton", "tooltipSymbol='i'")->tooltipSymbol(), "i");

    // Two attributes in one string, one text and one boolean, show that they are read side by
    // side.
    const auto label = decode<NRUKLabelWithExpansionTooltip>("NRUKLabelWithExpansionTooltip",
                                                             "stringValue='Path' showTooltipWhenNotTruncated='false'");
    EXPECT_EQ(label->stringValue(), "Path");
    EXPECT_FALSE(label->showTooltipWhenNotTruncated());

    const auto toggle =
        decode<NRUKAnimatedToggleButton>("NRUKAnimatedToggleButton", "onText='Yes' offText='No' isSelected='true'");
    EXPECT_EQ(toggle->onText(), "Yes");
    EXPECT_EQ(toggle->offText(), "No");
    EXPECT_TRUE(toggle->isSelected());
}

TEST_F(DecodingTest, AViewThatNoFileCanDescribeStopsTheProcess) {
    // The statement runs in a child process, so the test survives it. The pattern is matched
    // against the error output, and the doubled backslashes make the parentheses literal.
    EXPECT_DEATH(decode("NRUKStatusView"), "init\\(coder:\\) has not been implemented");
    // An empty pattern matches whatever is printed, so here just the death itself counts.
    EXPECT_DEATH(decode("NRUKSelectionView"), "");
    EXPECT_DEATH(decode("NRUKCardSelectionVisualOverlay"), "");
}

}  // namespace
}  // namespace NuvriUIKit
