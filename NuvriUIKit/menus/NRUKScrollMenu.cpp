/*
 * Wraps a menu in a scroll view whose height hangs on one constraint, which `setProperSize` sets
 * from the menu's measured height.
 */
#include "NuvriUIKit/menus/NRUKScrollMenu.h"

#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/menus/scrolling/NRUKNSScrollView+Extensions.h"

#include <algorithm>

namespace NuvriUIKit {

void NRUKScrollMenu::didConstruct() {
    NSScrollView::didConstruct();
    setupScrollMenu();
}

void NRUKScrollMenu::setupScrollMenu() {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    NSView& document = setupScrollerAndDocumentView(*this, {.withVerticalScroller = true});
    emplaceContentView(document, menuView_, {.insets = insets_});
    heightConstraint_->setActive(true);
}

void NRUKScrollMenu::setProperSize() {
    // Layout comes first, so that the bounds are current. With a maximum of 200, a menu 120 high
    // gives 120 and one 350 high gives 200.
    layoutSubtreeIfNeeded();
    heightConstraint_->setConstant(std::max(std::min(maximumHight_, menuView_->bounds().height()), 0.0));
}

void NRUKScrollMenu::updateLayer() {
    NSScrollView::updateLayer();
    layer().setCornerRadius(style().cornerSettings_.radiusForFrame(frame()));
    layer().setBackgroundColor(style().backgroundColor_->cgColor());
}

}  // namespace NuvriUIKit
