/*
 * Checks where NSStackView puts its views and how much work the layout behind it does. The plain
 * tests share one 300 by 40 stack and three views of known size, and compare positions read after
 * a layout with numbers worked out by hand. A second fixture has no such numbers: it edits one
 * stack at random and holds it against a stack built in one go from the same state. The form tests
 * use many rows, to check positions in a long column and how the engine's count of its work grows
 * with the rows.
 */
#include "platform/controls/NSStackView.h"

#include "platform/views/layout/internal/LayoutEngine.h"
#include "tests/support/LayoutForm.h"
#include "tests/support/UITest.h"

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <tuple>

namespace NuvriUIKit {
namespace {

using enum NSStackView::Gravity;
using enum NSUserInterfaceLayoutOrientation;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class NSStackViewTest : public UITest {
protected:
    /// Where each view that is shown starts and ends in the row.
    std::vector<std::pair<CGFloat, CGFloat>> spans() {
        // Frames are stale until a layout has run, so whatever a test changed since the last one
        // is settled here first.
        stack->layoutSubtreeIfNeeded();
        std::vector<std::pair<CGFloat, CGFloat>> spans;
        // The order is that of views(), leading before center before trailing, and not that of the
        // positions: from right to left the spans run downwards.
        for (const auto& view : stack->views())
            if (!view->isHidden())
                spans.emplace_back(view->frame().minX(), view->frame().maxX());
        return spans;
    }

    Ref<NSStackView> stack = place(make<NSStackView>(), {0, 0, 300, 40});
    Ref<SizedView> a = make<SizedView>(CGSize{20, 10});
    Ref<SizedView> b = make<SizedView>(CGSize{30, 20});
    Ref<SizedView> c = make<SizedView>(CGSize{40, 30});
};

TEST_F(NSStackViewTest, GravitiesKeepToTheEndsAndTheMiddle) {
    stack->addView(c, trailing);
    stack->addView(b, center);
    stack->addView(a, leading);
    EXPECT_THAT(stack->views(), ElementsAre(a, b, c));
    EXPECT_THAT(spans(), ElementsAre(Pair(0, 20), Pair(135, 165), Pair(260, 300)));

    // Inserting a view the stack already holds moves it, so c leaves the trailing end. The middle
    // group is then 40 + 8 + 30 = 78 wide and starts at (300 - 78) / 2 = 111.
    stack->insertView(c, 0, center);
    EXPECT_THAT(stack->views(), ElementsAre(a, c, b));
    EXPECT_THAT(spans(), ElementsAre(Pair(0, 20), Pair(111, 151), Pair(159, 189)));

    // Now a takes the right half, from 150 on. Centred, the middle group would reach 189, so it
    // gives way and ends 8 short of a, at 142.
    a->resize({150, 10});
    app.setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    EXPECT_THAT(spans(), ElementsAre(Pair(150, 300), Pair(102, 142), Pair(64, 94)));
}

TEST_F(NSStackViewTest, SpareRoomGoesToAViewThatHugsLessThanTheStackOrWhenItFills) {
    stack->setViews({a, b, c}, center);
    a->setContentHuggingPriority(251, horizontal);
    // Content hugging is a setting apart from the stack's own hugging priority and stretches
    // nothing here: the 106 wide group stays centred, from (300 - 106) / 2 = 97.
    stack->setContentHuggingPriority(1000, horizontal);
    EXPECT_THAT(spans(), ElementsAre(Pair(97, 117), Pair(125, 155), Pair(163, 203)));

    // The view in the middle gets what the others leave: 300 - 20 - 40 - 2 * 8 = 224.
    const auto stretched = ElementsAre(Pair(0, 20), Pair(28, 252), Pair(260, 300));
    stack->setHuggingPriority(750, horizontal);
    EXPECT_THAT(spans(), stretched);
    stack->setHuggingPriority(1, horizontal);
    stack->setDistribution(NSStackView::Distribution::fill);
    EXPECT_THAT(spans(), stretched);
}

TEST_F(NSStackViewTest, HiddenAndRemovedViewsTakeNeitherRoomNorSpacing) {
    stack->setViews({a, b, c}, leading);
    stack->setSpacing(2);
    EXPECT_EQ(stack->fittingSize(), (CGSize{94, 30}));
    b->setHidden(true);
    EXPECT_THAT(spans(), ElementsAre(Pair(0, 20), Pair(22, 62)));
    b->setHidden(false);
    // Moving a view to another superview is enough to take it out of the stack, without a call to
    // removeView().
    content().addSubview(a);
    EXPECT_THAT(spans(), ElementsAre(Pair(0, 30), Pair(32, 72)));

    stack->setViews({c}, leading);
    EXPECT_EQ(b->superview(), nullptr);
    EXPECT_EQ(stack->fittingSize(), (CGSize{40, 30}));
    stack->removeView(*c);
    // While its frame is turned into constraints the stack keeps its 300 by 40; freed from that,
    // an empty one shrinks to nothing.
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    EXPECT_THAT(spans(), IsEmpty());
    EXPECT_EQ(stack->frame().size, CGSize{});
}

TEST_F(NSStackViewTest, ViewsLineUpAcrossTheStack) {
    stack->setViews({a, b}, leading);
    // y runs upwards, so top puts the 20 high b at 40 - 20 = 20. An alignment meant for the other
    // orientation, such as leading in a row or centerY in a column, comes out centred: (40 - 20) /
    // 2 = 10 and (300 - 30) / 2 = 135. In a column b lies below a, at 40 - 10 - 8 - 20 = 2.
    const struct {
        NSLayoutOrientation orientation;
        NSLayoutAttribute alignment;
        CGRect second;
    } cases[] = {
        {horizontal, NSLayoutAttribute::top, {28, 20, 30, 20}},
        {horizontal, NSLayoutAttribute::bottom, {28, 0, 30, 20}},
        {horizontal, NSLayoutAttribute::leading, {28, 10, 30, 20}},
        {vertical, NSLayoutAttribute::trailing, {270, 2, 30, 20}},
        {vertical, NSLayoutAttribute::centerY, {135, 2, 30, 20}},
    };
    for (const auto& [orientation, alignment, second] : cases) {
        stack->setOrientation(orientation);
        stack->setAlignment(alignment);
        stack->layoutSubtreeIfNeeded();
        EXPECT_EQ(b->frame(), second);
    }
    // The last case leaves the stack vertical, so horizontal is the direction across it, and
    // hugging firmly there pulls both views out to the full width.
    stack->setHuggingPriority(1000, horizontal);
    EXPECT_THAT(spans(), ElementsAre(Pair(0, 300), Pair(0, 300)));
}

TEST_F(NSStackViewTest, HuggingASmallIconDoesNotCrushTheLabelBesideIt) {
    // The 10 high view holds to its height as firmly as the stack clings to its views, yet the 20
    // high one must set the height.
    a->setContentHuggingPriority(1000, vertical);
    stack->setViews({a, b}, center);
    stack->setHuggingPriority(1000, vertical);
    EXPECT_EQ(stack->fittingSize().height, 20);
}

// Enough rows for the solver to postpone their positions and to work its waves off in slices.
TEST_F(NSStackViewTest, EveryRowOfALongFormFollowsTheColumn) {
    LayoutForm form(400);
    form.column->setSpacing(8);
    for (const CGFloat width : {760, 500}) {
        form.root->setFrameSize({width + 40, 600});
        form.root->layoutSubtreeIfNeeded();
        // Rows are 32 high with 8 between them, so they follow at steps of 40, and no gap comes
        // after the last. The first row starts at 15992 - 32 = 15960 and the last one at 0.
        CGFloat top = 400 * 40 - 8;
        for (const LayoutForm::Row& row : form.rows) {
            ASSERT_EQ(row.stack->frame(), (CGRect{0, top - 32, width, 32}));
            const CGRect button = row.button->frame();
            ASSERT_EQ(button.size.width, std::max(96.0, row.buttonContent->frame().size.width + 32));
            ASSERT_EQ(button.origin.x + button.size.width, width);
            top -= 40;
        }
    }
}

/// Changes one stack a view at a time and builds another all at once from the same state; both must end up with the
/// same constraints and the same frames. There are enough views for the stack to keep an index of them.
class StackTwinsTest : public NSStackViewTest {
protected:
    static constexpr int viewCount = 24;

