/*
 * Checks the layout, nib, subview and accessibility helpers by the frames, constraints and posts
 * that they leave behind. The tests share a box of 200 by 100 and a child that has no superview
 * until a test adds it. Frames are read through frameOf(), which lets pending layout run first.
 * Coordinates start at the bottom left, so a bottom inset shows up as y.
 */
#include "NuvriUIKit/foundation/extensions/NRUKAccessibility.h"
#include "NuvriUIKit/foundation/extensions/NRUKConstraintSet.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+fromNib.h"
#include "NuvriUIKit/foundation/extensions/NRUKOptionSet+Extensions.h"
#include "platform/controls/NSStackView.h"
#include "platform/core/NSClass.h"
#include "tests/platform/graphics/Matchers.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Its name is what counts: the loader looks for Sidebar.nib and puts the class name in its
// messages.
class Sidebar final : public NSView {};

class ViewExtensionsTest : public ThemedTest {
protected:
    CGRect frameOf(const Ref<NSView>& view) {
        ui.settle();
        return view->frame();
    }

    Ref<NSView> box = place(make<NSView>(), {0, 0, 200, 100});
    Ref<NSView> child = make<NSView>();
};

TEST_F(ViewExtensionsTest, EmplacedContentIsInsetFromTheLeadingEdgeAndReplacesOthersOnlyIfAsked) {
    const auto earlier = make<NSView>();
    emplaceContentView(*box, earlier, {.padding = 10});
    // x is the left inset and y the bottom one; the width is 200 - 2 - 4 = 194 and the height 100
    // - 1 - 3 = 96.
    emplaceContentView(*box, child, {.insets = {.top = 1, .left = 2, .bottom = 3, .right = 4}});
    EXPECT_THAT(frameOf(earlier), IsRect(10, 10, 180, 80));
    EXPECT_THAT(frameOf(child), IsRect(2, 3, 194, 96));
    // The left inset belongs to the leading edge, so after the flip the right inset of 4 becomes
    // x, with no new call to the helper.
    app.setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    EXPECT_THAT(frameOf(child), IsRect(4, 3, 194, 96));

    addExactConstraints(*child, {.height = 20});
    // The child is already inside the box, yet must survive the removal of the others. Its old
    // insets go: x is 0, the width the full 200, and y is (100 - 20) / 2 = 40.
    emplaceVerticallyCentered(*box, box->subviews().back(), true);
    EXPECT_THAT(box->subviews(), ElementsAre(child));
    EXPECT_THAT(frameOf(child), IsRect(0, 40, 200, 20));
}

TEST_F(ViewExtensionsTest, AConstantConstraintIsChangedInPlaceAndOthersAreLeftAlone) {
    using enum NSLayoutRelation;
    constexpr auto width = NSLayoutAttribute::width;
    emplaceContentViewPinningAnchors(*box, child, {NSLayoutAttribute::left, NSLayoutAttribute::bottom});
    addExactConstraints(*child, {.height = 10});
    // This weak width, 10 like the height, gives way to a constant and comes back into force once
    // that is gone.
    child->addConstraint(withPriority(child->widthAnchor().constraintEqualTo(child->heightAnchor()), 250));
    setConstantConstraint(*child, width, lessThanOrEqual, 90);
    setConstantConstraint(*child, width, equal, 30);
    // Had the 30 stayed beside the 50, two equal-width constraints would contradict each other.
    setConstantConstraint(*child, width, equal, 50);
    EXPECT_EQ(frameOf(child).width(), 50);

    setConstantConstraint(*child, width, equal, std::nullopt);
    setConstantConstraint(*child, width, equal, std::nullopt);
    EXPECT_EQ(frameOf(child).width(), 10);
    EXPECT_EQ(findConstantConstraint(*child, child->constraints(), width, lessThanOrEqual)->constant(), 90);
}

TEST_F(ViewExtensionsTest, AStackLosesOnlyTheViewsThatItArranges) {
    const auto stack = make<NSStackView>();
    stack->addArrangedSubview(make<NSView>());
    stack->addSubview(child);
    removeSubviews(*stack);
    EXPECT_THAT(stack->views(), IsEmpty());
    EXPECT_THAT(stack->subviews(), ElementsAre(child));
}

