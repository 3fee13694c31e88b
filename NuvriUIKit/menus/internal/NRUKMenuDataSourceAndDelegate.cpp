/*
 * Turns the menu's options into rows, for a table on request and for a stack when `makeRowView` is
 * called without a table. An option without a view of its own gets a standard row that the menu
 * configures; otherwise its view is put into a plain cell and wired to the menu's `pick`. Marks
 * are worked out from the stored identifier whenever a row is made.
 */
#include "NuvriUIKit/menus/internal/NRUKMenuDataSourceAndDelegate.h"

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/menus/internal/NRUKMenuItem.h"

namespace NuvriUIKit {
namespace {

using Types = NRUKDropdownMenuOptionsTypes;

// Without a table there is nothing to reuse, so each call makes a new cell. The identifier is what
// lets the table find the cell again later.
template <class Cell> Ref<Cell> dequeue(NSTableView* table, const char* identifier) {
    if (Ref<Cell> reused = table ? as<Cell>(table->makeView(identifier)) : nullptr)
        return reused;
    auto cell = make<Cell>();
    cell->setIdentifier(identifier);
    return cell;
}

}  // namespace

bool NRUKMenuDataSourceAndDelegate::isMarked(std::size_t index) const {
    return markedIdentifier && index < options.size() && options[index]->identifier() == *markedIdentifier;
}

Ref<NSView> NRUKMenuDataSourceAndDelegate::makeRowView(std::size_t index, NSTableView* table) {
    const Ref menu = presenter_.lock();
    if (!menu || index >= options.size())
        return nullptr;
    const Ref option = options[index];
    const Ref custom = option->view();
    if (!custom) {
        const auto row = dequeue<NRUKMenuItem>(table, "NRUKMenuItem");
        menu->configure(*row, option);
        // Set for unmarked rows too, as a reused row may still show the mark of its last option.
        row->setSelected(isMarked(index));
        return row;
    }

    // The option may well own its view, so the view's action must not own the option.
    const auto pick = [option = Weak(option)](NRUKMenu& self, NRUKStatefulView&) { self.pick(option.lock()); };
    if (option->type() == Types::item)
        custom->setActionBlock(weakly(menu.get(), pick));
    else
        custom->setEnabled(false);
    custom->setSelected(isMarked(index));
    auto cell = dequeue<NSView>(table, "NRUKViewItem");
    // A reused cell still holds the view of the option it showed before, which has to go first.
    emplaceContentView(*cell, custom, {.removeCurrent = true});
    return cell;
}

CGFloat NRUKMenuDataSourceAndDelegate::heightOfRow(NSTableView&, std::size_t row) {
    const Ref menu = presenter_.lock();
    if (!menu || row >= options.size())
        return 0;
    const Ref option = options[row];
    if (const Ref custom = option->view()) {
        // Falls back step by step: a view with a fitting height of 0 and a frame 40 high gives 40,
        // and one with neither gets the default height.
        const CGFloat fitting = custom->fittingSize().height;
        const CGFloat height = fitting > 0 ? fitting : custom->frame().height();
        return height > 0 ? height : NRUKMenuItem::defaultHeight;
    }
    return option->type() == Types::separator ? NRUKMenuItem::separatorHeight : menu->style().itemRowHeight_;
}

}  // namespace NuvriUIKit
