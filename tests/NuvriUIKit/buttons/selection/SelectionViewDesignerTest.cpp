/*
 * Checks the three ready-made looks of a selection view: tabs, segments and cards. Tests override
 * style values or tokens, reload the style where needed, and read heights, frames and single
 * pixels. Those about every look loop over a shared list, and several compare whole snapshots to
 * show that switching look or appearance ends in the same picture as starting there.
 */
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/style/theme/NRUKThemedColor.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+Selection.h"
#include "tests/NuvriUIKit/buttons/selection/SelectionTest.h"

namespace NuvriUIKit {
namespace {

namespace Tokens = NRUKComponentTypeSettings;
using Colors = NRUKStatefulSettings<NSColor>;
using Fonts = NRUKStatefulLabel::Fonts;

class SelectionViewDesignerTest : public SelectionTest {
protected:
    static NRUKFontSettings fontIn(Ref<NSColor> color) {
        return NRUKFontSettings::withStyle(NRUKBrandFont::body2, std::move(color));
    }

    CGColor titleColor(std::size_t index) { return button(index).firstTitleLabel()->textColor()->cgColor(); }

    // Settles first, as a changed style reaches the frame through layout.
    CGFloat height() {
        ui.settle();
        return view->frame().height();
    }

    // The order counts: the height test adds the index to its expected values.
    const std::vector<Designer*> looks{&Designer::tabs(), &Designer::segments(), &Designer::card()};
};

TEST_F(SelectionViewDesignerTest, TheHeightComesFromTheLooksTokenUnlessTheHostOptsOut) {
    // Each look gets heights of its own, so a mix-up shows: tabs 50 and 60, segments 51 and 61,
    // cards 52 and 62 for medium and large.
    Tokens::NRUKTabsButton::height = [](Size size) { return size == Size::large ? 60.0 : 50.0; };
    Tokens::NRUKSegmentedButton::height = [](Size size) { return size == Size::large ? 61.0 : 51.0; };
    Tokens::NRUKCardSelectionButton::height = [](Size size) { return size == Size::large ? 62.0 : 52.0; };
    for (std::size_t look = 0; look < looks.size(); ++look) {
        SCOPED_TRACE(look);
        showRow(*looks[look]);
        EXPECT_EQ(view->style().get<Size>("size"), Size::medium);
        EXPECT_EQ(height(), 50 + look);
        view->apply(Size::large);
        EXPECT_EQ(height(), 60 + look);
        EXPECT_TRUE(marks(0));

        // Without the brand height the view shrinks to less than 40, far below any of the tokens.
        view->style().set("useBrandHeight", false);
        view->reloadStyle();
        EXPECT_LT(height(), 40);

        // The host's own constraint must still hold once the designer is gone.
        addExactConstraints(*view, {.height = 70});
        view->setDesigner(nullptr);
        EXPECT_EQ(height(), 70);
    }
}

TEST_F(SelectionViewDesignerTest, TabsUnderlineTheSelectionInTheViewsOwnColors) {
    Tokens::NRUKTabsButton::backgroundColor = [&] { return blue; };
    showRow(Designer::tabs());
    // These values belong to this one view, while the blue behind unselected tabs comes from the
    // token.
    view->style().set("activatingStripColor", make<NRUKThemedColor>(red, blue));
    view->style().set("activatingBackgroundColor", green);
    view->style().set("buttonActivatingFont", fontIn(red));
    view->style().set("buttonNormalFont", fontIn(white));
    view->style().set("buttonBackgroundColor", Colors({.pressed = red}));
    view->reloadStyle();

    // The strip is 3 high: y 2.5 still lies in it, y 3.5 already shows the active background.
    EXPECT_EQ(colorAt(button(0), {0.5, 2.5}), red->cgColor());
    EXPECT_EQ(colorAt(button(0), {0.5, 3.5}), green->cgColor());
    EXPECT_EQ(colorAt(button(1), {0.5, 2.5}), blue->cgColor());
    EXPECT_EQ(titleColor(0), red->cgColor());

    // Pressing colours the tab's background, and releasing moves the selection, so the title
    // colours are compared after the release.
    ui.press(button(1));
    EXPECT_EQ(colorAt(button(1), {0.5, 35.5}), red->cgColor());
    ui.release();
    EXPECT_EQ(titleColor(0), white->cgColor());
    EXPECT_EQ(titleColor(1), red->cgColor());
}

TEST_F(SelectionViewDesignerTest, SegmentsAreCapsulesInsetInTheirTrack) {
    showRow(Designer::segments());
    view->style().set("backgroundColor", blue);
    view->style().set("activatingBackgroundColor", red);
    view->style().set("buttonActivatingFont", fontIn(green));
    // Applying a size also brings the values set above into effect, so no reload is needed here.
    view->apply(Size::small);
    ui.settle();

    EXPECT_EQ(frameOf(view->contentStack()), view->bounds().insetBy(2, 2));
    EXPECT_EQ(colorOfButton(0), red->cgColor());
    EXPECT_EQ(colorOfButton(1), blue->cgColor());
    // White in the corner of the track and blue in the corner of the button show that both are
    // rounded, each revealing what lies behind it.
    EXPECT_EQ(colorAt(*view, {0.5, 0.5}), white->cgColor());
    EXPECT_EQ(colorAt(button(0), {button(0).bounds().width() - 1, 1}), blue->cgColor());
    EXPECT_EQ(titleColor(0), green->cgColor());
    EXPECT_NE(titleColor(1), green->cgColor());

    view->style().set("paddings", NSEdgeInsets{.top = 1, .left = 10, .bottom = -3, .right = 5});
    view->reloadStyle();
    // Right and bottom act as signed offsets along the axes, not as insets. Bottom -3 lifts the
    // lower edge to y 3, and right 5 pushes the right edge 5 past the view, so the width is w + 5
    // - 10 = w - 5.
    EXPECT_EQ(frameOf(view->contentStack()), (CGRect{10, 3, view->bounds().width() - 5, 20}));
}

TEST_F(SelectionViewDesignerTest, OnlyAWideOptionHasRoomAtItsSides) {
    // Shows the same title as the other option but does not ask for wide paddings, so one measured
    // title width serves for both buttons.
    struct Narrow : NRUKNamedSelectionOption {
        using NRUKNamedSelectionOption::NRUKNamedSelectionOption;
        std::vector<NRUKStackContentWrapper> content() const override {
            return {NRUKStackContentWrapper::label("Day")};
        }
    };
    for (Designer* look : looks) {
        showRow(*look);
        view->setOptions({day, make<Narrow>("narrow")});
        ui.settle();
        const CGFloat title = button(0).firstTitleLabel()->frame().width();
        EXPECT_EQ(button(0).frame().width(), title + 2 * button(0).style().padding().left);
        EXPECT_GT(button(0).frame().width(), title);
        EXPECT_EQ(button(1).frame().width(), title);
    }
}

TEST_F(SelectionViewDesignerTest, CardsSwapTheirWholeLookAtOnce) {
    showRow(Designer::card());
    view->style().set("buttonBackgroundColor", Colors(blue));
    view->style().set("buttonActiveBackgroundColor", Colors(red));
    view->style().set("buttonBorderColor", NRUKStatefulBorder::noBorder());
    view->style().set("buttonActiveBorderColor", NRUKStatefulBorder{green, 2.0});
    view->style().set("buttonFont", Fonts(fontIn(white)));
    view->style().set("buttonActiveFont", Fonts(fontIn(green)));
    view->reloadStyle();
    // Selecting after the reload exercises the swap itself: background, border and font all change
    // on both cards.
    view->select(fortnight);

    EXPECT_EQ(colorOfButton(0), blue->cgColor());
    EXPECT_EQ(colorOfButton(1), red->cgColor());
    EXPECT_EQ(titleColor(0), white->cgColor());
    EXPECT_EQ(titleColor(1), green->cgColor());
    EXPECT_EQ(colorAt(button(0), {0.5, 0.5}), blue->cgColor());
    // The border fills the lower left corner to its edge, while high up on the same side the white
    // behind the card shows.
    EXPECT_EQ(colorAt(button(1), {0.5, 0.5}), green->cgColor());
    EXPECT_EQ(colorAt(button(1), {0.5, 35.5}), white->cgColor());
    EXPECT_EQ(frameOf(button(1)).minX(), frameOf(button(0)).maxX() + 4);
    EXPECT_FALSE(view->enableActivationAnimation());
}

TEST_F(SelectionViewDesignerTest, NoLookLeavesATraceInTheNext) {
    for (Designer* next : looks) {
        showRow(*next);
        // Taken before any switch, as the picture that each detour through another look has to
        // restore.
        const auto fresh = ui.snapshot(*view);
        const bool animates = view->enableActivationAnimation();
        // Includes the look itself, so three looks give nine round trips.
        for (Designer* earlier : looks) {
            view->setDesigner(earlier);
            ui.settle();
            view->setDesigner(next);
            ui.settle();
            EXPECT_TRUE(ui.snapshot(*view)->isEqual(*fresh));
            EXPECT_EQ(view->enableActivationAnimation(), animates);
        }
        view->removeFromSuperview();
    }
}

TEST_F(SelectionViewDesignerTest, EveryLookFollowsALiveChangeOfAppearance) {
    for (Designer* look : looks) {
        // The previous round ended in dark, so the light start has to be restored.
        app.setAppearance(NSAppearance::aqua);
        showRow(*look);
        const auto light = ui.snapshot(*view);
        app.setAppearance(NSAppearance::darkAqua);
        // Gives animated colour changes time to finish before the snapshot.
        ui.advance(1s);
        const auto changed = ui.snapshot(*view);
        view->removeFromSuperview();

        showRow(*look);
        EXPECT_TRUE(changed->isEqual(*ui.snapshot(*view)));
        // Rules out a look that passes merely because it ignores the appearance.
        EXPECT_FALSE(changed->isEqual(*light));
        view->removeFromSuperview();
    }
}

TEST_F(SelectionViewDesignerTest, ViewsKeepAReadyMadeDesignerThatIsReplaced) {
    auto* stock = &Designer::card();
    Designer::setCard(make<NRUKCardSelectionDesigner>());
    showRow(Designer::card());
    // Puts the stock designer back while the view is still in use. The view must keep the designer
    // it was shown with, neither losing it nor moving to the stock one.
    Designer::setCard(stock);

    EXPECT_TRUE(view->designer());
    EXPECT_NE(view->designer(), stock);
    EXPECT_EQ(&Designer::card(), stock);
}

}  // namespace
}  // namespace NuvriUIKit
