#include "NuvriUIKit/menus/NRUKMenu.h"

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/menus/internal/NRUKMenuDataSourceAndDelegate.h"
#include "NuvriUIKit/menus/internal/NRUKMenuItem.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Indicators.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Menus.h"
#include "platform/controls/NSStackView.h"
#include "platform/controls/scroll/NSScrollView.h"
#include "platform/views/NSWindow.h"

#include <algorithm>
#include <numeric>

namespace NuvriUIKit {
namespace {

namespace Tokens = NRUKStyleGuide::NRUKMenu;
namespace LineTokens = NRUKStyleGuide::NRUKSeparator;

using Types = NRUKDropdownMenuOptionsTypes;

}  // namespace

void setupSingleColumnTable(NSTableView& table) {
    table.setIntercellSpacing({});
    table.addColumn(table.frame().width());
}

NRUKMenu::Style::Style()
    : itemColorSettings_(Tokens::itemColorSettings()), itemFontSettings_(Tokens::itemFontSettings()),
      itemHeaderFontSettings_(Tokens::itemHeaderFontSettings()), itemRowHeight_(NRUKMenuItem::defaultHeight),
      separatorColor_(LineTokens::color()), separatorLineWidth_(LineTokens::lineWidth()),
      separatorStyle_(LineTokens::style()), cornerSettings_(Tokens::cornerSettings()),
      backgroundColor_(Tokens::backgroundColor()) {}

void NRUKMenu::Style::apply(const Background& background) {
    cornerSettings_ = background.cornerSettings.value_or(cornerSettings_);
    if (background.backgroundColor)
        backgroundColor_ = background.backgroundColor;
    if (const Ref menu = component())
        menu->setNeedsDisplay();
}

void NRUKMenu::Style::apply(const Rows& rows) {
    itemColorSettings_ = rows.itemColorSettings.value_or(itemColorSettings_);
    itemFontSettings_ = rows.itemFontSettings.value_or(itemFontSettings_);
    itemHeaderFontSettings_ = rows.itemHeaderFontSettings.value_or(itemHeaderFontSettings_);
    itemRowHeight_ = rows.itemRowHeight.value_or(itemRowHeight_);
    if (rows.separatorColor)
        separatorColor_ = rows.separatorColor;
    separatorLineWidth_ = rows.separatorLineWidth.value_or(separatorLineWidth_);
    separatorStyle_ = rows.separatorStyle.value_or(separatorStyle_);
}

NRUKMenu::NRUKMenu(CGRect frame)
    : NRUKFillView(frame), menuStyle_(make<Style>()), manager_(make<NRUKMenuDataSourceAndDelegate>(*this)) {
    menuStyle_->setComponent(this);
    switchStructure(true);
}

void NRUKMenu::setSpacing(CGFloat spacing) {
    spacing_ = spacing;
    applySpacing();
}

void NRUKMenu::setInternalStructure(InternalStructure structure) {
    internalStructure_ = structure;
    rebuildContent();
}

const NRUKMenu::Options& NRUKMenu::options() const {
    return manager_->options;
}

void NRUKMenu::setOptions(Options options) {
    manager_->options = std::move(options);
    optionsDidChange();
}

void NRUKMenu::prepend(Ref<Option> option) {
    manager_->options.insert(manager_->options.begin(), std::move(option));
    optionsDidChange();
}

void NRUKMenu::append(Ref<Option> option) {
    manager_->options.push_back(std::move(option));
    optionsDidChange();
}

void NRUKMenu::remove(const Option& option) {
    const auto matches = [type = option.type(), identifier = option.identifier()](const Ref<Option>& other) {
        return other->type() == type && other->identifier() == identifier;
    };
    if (const auto found = std::ranges::find_if(manager_->options, matches); found != manager_->options.end())
        manager_->options.erase(found);
    optionsDidChange();
}

void NRUKMenu::optionsDidChange() {
    std::erase_if(manager_->options, [](const Ref<Option>& option) { return !option; });
    selectionIndex_.reset();
    rebuildContent();
}

NSTableView* NRUKMenu::table() const {
    return as<NSTableView>(container_);
}

void NRUKMenu::rebuildContent() {
    const Ref keep = this;
    const bool toStack = internalStructure_.stacks(options().size());
    if (toStack == bool(table()))
        switchStructure(toStack);
    else if (table())
        table()->reloadData();

    if (const Ref stack = as<NSStackView>(container_)) {
        removeSubviews(*stack);
        for (std::size_t index = 0; index < options().size(); ++index)
            stack->addView(manager_->makeRowView(index, nullptr), NSStackView::Gravity::top);
    }
}

void NRUKMenu::switchStructure(bool toStack) {
    if (toStack) {
        const auto stack = make<NSStackView>();
        stack->setOrientation(NSLayoutOrientation::vertical);
        stack->setHuggingPriority(NSLayoutPriorities::required, NSLayoutOrientation::horizontal);
        emplaceContentView(*this, stack, {.removeCurrent = true});
        container_ = stack;
    } else {
        using enum NSLayoutAttribute;
        const auto list = make<NSTableView>(bounds());
        setupSingleColumnTable(*list);
        emplaceContentViewPinningAnchors(*this, list, {top, bottom, left}, true);
        container_ = list;
        list->setDataSource(manager_.get());
    }
    applySpacing();
}

void NRUKMenu::applySpacing() {
    if (NSTableView* list = table())
        list->setIntercellSpacing({list->intercellSpacing().width, spacing_});
    else
        as<NSStackView>(container_)->setSpacing(spacing_);
}

void NRUKMenu::setFrame(CGRect frame) {
    NRUKFillView::setFrame(frame);
    if (NSTableView* list = table())
        list->setWidthOfColumn(0, bounds().width());
}

void NRUKMenu::configure(NRUKMenuItem& item, const Ref<Option>& option) {
    const Style& look = style();
    item.setOption(option);
    switch (option->type()) {
    case Types::header:
        item.style().apply({look.itemColorSettings_, look.itemHeaderFontSettings_, look.itemRowHeight_});
        item.configureAsHeader(option->name());
        break;
    case Types::separator:
        item.configureAsSeparator(look.separatorColor_, look.separatorLineWidth_, look.separatorStyle_);
        break;
    case Types::item:
        item.style().apply({look.itemColorSettings_, look.itemFontSettings_, look.itemRowHeight_});
        item.configureAsItem(option, weakly(this, &NRUKMenu::pick));
        break;
    }
    item.setAccessibilityIdentifier(option->accessibilityId().rawValue);
}

void NRUKMenu::reloadOptionData() {
    const Ref keep = this;
    for (const std::size_t index : existingRows())
        if (const Ref item = as<NRUKMenuItem>(rowView(index, false)))
            configure(*item, item->option());
    if (NSTableView* list = table())
        list->noteHeightOfRowsChanged();
}

std::vector<std::size_t> NRUKMenu::existingRows() const {
    if (const NSTableView* list = table())
        return list->availableRows();
    std::vector<std::size_t> rows(options().size());
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

NRUKStatefulView* NRUKMenu::rowView(std::size_t index, bool makeIfNecessary) const {
    NSView* cell = nullptr;
    if (NSTableView* list = table())
        cell = list->view(0, index, makeIfNecessary);
    else if (index < container_->subviews().size())
        cell = container_->subviews()[index].get();
    if (auto* item = as<NRUKMenuItem>(cell))
        return item;
    return cell && !cell->subviews().empty() ? as<NRUKStatefulView>(cell->subviews().front()) : nullptr;
}

void NRUKMenu::select(const Option* option) {
    const Ref keep = this;
    mark(option);
    if (const auto index = markedIndex())
        focusRow(*index);
}

void NRUKMenu::pick(const Ref<Option>& option) {
    // Only the option's own answer counts: a header or a separator that says it is enabled is picked like an item.
    if (!option || !option->enabled())
        return;
    mark(option.get());
    selectedItemChangedCallback_(*option);
}

void NRUKMenu::mark(const Option* option) {
    manager_->markedIdentifier = option ? std::optional(option->identifier()) : std::nullopt;
    for (const std::size_t index : existingRows())
        if (const Ref row = rowView(index, false))
            row->setSelected(manager_->isMarked(index));
}

// After a pick the marked row is in sight, which spares the search through a long list.
std::optional<std::size_t> NRUKMenu::markedIndex() const {
    if (!manager_->markedIdentifier)
        return std::nullopt;
    const auto rows = existingRows();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (manager_->isMarked(*row))
            return *row;
    for (std::size_t index = options().size(); index-- > 0;)
        if (manager_->isMarked(index))
            return index;
    return std::nullopt;
}

void NRUKMenu::didClose() {
    const Ref keep = this;
    for (const std::size_t index : existingRows()) {
        const Ref row = rowView(index, false);
        if (!row)
            continue;
        row->setSelected(false);
        if (row->isEnabled())
            row->setState(NRUKStatefulViewStates::normal);
    }
}

void NRUKMenu::keyDown(const NSEvent& event) {
    switch (event.keyCode) {
    case KeyCode::downArrow:
    case KeyCode::upArrow:
        moveHighlight(event.keyCode == KeyCode::downArrow);
        showHighlight();
        break;
    case KeyCode::return_:
    case KeyCode::keypadEnter:
    case KeyCode::space:
        // The pick comes last, so that whatever its callback does to the menu holds.
        showHighlight();
        pick(selectionIndex_ ? options()[*selectionIndex_] : nullptr);
        break;
    default: NRUKFillView::keyDown(event);
    }
}

void NRUKMenu::moveHighlight(bool downwards) {
    if (const std::size_t count = options().size(); count > 0)
        selectionIndex_ = selectionIndex_ ? (*selectionIndex_ + (downwards ? 1 : count - 1)) % count : 0;
}

void NRUKMenu::showHighlight() {
    layoutSubtreeIfNeeded();
    if (!selectionIndex_)
        return;
    const std::size_t index = *selectionIndex_;
    mark(options()[index].get());
    const Ref row = rowView(index, true);
    if (auto* scrollView = enclosing<NSScrollView>(); scrollView && row) {
        const NSView& cell = as<NRUKMenuItem>(row) ? *row : *row->superview();
        scrollView->scrollToVisible(cell.convertTo(cell.bounds(), scrollView->documentView()));
    }
    focusRow(index);
}

void NRUKMenu::focusRow(std::size_t index) {
    const Ref row = rowView(index, true);
    if (!row)
        return;
    if (const Ref host = window()) {
        const auto* focused = as<NSView>(host->firstResponder());
        if (row->canBecomeKeyView()) {
            host->makeFirstResponder(row.get());
        } else if (focused && container_ != focused && focused->isDescendantOf(*this)) {
            // Left with the focus, the previous row would take Space for a click on itself.
            host->makeFirstResponder(nullptr);
            takeStrayKeys();
        }
    }
    NSAccessibility::post(row.get(), NSAccessibilityNotification::focusedUIElementChanged);
}

// Rows take the focus only while they are enabled, and the host's own rows only under full keyboard access. Meanwhile
// the container holds it, from where keys climb to the menu just the same.
void NRUKMenu::takeStrayKeys() {
    if (window() && window()->firstResponder() == window())
        window()->handOverFirstResponder(container_.get());
}

void NRUKMenu::viewDidMoveToWindow() {
    keyMonitor_ = nullptr;
    const NSView* content = window() ? window()->contentView() : nullptr;
    if (!content || (content != this && content != enclosing<NSScrollView>()))
        return;
    takeStrayKeys();

    // An edit, or a click on a row that refuses the focus, gives it back to the window.
    keyMonitor_ = NSEventMonitor::local(NSEvent::Type::keyDown, weakly(this, [](NRUKMenu& self, const NSEvent&) {
                                            self.takeStrayKeys();
                                            return NSEventMonitor::Verdict::pass;
                                        }));
}

}  // namespace NuvriUIKit
