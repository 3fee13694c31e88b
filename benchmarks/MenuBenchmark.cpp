/*
 * Times a drop-down menu at 100 and at 10000 options: opening and closing it, picking a row, and
 * stepping the highlight down. Each benchmark builds its own Scene outside the timed loop, drives
 * it with synthetic clicks and keys, and reports the row count once the loop is over.
 */
#include "Brand.h"
#include "NuvriUIKit/menus/NRUKDropdownMenu.h"
#include "platform/controls/table/NSTableView.h"
#include "platform/headless/Headless.h"
#include "platform/views/NSWindow.h"
#include "tests/support/SampleOption.h"

#include <benchmark/benchmark.h>

namespace NuvriUIKit {
namespace {

/// A window with a drop-down of as many options as the benchmark's argument says. Every step includes its painting.
struct Scene {
    explicit Scene(const benchmark::State& state) {
        // The theme has to be in place before the first control is made, which is why the
        // drop-down is created here and not by a member initializer.
        Brand::install();
        dropdown = make<NRUKDropdownMenu>();
        dropdown->setOptions(SampleOption::numbered(static_cast<std::size_t>(state.range())));
        window->setContentView(dropdown);
        window->makeKeyAndOrderFront();
        ui.settle();
    }

    /// Reported beside the times: the rows that have views, which must not grow with the options.
    void countRows(benchmark::State& state) const {
        // The count is zero if the menu's first subview is not a table.
        const Ref table = as<NSTableView>(dropdown->menuView().subviews().front());
        state.counters["rows"] = static_cast<double>(table ? table->availableRows().size() : 0);
    }

    // Declared first, so it is constructed before the window and the drop-down and destroyed after
    // them.
    Headless ui;
    Ref<NSWindow> window = make<NSWindow>(CGRect{100, 500, 240, 40});
    Ref<NRUKDropdownMenu> dropdown;
};

void openAndClose(benchmark::State& state) {
    Scene scene(state);
    for ([[maybe_unused]] auto round : state) {
        scene.ui.click(*scene.dropdown);
        scene.ui.key(KeyCode::escape);
    }
    // The loop leaves the menu closed by Escape, so it is opened once more before its rows are
    // counted.
    scene.ui.click(*scene.dropdown);
    scene.countRows(state);
}

void pick(benchmark::State& state) {
    Scene scene(state);
    std::size_t picks = 0;
    scene.dropdown->setSelectedItemChangedCallback([&](NRUKMenu::Option&) { ++picks; });
    for ([[maybe_unused]] auto round : state) {
        // Opening is kept out of the measurement; only the click on the row is timed.
        state.PauseTiming();
        scene.ui.click(*scene.dropdown);
        state.ResumeTiming();
        // The callback advances the index, so the picks go through rows 0, 1, 2, 3 and back to 0,
        // each differing from the one before.
        scene.ui.click(*scene.dropdown->menuView().rowView(picks % 4, false));
    }
    scene.countRows(state);
}

void moveHighlight(benchmark::State& state) {
    Scene scene(state);
    scene.ui.click(*scene.dropdown);
    for ([[maybe_unused]] auto round : state)
        scene.ui.key(KeyCode::downArrow);
    scene.countRows(state);
}

BENCHMARK(openAndClose)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(pick)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(moveHighlight)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace NuvriUIKit
