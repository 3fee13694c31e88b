/*
 * Gives a selection view the look of flat tabs with a thin strip at the bottom of the active view.
 * Initializing settles the size, builds the strip, paints the view and clears the stack padding;
 * deinitializing takes the strip out and releases the height. Colours, borders and fonts are
 * looked up in the view's style first and in the tab tokens second.
 */
#include "NuvriUIKit/buttons/selection/SelectionViewDesigner.h"
#include "NuvriUIKit/buttons/selection/internal/Designing.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+Selection.h"

namespace NuvriUIKit {
namespace {

using namespace designing;
namespace Tokens = NRUKComponentTypeSettings::NRUKTabsButton;

constexpr CGFloat stripHeight = 3;

// The strip is a subview of the active view, so it moves wherever that view goes.
void addStrip(NRUKSelectionView& view) {
    using enum NSLayoutAttribute;
    const auto strip = make<NRUKFillView>(
        NRUKFillView::Colored{.background = styleValue(view, "activatingStripColor", Tokens::activatingStripColor)});
    emplaceContentViewPinningAnchors(view.activeView(), strip, {leading, bottom, trailing}, /*removeCurrent=*/true);
    // The anchors above fix the two sides and the bottom but not the top, so without this
    // constraint the strip's height would be left open.
    addExactConstraints(*strip, {.height = stripHeight});
}

}  // namespace

NRUKTabSelectionDesigner& NRUKTabSelectionDesigner::shared() {
    static auto& instance = immortal(make<NRUKTabSelectionDesigner>());
    return instance;
}

void NRUKTabSelectionDesigner::selectionViewInitializeStyle(NRUKSelectionView& view) {
    takeOverSize(view, Tokens::height);
    addStrip(view);
    paint(view, styleValue(view, "backgroundColor", Tokens::backgroundColor),
          {NRUKFill::color(styleValue(view, "activatingBackgroundColor", Tokens::activatingBackgroundColor))},
          NRUKCornerSettings::zero());
    view.setContentStackPadding({});
}

void NRUKTabSelectionDesigner::selectionViewDeinitializeStyle(NRUKSelectionView& view) {
    // Empties the active view, so anything else that was put into it goes together with the strip.
    removeSubviews(view.activeView());
    releaseHeight(view);
}

Ref<NRUKStackButton> NRUKTabSelectionDesigner::selectionViewCreateButton(NRUKSelectionView& view,
                                                                         const Option& option) {
    return makeFittingButton(option, Control::Style::plain,
                             {.background = styleValue(view, "buttonBackgroundColor", Tokens::buttonBackgroundColor),
                              .corner = NRUKCornerSettings::zero(),
                              .border = styleValue(view, "buttonBorder", Tokens::buttonBorder)});
}

void NRUKTabSelectionDesigner::selectionViewDidChangeState(NRUKSelectionView& view, NRUKStackButton& button,
                                                           const Option&, OptionState state) {
    // Selection changes nothing but the title font here, since the strip and the active background
    // already mark the selected tab.
    showState(button, state.enabled,
              titleFont(view, state.selected, Tokens::buttonActivatingFont, Tokens::buttonNormalFont));
}

}  // namespace NuvriUIKit
