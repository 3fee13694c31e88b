#include "tests/support/LayoutForm.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <optional>

namespace NuvriUIKit {
namespace {

double heapKiB() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

int rowCountOf(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

/// Times the layout that follows each change to a form that is already laid out. `change` gets a flag that alternates.
template <class Change> void measureChange(benchmark::State& state, Change change) {
    LayoutForm form(rowCountOf(state));
    form.root->layoutSubtreeIfNeeded();
    bool flag = false;
    for ([[maybe_unused]] const auto iteration : state) {
        change(form, flag = !flag);
        form.root->layoutSubtreeIfNeeded();
    }
}

void firstLayout(benchmark::State& state) {
    std::optional<LayoutForm> form;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        form.reset();
        const double atStart = heapKiB();
        form.emplace(rowCountOf(state));
        const double beforeLayout = heapKiB();
        state.ResumeTiming();

        form->root->layoutSubtreeIfNeeded();

        state.PauseTiming();
        state.counters["views_KiB/row"] = (beforeLayout - atStart) / rowCountOf(state);
        state.counters["engine_KiB/row"] = (heapKiB() - beforeLayout) / rowCountOf(state);
        state.ResumeTiming();
    }
}

void widenWindow(benchmark::State& state) {
    measureChange(state, [](LayoutForm& form, bool wide) { form.root->setFrameSize({wide ? 810.0 : 800.0, 600}); });
}

void changeLabelWidth(benchmark::State& state) {
    measureChange(state, [](LayoutForm& form, bool wide) { form.rows[50].label->resize({wide ? 700.0 : 80.0, 17}); });
}

void restyleButton(benchmark::State& state) {
    measureChange(state, [](LayoutForm& form, bool wide) { LayoutForm::pad(form.rows[50], wide ? 30 : 16); });
}

void hideRow(benchmark::State& state) {
    measureChange(state, [](LayoutForm& form, bool hidden) { form.rows[50].stack->setHidden(hidden); });
}

void fittingSize(benchmark::State& state) {
    measureChange(state, [](LayoutForm& form, bool) { benchmark::DoNotOptimize(form.column->fittingSize()); });
}

void removeColumn(benchmark::State& state) {
    std::optional<LayoutForm> form;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        form.emplace(rowCountOf(state));
        form->root->layoutSubtreeIfNeeded();
        state.ResumeTiming();

        form->column->removeFromSuperview();
        form->root->layoutSubtreeIfNeeded();
    }
}

void atBothSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(firstLayout)->Apply(atBothSizes);
BENCHMARK(widenWindow)->Apply(atBothSizes);
BENCHMARK(changeLabelWidth)->Apply(atBothSizes);
BENCHMARK(restyleButton)->Apply(atBothSizes);
BENCHMARK(hideRow)->Apply(atBothSizes);
BENCHMARK(fittingSize)->Apply(atBothSizes);
BENCHMARK(removeColumn)->Apply(atBothSizes);

}  // namespace
}  // namespace NuvriUIKit
