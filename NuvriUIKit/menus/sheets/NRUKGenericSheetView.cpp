/*
 * Stacks the parts of a sheet from top to bottom with constraints that it owns, and paints the
 * background through its layer. The parts are made once, in the constructor, while `setup` decides
 * which of them are shown and how far apart. Another `setup` therefore rearranges the same views,
 * and the host can keep its references to them. The host's own view goes into the emplacement view
 * through `emplace`.
 */
#include "NuvriUIKit/menus/sheets/NRUKGenericSheetView.h"

#include "NuvriUIKit/fields/text/NRUKTextField.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Menus.h"
#include "NuvriUIKit/text/NRUKNSTextField+Extensions.h"
#include "platform/controls/NSStackView.h"

#include <utility>

namespace NuvriUIKit {
namespace {

constexpr CGFloat buttonSpacing = 32;

}  // namespace

NRUKGenericSheetView::NRUKGenericSheetView(CGRect frame)
    : NSView(frame), emplacementView_(make<NSView>()), sheetTitle_(make<NRUKTextField>()),
      sheetSubtitle_(make<NRUKTextField>()), buttonStack_(make<NSStackView>()), style_(make<Style>()) {
    style_->setComponent(this);
}

void NRUKGenericSheetView::setup(const NRUKGenericSheetViewSettings& settings) {
    // This must come before the list is overwritten. The width constraint belongs to this view
    // alone and would not go away with the removed parts, so an old width of 400 would conflict
    // with a new one of 500.
    NSLayoutConstraint::deactivate(layoutConstraints_);
    // The button stack is not in this list, since every layout has it.
    for (const Ref<NSView>& part : {emplacementView_, Ref<NSView>(sheetTitle_), Ref<NSView>(sheetSubtitle_)})
        part->removeFromSuperview();
    setTranslatesAutoresizingMaskIntoConstraints(false);

    // This is a reference to the member, so whatever `append` adds is there for the next `setup`
    // to deactivate.
    NSLayoutConstraints& constraints =
        layoutConstraints_ = {widthAnchor().constraintEqualToConstant(settings.sheetWidth)};
    NSLayoutYAxisAnchor previous = topAnchor();
    const auto append = [&](NSView& part, CGFloat gap, const NSLayoutConstraints& more) {
        addAutolayoutSubviews(*this, {&part});
        // The exchange hands over the bottom of the part above and leaves this part's bottom for
        // the next one. With only a title (top inset 20) and buttons (top inset 30), the title
        // sits 20 below the sheet's top and the buttons 30 below the title, with no gap for the
        // missing parts.
        constraints.push_back(part.topAnchor().constraintEqualTo(std::exchange(previous, part.bottomAnchor()), gap));
        constraints.insert(constraints.end(), more.begin(), more.end());
    };
    const auto appendText = [&](NRUKTextField& field, const NSEdgeInsets& insets) {
        setupAsLabel(field);
        append(field, insets.top,
               {field.leadingAnchor().constraintEqualTo(leadingAnchor(), insets.left),
                field.trailingAnchor().constraintEqualTo(trailingAnchor(), -insets.right)});
    };

    if (const auto& emplacement = settings.emplacementViewSettings)
        append(*emplacementView_, emplacement->insets.top,
               {emplacementView_->widthAnchor().constraintEqualToConstant(emplacement->size.width),
                emplacementView_->heightAnchor().constraintEqualToConstant(emplacement->size.height),
                emplacementView_->centerXAnchor().constraintEqualTo(centerXAnchor())});
    if (settings.titleSettings)
        appendText(*sheetTitle_, *settings.titleSettings);
    if (settings.subtitleSettings)
        appendText(*sheetSubtitle_, *settings.subtitleSettings);

    buttonStack_->setOrientation(NSUserInterfaceLayoutOrientation::horizontal);
    buttonStack_->setSpacing(buttonSpacing);
    // The buttons come last and are also tied to the sheet's bottom. That closes the chain, so the
    // sheet's height follows from its parts and the gaps between them.
    append(*buttonStack_, settings.buttonsSettings.top,
           {buttonStack_->bottomAnchor().constraintEqualTo(bottomAnchor(), -settings.buttonsSettings.bottom),
            buttonStack_->centerXAnchor().constraintEqualTo(centerXAnchor())});
    // Activation waits until all parts are in the view, because a constraint needs its two views
    // to share an ancestor.
    NSLayoutConstraint::activate(constraints);
}

void NRUKGenericSheetView::emplace(const Ref<NSView>& view) {
    emplaceContentView(*emplacementView_, view, {.removeCurrent = true});
}

void NRUKGenericSheetView::updateLayer() {
    const Ref<NSColor>& color = style_->backgroundColor_;
    layer().setBackgroundColor(color ? color->cgColor() : CGColor::clear());
}

NRUKGenericSheetView::Style::Style() : backgroundColor_(NRUKStyleGuide::NRUKGenericSheetView::backgroundColor()) {}

// Null is a valid colour here and makes the background clear. The redraw ends in `updateLayer`,
// which reads the new value.
void NRUKGenericSheetView::Style::apply(Ref<NSColor> backgroundColor) {
    backgroundColor_ = std::move(backgroundColor);
    if (const Ref view = component())
        view->setNeedsDisplay();
}

}  // namespace NuvriUIKit
