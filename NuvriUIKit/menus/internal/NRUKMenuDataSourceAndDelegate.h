#pragma once

#include "NuvriUIKit/menus/NRUKMenu.h"
#include "platform/controls/table/NSTableView.h"

#include <cstddef>
#include <optional>

namespace NuvriUIKit {

/// Holds a menu's options and its mark, and makes the rows for its stack and its table alike.
class NRUKMenuDataSourceAndDelegate final : public NSObject, public NSTableViewDataSource {
public:
    explicit NRUKMenuDataSourceAndDelegate(NRUKMenu& presenter) : presenter_(&presenter) {}

    NRUKMenu::Options options;

    /// The mark is kept by identity, so that it stays with its option through edits and needs no row to exist.
    std::optional<AnyHashable> markedIdentifier;

    bool isMarked(std::size_t index) const;

    /// A standard row, or a plain cell around the option's own view. A table hands back the cells that have left it.
    Ref<NSView> makeRowView(std::size_t index, NSTableView* table);

    std::size_t numberOfRows(NSTableView&) override { return options.size(); }
    CGFloat heightOfRow(NSTableView& table, std::size_t row) override;
    Ref<NSView> viewFor(NSTableView& table, std::size_t, std::size_t row) override { return makeRowView(row, &table); }

private:
    Weak<NRUKMenu> presenter_;
};

}  // namespace NuvriUIKit
