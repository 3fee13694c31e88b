/*
 * Lays out a grid of cell views, and makes them for the rows in sight and for those that a caller
 * or the key view loop asks for. `measureRows` turns row heights into running sums, which `layout`
 * searches for the rows in sight; it then recycles the rows that have left, places those that stay
 * and makes the missing ones. Recycled cells with an identifier wait in `reusable_` until
 * `makeView` hands them out. The data source may reload the table from within a call, so
 * `generation_` is compared after each one and outdated work is dropped.
 */
#include "platform/controls/table/NSTableView.h"

#include "platform/controls/scroll/NSClipView.h"
#include "platform/views/NSWindow.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace NuvriUIKit {
namespace {

// A data source that names its cells and never takes one back must not fill the memory.
constexpr std::size_t mostReusableCells = 256;

CGFloat lengthOrZero(CGFloat length) {
    // One NaN or infinite height would spoil the running sum for each row after it.
    return std::isfinite(length) ? std::max(length, 0.0) : 0;
}

/// The first index below `count` for which `holds` is true, given that it stays true from there on.
template <class Predicate> std::size_t firstIndex(std::size_t count, Predicate holds) {
    // Indices below `low` are known to fail, and those from `high` on to hold. If none holds, the
    // result is `count`.
    std::size_t low = 0;
    for (std::size_t high = count; low < high;) {
        const std::size_t middle = std::midpoint(low, high);
        if (holds(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

}  // namespace

/// A row as assistive tools see it: its cells, side by side.
class NSTableView::RowElement final : public NSAccessibilityElement {
public:
    RowElement(NSTableView& table, std::size_t row) : table_(&table), row_(row) {
        setAccessibilityRole(NSAccessibilityRole::row);
    }

    NSAccessibilityElement* accessibilityParent() const override { return table_.get(); }

    CGRect accessibilityFrame() const override {
        const NSTableView* table = table_.get();
        if (!table || !table->window())
            return {};
        return table->window()->convertToScreen(table->convertTo(table->rectOfRow(row_), nullptr));
    }

protected:
    Elements naturalAccessibilityChildren() const override {
        Elements cells;
        if (const NSTableView* table = table_.get(); table && table->rows_.contains(row_))
            std::ranges::copy_if(table->rows_.at(row_), std::back_inserter(cells),
                                 [](const auto& cell) { return bool(cell); });
        return cells;
    }

private:
    // Weak because the table owns its row elements, and a strong reference back would keep both
    // alive.
    Weak<NSTableView> table_;
    std::size_t row_;
};

NSTableCellView::NSTableCellView(CGRect frame) : NSView(frame) {
    setAccessibilityElement(true);
    setAccessibilityRole(NSAccessibilityRole::cell);
}

NSTableView::NSTableView(CGRect frame) : NSView(frame) {
    setAccessibilityElement(true);
    setAccessibilityRole(NSAccessibilityRole::table);
    setContentHuggingPriority(NSLayoutPriorities::defaultHigh, NSLayoutOrientation::vertical);
}

void NSTableView::setDataSource(NSTableViewDataSource* dataSource) {
    dataSource_ = dataSource;
    reloadData();
}

void NSTableView::addColumn(CGFloat width) {
    columnWidths_.push_back(lengthOrZero(width));
    reloadData();
}

void NSTableView::setWidthOfColumn(std::size_t column, CGFloat width) {
    if (column < numberOfColumns() && std::exchange(columnWidths_[column], lengthOrZero(width)) != lengthOrZero(width))
        geometryDidChange();
}

void NSTableView::setIntercellSpacing(CGSize spacing) {
    spacing_ = {lengthOrZero(spacing.width), lengthOrZero(spacing.height)};
    geometryDidChange();
}

void NSTableView::reloadData() {
    // The data source could let go of the table's last owner while it is being asked.
    const Ref keep = this;
    // Raised before anything else, so that a measurement or a row already under way further up the
    // stack stops when control returns to it.
    const std::size_t generation = ++generation_;
    rowEnds_.clear();
    // The map is emptied before the cells leave, so nothing that runs on their removal can change
    // it under the loop.
    for (const auto& [row, cells] : std::exchange(rows_, {}))
        recycle(cells);
    rowElements_.clear();

    const Ref dataSource = dataSource_.lock();
    const std::size_t count = dataSource ? dataSource->numberOfRows(*this) : 0;
    if (generation == generation_)
        measureRows(count);
}

void NSTableView::noteHeightOfRowsChanged() {
    measureRows(numberOfRows());
}

void NSTableView::measureRows(std::size_t count) {
    const Ref keep = this;
    const std::size_t generation = generation_;
    // Heights of 20, 30 and 25 become 20, 50 and 75. They gather in a local, so `rowEnds_` stays
    // whole while the data source answers, and a reload in between discards them.
    std::vector<CGFloat> ends(count);
    if (const Ref dataSource = dataSource_.lock()) {
        CGFloat end = 0;
        for (std::size_t row = 0; row < ends.size() && generation == generation_; ++row)
            ends[row] = end += lengthOrZero(dataSource->heightOfRow(*this, row));
    }
    if (generation == generation_)
        rowEnds_ = std::move(ends);
    geometryDidChange();
}

void NSTableView::geometryDidChange() {
    invalidateIntrinsicContentSize();
    // A table placed by its frame has to resize itself. Its width only grows, so it can go on
    // filling a wider scroll view, while its height follows the rows both ways.
    if (translatesAutoresizingMaskIntoConstraints())
        setFrameSize({std::max(frame().width(), intrinsicContentSize().width), intrinsicContentSize().height});
    setNeedsLayout();
}

CGSize NSTableView::intrinsicContentSize() const {
    // Without columns the unsigned `numberOfColumns() - 1` would wrap round to a huge number.
    const CGFloat gaps = columnWidths_.empty() ? 0 : spacing_.width * static_cast<CGFloat>(numberOfColumns() - 1);
    return {std::reduce(columnWidths_.begin(), columnWidths_.end(), gaps),
            rowEnds_.empty() ? 0 : rectOfRow(numberOfRows() - 1).maxY()};
}

CGRect NSTableView::rectOfRow(std::size_t row) const {
    if (row >= numberOfRows())
        return {};
    // With heights of 20 and 30 and a spacing of 2, row 1 starts at 20 + 2 = 22. As the gaps are
    // added here, new spacing needs no new measuring.
    const CGFloat above = row == 0 ? 0 : rowEnds_[row - 1];
    return {0, above + spacing_.height * static_cast<CGFloat>(row), frame().width(), rowEnds_[row] - above};
}

CGRect NSTableView::frameOfCell(std::size_t column, std::size_t row) const {
    // `column` must exist, since its width is read without a check. From right to left, a column
    // 100 wide with 104 before it starts at 96 in a table 300 wide.
    const auto width = columnWidths_.begin() + static_cast<std::ptrdiff_t>(column);
    const CGFloat leading = std::reduce(columnWidths_.begin(), width, spacing_.width * static_cast<CGFloat>(column));
    const CGRect line = rectOfRow(row);
    return {isInterfaceRightToLeft() ? line.width() - leading - *width : leading, line.minY(), *width, line.height()};
}

std::vector<std::size_t> NSTableView::availableRows() const {
    // Copied out of the map, so that callers can add or remove rows while they go through the
    // list.
    std::vector<std::size_t> rows;
    for (const auto& [row, cells] : rows_)
        rows.push_back(row);
    return rows;
}

NSView* NSTableView::view(std::size_t column, std::size_t row, bool makeIfNecessary) {
    if (makeIfNecessary && row < numberOfRows() && !rows_.contains(row))
        makeRow(row);
    // Looked up afresh, because the data source may have reloaded the table while the row was
    // being made.
    const auto found = rows_.find(row);
    return found != rows_.end() && column < found->second.size() ? found->second[column].get() : nullptr;
}

Ref<NSView> NSTableView::makeView(std::string_view identifier) {
    const auto found = std::ranges::find(reusable_, identifier, [](const auto& cell) { return cell->identifier(); });
    if (found == reusable_.end())
        return nullptr;
    Ref<NSView> cell = std::move(*found);
    // Taken out of the pool, so that no cell is handed out twice.
    reusable_.erase(found);
    return cell;
}

CGRect NSTableView::rectInSight() const {
    if (!window() || isHiddenOrHasHiddenAncestor())
        return {};
    const NSView* clip = superview();
    while (clip && !as<const NSClipView>(clip))
        clip = clip->superview();
    return clip ? convertFrom(clip->bounds(), clip).intersection(bounds()) : visibleRect();
}

std::pair<std::size_t, std::size_t> NSTableView::rowsInSight() const {
    const CGRect visible = rectInSight();
    // An empty range, 0 to 0, makes `layout` treat each row as out of sight.
    if (visible.isEmpty())
        return {};
    // With rows 20 high, no spacing and 40 to 90 in sight, the result is 2 and 5: row 1 ends
    // exactly at 40 and does not count, and row 5 is the first to start at or after 90.
    return {firstIndex(numberOfRows(), [&](std::size_t row) { return rectOfRow(row).maxY() > visible.minY(); }),
            firstIndex(numberOfRows(), [&](std::size_t row) { return rectOfRow(row).minY() >= visible.maxY(); })};
}

void NSTableView::layout() {
    const Ref keep = this;
    const std::size_t generation = generation_;
    const auto [first, end] = rowsInSight();
    // Rows leave before new ones are made, so that `makeView` can offer their cells to the rows
    // scrolling in. The generation is tested before `rows_[row]`, which would otherwise add an
    // empty entry for a row that a reload has removed.
    for (const std::size_t row : availableRows())
        if ((row < first || row >= end) && generation == generation_ && !holdsFocus(rows_[row]))
            recycle(rows_.extract(row).mapped());
    std::erase_if(rowElements_, [&](const auto& entry) { return !rows_.contains(entry.first); });
    placeCells();
    for (std::size_t row = first; row < end && generation == generation_; ++row)
        if (!rows_.contains(row))
            makeRow(row);
}

// Tab that enters the table from above or below finds the row at that end, and Tab within it the rows next to those
// that it has. Focusing a row brings it into sight.
void NSTableView::prepareKeyViewLoop() {
    const Ref keep = this;
    if (numberOfRows() == 0)
        return;
    // With rows 5 to 7 of 100 present, this adds 0, 4, 8 and 99. Repeats cost nothing, as `view`
    // makes only missing rows, and the loop below skips a row past the end.
    std::vector<std::size_t> wanted{0, numberOfRows() - 1};
    for (const std::size_t row : availableRows()) {
        if (row > 0)
            wanted.push_back(row - 1);
        wanted.push_back(row + 1);
    }
    for (const std::size_t row : wanted)
        if (row < numberOfRows())
            view(0, row, true);
}

bool NSTableView::holdsFocus(const Cells& cells) const {
    // Focus anywhere inside a cell counts, such as in a field that it contains.
    const auto* focused = window() ? as<NSView>(window()->firstResponder()) : nullptr;
    return focused &&
           std::ranges::any_of(cells, [&](const auto& cell) { return cell && focused->isDescendantOf(*cell); });
}

void NSTableView::makeRow(std::size_t row) {
    const Ref dataSource = dataSource_.lock();
    const std::size_t generation = generation_;
    // The entry exists before the data source is asked, so a call to `view` for this row from
    // within `viewFor` finds it and does not start making the row again.
    rows_[row].resize(numberOfColumns());
    const Ref element = rowElements_[row] = NuvriUIKit::make<RowElement>(*this, row);
    for (std::size_t column = 0; dataSource && column < numberOfColumns() && generation == generation_; ++column) {
        const Ref cell = dataSource->viewFor(*this, column, row);
        // A reload or a nested layout may have removed the row meanwhile; the cell then belongs
        // nowhere and is not added.
        if (generation != generation_ || !rows_.contains(row))
            return;
        if (!cell)
            continue;
        rows_[row][column] = cell;
        cell->setAccessibilityParent(element.get());
        cell->setTranslatesAutoresizingMaskIntoConstraints(true);
        cell->setFrame(frameOfCell(column, row));
        addSubview(cell);
    }
}

void NSTableView::recycle(const Cells& cells) {
    for (const auto& cell : cells) {
        // A cell that has since been moved to another view is no longer the table's to remove or
        // reuse.
        if (!cell || cell->superview() != this)
            continue;
        cell->removeFromSuperview();
        cell->setAccessibilityParent(nullptr);
        if (!cell->identifier().empty() && reusable_.size() < mostReusableCells)
            reusable_.push_back(cell);
    }
}

void NSTableView::placeCells() {
    for (const std::size_t row : availableRows())
        for (std::size_t column = 0; column < numberOfColumns(); ++column)
            if (const Ref cell = view(column, row, false); cell && cell->superview() == this)
                cell->setFrame(frameOfCell(column, row));
}

NSAccessibilityElement::Elements NSTableView::naturalAccessibilityChildren() const {
    Elements children;
    for (const auto& [row, element] : rowElements_)
        children.push_back(element);
    return children;
}

}  // namespace NuvriUIKit
