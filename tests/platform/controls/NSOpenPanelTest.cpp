/*
 * Runs the open panel as a modal loop and as a sheet, with the host's answer to the file choice
 * played by the headless interface.
 */
#include "platform/controls/NSOpenPanel.h"

#include "tests/support/UITest.h"

namespace NuvriUIKit {
namespace {

using NSOpenPanelTest = UITest;

TEST_F(NSOpenPanelTest, HoldsTheOtherWindowsUntilItIsAnswered) {
    const auto panel = make<NSOpenPanel>();
    // Has to be queued beforehand, because runModal returns only once the panel is answered. The
    // attempt to close the window comes first, while the panel still holds it.
    ui.later([&] {
        window->performClose();
        ui.answerFileChoice({"/tmp/a b.txt"});
    });
    EXPECT_EQ(panel->runModal(), NSModalResponseOK);
    EXPECT_THAT(panel->urls(), testing::ElementsAre(URL::fileURL("/tmp/a b.txt")));
    EXPECT_TRUE(window->isVisible());

    std::optional<NSModalResponse> response;
    panel->beginSheetModal(*window, [&](NSModalResponse code) { response = code; });
    ui.answerFileChoice({});
    EXPECT_EQ(response, NSModalResponseCancel);
    EXPECT_THAT(panel->urls(), testing::IsEmpty());
}

TEST_F(NSOpenPanelTest, TerminationEndsTheWait) {
    ui.later([&] { EXPECT_TRUE(app.terminate()); });
    // Runs after the termination, so its answer must not turn the result into OK.
    ui.later([&] { ui.answerFileChoice({"/too/late"}); });
    EXPECT_EQ(make<NSOpenPanel>()->runModal(), NSModalResponseCancel);
}

}  // namespace
}  // namespace NuvriUIKit