    // Two views of equal size, one for each stack. The gravity is the one last asked for, since
    // the copy is built from it.
    struct Twin {
        Ref<SizedView> changed;
        Ref<SizedView> built;
        NSStackView::Gravity gravity = leading;
        bool isArranged = false;
    };

    StackTwinsTest() {
        for (int index = 0; index < viewCount; ++index) {
            // Widths repeat after 7 views and heights after 5, so no two of the 24 share both, and
            // swapped views show in the frames. View 23 is 10 + 2 * 3 = 16 by 8 + 3 * 4 = 20.
            const CGSize size{10.0 + index % 7 * 3, 8.0 + index % 5 * 4};
            twins.push_back({make<SizedView>(size), make<SizedView>(size)});
        }
    }

    /// Each constraint of a stack, with its views given by their number and the stack itself as -1.
    using Formula = std::tuple<int, NSLayoutAttribute, NSLayoutRelation, int, NSLayoutAttribute, CGFloat, CGFloat,
                               NSLayoutPriority, NSLayoutPriority, bool>;

    // The side picks which view of a twin is looked up, so a view and its counterpart get the same
    // number and the two lists can be compared.
    std::vector<Formula> formulas(const NSStackView& stack, Ref<SizedView> Twin::*side) const {
        const auto number = [&](const NSView* view) {
            for (int index = 0; index < viewCount; ++index)
                if ((twins[index].*side).get() == view)
                    return index;
            return view == &stack ? -1 : -2;
        };
        std::vector<Formula> formulas;
        for (const auto& constraint : stack.constraints()) {
            const auto& terms = constraint->terms();
            formulas.emplace_back(number(terms.item), terms.attribute, terms.relation, number(terms.toItem),
                                  terms.toAttribute, terms.multiplier, terms.constant, terms.slackPriority,
                                  constraint->priority(), terms.measuresFromFarEnd);
        }
        // The order in which constraints were added depends on the stack's history, which is not
        // what is compared.
        std::ranges::sort(formulas);
        return formulas;
    }

