/*
 * Times the layout engine on three kinds of view tree: the form from LayoutForm, nested split
 * panes and a long column of rows. Some benchmarks build a fresh tree in each iteration with the
 * timer paused, then time its layout or what is done to it. Others lay out one tree beforehand and
 * time a change together with the layout that follows, through measureChange or
 * measureStackChange; those changes go back and forth, so the tree does not grow from round to
 * round. The registrations at the end choose the sizes.
 */
#include "tests/support/LayoutForm.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <optional>

namespace NuvriUIKit {
namespace {

// Large blocks are mapped directly and counted in hblkhd, apart from uordblks, so the sum needs
// both.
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
    // Done before the loop, so that the first and costliest layout stays out of the figure.
    form.root->layoutSubtreeIfNeeded();
    bool flag = false;
    for ([[maybe_unused]] const auto iteration : state) {
        // The flag flips before the call: the rounds get true, false, true and so on, and each
        // asks for something other than the round before.
        change(form, flag = !flag);
        form.root->layoutSubtreeIfNeeded();
    }
}

void firstLayout(benchmark::State& state) {
    std::optional<LayoutForm> form;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        // The old form has to go before the heap is read. Were it left to emplace, its memory
        // would count in atStart and be missing from the difference. Its destruction also stays
        // untimed here.
        form.reset();
        const double atStart = heapKiB();
        form.emplace(rowCountOf(state));
        const double beforeLayout = heapKiB();
        state.ResumeTiming();

        form->root->layoutSubtreeIfNeeded();

        state.PauseTiming();
        // Each iteration overwrites the counters, so the report shows the last one. A growth of
        // 500 KiB over 100 rows gives 5.
        state.counters["views_KiB/row"] = (beforeLayout - atStart) / rowCountOf(state);
        state.counters["engine_KiB/row"] = (heapKiB() - beforeLayout) / rowCountOf(state);
        // The loop stops the timer itself when it ends, so the timer has to be running again by
        // then.
        state.ResumeTiming();
    }
}

void widenWindow(benchmark::State& state) {
    measureChange(state, [](LayoutForm& form, bool wide) { form.root->setFrameSize({wide ? 810.0 : 800.0, 600}); });
}

void changeLabelWidth(benchmark::State& state) {
    // Row 50 must exist, so these benchmarks need at least 51 rows; atBothSizes starts at 100.
    measureChange(state, [](LayoutForm& form, bool wide) { form.rows[50].label->resize({wide ? 700.0 : 80.0, 17}); });
}

void restyleButton(benchmark::State& state) {
    measureChange(state, [](LayoutForm& form, bool wide) { LayoutForm::pad(form.rows[50], wide ? 30 : 16); });
}

void hideRow(benchmark::State& state) {
    measureChange(state, [](LayoutForm& form, bool hidden) { form.rows[50].stack->setHidden(hidden); });
}

void fittingSize(benchmark::State& state) {
    // The flag is ignored, as nothing is changed between rounds. DoNotOptimize keeps the unused
    // result from being optimised away.
    measureChange(state, [](LayoutForm& form, bool) { benchmark::DoNotOptimize(form.column->fittingSize()); });
}

void removeColumn(benchmark::State& state) {
    std::optional<LayoutForm> form;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        // A column can be removed once, so each round needs a new form, already laid out.
        // Replacing the old one happens while the timer is paused.
        form.emplace(rowCountOf(state));
        form->root->layoutSubtreeIfNeeded();
        state.ResumeTiming();

        form->column->removeFromSuperview();
        form->root->layoutSubtreeIfNeeded();
    }
}

/// Panes split in two, across and down in turn, to the given depth: each of a pair takes a share of its parent's
/// length at the given priority, and every pane keeps a required least size, which the deepest panes cannot all have.
///
/// In a window of one size, the deeper the splits the more of the shares give way to the least sizes, and each share
/// that gives way costs a pivot or two. A window that grows with the splits keeps the smallest panes as they are, so
/// that as many shares give way for every pane whatever the depth.
class NestedSplits {
public:
    // The order matters: nestedSplits casts its last argument, so 0 means fixed and 1 means
    // growing.
    enum class Window { fixed, growing };

