/*
 * Drives a selection view by pointer, keyboard, accessibility press and direct calls, then
 * compares what it draws, what it tells its designer and what it reports to its callback. Two logs
 * carry the evidence: `chosen` collects the names passed to the callback, and the recording
 * designer keeps its calls in the order they arrive. The view does not keep its designer alive, so
 * a test that goes on reading a designer's log holds its own reference to it. Callbacks may
 * replace the options or drop the view while a click is still being handled.
 */
#include "platform/controls/text/NSTextField.h"
#include "tests/NuvriUIKit/buttons/selection/SelectionTest.h"

#include <algorithm>
#include <optional>

namespace NuvriUIKit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Content = NRUKStackContentWrapper;

// Null gives "none", so a report of an empty selection can be logged like the others.
std::string nameOf(const NRUKSelectionOptionProtocol* option) {
    return option ? option->accessibilityId().rawValue : "none";
}

class RecordingDesigner final : public NRUKSelectionViewDesigner {
public:
    // Empties the log as it returns it, so each expectation covers only the calls made since the
    // previous one.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    void selectionViewInitializeStyle(NRUKSelectionView&) override { calls.push_back("initialise"); }
    void selectionViewDeinitializeStyle(NRUKSelectionView&) override { calls.push_back("deinitialise"); }

    void selectionViewDidChangeOverallState(NRUKSelectionView&, const Option* selection, bool enabled) override {
        calls.push_back("view: " + nameOf(selection) + (enabled ? "" : ", disabled"));
    }

    void selectionViewDidChangeState(NRUKSelectionView&, NRUKStackButton&, const Option& option,
                                     OptionState state) override {
        calls.push_back(nameOf(&option) + (state.selected ? ", selected" : "") + (state.enabled ? "" : ", disabled"));
    }

    std::vector<std::string> calls;
};

class SelectionViewTest : public SelectionTest {
protected:
    // Hides the base function of the same name in order to add the callback. The callback is set
    // after the row is shown, so the initial selection does not reach `chosen`.
    void showRow(Designer& designer = Designer::segments()) {
        SelectionTest::showRow(designer);
        view->setSelectedItemChangedCallback([this](Option& option) { chosen.push_back(nameOf(&option)); });
    }

    /// Where the red highlight of a segmented control begins and ends on the screen.
    std::pair<CGFloat, CGFloat> highlight() {
        const auto pixels = ui.snapshot(*view);
        std::vector<CGFloat> columns;
        // Samples pixel centres along the middle row and keeps the columns that are strongly red
        // with little green, which leaves out white as well as darker shades.
        for (CGFloat x = 0; x < pixels->pixelWidth(); ++x)
            if (pixels->colorAt({x + 0.5, pixels->bounds().midY()}).green < 0.5 &&
                pixels->colorAt({x + 0.5, pixels->bounds().midY()}).red > 0.9)
                columns.push_back(x);
        // The end is exclusive: red columns 4 to 203 give {4, 204}, which compares directly with a
        // button's edges. Braces evaluate from left to right, so with no red at all `at(0)` throws
        // before `back()` is reached.
        return {columns.at(0), columns.back() + 1};
    }

    std::vector<std::string> chosen;
};

TEST_F(SelectionViewTest, EveryLookWorksByPointerKeyboardAndAccessibilityPress) {
    for (Designer* designer : std::vector<Designer*>{&Designer::tabs(), &Designer::segments(), &Designer::card()}) {
        showRow(*designer);
        EXPECT_TRUE(marks(0));

        ui.click(button(1));
        // The second click lands on the option already selected and must not be reported; `chosen`
        // holds the fortnight once.
        ui.click(button(1));
        EXPECT_TRUE(marks(1));

        window->makeFirstResponder(&button(1));
        // Tab moves from button 1 to button 2, and space then presses it.
        ui.key(KeyCode::tab);
        ui.key(KeyCode::space);
        EXPECT_TRUE(marks(2));

        EXPECT_TRUE(NSAccessibility::unignoredChildren(*view).at(0)->accessibilityPerformPress());
        EXPECT_TRUE(marks(0));

        // A selection made by code moves the mark but does not run the callback, so the list below
        // ends with "Day".
        view->select(year);
        EXPECT_TRUE(marks(2));
        // Taking the list empties it for the next designer in the loop.
        EXPECT_THAT(std::exchange(chosen, {}), ElementsAre("A whole fortnight", "Year", "Day"));
        EXPECT_THAT(conflictsIn(content()), IsEmpty());
        view->removeFromSuperview();
    }
}