    /// Lays out both stacks, the second one made anew from the first one's views, and compares them.
    void expectTwinsMatch(const std::string& step) {
        SCOPED_TRACE(step);
        const auto built = place(make<NSStackView>(), stack->frame());
        built->setOrientation(stack->orientation());
        built->setDistribution(stack->distribution());
        for (const auto orientation : {horizontal, vertical})
            built->setHuggingPriority(stack->huggingPriority(orientation), orientation);
        // Appending in this order, each view to its own gravity, gives the same order again. The
        // search result is used unchecked, so the stack may hold nothing but the changed halves of
        // twins.
        for (const auto& view : stack->views()) {
            const Twin& twin = *std::ranges::find(twins, view, &Twin::changed);
            // These are the settings that the random steps change. A new kind of step needs its
            // setting copied here too, or the stacks differ through the test itself.
            twin.built->setHidden(twin.changed->isHidden());
            for (const auto orientation : {horizontal, vertical}) {
                twin.built->setContentHuggingPriority(twin.changed->contentHuggingPriority(orientation), orientation);
                twin.built->setContentCompressionResistancePriority(
                    twin.changed->contentCompressionResistancePriority(orientation), orientation);
            }
            built->addView(twin.built, twin.gravity);
        }
        stack->layoutSubtreeIfNeeded();
        built->layoutSubtreeIfNeeded();
        EXPECT_EQ(formulas(*stack, &Twin::changed), formulas(*built, &Twin::built));
        for (const Twin& twin : twins) {
            // The stack gives no place to views that are hidden or outside it, so their frames say
            // nothing.
            if (!twin.isArranged || twin.changed->isHidden())
                continue;
            ASSERT_EQ(twin.changed->frame(), twin.built->frame()) << "view " << &twin - twins.data();
        }
        built->removeFromSuperview();
    }

