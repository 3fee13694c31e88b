/*
 * Presents view controllers as sheets on the test window, ends them by Escape or by code and
 * checks which responses reach the completion. The fixture's presenter is the window's content
 * controller, and its completion appends each response to a list, so lost or repeated calls show
 * up as well. Two further tests cover the layout of the generic sheet view and a modal open panel
 * that holds off termination.
 */
#include "NuvriUIKit/fields/text/NRUKTextField.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/menus/sheets/NRUKBlockingOpenPanel.h"
#include "NuvriUIKit/menus/sheets/NRUKGenericSheetView.h"
#include "NuvriUIKit/menus/sheets/NRUKNSViewController+Sheets.h"
#include "platform/controls/NSStackView.h"
#include "tests/support/ThemedTest.h"

namespace NuvriUIKit {
namespace {

using testing::ElementsAre;

// The exact constraints give the view its size, from which the sheet window in turn takes its own.
Ref<NSView> sizedView(CGFloat width, CGFloat height) {
    auto view = make<NSView>();
    addExactConstraints(*view, {.width = width, .height = height});
    return view;
}

class NRUKSheetTest : public ThemedTest {
protected:
    // A presenter needs a window to show a sheet, and it gets one here by becoming the content
    // controller.
    NRUKSheetTest() { window->setContentViewController(presenter); }

    template <class Controller> static Ref<Controller> sheetController() {
        auto controller = make<Controller>();
        controller->setView(sizedView(120, 80));
        return controller;
    }