    explicit NestedSplits(int depth, NSLayoutPriority sharePriority, CGFloat least, Window window)
        : sharePriority(sharePriority), least(least) {
        if (window == Window::growing) {
            // Splits start across, so an odd depth has one more across than down. Depth 6 has 3 of
            // each and keeps 1600 by 1000; depth 9 has 5 and 4 and gets 6400 by 2000.
            const int across = (depth + 1) / 2, down = depth / 2;
            root->setFrameSize({1600 * std::exp2(across - 3), 1000 * std::exp2(down - 3)});
        }
        const auto pane = addPane(*root);
        NSLayoutConstraint::activate({pane->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                      pane->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                                      pane->topAnchor().constraintEqualTo(root->topAnchor()),
                                      pane->bottomAnchor().constraintEqualTo(root->bottomAnchor())});
        // The outermost pane must be tied to the root by now, as the panes inside take their sizes
        // from it.
        split(*pane, depth, true);
    }

    Ref<NSView> root = make<NSView>(CGRect{0, 0, 1600, 1000});
    NSLayoutPriority sharePriority;
    CGFloat least;
    // Starts at 1 for the outermost pane, and each split adds 2. Depth 6 ends with 127 panes,
    // depth 9 with 1023.
    int paneCount = 1;

private:
    Ref<NSView> addPane(NSView& parent) {
        const auto pane = make<NSView>();
        pane->setTranslatesAutoresizingMaskIntoConstraints(false);
        parent.addSubview(pane);
        NSLayoutConstraint::activate({pane->widthAnchor().constraintGreaterThanOrEqualToConstant(least),
                                      pane->heightAnchor().constraintGreaterThanOrEqualToConstant(least)});
        return pane;
    }

    // Splits the parent in two along one axis, then splits both halves along the other until the
    // depth is used up. In the fixed window at depth 7 the narrowest share is 1600 times 0.4 four
    // times over, or 40.96, which satisfies a least size of 20 but not one of 60.
    void split(NSView& parent, int depth, bool isAcross) {
        if (depth == 0)
            return;
        const auto first = addPane(parent), second = addPane(parent);
        paneCount += 2;
        NSLayoutConstraints ties;
        // The two multipliers add up to 1, so the shares agree with the chain of edges below as
        // long as neither has to yield: a width of 1600 becomes 640 and 960, a height of 1000
        // becomes 600 and 400.
        const auto share = isAcross
                               ? first->widthAnchor().constraintEqualTo(parent.widthAnchor(), {.multiplier = 0.4})
                               : first->heightAnchor().constraintEqualTo(parent.heightAnchor(), {.multiplier = 0.6});
        const auto rest = isAcross
                              ? second->widthAnchor().constraintEqualTo(parent.widthAnchor(), {.multiplier = 0.6})
                              : second->heightAnchor().constraintEqualTo(parent.heightAnchor(), {.multiplier = 0.4});
        // Set before activation, so that the engine first meets the shares at this priority. At
        // 750 they yield to the required least sizes; at 1000 they are required too.
        share->setPriority(sharePriority);
        rest->setPriority(sharePriority);
        ties.push_back(share);
        ties.push_back(rest);
        // Across the direction of the split, both panes fill the parent.
        for (NSView* pane : {first.get(), second.get()}) {
            if (isAcross) {
                ties.push_back(pane->topAnchor().constraintEqualTo(parent.topAnchor()));
                ties.push_back(pane->bottomAnchor().constraintEqualTo(parent.bottomAnchor()));
            } else {
                ties.push_back(pane->leadingAnchor().constraintEqualTo(parent.leadingAnchor()));
                ties.push_back(pane->trailingAnchor().constraintEqualTo(parent.trailingAnchor()));
            }
        }
        // Along the split the edges form a chain from the parent's start over both panes to its
        // end. It leaves no gap or overlap even where a share gives way.
        if (isAcross) {
            ties.push_back(first->leadingAnchor().constraintEqualTo(parent.leadingAnchor()));
            ties.push_back(second->leadingAnchor().constraintEqualTo(first->trailingAnchor()));
            ties.push_back(second->trailingAnchor().constraintEqualTo(parent.trailingAnchor()));
        } else {
            ties.push_back(first->topAnchor().constraintEqualTo(parent.topAnchor()));
            ties.push_back(second->topAnchor().constraintEqualTo(first->bottomAnchor()));
            ties.push_back(second->bottomAnchor().constraintEqualTo(parent.bottomAnchor()));
        }
        NSLayoutConstraint::activate(ties);
        split(*first, depth - 1, !isAcross);
        split(*second, depth - 1, !isAcross);
    }
};