    std::vector<Twin> twins;
};

TEST_F(StackTwinsTest, AStackChangedViewByViewMatchesOneBuiltAtOnce) {
    const struct {
        NSUserInterfaceLayoutOrientation orientation;
        NSStackView::Distribution distribution;
    } cases[] = {{horizontal, NSStackView::Distribution::gravityAreas}, {vertical, NSStackView::Distribution::fill}};
    // The second round goes on with the views the first one left in the stack, so they have to
    // turn with it.
    for (const auto& [orientation, distribution] : cases) {
        const auto crosswise = orientation == horizontal ? vertical : horizontal;
        // Views that hug alike would leave it open which one a filled stack stretches.
        for (int index = 0; index < viewCount; ++index) {
            twins[index].changed->setContentHuggingPriority(300 + index, orientation);
            twins[index].changed->setContentCompressionResistancePriority(800, crosswise);
        }
        stack->setFrame({0, 0, 900, 900});
        stack->setOrientation(orientation);
        stack->setDistribution(distribution);
        // Clinging firmly across, the stack lets each view's priorities show in its constraints.
        stack->setHuggingPriority(1000, crosswise);
        // Seeded anew for each round, so both orientations go through the same draws.
        std::minstd_rand random(7);
        for (int step = 0; step < 240; ++step) {
            Twin& twin = twins[random() % viewCount];
            const auto gravity = static_cast<NSStackView::Gravity>(random() % 3);
            switch (random() % 6) {
            case 0:
                stack->addView(twin.changed, gravity);
                twin.gravity = gravity, twin.isArranged = true;
                break;
            case 1:
                // The index goes up to 8 and may lie past the end of that gravity, which holds no
                // views at first.
                stack->insertView(twin.changed, random() % 9, gravity);
                twin.gravity = gravity, twin.isArranged = true;
                break;
            case 2:
                if (random() % 2)
                    twin.changed->removeFromSuperview();
                else
                    stack->removeView(*twin.changed);
                twin.isArranged = false;
                break;
            case 3: twin.changed->setHidden(!twin.changed->isHidden()); break;
            case 4: twin.changed->setContentCompressionResistancePriority(random() % 2 ? 770 : 790, crosswise); break;
            default: twin.changed->setContentHuggingPriority(random() % 2 ? 240 : 800, crosswise);
            }
            // Several changes between two layouts, as often as one.
            if (random() % 3 == 0)
                expectTwinsMatch(std::to_string(step));
        }
        // Only about one step in three is compared, so the last few changes may still be
        // unchecked.
        expectTwinsMatch("last");

        // One view that resists less than all the others changes how firmly the stack clings to each of them.
        for (const Twin& twin : twins)
            twin.changed->setContentCompressionResistancePriority(800, crosswise);
        expectTwinsMatch("all resisting alike");
        stack->views().back()->setContentCompressionResistancePriority(770, crosswise);
        expectTwinsMatch("one resisting less");
    }
}

TEST_F(NSStackViewTest, TheWorkForAFormGrowsLinearlyAndThatForOneRowNotAtAll) {
    const auto efforts = [](int rowCount) {
        LayoutForm form(rowCount);
        // Ties the labels from the sixth row on to the width of the fifth. The fourth row,
        // restyled below, stays out of this chain, so its change has no cause to reach the others.
        for (const auto& other : std::span(form.rows).subspan(5))
            other.label->widthAnchor().constraintEqualTo(form.rows[4].label->widthAnchor())->setActive(true);
        LayoutForm::Row& row = form.rows[3];
        std::size_t total = 0;
        const auto layOut = [&] {
            form.root->layoutSubtreeIfNeeded();
            // The engine's count keeps running, so the old total is swapped out and subtracted:
            // from 100 to 130, this layout cost 30. The first call counts from 0.
            const std::size_t before = std::exchange(total, ViewLayout::of(*form.root).treeEngine()->effort());
            return static_cast<double>(total - before);
        };
        const double build = layOut();
        form.root->setFrameSize({810, 600});
        const double resize = layOut();
        row.label->resize({200, 17});
        LayoutForm::pad(row, 30);
        const double restyle = layOut();
        // 657 + 113 = 770, which is 810 less the 40 beside the rows, so the button still ends at
        // the row's right edge.
        EXPECT_EQ(row.button->frame(), (CGRect{657, 0, 113, 32}));
        return std::tuple(build, resize, restyle);
    };
    const auto [smallBuild, smallResize, smallRestyle] = efforts(31);
    const auto [largeBuild, largeResize, largeRestyle] = efforts(310);
    // Ten times the rows may cost nearly 12 times as much to build, where quadratic growth would
    // come to about 100 times. Restyling one row may hardly depend on the row count.
    EXPECT_LT(largeBuild, 12 * smallBuild);
    EXPECT_LT(largeResize, 25 * smallResize);
    EXPECT_LT(largeRestyle, 1.2 * smallRestyle);
}

}  // namespace
}  // namespace NuvriUIKit