TEST_F(ViewExtensionsTest, AConstraintSetSwitchesBetweenLayouts) {
    emplaceContentViewPinningAnchors(*box, child, {NSLayoutAttribute::left, NSLayoutAttribute::bottom});
    NRUKConstraintSet<bool> layouts;
    layouts.store(true, {child->widthAnchor().constraintEqualToConstant(80)});
    // False means that nothing changed: here no layout is stored under the key, and at the second
    // activate(true) that layout is already in force.
    EXPECT_FALSE(layouts.activate(false));
    layouts.store(false, {child->widthAnchor().constraintEqualToConstant(20)});
    EXPECT_TRUE(layouts.activate(true));
    EXPECT_FALSE(layouts.activate(true));
    EXPECT_EQ(frameOf(child).width(), 80);

    layouts.deactivateAll();
    EXPECT_TRUE(layouts.activate(false));
    EXPECT_EQ(frameOf(child).width(), 20);

    // Widths to a constant sit on the child itself and the pins on the box, so an empty list shows
    // that reset() took out the stored ones.
    layouts.reset();
    EXPECT_THAT(child->constraints(), IsEmpty());
    EXPECT_FALSE(layouts.activate(true));
}

TEST_F(ViewExtensionsTest, AViewIsFilledFromTheInterfaceFileOfItsClassOrTheProcessStops) {
    const TemporaryFolder folder;
    const Bundle bundle(folder.path());
    const auto sidebar = make<Sidebar>();
    // The statement of a death test runs in a child process, so sidebar gains no subview here and
    // index 0 below is the loaded view.
    EXPECT_DEATH(addSubviewFromNib(*sidebar, bundle), "Can't load nib for class Sidebar");
    folder.write("Sidebar.nib", "<interface><object");
    EXPECT_DEATH(addSubviewFromNib(*sidebar, bundle), "Can't load nib for class Sidebar");
    folder.write("Sidebar.nib", R"(<interface><object class="NSObject"/></interface>)");
    EXPECT_DEATH(addSubviewFromNib(*sidebar, bundle),
                 R"(No view found in nib for class Sidebar\. Objects in nib Optional\(1\))");

    folder.write("Sidebar.nib",
                 R"(<interface><object class="NSObject"/><object class="NRUKFlippedView"/></interface>)");
    addSubviewFromNib(*sidebar, bundle);
    emplaceContentView(*box, sidebar);
    EXPECT_TRUE(sidebar->subviews().at(0)->isFlipped());
    EXPECT_THAT(frameOf(sidebar->subviews().at(0)), IsRect(0, 0, 200, 100));
}

TEST_F(ViewExtensionsTest, AccessibilityHelpersShapeTheTreeAndKeepWhatIsNotGiven) {
    const auto other = place(make<NSView>(), {}, box.get());
    box->addSubview(child);
    nruk_accessibilitySet(*other);
    nruk_accessibilitySet(*child, {.label = "Send", .role = NSAccessibilityRole::button});
    nruk_accessibilitySet(*child, {.help = "Sends the draft"});
    EXPECT_EQ(child->accessibilityLabel() + "/" + child->accessibilityHelp(), "Send/Sends the draft");
    EXPECT_EQ(child->accessibilityRole(), NSAccessibilityRole::button);

    // The other view is a subview of the box too, but the group lists just what it encloses.
    nruk_accessibilityGroup(*box, {.title = "Actions", .enclosing = {child}});
    EXPECT_EQ(box->accessibilityRole(), NSAccessibilityRole::group);
    EXPECT_THAT(NSAccessibility::unignoredChildren(*window), ElementsAre(box));
    EXPECT_THAT(NSAccessibility::unignoredChildren(*box), ElementsAre(child));

    // With the box ignored, a search from the window passes through it and meets the listed
    // element.
    nruk_accessibilityDisable(*box, NSAccessibilityElement::Elements{other});
    EXPECT_THAT(NSAccessibility::unignoredChildren(*window), ElementsAre(other));
}

TEST_F(ViewExtensionsTest, AnAnnouncementComesFromItsElementOrTheMainWindowOrNotAtAll) {
    auto& posts = ui.record().accessibility;
    // Clearing first makes the size and the indices below count from this test's own
    // announcements.
    posts.clear();
    NRUKAccessibility::announce("Saved", box.get());
    NRUKAccessibility::announce("Sent");
    window->close();
    NRUKAccessibility::announce("Lost");
    ASSERT_EQ(posts.size(), 2U);
    EXPECT_EQ(posts[0].element, box.get());
    EXPECT_EQ(posts[1].element, window.get());
    EXPECT_EQ(posts[1].text, "Sent");
    EXPECT_EQ(posts[1].notification, NSAccessibilityNotification::announcementRequested);
}

TEST(OptionSetElementsTest, ListsEveryBitInAscendingOrderUpToTheSign) {
    enum class Bit : std::int8_t {};
    using Bits = OptionSet<Bit>;
    const auto bits = [](int value) { return Bits(static_cast<std::int8_t>(value)); };
    // In eight signed bits 0b1000'1010 is -118 and its top bit alone -128, so the order follows
    // bit positions, not signed values.
    EXPECT_THAT(elements(bits(0b1000'1010)), ElementsAre(bits(2), bits(8), bits(128)));
    EXPECT_THAT(elements(Bits()), IsEmpty());
}

}  // namespace
}  // namespace NuvriUIKit