    const NRUKWindowClass sheetWindowClass = NRUKWindowClass::of<NRUKSheetWindowBase>();
    Ref<NSViewController> presenter = make<NSViewController>();
    std::vector<NSModalResponse> responses;
    NRUKSheetCompletion note = [this](NSModalResponse response) { responses.push_back(response); };
};

TEST_F(NRUKSheetTest, EscapeCancelsAPresentedSheetAndFreesItsWindow) {
    const auto sheet = sheetController<NRUKSheetBase>();
    presentViewControllerAsTransparentSheet(*presenter, sheet, note);
    // Held weakly, so that the test itself does not keep the window alive and can see it released
    // after the dismissal.
    const Weak sheetWindow = window->attachedSheet();
    EXPECT_EQ(sheet->presentingViewCon(), presenter.get());
    EXPECT_EQ(sheetWindow.get()->frame().size, (CGSize{120, 80}));
    EXPECT_EQ(ui.colorAt(sheet->view(), {60, 40}), CGColor::clear());

    ui.key(KeyCode::escape);
    EXPECT_THAT(responses, ElementsAre(NSModalResponseCancel));
    EXPECT_EQ(sheet->presentingViewCon(), nullptr);
    EXPECT_FALSE(sheetWindow);
    EXPECT_TRUE(window->isKeyWindow());
}

TEST_F(NRUKSheetTest, WithoutAPresenterEscapeEndsOnlyASheetOfAnotherClass) {
    const auto stubborn = sheetController<NRUKSheetBase>();
    nrukPresentAsSheet(*presenter, stubborn, sheetWindowClass, note);
    // Escape leaves this controller's sheet open, and so does the next call, which names the
    // presenter instead of the sheet. Only the dismissal of the sheet itself gets through, with 7.
    ui.key(KeyCode::escape);
    nrukDismissSelfAsSheet(*presenter, 1);
    nrukDismissSelfAsSheet(*stubborn, 7);

    nrukPresentAsSheet(*presenter, sheetController<NSViewController>(), sheetWindowClass, note);
    ui.key(KeyCode::escape);
    EXPECT_THAT(responses, ElementsAre(7, NSModalResponseStop));
}

TEST_F(NRUKSheetTest, CompletionMayPresentTheSameControllerAgain) {
    const auto sheet = sheetController<NRUKSheetBase>();
    // The controller must be fully detached before its completion runs, or it could not be
    // presented again from there. The outer completion records nothing, so OK is missing from the
    // responses and only the Cancel of the second round appears.
    presentViewControllerAsTransparentSheet(
        *presenter, sheet, [&](NSModalResponse) { presentViewControllerAsTransparentSheet(*presenter, sheet, note); });
    dismissTransparentSheet(*presenter, *sheet, NSModalResponseOK);
    ui.key(KeyCode::escape);
    EXPECT_THAT(responses, ElementsAre(NSModalResponseCancel));
}

TEST_F(NRUKSheetTest, PresenterOutsideAWindowShowsNothing) {
    const auto sheet = sheetController<NRUKSheetBase>();
    presentViewControllerAsTransparentSheet(*make<NSViewController>(), sheet, note);
    EXPECT_EQ(sheet->presentingViewCon(), nullptr);
    // The one window is the fixture's own; no sheet window was made.
    EXPECT_EQ(app.windows().size(), 1U);
}

TEST_F(NRUKSheetTest, GenericSheetChainsTheRequestedPartsFromTheTop) {
    // The insets of 99 must have no effect: a part keeps its distance through its own top inset,
    // the bottom inset counts for the lowest part only, and the centred parts ignore their side
    // insets.
    const auto sheet = make<NRUKGenericSheetView>(NRUKGenericSheetViewSettings{
        .sheetWidth = 300,
        .emplacementViewSettings = {{.size = {64, 64}, .insets = {24, 99, 99, 99}}},
        .subtitleSettings = {{16, 20, 99, 30}},
        .buttonsSettings = {10, 99, 12, 99},
    });
    sheet->sheetSubtitle().setStringValue("Subtitle");
    sheet->buttonStack().addArrangedSubview(sizedView(40, 20));
    sheet->buttonStack().addArrangedSubview(sizedView(40, 20));
    show(sheet);

    const CGFloat textHeight = sheet->sheetSubtitle().frame().height();
    // Worked out from the bottom: the buttons are centred at (300 - 112) / 2 = 94 and stand 12
    // high. The subtitle starts at 12 + 20 + 10 = 42 and is 300 - 20 - 30 = 250 wide. The picture
    // follows at 42 + 16 = 58 plus the text height, and 58 + 64 + 24 makes 146 plus that height.
    EXPECT_EQ(sheet->buttonStack().frame(), (CGRect{94, 12, 112, 20}));
    EXPECT_EQ(sheet->sheetSubtitle().frame(), (CGRect{20, 42, 250, textHeight}));
    EXPECT_EQ(sheet->emplacementView().frame(), (CGRect{118, 58 + textHeight, 64, 64}));
    EXPECT_EQ(sheet->frame().height(), 146 + textHeight);
    EXPECT_EQ(sheet->sheetTitle().superview(), nullptr);

    // A second setup replaces the first: picture and subtitle no longer take up room, while the
    // two buttons stay in their stack. The height is 5 + 20 + 5 = 30.
    sheet->setup({.sheetWidth = 200, .buttonsSettings = {5, 0, 5, 0}});
    sheet->style().apply(NSColor::red());
    EXPECT_EQ(ui.colorAt(*sheet, {2, 2}), NSColor::red()->cgColor());
    EXPECT_EQ(sheet->frame().size, (CGSize{200, 30}));
}

TEST_F(NRUKSheetTest, BlockingOpenPanelHoldsOffTerminationWhateverItIsTold) {
    const auto panel = make<NRUKBlockingOpenPanel>();
    panel->setPreventsApplicationTerminationWhenModal(false);
    // runModal blocks, so both steps are queued beforehand and run inside it. The attempt to
    // terminate must come first, because the answer ends the modal session.
    ui.later([&] { EXPECT_FALSE(app.terminate()); });
    ui.later([&] { ui.answerFileChoice({"/a"}); });
    EXPECT_EQ(panel->runModal(), NSModalResponseOK);
    EXPECT_TRUE(app.terminate());
}

}  // namespace
}  // namespace NuvriUIKit
