#pragma once

#include "platform/views/NSView.h"

#include <map>

namespace NuvriUIKit {

class NSTableView;

/// Tells a table what it shows. Rows and columns count from 0.
class NSTableViewDataSource {
public:
    virtual ~NSTableViewDataSource() = default;

    virtual std::size_t numberOfRows(NSTableView& table) = 0;
    virtual CGFloat heightOfRow(NSTableView& table, std::size_t row) = 0;

    /// The table gives the view its frame. One with an `identifier` comes back through `makeView` once it has left.
    virtual Ref<NSView> viewFor(NSTableView& table, std::size_t column, std::size_t row) = 0;
};

/// The usual base of a host's cell views.
class NSTableCellView : public NSView {
public:
    explicit NSTableCellView(CGRect frame = {});
};

/// A grid of views, of which only the rows in sight exist: those that its clip view shows, even while the clip view
/// itself is scrolled out of sight, so that assistive tools find them. It selects and draws nothing itself, and lets
/// clicks and keys through. Assistive tools see its rows, and in them its cells. Its intrinsic size is that of all rows
/// and columns, inside a scroll view or not. Columns run from the leading edge.
class NSTableView : public NSView {
public:
    explicit NSTableView(CGRect frame = {});

    /// Held weakly.
    void setDataSource(NSTableViewDataSource* dataSource);

    std::size_t numberOfColumns() const { return columnWidths_.size(); }
    void addColumn(CGFloat width);
    CGFloat widthOfColumn(std::size_t column) const { return columnWidths_.at(column); }
    void setWidthOfColumn(std::size_t column, CGFloat width);

    /// The gaps between neighbouring columns and rows; none at first.
    CGSize intercellSpacing() const { return spacing_; }
    void setIntercellSpacing(CGSize spacing);

    /// Lets go of every cell, and asks for the number of rows and their heights again.
    void reloadData();

    /// Asks for the heights again, and keeps the cells.
    void noteHeightOfRowsChanged();

    std::size_t numberOfRows() const { return rowEnds_.size(); }

    /// Empty for a row that does not exist.
    CGRect rectOfRow(std::size_t row) const;

    /// The rows that have views at present, in ascending order.
    std::vector<std::size_t> availableRows() const;

    /// A row made while out of sight lasts until the next layout, or for as long as it holds the keyboard focus.
    NSView* view(std::size_t column, std::size_t row, bool makeIfNecessary);

    /// A cell of that identifier which has left the table, if there is one.
    Ref<NSView> makeView(std::string_view identifier);

    bool isFlipped() const override { return true; }
    CGSize intrinsicContentSize() const override;
    /// Makes the first and the last rows, and those next to the rows that it has. The next layout takes them away again
    /// unless they hold the focus.
    void prepareKeyViewLoop() override;
    void layout() override;
    void updateLayer() override { placeCells(); }

protected:
    void viewDidChangeVisibleRect() override { setNeedsLayout(); }
    Elements naturalAccessibilityChildren() const override;

private:
    class RowElement;
    using Cells = std::vector<Ref<NSView>>;

    CGRect rectInSight() const;
    std::pair<std::size_t, std::size_t> rowsInSight() const;
    CGRect frameOfCell(std::size_t column, std::size_t row) const;
    bool holdsFocus(const Cells& cells) const;
    void measureRows(std::size_t count);
    void makeRow(std::size_t row);
    void recycle(const Cells& cells);
    void placeCells();
    void geometryDidChange();

    Weak<NSTableViewDataSource> dataSource_;
    std::vector<CGFloat> columnWidths_;
    CGSize spacing_;
    /// For each row, the sum of its height and of those above it, without spacing.
    std::vector<CGFloat> rowEnds_;
    std::map<std::size_t, Cells> rows_;
    /// What assistive tools see of each row in `rows_`.
    std::map<std::size_t, Ref<RowElement>> rowElements_;
    std::vector<Ref<NSView>> reusable_;
    /// Counts reloads, to notice one that happens while the data source is being asked.
    std::size_t generation_ = 0;
};

}  // namespace NuvriUIKit
