// A long form of real controls, painted into memory. Prints one line for each figure: "nuvri FIGURE ROWS VALUE".

#include "Brand.h"
#include "NuvriUIKit/buttons/NRUKCheckBox.h"
#include "NuvriUIKit/buttons/NRUKTextButton.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/foundation/windows/NRUKFlippedView.h"
#include "NuvriUIKit/foundation/windows/NRUKWindow.h"
#include "platform/controls/scroll/NSScrollView.h"
#include "platform/core/SmallBlocks.h"
#include "platform/headless/Headless.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

using namespace NuvriUIKit;

namespace {

constexpr CGSize windowSize{800, 600};
constexpr CGFloat margin = 12;
constexpr int buildRuns = 3, hoverRuns = 201, resizeRuns = 11;

// Long enough for a restyle to end, so that every frame of it counts.
constexpr Headless::Duration hoverRest{0.1};

/// A window with a scrolling column of rows: a label that takes the spare width, a check box and a text button.
class Form {
public:
    Form(Headless& ui, int rowCount) : ui_(ui) {
        const auto column = make<NSStackView>();
        column->setOrientation(NSUserInterfaceLayoutOrientation::vertical);
        column->setHuggingPriority(NSLayoutPriorities::required, NSLayoutOrientation::horizontal);
        // The numbers run on from form to form, or each would find its texts shaped by the one before.
        static int number = 0;
        for (int index = 0; index < rowCount; ++index)
            column->addArrangedSubview(makeRow(std::to_string(number++)));

        using enum NSLayoutAttribute;
        const auto document = make<NRUKFlippedView>();
        const auto scrollView = make<NSScrollView>();
        emplaceContentView(*document, column, {.padding = margin});
        scrollView->setHasVerticalScroller(true);
        scrollView->setDocumentView(document);
        emplaceContentViewPinningAnchors(scrollView->contentView(), document, {left, top, width});
        emplaceContentView(*window_->contentView(), scrollView);
        window_->makeKeyAndOrderFront();
        ui_.settle();
    }

    Form(const Form&) = delete;
    ~Form() { window_->close(); }

    void hover(int row) {
        ui_.move(*buttons_[row]);
        ui_.advance(hoverRest);
        require(buttons_[row]->state() == NRUKStatefulViewStates::hover, "the button does not hover");
    }

    // Kept apart so that a profiler can count it alone: --toggle-collect='*Form::resize*'.
    [[gnu::noinline]] void resize(CGFloat width) {
        window_->setContentSize({width, windowSize.height});
        ui_.settle();
        require(buttons_.back()->frame().maxX() == width - 2 * margin, "the last row is not laid out");
    }

private:
    static void require(bool holds, const char* complaint) {
        if (!holds) {
            std::fprintf(stderr, "benchmark-form: %s\n", complaint);
            std::_Exit(EXIT_FAILURE);
        }
    }

    Ref<NSView> makeRow(const std::string& number) {
        const auto label = make<NRUKLabel>();
        label->apply(NRUKFontSettings::body2().with({.alignment = NSTextAlignment::natural}));
        label->setStringValue("Setting " + number);
        label->setContentHuggingPriority(1, NSLayoutOrientation::horizontal);
        const auto checkBox = make<NRUKCheckBox>();
        checkBox->addTitle("Enabled");
        buttons_.push_back(make<NRUKTextButton>(
            NRUKTextButton::Titled{.title = "Open " + number, .style = NRUKComponentType::Control::Style::primary}));

        const auto row = make<NSStackView>();
        row->setDistribution(NSStackView::Distribution::fill);
        row->setViews({label, checkBox, buttons_.back()}, NSStackView::Gravity::leading);
        return row;
    }

    Headless& ui_;
    Ref<NSWindow> window_ = make<NRUKWindow>(CGRect{{}, windowSize});
    std::vector<Ref<NRUKTextButton>> buttons_;
};

template <class Step> double medianMilliseconds(int runs, Step step) {
    using Clock = std::chrono::steady_clock;
    std::vector<std::chrono::duration<double, std::milli>> times(runs);
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        step(run);
        times[run] = Clock::now() - start;
    }
    const auto middle = times.begin() + runs / 2;
    std::ranges::nth_element(times, middle);
    return middle->count();
}

// The pages of small blocks are in use as the general allocator sees them, free blocks and all.
double kibibytesInUse() {
    const auto usage = mallinfo2();
    return double(usage.uordblks + usage.hblkhd - SmallBlocks::idleBytes()) / 1024;
}

void measure(Headless& ui, int rows) {
    // Windows that were closed before go only now.
    ui.settle();

    // Closed windows are freed in a later turn. Were that during the measurement, it would be taken off the heap
    // figure.
    ui.settle();

    std::deque<Form> forms;
    const double heapAtFirst = kibibytesInUse();
    const double build = medianMilliseconds(buildRuns, [&](int) { forms.emplace_back(ui, rows); });
    const double heap = (kibibytesInUse() - heapAtFirst) / buildRuns;

    Form& front = forms.back();
    const double hover = medianMilliseconds(hoverRuns, [&](int run) { front.hover(run % 2); });
    const double resize =
        medianMilliseconds(resizeRuns, [&](int run) { front.resize(windowSize.width + 10 * (run + 1)); });

    std::printf("nuvri build_ms %d %.3f\n", rows, build);
    std::printf("nuvri hover_ms %d %.3f\n", rows, hover);
    std::printf("nuvri resize_ms %d %.3f\n", rows, resize);
    std::printf("nuvri heap_kib %d %.0f\n", rows, heap);
}

}  // namespace

/// The arguments, if any, are the numbers of rows to measure.
int main(int count, char** arguments) {
    std::vector<int> rowCounts{100, 1000};
    if (count > 1)
        rowCounts.clear();
    for (int index = 1; index < count; ++index)
        rowCounts.push_back(std::max(std::atoi(arguments[index]), 2));

    Headless ui;
    Brand::install();

    // It loads the fonts and fills the caches, which no later form pays for.
    const Form warmUp(ui, 20);
    for (const int rows : rowCounts)
        measure(ui, rows);
}
