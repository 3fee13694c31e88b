/*
 * Times the measuring of 3000 short labels, and single keystrokes in a field that already holds a
 * megabyte of text.
 */
#include "platform/controls/text/NSTextField.h"
#include "platform/headless/Headless.h"
#include "platform/views/NSWindow.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace NuvriUIKit {
namespace {

constexpr int labelCount = 3000;

void measureLabels(benchmark::State& state, bool areNew) {
    const auto font = NSFont::systemFont();
    int serial = 0;
    for ([[maybe_unused]] auto round : state) {
        for (int label = 0; label < labelCount; ++label) {
            // The serial runs on across rounds, so new labels do not repeat: the second round
            // starts at 3000. Otherwise each round measures the same 0 to 2999 again.
            const std::string text = "Label number " + std::to_string(areNew ? serial++ : label);
            benchmark::DoNotOptimize(NSAttributedString(text, {.font = font}).size());
        }
    }
}

void typeIntoMegabyte(benchmark::State& state, bool wraps) {
    // The fixed seed gives every run the same text, in which about one character in six is a
    // space.
    std::mt19937 random(1);
    std::string text(1 << 20, ' ');
    for (char& letter : text)
        letter = random() % 6 ? char('a' + random() % 26) : ' ';

    Headless ui;
    const auto window = make<NSWindow>(CGRect{0, 0, 300, 100});
    const auto field = make<NSTextField>(CGRect{20, 20, 260, 22});
    field->cell().setScrollable(!wraps);
    window->contentView()->addSubview(field);
    window->makeKeyAndOrderFront();
    window->makeFirstResponder(field.get());
    // The whole text goes in before the timing starts.
    ui.commit(text);
    for ([[maybe_unused]] auto round : state)
        ui.type("a");
}

BENCHMARK_CAPTURE(measureLabels, unshaped, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measureLabels, shapedBefore, false)->Unit(benchmark::kMillisecond);
// Every keystroke lengthens the text, so the count is fixed: 50 more characters on top of 1048576
// hardly change the load.
BENCHMARK_CAPTURE(typeIntoMegabyte, scrolling, false)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_CAPTURE(typeIntoMegabyte, wrapping, true)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace NuvriUIKit
