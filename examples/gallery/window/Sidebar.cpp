/*
 * Lists the pages as a column of selectable items. A click only reports the page through
 * didChoose; the mark moves when the owner answers with setPage(), so a page shown by other means
 * is marked in the same way.
 */
#include "examples/gallery/window/Sidebar.h"

#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"

namespace Gallery {
namespace {

constexpr CGFloat margin = 12;

}  // namespace

/// A control of the host's own: the base class brings the pointer, the keyboard and the focus, and this adds the look.
class SidebarItem final : public NRUKStatefulView {
public:
    explicit SidebarItem(std::string_view title) : title_(text(title)) {
        wrap(fullWidth(this), title_, {9, margin, 9, margin});
        layer().setCornerRadius(8);
        setAccessibilityRole(NSAccessibilityRole::radioButton);
        setAccessibilityTitle(std::string(title));
        setAccessibilityChildren({});
    }

    // A click must not select the item by itself, or two could be marked at once. Only setPage()
    // does so.
    bool shouldUserEventChangeSelection() const override { return false; }
    NSAccessibilityValue accessibilityValue() const override { return isSelected(); }

    void updateLayer() override {
        // Selection wins over the pointer: this colour for normal or other states shows only on an
        // item that is not selected.
        const Ref<NSColor> resting = state() == States::normal ? NSColor::clear() : nruk::surfaceStateA();
        layer().setBackgroundColor((isSelected() ? nruk::highlightAccent() : resting)->cgColor());
        title_->setTextColor(isSelected() ? nruk::accentHighContrast() : NRUKTheme::onSurface());
    }

private:
    Ref<NSTextField> title_;
};

Sidebar::Sidebar() {
    setLook({.fill = nruk::surface()});
    for (const Page& page : pages()) {
        const auto item = items_.emplace_back(make<SidebarItem>(page.title));
        // Captures the page by reference, so pages() must return the same lasting objects at each
        // call. didChoose must be set before the first click.
        item->setActionBlock(weakly(this, [&page](Sidebar& self, NRUKStatefulView&) { self.didChoose(page); }));
    }
    wrap(this, column({items_.begin(), items_.end()}, 2), {margin, margin, margin, margin});
}

void Sidebar::setPage(const Page& page) {
    // Compares addresses and not contents, so a copy of a page would leave every item unmarked.
    // Items and pages share their order.
    for (std::size_t index = 0; index < items_.size(); ++index)
        items_[index]->setSelected(&pages()[index] == &page);
}

}  // namespace Gallery
