/*
 * Plays a user at a dropdown: presses, keys and scrolling go in, and the log of callbacks, the
 * marked rows and the frames are read back. A press asks for the options, the release opens the
 * menu as a child window, and a pick closes it again before its callback runs. The fixture logs
 * the name of each picked option unless a test sets its own callback. Several tests change or
 * destroy the control from within those callbacks, so the order in which they come matters.
 */
#include "NuvriUIKit/menus/NRUKDropdownMenu.h"

#include "platform/controls/table/NSTableView.h"
#include "tests/NuvriUIKit/menus/MenuTest.h"

namespace NuvriUIKit {
namespace {

using namespace KeyCode;

class NRUKDropdownMenuTest : public MenuTest {
protected:
    NRUKDropdownMenuTest() {
        dropdown->setPlaceholderString("Choose");
        dropdown->setSelectedItemChangedCallback(recordPick());
    }

    // The open menu is a child window of the test's window, so having one is what tells that it is
    // open.
    bool isOpen() const { return !window->childWindows().empty(); }
    NRUKMenu& menu() const { return dropdown->menuView(); }
    // The row must have a view already. In a long list that holds for the rows in sight, so scroll
    // there first.
    NRUKStatefulView& row(std::size_t index) const { return *menu().rowView(index, false); }

    bool isWhollyInSight(std::size_t index) const {
        // A long list has no view for a row that is far away; that null counts as out of sight. A
        // row that is partly clipped fails the comparison.
        const NSView* view = menu().rowView(index, false);
        return view && view->visibleRect() == view->bounds();
    }