TEST_F(SelectionViewTest, TellsTheDesignerOfEachChangeAndOfNothingElse) {
    const auto designer = make<RecordingDesigner>();
    view = make<NRUKSelectionView>(*designer);
    view->setOptions({day, year}, day);
    // The options are first reported unselected, and the selection follows as a change of its own.
    // That is why Day appears once plain and once selected.
    EXPECT_THAT(designer->takeCalls(),
                ElementsAre("initialise", "view: none", "Day", "Year", "view: Day", "Day, selected"));

    // None of these four calls changes the view: another Day while Day is selected, an option that
    // is not in the row, an option already enabled, and a switch for an absent option.
    view->select(make<TitledOption>("Day"));
    view->select(fortnight);
    view->setEnable(*year, true);
    view->setEnable(*fortnight, false);
    EXPECT_THAT(designer->takeCalls(), IsEmpty());

    // Disabling the selected option leaves it selected. Moving the selection afterwards reports
    // the option left behind, then the view, then the option gained.
    view->setEnable(*day, false);
    view->select(year);
    EXPECT_THAT(designer->takeCalls(),
                ElementsAre("Day, selected, disabled", "Day, disabled", "view: Year", "Year, selected"));

    // The view's own switch reports every option again, even Day, which was disabled already.
    view->setEnabled(false);
    EXPECT_THAT(designer->takeCalls(),
                ElementsAre("view: Year, disabled", "Day, disabled", "Year, selected, disabled"));

    const auto successor = make<RecordingDesigner>();
    // The old designer is told to clean up, and the new one receives the present state directly,
    // without the unselected stage seen when options are first set.
    view->setDesigner(successor.get());
    EXPECT_THAT(designer->takeCalls(), ElementsAre("deinitialise"));
    EXPECT_THAT(successor->takeCalls(),
                ElementsAre("initialise", "view: Year, disabled", "Day, disabled", "Year, selected, disabled"));
}

TEST_F(SelectionViewTest, AnOptionIsEnabledOnlyWhileBothItAndTheViewAre) {
    showRow();
    view->setEnabled(false);
    // Year gets a switch of its own while the whole view is off, so turning the view on again must
    // bring back only the other options.
    view->setEnable(*year, false);
    ui.click(button(1));
    EXPECT_EQ(view->alphaValue(), 0.5);
    EXPECT_FALSE(button(1).accessibilityPerformPress());

    view->setEnabled(true);
    ui.click(button(2));
    EXPECT_EQ(view->alphaValue(), 1);
    EXPECT_TRUE(button(1).isEnabled());
    EXPECT_FALSE(button(2).isEnabled());
    EXPECT_TRUE(marks(0));
    EXPECT_THAT(chosen, IsEmpty());

    // Setting the same options again forgets their individual switches, so Year can be clicked
    // once more.
    view->setOptions(view->options());
    ui.settle();
    ui.click(button(2));
    EXPECT_THAT(chosen, ElementsAre("Year"));
}

TEST_F(SelectionViewTest, TheActiveViewIsHiddenWhileNothingIsSelected) {
    showRow();
    view->select(nullptr);
    EXPECT_TRUE(view->activeView().isHidden());
    view->select(year);
    EXPECT_TRUE(marks(2));

    // Year is not among the new options, so the view ends with no selection instead of keeping a
    // stale one.
    view->setOptions({day, fortnight}, year);
    EXPECT_FALSE(view->selected());
    EXPECT_TRUE(view->activeView().isHidden());
    EXPECT_EQ(view->contentStack().views().size(), 2U);
}

TEST_F(SelectionViewTest, TheHighlightSlidesAndResizesOnlyFromAnEarlierSelection) {
    showRow();
    // Red makes the highlight measurable by `highlight()`; the style is reloaded for the new value
    // to be drawn.
    view->style().set("activatingBackgroundColor", red);
    view->reloadStyle();
    ui.settle();
    const auto span = [&](std::size_t index) {
        return std::pair(frameOf(button(index)).minX(), frameOf(button(index)).maxX());
    };

    // Clearing the selection first leaves no earlier position to slide from, so the highlight must
    // stand at its full span without any `ui.advance`.
    view->select(nullptr);
    view->select(fortnight);
    ui.settle();
    EXPECT_EQ(highlight(), span(1));

    view->select(day);
    // After 100 ms the highlight must be visibly under way: its start lies more than 5 points from
    // both buttons' starts, and its width lies between their widths by the same margin.
    ui.advance(100ms);
    const auto [start, end] = highlight();
    EXPECT_GT(start, span(0).first + 5);
    EXPECT_LT(start, span(1).first - 5);
    EXPECT_GT(end - start, button(0).frame().width() + 5);
    EXPECT_LT(end - start, button(1).frame().width() - 5);
    ui.advance(300ms);
    EXPECT_EQ(highlight(), span(0));

    view->select(fortnight);
    ui.advance(100ms);
    // Animation is switched off in the middle of a slide. The next selection must land on its
    // button at once, without the running slide pulling it elsewhere.
    view->setEnableActivationAnimation(false);
    view->select(year);
    ui.settle();
    EXPECT_EQ(highlight(), span(2));
}