void nestedSplits(benchmark::State& state) {
    std::optional<NestedSplits> splits;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        // Arguments in order: depth, priority of the shares, least size, window. Building the tree
        // and dropping the previous one are not timed.
        splits.emplace(static_cast<int>(state.range(0)), float(state.range(1)), CGFloat(state.range(2)),
                       NestedSplits::Window(state.range(3)));
        state.ResumeTiming();
        splits->root->layoutSubtreeIfNeeded();
    }
    state.counters["panes"] = splits->paneCount;
}

/// A column of views with an intrinsic size, tied to the top and the sides of a larger view, as a list is.
struct Column {
    // The bottom is left free, so the stack's height can follow its rows. A benchmark that wants
    // the rows stretched adds that tie itself.
    Column() {
        stack->setOrientation(NSLayoutOrientation::vertical);
        stack->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(stack);
        NSLayoutConstraint::activate({stack->topAnchor().constraintEqualTo(root->topAnchor()),
                                      stack->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                      stack->trailingAnchor().constraintEqualTo(root->trailingAnchor())});
    }

    // Widths run from 40 to 89 and start again at every fiftieth row, so neighbours differ in
    // width while the height stays 17.
    static Ref<SizedView> makeRow(int index) { return make<SizedView>(CGSize{40.0 + index % 50, 17}); }

    void fill(int count) {
        for (int index = 0; index < count; ++index)
            stack->addArrangedSubview(makeRow(index));
    }

    Ref<NSView> root = make<NSView>(CGRect{0, 0, 800, 600});
    Ref<NSStackView> stack = make<NSStackView>();
};

/// The time that each view takes to come, with the stack laid out after each.
void addRowsOneByOne(benchmark::State& state) {
    std::optional<Column> column;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        column.reset();
        column.emplace();
        // The empty stack is laid out first, so that the timed part begins with the first row.
        column->root->layoutSubtreeIfNeeded();
        state.ResumeTiming();

        for (int index = 0; index < rowCountOf(state); ++index) {
            column->stack->addArrangedSubview(Column::makeRow(index));
            column->root->layoutSubtreeIfNeeded();
        }
    }
    // The flags turn the row count into time per view: iterations of 2 seconds with 1000 rows give
    // 2 milliseconds.
    state.counters["per_view"] = benchmark::Counter(rowCountOf(state), benchmark::Counter::kIsIterationInvariantRate |
                                                                           benchmark::Counter::kInvert);
}

/// Times the layout that follows each change to a stack of as many views as the argument says, already laid out.
template <class Change> void measureStackChange(benchmark::State& state, Change change) {
    Column column;
    column.fill(rowCountOf(state));
    column.root->layoutSubtreeIfNeeded();
    // Counts from 0, so a change that acts on even rounds and undoes itself on odd ones starts by
    // acting.
    int round = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        change(*column.stack, round++);
        column.root->layoutSubtreeIfNeeded();
    }
}

void appendRow(benchmark::State& state) {
    // One row is reused throughout, so making views is not timed. Even rounds append it and odd
    // rounds take it out, which keeps the stack within one row of its starting size.
    Ref<NSView> row = Column::makeRow(0);
    measureStackChange(state, [&](NSStackView& stack, int round) {
        if (round % 2 == 0)
            stack.addArrangedSubview(row);
        else
            row->removeFromSuperview();
    });
}

