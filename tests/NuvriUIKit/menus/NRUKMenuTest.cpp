/*
 * Checks the menu itself, without a dropdown round it: layout, picking, marks, focus and row
 * content. Tests that hold for either structure run twice, once with the rows in a stack and once
 * in a table, as the parameter says. The helpers let the layout settle and turn frames into the
 * menu's own coordinates, so the expected numbers are distances within a menu 200 wide. The last
 * test puts a menu into a scroll view and checks its height.
 */
#include "NuvriUIKit/indicators/NRUKSeparator.h"
#include "NuvriUIKit/menus/NRUKScrollMenu.h"
#include "platform/controls/table/NSTableView.h"
#include "platform/controls/text/NSTextField.h"
#include "tests/NuvriUIKit/menus/MenuTest.h"

namespace NuvriUIKit {
namespace {

using namespace KeyCode;
using Structure = NRUKMenu::InternalStructure;

constexpr CGColor red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, black{0, 0, 0, 1};

Ref<NSColor> colour(CGColor value) {
    return make<NSColor>(value.red, value.green, value.blue, value.alpha);
}

class NRUKMenuTest : public MenuTest {
protected:
    NRUKMenuTest() { menu->setSelectedItemChangedCallback(recordPick()); }

    NRUKStatefulView& row(std::size_t index) {
        // Edits take effect in the rows with the next layout, so a row looked up without settling
        // could be an old one or not there yet.
        ui.settle();
        return *menu->rowView(index, false);
    }

    CGRect frameOf(NSView& view) { return view.convertTo(view.bounds(), menu.get()); }

    CGFloat topOf(std::size_t index) {
        const CGRect frame = frameOf(row(index));
        // Here y grows upwards, so the distance from the top is the height less the upper edge of
        // the row.
        return menu->bounds().height() - frame.maxY();
    }

    Ref<NRUKMenu> menu = show(sized<NRUKMenu>({.width = 200}));
};

/// Everything here must hold in a stack and in a table alike.
class NRUKMenuRowsTest : public NRUKMenuTest, public testing::WithParamInterface<bool> {
protected:
    // Setting the structure overrides the choice by number of options, so that even five rows can
    // be tested in a table.
    NRUKMenuRowsTest() { menu->setInternalStructure(GetParam() ? Structure::table() : Structure::stack()); }

    void showAllKinds() {
        disabled->isEnabled = false;
        menu->setOptions({make<SampleOption>("a"), make<SampleOption>("title", Types::header),
                          make<SampleOption>("line", Types::separator), disabled, make<SampleOption>("b")});
    }

