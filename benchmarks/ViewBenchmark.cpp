// Views among many siblings, in a window painted into memory: what it costs to reach one of them.

#include "platform/headless/Headless.h"
#include "platform/views/NSView.h"
#include "platform/views/NSWindow.h"
#include "platform/views/events/NSTrackingArea.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace NuvriUIKit {
namespace {

/// Counts the pointer's comings and goings, as a control that lights up under it does.
class Target : public NSView {
public:
    explicit Target(CGRect frame) : NSView(frame) {
        using enum NSTrackingArea::Option;
        addTrackingArea(make<NSTrackingArea>(
            CGRect{}, NSTrackingArea::Options{mouseEnteredAndExited, activeAlways, inVisibleRect}));
    }

    void mouseEntered(const NSEvent&) override { ++entries; }

    int entries = 0;
};

class Column : public NSView {
public:
    using NSView::NSView;
    bool isFlipped() const override { return true; }
};

/// A window whose content is a column of as many sibling views as the argument says, 20 points apart, each with a
/// tracking area. The first one made, which is under all the others and at the top of the window, is the target.
struct Siblings {
    explicit Siblings(const benchmark::State& state) {
        const auto count = static_cast<int>(state.range(0));
        window->setContentView(column);
        column->setFrame({0, 0, 800, 600});
        for (int index = 0; index < count; ++index) {
            views.push_back(make<Target>(CGRect{0, 20.0 * index, 800, 20}));
            column->addSubview(views.back());
        }
        window->makeKeyAndOrderFront();
        ui.settle();
    }

    NSView& target() const { return *views.front(); }

    Headless ui;
    Ref<NSWindow> window = make<NSWindow>(CGRect{100, 100, 800, 600});
    Ref<Column> column = make<Column>();
    std::vector<Ref<Target>> views;
};

void hitTest(benchmark::State& state) {
    const Siblings siblings(state);
    const CGPoint point = siblings.target().convertTo(CGPoint{10, 10}, nullptr);
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(siblings.column->hitTest(point));
    if (siblings.column->hitTest(point) != &siblings.target())
        state.SkipWithError("the hit test missed its target");
}

/// Into the target and out again, with a real event each way and a frame after each.
void hover(benchmark::State& state) {
    Siblings siblings(state);
    bool inside = false;
    for ([[maybe_unused]] const auto iteration : state) {
        siblings.ui.move({siblings.target(), CGPoint{10, (inside = !inside) ? 10.0 : 30.0}});
        siblings.ui.settle();
    }
    if (static_cast<Target&>(siblings.target()).entries == 0)
        state.SkipWithError("the target never saw the pointer");
}

/// Moves the target by a point, and runs the frame that shows it.
void moveOne(benchmark::State& state) {
    Siblings siblings(state);
    bool moved = false;
    for ([[maybe_unused]] const auto iteration : state) {
        siblings.target().setFrame({(moved = !moved) ? 1.0 : 0.0, 0, 800, 20});
        siblings.ui.settle();
    }
}

/// Takes the target out of the column and puts it back where it was, under all the others.
void removeAndAddOne(benchmark::State& state) {
    Siblings siblings(state);
    const Ref<NSView> target = &siblings.target();
    for ([[maybe_unused]] const auto iteration : state) {
        target->removeFromSuperview();
        siblings.column->addSubview(target, NSView::Ordering::below, siblings.views[1].get());
        siblings.ui.settle();
    }
}

/// Lets go of the column, and with it all of its views.
void freeAll(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        std::optional<Siblings> siblings(state);
        Ref<NSView> column = siblings->column;
        siblings.reset();
        column->removeFromSuperview();
        state.ResumeTiming();

        column = nullptr;
    }
}

void atBothSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(hitTest)->Apply(atBothSizes);
BENCHMARK(hover)->Apply(atBothSizes);
BENCHMARK(moveOne)->Apply(atBothSizes);
BENCHMARK(removeAndAddOne)->Apply(atBothSizes);
BENCHMARK(freeAll)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace NuvriUIKit
