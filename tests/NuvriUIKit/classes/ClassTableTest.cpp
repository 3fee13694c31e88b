/*
 * Walks the table of built-in classes and checks that their names are in strict order and that
 * each view among them can be made from interface text. `decode` is the common route: it writes a
 * one-object interface, instantiates it and casts the result. The walk then shows each view, looks
 * for layout conflicts and makes sure that the view is freed, while classes that refuse decoding
 * are expected to end the process.
 */
#include "NuvriUIKit/buttons/NRUKTooltipButton.h"
#include "NuvriUIKit/buttons/toggles/NRUKAnimatedToggleButton.h"
#include "NuvriUIKit/foundation/views/NRUKRotationView.h"
#include "NuvriUIKit/indicators/NRUKCircularProgressView.h"
#include "NuvriUIKit/indicators/NRUKLinearProgressView.h"
#include "NuvriUIKit/text/NRUKLabelWithExpansionTooltip.h"
#include "NuvriUIKit/text/NRUKStatefulLabel.h"
#include "platform/core/NSClass.h"
#include "platform/views/NSNib.h"
#include "tests/support/ThemedTest.h"

#include <map>
#include <set>
#include <string>
#include <utility>

namespace NuvriUIKit {
namespace {

class ClassTableTest : public ThemedTest {
protected:
    // Returns null when instantiation yields nothing. Attributes go into the markup as they stand,
    // so their values need single quotes and cannot contain one.
    template <class View = NSView>
    static Ref<View> decode(const std::string& name, const std::string& attributes = "") {
        const std::string file = "<interface><object class='" + name + "' " + attributes + "/></interface>";
        const auto objects = NSNib::fromString(file).value().instantiate();
        return objects ? as<View>(objects->front()) : nullptr;
    }
};

TEST_F(ClassTableTest, TheRowsAreSortedAndNoneIsRepeated) {
    std::string previous;
    for (const NSClass& row : builtInClasses()) {
        const std::string name = plainClassName(row.type());
        // Stores the new name and compares the one before it. The strict comparison catches a
        // repeated name as well as a misplaced one.
        EXPECT_LT(std::exchange(previous, name), name);
    }
}

TEST_F(ClassTableTest, EveryViewComesFromAnInterfaceFileAndIsLaidOutOrStopsTheProcess) {
    // Rows skipped by the walk. A new table row that is not a view has to be listed here, or the
    // frame and layout checks below will be applied to it.
    const std::set<std::string> notViews{
        "ContentViewControllerBase",
        "ModuleBackgroundControllerBase",
        "NRUKBlockingOpenPanel",
        "NRUKPanel",
        "NRUKShadowLayer",
        "NRUKShapeLayer",
        "NRUKSheetBase",
        "NRUKSheetWindowBase",
        "NRUKThemedColor",
        "NRUKThemedImage",
        "NRUKVectorImage",
        "NRUKWindow",
        "NSColor",
        "NSImage",
        "NSObject",
        "NSPanel",
        "NSSystemColor",
        "NSViewController",
        "NSWindow",
        "TitleBarBackgroundControllerBase",
    };
    // Classes whose decoding ends the process, each with a regular expression for the error
    // output; hence the escaped brackets.
    const std::map<std::string, std::string> lastWords{
        {"NRUKCardSelectionVisualOverlay", ""},
        {"NRUKSelectionView", ""},
        {"NRUKStatusView", "init\\(coder:\\) has not been implemented"},
    };

    for (const NSClass& row : builtInClasses()) {
        const std::string name = plainClassName(row.type());
        SCOPED_TRACE(name);
        if (notViews.contains(name))
            continue;
        if (lastWords.contains(name)) {
            // The death test decodes in a child process, so the loop carries on afterwards.
            EXPECT_DEATH(decode(name), lastWords.at(name));
            continue;
        }

        Ref<NSView> view = decode(name, "frame='1 2 300 200'");
        ASSERT_TRUE(view);
        // Compares the dynamic type, so an object of a mere base class would not pass.
        EXPECT_EQ(plainClassName(typeid(*view)), name);
        EXPECT_EQ(view->frame(), (CGRect{1, 2, 300, 200}));
        show(view);
        EXPECT_THAT(conflictsIn(content()), testing::IsEmpty());

        view->removeFromSuperview();
        // Gives up the test's own reference and lets pending work finish; a view still alive after
        // that is being held by something else, such as a reference cycle.
        const Weak<NSView> released = std::exchange(view, nullptr);
        ui.settle();
        EXPECT_FALSE(released);
    }
}

TEST_F(ClassTableTest, TheFileGivesThemTheirValues) {
    EXPECT_EQ(decode<NRUKStatefulLabel>("NRUKStatefulLabel", "stringValue='Inbox'")->stringValue(), "Inbox");
    // 0.5 and 1.5 are exact in binary, so the parsed numbers can be compared without a tolerance.
    EXPECT_EQ(decode<NRUKLinearProgressView>("NRUKLinearProgressView", "progress='0.5'")->progress(), 0.5);
    EXPECT_EQ(decode<NRUKCircularProgressView>("NRUKCircularProgressView", "startAngle='3'")->startAngle(), 3);
    EXPECT_EQ(decode<NRUKTooltipButton>("NRUKTooltipButton", "tooltipSymbol='i'")->tooltipSymbol(), "i");
    EXPECT_EQ(decode<NRUKRotationView>("NRUKRotationView", "angle='1.5'")->angle(), 1.5);
    EXPECT_TRUE(decode<NRUKTooltipButton>("NRUKTooltipButton", "isSelected='true'")->isSelected());

    const auto label = decode<NRUKLabelWithExpansionTooltip>("NRUKLabelWithExpansionTooltip",
                                                             "stringValue='Path' showTooltipWhenNotTruncated='false'");
    EXPECT_EQ(label->stringValue(), "Path");
    EXPECT_FALSE(label->showTooltipWhenNotTruncated());

    // Three attributes on one object show that text and flags are read together without disturbing
    // each other.
    const auto toggle =
        decode<NRUKAnimatedToggleButton>("NRUKAnimatedToggleButton", "onText='Yes' offText='No' isSelected='true'");
    EXPECT_EQ(toggle->onText(), "Yes");
    EXPECT_EQ(toggle->offText(), "No");
    EXPECT_TRUE(toggle->isSelected());
}

}  // namespace
}  // namespace NuvriUIKit
