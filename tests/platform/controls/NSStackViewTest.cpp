#include "platform/controls/NSStackView.h"

#include "platform/views/layout/internal/LayoutEngine.h"
#include "tests/support/LayoutForm.h"
#include "tests/support/UITest.h"

#include <span>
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
        stack->layoutSubtreeIfNeeded();
        std::vector<std::pair<CGFloat, CGFloat>> spans;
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

    stack->insertView(c, 0, center);
    EXPECT_THAT(stack->views(), ElementsAre(a, c, b));
    EXPECT_THAT(spans(), ElementsAre(Pair(0, 20), Pair(111, 151), Pair(159, 189)));

    a->resize({150, 10});
    app.setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    EXPECT_THAT(spans(), ElementsAre(Pair(150, 300), Pair(102, 142), Pair(64, 94)));
}

TEST_F(NSStackViewTest, SpareRoomGoesToAViewThatHugsLessThanTheStackOrWhenItFills) {
    stack->setViews({a, b, c}, center);
    a->setContentHuggingPriority(251, horizontal);
    stack->setContentHuggingPriority(1000, horizontal);
    EXPECT_THAT(spans(), ElementsAre(Pair(97, 117), Pair(125, 155), Pair(163, 203)));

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
    content().addSubview(a);
    EXPECT_THAT(spans(), ElementsAre(Pair(0, 30), Pair(32, 72)));

    stack->setViews({c}, leading);
    EXPECT_EQ(b->superview(), nullptr);
    EXPECT_EQ(stack->fittingSize(), (CGSize{40, 30}));
    stack->removeView(*c);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    EXPECT_THAT(spans(), IsEmpty());
    EXPECT_EQ(stack->frame().size, CGSize{});
}

TEST_F(NSStackViewTest, ViewsLineUpAcrossTheStack) {
    stack->setViews({a, b}, leading);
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
    stack->setHuggingPriority(1000, horizontal);
    EXPECT_THAT(spans(), ElementsAre(Pair(0, 300), Pair(0, 300)));
}

TEST_F(NSStackViewTest, HuggingASmallIconDoesNotCrushTheLabelBesideIt) {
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

TEST_F(NSStackViewTest, TheWorkForAFormGrowsLinearlyAndThatForOneRowNotAtAll) {
    const auto efforts = [](int rowCount) {
        LayoutForm form(rowCount);
        for (const auto& other : std::span(form.rows).subspan(5))
            other.label->widthAnchor().constraintEqualTo(form.rows[4].label->widthAnchor())->setActive(true);
        LayoutForm::Row& row = form.rows[3];
        std::size_t total = 0;
        const auto layOut = [&] {
            form.root->layoutSubtreeIfNeeded();
            const std::size_t before = std::exchange(total, ViewLayout::of(*form.root).treeEngine()->effort());
            return static_cast<double>(total - before);
        };
        const double build = layOut();
        form.root->setFrameSize({810, 600});
        const double resize = layOut();
        row.label->resize({200, 17});
        LayoutForm::pad(row, 30);
        const double restyle = layOut();
        EXPECT_EQ(row.button->frame(), (CGRect{657, 0, 113, 32}));
        return std::tuple(build, resize, restyle);
    };
    const auto [smallBuild, smallResize, smallRestyle] = efforts(31);
    const auto [largeBuild, largeResize, largeRestyle] = efforts(310);
    EXPECT_LT(largeBuild, 12 * smallBuild);
    EXPECT_LT(largeResize, 25 * smallResize);
    EXPECT_LT(largeRestyle, 1.2 * smallRestyle);
}

}  // namespace
}  // namespace NuvriUIKit