    Ref<SampleOption> disabled = make<SampleOption>("off");
};

INSTANTIATE_TEST_SUITE_P(In, NRUKMenuRowsTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "table" : "stack"; });

TEST_F(NRUKMenuTest, BecomesATableAboveSevenOptions) {
    menu->setOptions(SampleOption::numbered(7));
    EXPECT_FALSE(find<NSTableView>(*menu));
    menu->setSpacing(1);
    menu->append(make<SampleOption>("last"));
    EXPECT_TRUE(find<NSTableView>(*menu));
    // One row of 40 and one gap of 1.
    EXPECT_EQ(topOf(1), 41);
    EXPECT_EQ(row(1).frame().width(), 200);
    menu->remove(*menu->options()[0]);
    EXPECT_FALSE(find<NSTableView>(*menu));
    // With seven options left the stack is back, and the last one has moved from 7 to 6.
    EXPECT_EQ(row(6).accessibilityIdentifier(), "option.last");
}

TEST_P(NRUKMenuRowsTest, LaysRowsOutByKindSpacingAndStyle) {
    showAllKinds();
    // 40 for the item and 57 for the header and the separator together.
    EXPECT_EQ(topOf(3), 97);
    // The width of 200 less 24 on either side.
    EXPECT_EQ(frameOf(*find<NRUKSeparator>(row(2))).width(), 152);

    menu->setSpacing(6);
    menu->style().apply({.itemRowHeight = 30});
    // Three gaps of 6 bring 97 to 115. The row height of 30 does not count until the reload below,
    // which takes 10 off the item and 10 off the two rows after it, leaving 95.
    EXPECT_EQ(topOf(3), 115);
    disabled->title = std::string(80, 'm');
    menu->reloadOptionData();
    EXPECT_EQ(topOf(3), 95);
    EXPECT_EQ(row(3).accessibilityLabel(), disabled->title);
    // Eighty letters do not fit, yet the field keeps to the same 152 as the separator.
    EXPECT_EQ(find<NSTextField>(row(3))->frame().width(), 152);
}

TEST_P(NRUKMenuRowsTest, OnlyEnabledItemsArePickedByAClick) {
    showAllKinds();
    // Clicking a marked row picks it again, hence "a" twice. The last three clicks hit the header,
    // the separator and the disabled item, and leave both log and mark as they were.
    for (const std::size_t index : {0, 0, 4, 1, 2, 3})
        ui.click(row(index));
    EXPECT_THAT(log, ElementsAre("a", "a", "b"));
    EXPECT_THAT(markedRows(*menu), ElementsAre(4));

    ui.move(row(0));
    // Closing clears the hover as well as the mark, though the pointer has not moved. The disabled
    // row must stay disabled.
    menu->didClose();
    EXPECT_THAT(markedRows(*menu), IsEmpty());
    EXPECT_EQ(row(0).state(), States::normal);
    EXPECT_EQ(row(3).state(), States::disabled);
}

TEST_P(NRUKMenuRowsTest, HighlightVisitsEveryRowAndAKeyPicksWhatSaysItIsEnabled) {
    showAllKinds();
    window->makeFirstResponder(&row(4));
    // Return finds no marked row and picks nothing, although row 4 has the focus. The up arrow
    // then starts at row 0.
    keys({return_, upArrow});
    for (const std::size_t index : {0, 1, 2, 3, 4}) {
        EXPECT_THAT(markedRows(*menu), ElementsAre(index));
        EXPECT_EQ(ui.record().accessibility.back().element, &row(index));
        // Three keys pick the same row, so an enabled one is logged three times and the disabled
        // row 3 not at all. The down arrow on row 4 wraps to row 0.
        keys({return_, space, keypadEnter, downArrow});
    }
    // The header and the separator answer that they are enabled, as options do unless told otherwise.
    EXPECT_THAT(log, ElementsAre("a", "a", "a", "title", "title", "title", "line", "line", "line", "b", "b", "b"));
    EXPECT_EQ(window->firstResponder(), &row(0));
    keys({upArrow});
    EXPECT_THAT(markedRows(*menu), ElementsAre(4));
}

TEST_P(NRUKMenuRowsTest, SelectingGivesTheRowTheFocusWithOrWithoutFullKeyboardAccess) {
    for (const bool fullAccess : {true, false}) {
        SCOPED_TRACE(testing::Message() << "full keyboard access " << fullAccess);
        app.setFullKeyboardAccessEnabled(fullAccess);
        showAllKinds();
        // The focus moves along with the mark, which is what lets the arrows below reach the menu
        // without a click.
        menu->select(menu->options()[4].get());
        EXPECT_EQ(window->firstResponder(), &row(4));
        keys({downArrow});
        EXPECT_THAT(markedRows(*menu), ElementsAre(0));
        EXPECT_EQ(window->firstResponder(), &row(0));

        // The separator refuses the focus, as every disabled row does, and the keys find the menu all the same.
        keys({downArrow, downArrow});
        EXPECT_THAT(markedRows(*menu), ElementsAre(2));
        EXPECT_NE(window->firstResponder(), &row(2));
        keys({downArrow, downArrow});
        EXPECT_THAT(markedRows(*menu), ElementsAre(4));
        EXPECT_EQ(window->firstResponder(), &row(4));
    }
}

TEST_P(NRUKMenuRowsTest, MarkStaysWithItsOptionThroughEdits) {
    menu->setOptions(SampleOption::numbered(3));
    ui.click(row(2));
    const auto twin = make<SampleOption>("2", Types::header);
    menu->prepend(make<SampleOption>("new"));
    menu->append(twin);
    ui.settle();
    // Prepending moved the picked option from 2 to 3. The twin at 4 bears the same name and is
    // marked with it.
    EXPECT_THAT(markedRows(*menu), ElementsAre(3, 4));

    menu->remove(*twin);
    // The second removal finds nothing and must not take the option of the same name instead.
    menu->remove(*twin);
    ui.settle();
    EXPECT_THAT(markedRows(*menu), ElementsAre(3));
    menu->select(nullptr);
    EXPECT_THAT(markedRows(*menu), IsEmpty());
}

TEST_P(NRUKMenuRowsTest, KeysDoNothingWithoutOptions) {
    // The menu is called directly, as there is no row that could have the focus and pass the keys
    // on.
    for (const auto code : {downArrow, upArrow, return_})
        menu->keyDown({.type = NSEvent::Type::keyDown, .keyCode = code});
    menu->append(make<SampleOption>("a"));
    // Had an arrow left a mark behind in the empty menu, return would now pick the new option.
    menu->keyDown({.type = NSEvent::Type::keyDown, .keyCode = return_});
    EXPECT_THAT(log, IsEmpty());
}

TEST_P(NRUKMenuRowsTest, CustomRowsKeepTheirHeightArePickedAndFormNoCycle) {
    std::vector<Weak<SampleOption>> options;
    for (const auto& [name, type] : {std::pair{"title", Types::header}, {"on", Types::item}, {"off", Types::item}}) {
        const auto option = make<SampleOption>(name, type);
        option->custom = sized<NRUKStatefulView>({.height = 55});
        option->isEnabled = option->id != "off";
        menu->append(option);
        options.emplace_back(option);
    }
    // Three rows of 55 make 165, so the middle one begins at 55 from either end. The height of the
    // custom view wins over that of an item.
    EXPECT_EQ(frameOf(row(1)), (CGRect{0, 55, 200, 55}));
    EXPECT_FALSE(row(0).isEnabled());
    // The menu leaves this custom view enabled although its option is not. The click on it is
    // still refused, because the option is asked.
    EXPECT_TRUE(row(2).isEnabled());
    for (const std::size_t index : {0, 2, 1, 1})
        ui.click(row(index));
    EXPECT_THAT(log, ElementsAre("on", "on"));
    EXPECT_THAT(markedRows(*menu), ElementsAre(1));

    menu->setOptions({});
    // An option owns its custom view. If that view or the menu held the option in turn, it would
    // outlive the emptied list.
    for (const auto& option : options)
        EXPECT_FALSE(option);
}

TEST_P(NRUKMenuRowsTest, FillAndTitleFollowTheState) {
    using Fonts = NRUKStatefulSettings<NRUKFontSettings>;
    menu->style().apply({
        .itemColorSettings = {{{colour(black), colour(red), colour(green), colour(blue)}}},
        .itemFontSettings = Fonts({.normal = {.color = colour(black)}, .disabled = {{.color = colour(red)}}}),
    });
    showAllKinds();
    // A point near the corner, clear of the title, which has 24 of space before it.
    const auto fill = [&](std::size_t index) { return ui.colorAt(row(index), {3, 3}); };
    EXPECT_EQ(fill(0), black);
    ui.press(row(0));
    EXPECT_EQ(fill(0), red);
    ui.release();
    // The pointer is still over the row, so the second colour stays. Once it is away, the row
    // shows the third, as the one that was picked; the disabled row has the fourth.
    EXPECT_EQ(fill(0), red);
    ui.moveAway();
    EXPECT_EQ(fill(0), green);
    EXPECT_EQ(fill(3), blue);
    EXPECT_EQ(find<NSTextField>(row(3))->textColor()->cgColor(), red);
}

TEST_F(NRUKMenuTest, RowCanBeTurnedIntoAnotherKind) {
    const auto option = make<SampleOption>("a", Types::separator);
    menu->append(option);
    EXPECT_FALSE(row(0).isAccessibilityElement());
    for (const Types type : {Types::header, Types::separator, Types::item}) {
        option->kind = type;
        menu->reloadOptionData();
        // Each kind is clicked once, but the log ends up with a single "a": neither header nor
        // separator is picked this way.
        ui.click(row(0));
        EXPECT_EQ(row(0).isAccessibilityElement(), type != Types::separator);
        EXPECT_EQ(bool(find<NSTextField>(row(0))), type != Types::separator);
    }
    EXPECT_EQ(row(0).frame().height(), 40);
    EXPECT_THAT(log, ElementsAre("a"));
}

TEST_F(NRUKMenuTest, ItemShowsItsFirstLeadingElementAndItsTrailingView) {
    const auto option = make<SampleOption>("a");
    option->vector = NRUKVectorImage::ic24Search();
    option->trailing = sized({10, 10});
    menu->append(option);
    EXPECT_EQ(find<NRUKStatefulImageView>(row(0))->vectorImage(), option->vector.get());
    EXPECT_EQ(frameOf(*find<NSTextField>(row(0))).minX(), 56);
    // 200 - 24 - 10 = 166 from the left, and (40 - 10) / 2 = 15 from the bottom, so it is centred
    // in the row.
    EXPECT_EQ(frameOf(*option->trailing), (CGRect{166, 15, 10, 10}));

    // The vector image is still set, so this shows that the plain image goes before it; the
    // leading view below goes before both.
    option->image = make<NSImage>(CGSize{16, 16});
    menu->reloadOptionData();
    EXPECT_EQ(find<NRUKStatefulImageView>(row(0))->image(), option->image);

    option->leading = sized({12, 12});
    menu->reloadOptionData();
    EXPECT_FALSE(find<NRUKStatefulImageView>(row(0)));
    EXPECT_EQ(frameOf(*option->leading).minX(), 24);
}

TEST_F(NRUKMenuTest, ScrollMenuIsAsHighAsItsMenuUpToTheMaximum) {
    const auto scrollMenu = show(make<NRUKScrollMenu>(NSEdgeInsets{.top = 4, .left = 10}));
    addExactConstraints(*scrollMenu, {.width = 200});
    const auto heightWith = [&](std::size_t count) {
        scrollMenu->menuView().setOptions(SampleOption::numbered(count));
        // New options do not resize the scroll view by themselves here; its height is asked for
        // after each change.
        scrollMenu->setProperSize();
        ui.settle();
        return scrollMenu->frame().height();
    };
    scrollMenu->style().apply({.cornerSettings = NRUKCornerSettings::round(), .backgroundColor = colour(blue)});
    // Three rows of 40. The top inset of 4 is left out of this height but is part of the document,
    // which is 124 high.
    EXPECT_EQ(heightWith(3), 120);
    EXPECT_EQ(scrollMenu->documentView()->frame().height(), 124);
    EXPECT_EQ(scrollMenu->menuView().frame().width(), 190);
    EXPECT_EQ(ui.colorAt(*scrollMenu, {100, 2}), blue);
    EXPECT_NE(ui.colorAt(*scrollMenu, {15, 15}), blue);

    // Nine rows need 360, so the maximum cuts them to 200. With the maximum at 400 the full 360
    // are used.
    EXPECT_EQ(heightWith(9), 200);
    scrollMenu->setMaximumHight(400);
    EXPECT_EQ(heightWith(9), 360);
}

}  // namespace
}  // namespace NuvriUIKit