    Ref<NRUKDropdownMenu> dropdown = show(make<NRUKDropdownMenu>());
};

TEST_F(NRUKDropdownMenuTest, OnePickFromPressToClosedCallback) {
    dropdown->setMenuItemsCreator([&] {
        log.emplace_back("options");
        return SampleOption::numbered(3);
    });
    dropdown->setMenuOpenedCallback([&] { log.emplace_back("opening"); });
    dropdown->setMenuClosedCallback([&] { log.emplace_back("closed"); });
    dropdown->setSelectedItemChangedCallback([&](NRUKMenu::Option& option) {
        log.push_back("picked " + option.name());
        // The menu has closed and the choice has been taken over by the time the callback runs, so
        // a callback can rely on both.
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(dropdown->selectedOption(), &option);
        EXPECT_EQ(dropdown->title(), "1");
    });

    ui.press(*dropdown);
    // The options are asked for at the press, before anything opens; the opening callback waits
    // for the release.
    EXPECT_THAT(log, ElementsAre("options"));
    EXPECT_EQ(dropdown->state(), States::pressed);
    ui.release();
    ASSERT_TRUE(isOpen());
    // Three rows of 40 make 120, and a gap of 1 puts the lower edge 121 below that of the
    // dropdown.
    EXPECT_EQ(menu().window()->frame(), (CGRect{dropdown->accessibilityFrame().origin - CGPoint{0, 121}, {120, 120}}));
    EXPECT_THAT(conflictsIn(menu()), IsEmpty());

    ui.click(row(1));
    EXPECT_THAT(log, ElementsAre("options", "opening", "picked 1", "closed"));
    EXPECT_EQ(dropdown->state(), States::normal);
    EXPECT_TRUE(window->isKeyWindow());

    ui.click(*dropdown);
    // The creator has supplied the options once more for this opening, and the mark still falls on
    // the earlier choice.
    EXPECT_THAT(markedRows(menu()), ElementsAre(1));
}

TEST_F(NRUKDropdownMenuTest, AsksForOptionsOncePerOpeningAndNeverOpensEmpty) {
    int asked = 0;
    std::size_t count = 0;
    dropdown->setMenuItemsCreator([&] {
        ++asked;
        return SampleOption::numbered(count);
    });
    const std::vector<Callback<void()>> openings{
        [&] { ui.click(*dropdown); },
        [&] { ui.key(space); },
        [&] { dropdown->setAccessibilityExpanded(true); },
    };
    // A press that is let go elsewhere opens nothing. Options left over from it would make the
    // next opening ask 0 times instead of once.
    ui.drag(*dropdown, {content(), {390, 5}});
    window->makeFirstResponder(dropdown.get());
    // Going backwards puts the accessibility opening right after the drag, then the key, then the
    // click.
    for (auto open = openings.rbegin(); open != openings.rend(); ++open) {
        for (const std::size_t offered : {2, 0}) {
            count = offered;
            asked = 0;
            (*open)();
            EXPECT_EQ(asked, 1);
            // With 0 options the creator is still asked once, but no window appears.
            EXPECT_EQ(isOpen(), offered > 0);
            ui.key(escape);
        }
    }
    // The count is 0 at this point, so there is nothing to open and the control does not even look
    // pressed.
    ui.press(*dropdown);
    EXPECT_NE(dropdown->state(), States::pressed);
}

TEST_F(NRUKDropdownMenuTest, PressThatLosesItsReleaseLeavesNoOptionsForTheNextOpening) {
    int asked = 0;
    dropdown->setMenuItemsCreator([&] {
        ++asked;
        return SampleOption::numbered(2);
    });
    ui.press(*dropdown);
    // The fixture's reference keeps the control alive while it is out of the window. The release
    // that follows therefore cannot reach it, and the options of that press have to be dropped:
    // the space key asks a second time.
    dropdown->removeFromSuperview();
    ui.release();
    show(dropdown);
    window->makeFirstResponder(dropdown.get());
    ui.key(space);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(isOpen());
}

TEST_F(NRUKDropdownMenuTest, AFocusedRowLooksLikeAHoveredOneWithNoRing) {
    app.setFullKeyboardAccessEnabled(true);
    dropdown->setOptions(SampleOption::numbered(3));
    ui.click(*dropdown);
    // The first arrow goes to row 0 and the second to row 1. The focus is looked up in the menu's
    // own window, not in that of the dropdown.
    keys({downArrow, downArrow});
    ASSERT_EQ(menu().window()->firstResponder(), &row(1));
    EXPECT_EQ(row(1).state(), States::hover);
    EXPECT_TRUE(row(1).focusRingMaskBounds().isEmpty());
}

TEST_F(NRUKDropdownMenuTest, OpenMenuAnswersKeysAtOnceAndKeepsTheHighlightInSight) {
    // Seven options are the most that are shown as a stack, and 10000 give a table, so both
    // structures go through the same keys.
    for (const auto& [count, fullAccess] : {std::pair{7U, true}, {7U, false}, {10000U, true}, {10000U, false}}) {
        SCOPED_TRACE(testing::Message() << count << " options, full keyboard access " << fullAccess);
        app.setFullKeyboardAccessEnabled(fullAccess);
        log.clear();
        auto options = SampleOption::numbered(count);
        const auto title = make<SampleOption>("title", Types::header);
        // A header says that it is enabled unless told otherwise, and the keys would then pick it.
        title->isEnabled = false;
        options[0] = title;
        dropdown->setOptions(options);
        ui.click(*dropdown);
        // Return and space do nothing while no row is marked. The first up arrow lands on the
        // disabled title in row 0, where they again do nothing, and the second wraps round to the
        // last row.
        keys({return_, space, upArrow, return_, space, upArrow});
        EXPECT_THAT(markedRows(menu()), ElementsAre(count - 1));
        EXPECT_TRUE(isWhollyInSight(count - 1));
        for (std::size_t index = 0; index < 7; ++index) {
            // The first down arrow wraps from the last row to row 0, which in the long list means
            // scrolling all the way back. The seventh ends on row 6, which return then picks.
            ui.key(downArrow);
            EXPECT_THAT(markedRows(menu()), ElementsAre(index));
            EXPECT_TRUE(isWhollyInSight(index));
        }
        EXPECT_THAT(conflictsIn(menu()), IsEmpty());
        ui.key(return_);
        EXPECT_FALSE(isOpen());

        ui.click(*dropdown);
        // The highlight starts from the last pick, so up goes from 6 to 5. In the opening after
        // that, escape closes without a pick and the log gets no third entry.
        keys({upArrow, space});
        ui.click(*dropdown);
        keys({upArrow, escape});
        EXPECT_FALSE(isOpen());
        EXPECT_THAT(log, ElementsAre("6", "5"));
    }
}

TEST_F(NRUKDropdownMenuTest, OpenMenuStillAnswersKeysAfterAnEdit) {
    dropdown->setOptions(SampleOption::numbered(7));
    ui.click(*dropdown);
    keys({downArrow, downArrow});
    dropdown->prepend(make<SampleOption>("new"));
    keys({downArrow, return_});
    // The eighth option turns the stack into a table, and the highlight starts over: the down
    // arrow leads to row 0, the new one, and not to the row after "1".
    EXPECT_THAT(log, ElementsAre("new"));
}

TEST_F(NRUKDropdownMenuTest, LongListHasViewsOnlyForTheRowsInSight) {
    dropdown->setOptions(SampleOption::numbered(10000));
    dropdown->setSelectedOption(menu().options()[5002]);
    ui.click(*dropdown);
    const NSTableView& table = *find<NSTableView>(menu());
    // The menu opens at its top even though option 5002 is selected. Five rows of 40 are in sight.
    EXPECT_THAT(table.availableRows(), ElementsAre(0, 1, 2, 3, 4));

    ui.scroll(row(2), {0, -40 * 5000});
    // Scrolling by 5000 rows brings 5000 to 5004 into sight, and there are still no more than five
    // row views.
    EXPECT_EQ(table.subviews().size(), 5U);
    EXPECT_THAT(markedRows(menu()), ElementsAre(5002));
    ui.click(row(5004));
    EXPECT_THAT(log, ElementsAre("5004"));
}

TEST_F(NRUKDropdownMenuTest, MenuAndButtonGrowWithALongTitleButTheButtonGivesWay) {
    dropdown->setOptions({make<SampleOption>("A title that is much too long for the button")});
    ui.click(*dropdown);
    EXPECT_GT(menu().window()->frame().width(), 250);
    ui.click(row(0));
    EXPECT_GT(dropdown->frame().width(), 250);
    dropdown->setSelectedOption(nullptr);
    ui.settle();
    // Without a selection the button falls back to its usual width; the growth belonged to the
    // title.
    EXPECT_EQ(dropdown->frame().width(), 120);

    dropdown->setSelectedOption(menu().options()[0]);
    addExactConstraints(*dropdown, {.width = 130});
    ui.settle();
    // A fixed width wins over the title: the button stays at 130 and the label shrinks to fit.
    EXPECT_LT(dropdown->firstTitleLabel()->frame().width(), 100);
}

TEST_F(NRUKDropdownMenuTest, StaticContentWinsOverTheSelectionAndThatOverThePlaceholder) {
    const auto icon = [&]() -> NRUKStatefulImageView* {
        // The first view holds what leads the title. The search skips hidden views, so an icon
        // that is merely hidden counts as none.
        const Ref leading = dropdown->views().front();
        return find<NRUKStatefulImageView>(*leading);
    };
    EXPECT_EQ(dropdown->title(), "Choose");
    EXPECT_FALSE(icon());

    const auto option = make<SampleOption>("a");
    option->vector = NRUKVectorImage::ic24Search();
    dropdown->setSelectedOption(option);
    EXPECT_EQ(dropdown->accessibilityLabel(), "a");
    EXPECT_EQ(icon()->vectorImage(), option->vector.get());

    const auto fixed = make<NSImage>(CGSize{16, 16});
    dropdown->setStaticContent({.title = "Fixed", .image = fixed});
    ui.move(*dropdown);
    EXPECT_EQ(dropdown->title(), "Fixed");
    EXPECT_EQ(icon()->image(), fixed);
    EXPECT_EQ(icon()->cursorState(), States::hover);

    option->leading = sized({12, 12});
    dropdown->reloadOptionData();
    // While the static content is shown, the option's own view must stay out of the window, even
    // after a reload.
    EXPECT_FALSE(option->leading->window());
    dropdown->setStaticContent({});
    EXPECT_TRUE(option->leading->isDescendantOf(*dropdown));
    // The option still has its vector image, but its leading view takes precedence over it.
    EXPECT_FALSE(icon());

    dropdown->setSelectedOption(nullptr);
    EXPECT_TRUE(dropdown->views().front()->isHidden());
    // Choosing from code is not a pick, so the callback set by the fixture has stayed silent.
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(NRUKDropdownMenuTest, StyleSetsTheTitleFontAndOutlivesTheControl) {
    // This reference keeps the style after the control has gone. The later changes must then do
    // nothing to a control that no longer exists.
    const Ref style = &dropdown->style();
    style->apply(NRUKFontSettings{.size = 21});
    EXPECT_EQ(dropdown->firstTitleLabel()->font()->pointSize(), 21);
    std::exchange(dropdown, nullptr)->removeFromSuperview();
    style->apply(NRUKFontSettings{});
    style->menu().apply({.backgroundColor = NSColor::clear()});
}

TEST_F(NRUKDropdownMenuTest, PickCallbackMayOverruleThePickOrReplaceTheOptions) {
    dropdown->setOptions(SampleOption::numbered(3));
    // The pick of row 0 has been stored before this runs, so the choice made here comes later and
    // stands.
    dropdown->setSelectedItemChangedCallback([&](auto&) { dropdown->setSelectedOption(menu().options()[2]); });
    ui.click(*dropdown);
    keys({downArrow, return_});
    EXPECT_THAT(markedRows(menu()), ElementsAre(2));

    dropdown->setSelectedItemChangedCallback([&](NRUKMenu::Option& option) {
        dropdown->setSelectedOption(nullptr);
        dropdown->setOptions(SampleOption::numbered(20));
        // The option is read after its list has been replaced, so it has to stay alive until the
        // callback returns.
        log.push_back(option.name());
    });
    ui.click(*dropdown);
    ui.click(row(1));
    ui.click(*dropdown);
    keys({downArrow, return_});
    // The callback cleared the selection, so in the new list the first down arrow starts at row 0.
    EXPECT_THAT(log, ElementsAre("1", "0"));
}

TEST_F(NRUKDropdownMenuTest, AnyCallbackMayDestroyTheControl) {
    // Emptying the member first makes isOpen() and the final check safe to read; the exchanged
    // reference keeps the control alive during its own removal. It may run once per round, as a
    // second call would go through null.
    const auto destroy = [&](auto&...) { std::exchange(dropdown, nullptr)->removeFromSuperview(); };
    const std::vector<Callback<void()>> arrangements{
        [&] { dropdown->setSelectedItemChangedCallback(destroy); },
        [&] { dropdown->setMenuClosedCallback(destroy); },
        [&] { dropdown->setMenuOpenedCallback(destroy); },
        [&] { dropdown->setMenuItemsCreator([&] { return destroy(), SampleOption::numbered(1); }); },
    };
    for (const auto& arrange : arrangements) {
        dropdown = show(make<NRUKDropdownMenu>());
        dropdown->setOptions(SampleOption::numbered(3));
        // Watched before the callback is put in place, while there is still a control to ask for
        // its menu.
        const Weak watchedMenu = &menu();
        arrange();
        ui.click(*dropdown);
        keys({downArrow, return_});
        EXPECT_FALSE(dropdown || watchedMenu || isOpen());
    }
}

}  // namespace
}  // namespace NuvriUIKit