TEST_F(SelectionViewTest, TheButtonsShareSpareWidthAndMirrorWithTheLayoutDirection) {
    showRow();
    EXPECT_LT(button(0).frame().width(), button(1).frame().width() / 2);

    window->setContentSize({700, 300});
    // 608 is three buttons of 200 plus an inset of 4 at either end, so they start at 4, 204 and
    // 404.
    view->widthAnchor().constraintEqualToConstant(608)->setActive(true);
    EXPECT_TRUE(marks(0));
    EXPECT_EQ(frameOf(button(0)), (CGRect{4, 4, 200, 28}));
    EXPECT_EQ(frameOf(button(2)), (CGRect{404, 4, 200, 28}));

    // Mirrored, the first button starts at 608 - 4 - 200 = 404, and the mark has to move with it.
    app.setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::rightToLeft);
    EXPECT_TRUE(marks(0));
    EXPECT_EQ(frameOf(button(0)), (CGRect{404, 4, 200, 28}));
}

TEST_F(SelectionViewTest, TheCallbackMayReplaceTheOptionsOrReleaseTheView) {
    showRow();
    view->setOptions({day, make<TitledOption>("Once")}, day);
    view->setSelectedItemChangedCallback([&](Option& option) {
        // The old options are replaced while one of them is still being reported. "Once" is
        // referenced by the view alone, yet its name is read on the next line, so the view must
        // keep it alive until the callback returns.
        view->setOptions({year, day}, year);
        chosen.push_back(nameOf(&option));
    });
    ui.settle();
    ui.click(button(1));
    EXPECT_THAT(chosen, ElementsAre("Once"));
    EXPECT_TRUE(marks(0));

    const Weak released = view;
    const Ref survivor = &button(0);
    // The fixture's reference is cleared before the removal, so the view can be freed during the
    // click that it is handling.
    view->setSelectedItemChangedCallback([&](Option&) { std::exchange(view, nullptr)->removeFromSuperview(); });
    ui.click(button(1));
    EXPECT_FALSE(released);
    // The button outlives its view, and pressing it must not reach the freed view.
    survivor->accessibilityPerformPress();
}

TEST_F(SelectionViewTest, KeepsWorkingOnceItsDesignerHasGone) {
    // The designer is a temporary that is destroyed at the end of this statement, so everything
    // below runs without one.
    showRow(*make<Designer>());
    EXPECT_FALSE(view->designer());
    view->setOptions({year, day, fortnight}, year);
    view->setEnable(*fortnight, false);
    ui.settle();
    // The fortnight is disabled, so this click is ignored and only Day is reported.
    ui.click(button(2));
    ui.click(button(1));
    EXPECT_THAT(chosen, ElementsAre("Day"));
    EXPECT_TRUE(marks(1));
}

class FieldsOption : public NRUKNamedSelectionOption {
public:
    using NRUKNamedSelectionOption::NRUKNamedSelectionOption;

    // Two text fields surround a label, which shows below that a button's spoken title is built
    // from the fields' text and leaves the label out.
    std::vector<Content> content() const override { return {field("Inbox"), Content::label("new"), field("3 unread")}; }

private:
    static Content field(const char* text) {
        const auto field = make<NSTextField>();
        field->setStringValue(text);
        return Content::view(field);
    }
};

class UntitledOption final : public FieldsOption {
public:
    using FieldsOption::FieldsOption;

    // With no title to offer, the button falls back to the option's identifier, "tab.other".
    std::optional<std::string> accessibilityTitle() const override { return std::nullopt; }
};

TEST_F(SelectionViewTest, IsAGroupOfNamedButtonsThatTellWhichIsSelected) {
    showRow();
    view->setOptions({day, make<FieldsOption>("tab.inbox"), make<UntitledOption>("tab.other")}, day);
    EXPECT_TRUE(view->options()[1]->hintWide());
    // Drops the notices posted during set-up, so the count at the end concerns the one selection
    // below.
    ui.record().accessibility.clear();
    view->select(view->options()[1]);

    std::vector<std::string> described;
    for (const auto& child : NSAccessibility::unignoredChildren(*view)) {
        EXPECT_EQ(child->accessibilityRole(), NSAccessibilityRole::button);
        described.push_back(child->accessibilityIdentifier() + ": " + child->accessibilityTitle() +
                            (std::get<bool>(child->accessibilityValue()) ? ", selected" : ""));
    }
    EXPECT_EQ(view->accessibilityRole(), NSAccessibilityRole::group);
    EXPECT_THAT(described, ElementsAre("Day: Day", "tab.inbox: Inbox. 3 unread, selected", "tab.other: tab.other"));
    // One selection changes the value of two buttons, the one losing it and the one gaining it,
    // and two notices are expected.
    EXPECT_EQ(std::ranges::count(ui.record().accessibility, NSAccessibilityNotification::valueChanged,
                                 &Headless::AccessibilityPost::notification),
              2);
}

}  // namespace
}  // namespace NuvriUIKit
