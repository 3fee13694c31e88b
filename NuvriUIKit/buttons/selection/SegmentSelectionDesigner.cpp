/*
 * Gives a selection view the look of a segmented control: a rounded bar on which a filled marker
 * lies behind the selected button. The marker is the view's active view, painted once when the
 * style is set up and then moved by the view itself. The buttons keep their background and border
 * whatever their state, and only their font and enabled state are updated. Colours and paddings
 * are looked up under a style key along with a design token.
 */
#include "NuvriUIKit/buttons/selection/SelectionViewDesigner.h"
#include "NuvriUIKit/buttons/selection/internal/Designing.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+Selection.h"

namespace NuvriUIKit {
namespace {

using namespace designing;
namespace Tokens = NRUKComponentTypeSettings::NRUKSegmentedButton;

}  // namespace

NRUKSegmentSelectionDesigner& NRUKSegmentSelectionDesigner::shared() {
    static auto& instance = immortal(make<NRUKSegmentSelectionDesigner>());
    return instance;
}

void NRUKSegmentSelectionDesigner::selectionViewInitializeStyle(NRUKSelectionView& view) {
    takeOverSize(view, Tokens::height);
    paint(view, styleValue(view, "backgroundColor", Tokens::backgroundColor),
          {NRUKFill::color(styleValue(view, "activatingBackgroundColor", Tokens::activatingColor))},
          NRUKCornerSettings::round());
    // The paddings depend on the size; `apply` on the view runs this method again, which brings
    // them up to date.
    view.setContentStackPadding(styleValue(view, "paddings", Tokens::paddings, sizeOf(view)));
}

void NRUKSegmentSelectionDesigner::selectionViewDeinitializeStyle(NRUKSelectionView& view) {
    releaseHeight(view);
}

Ref<NRUKStackButton> NRUKSegmentSelectionDesigner::selectionViewCreateButton(NRUKSelectionView& view,
                                                                             const Option& option) {
    // Neither value depends on the selection, so setting them at creation is enough.
    return makeFittingButton(option, Control::Style::primary,
                             {.background = styleValue(view, "buttonBackground", Tokens::buttonBackgroundColor),
                              .border = styleValue(view, "buttonBorder", Tokens::buttonBorder)});
}

void NRUKSegmentSelectionDesigner::selectionViewDidChangeState(NRUKSelectionView& view, NRUKStackButton& button,
                                                               const Option&, OptionState state) {
    showState(button, state.enabled,
              titleFont(view, state.selected, Tokens::buttonActivatingFont, Tokens::buttonNormalFont));
}

}  // namespace NuvriUIKit