void insertRowInMiddle(benchmark::State& state) {
    Ref<NSView> row = Column::makeRow(0);
    measureStackChange(state, [&](NSStackView& stack, int round) {
        // With 1000 rows the new one goes in at index 500, so half of them come after it.
        if (round % 2 == 0)
            stack.insertView(row, static_cast<std::size_t>(rowCountOf(state) / 2), NSStackView::Gravity::top);
        else
            stack.removeView(*row);
    });
}

void hideRowInMiddle(benchmark::State& state) {
    // Filled in the first round, because the stack is made inside measureStackChange and does not
    // exist yet here. Later rounds hide and show that same row.
    std::optional<Ref<NSView>> row;
    measureStackChange(state, [&](NSStackView& stack, int round) {
        if (!row)
            row = stack.subviews()[stack.subviews().size() / 2];
        (*row)->setHidden(round % 2 == 0);
    });
}

/// A column of rows tied top and bottom inside a view of a fixed height, much taller than the rows would be: the rows
/// must stretch to fill it.
void stretchColumn(benchmark::State& state) {
    std::optional<Column> column;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        column.reset();
        column.emplace();
        column->stack->setDistribution(NSStackView::Distribution::fill);
        column->fill(rowCountOf(state));
        // Allows 40 points for each row, whose own height is 17: 1000 rows get a view 40000 high.
        column->root->setFrameSize({800, 40.0 * rowCountOf(state)});
        column->stack->bottomAnchor().constraintEqualTo(column->root->bottomAnchor())->setActive(true);
        // Low hugging lets the rows grow beyond their own height, which the tie to the bottom
        // demands.
        for (const auto& row : column->stack->subviews())
            row->setContentHuggingPriority(NSLayoutPriorities::defaultLow, NSLayoutOrientation::vertical);
        state.ResumeTiming();

        column->root->layoutSubtreeIfNeeded();
    }
    // Looks at the last column after the timing, so that a layout that failed to stretch is
    // reported as an error instead of a time.
    if (column->stack->frame().size.height != column->root->frame().size.height)
        state.SkipWithError("the column does not reach the bottom");
}

/// The same rows tied to each other by plain constraints, with no stack view.
void stretchChain(benchmark::State& state) {
    std::optional<Column> column;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        column.reset();
        column.emplace();
        // The rows go straight into the root. The column's own stack stays there, empty, as the
        // first subview.
        NSView& root = *column->root;
        root.setFrameSize({800, 40.0 * rowCountOf(state)});
        NSLayoutConstraints ties;
        NSView* previous = nullptr;
        for (int index = 0; index < rowCountOf(state); ++index) {
            const auto row = Column::makeRow(index);
            row->setContentHuggingPriority(NSLayoutPriorities::defaultLow, NSLayoutOrientation::vertical);
            root.addSubview(row);
            ties.push_back(row->leadingAnchor().constraintEqualTo(root.leadingAnchor()));
            // Rows are 8 points apart. With 1000 of them the 999 gaps take 7992 of the 40000
            // points, which leaves 32008 for the rows to share.
            ties.push_back(previous ? row->topAnchor().constraintEqualTo(previous->bottomAnchor(), 8)
                                    : row->topAnchor().constraintEqualTo(root.topAnchor()));
            // A plain pointer is enough, since the root holds the row as its subview.
            previous = row.get();
        }
        // Needs at least one row, or previous would still be null.
        ties.push_back(previous->bottomAnchor().constraintEqualTo(root.bottomAnchor()));
        NSLayoutConstraint::activate(ties);
        state.ResumeTiming();

        root.layoutSubtreeIfNeeded();
    }
    // The root's y points up, so the last row touches the bottom when its minY is 0.
    if (column->root->subviews().back()->frame().minY() != 0)
        state.SkipWithError("the chain does not reach the bottom");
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
// The sizes lie a factor of ten apart, so comparing the two per_view figures shows whether adding
// a row costs more in a longer stack.
BENCHMARK(addRowsOneByOne)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(appendRow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(insertRowInMiddle)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(hideRowInMiddle)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(stretchColumn)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(stretchChain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
// Arguments: depth, the shares' priority, the least size, and whether the window grows with the depth.
BENCHMARK(nestedSplits)->ArgsProduct({{6, 7, 8, 9}, {750, 1000}, {20, 60}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace NuvriUIKit
