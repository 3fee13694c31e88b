/*
 * Gives a selection view the look of a row of cards: a clear background, small gaps between the
 * buttons, and a background, border and font that change on the selected one. The view drives it:
 * it has the style set up, then asks for a button per option, then reports how that option's state
 * changes. What differs between views is read from the view passed in, so one shared instance can
 * serve several.
 */
#include "NuvriUIKit/buttons/selection/SelectionViewDesigner.h"
#include "NuvriUIKit/buttons/selection/internal/Designing.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+Selection.h"

namespace NuvriUIKit {
namespace {

using namespace designing;
namespace Tokens = NRUKComponentTypeSettings::NRUKCardSelectionButton;

constexpr CGFloat cardSpacing = 4;
constexpr CGFloat cardRadius = 8;

NRUKSimpleButton::Look cardLook(const NRUKSelectionView& view, bool selected) {
    const char* backgroundKey = selected ? "buttonActiveBackgroundColor" : "buttonBackgroundColor";
    const char* borderKey = selected ? "buttonActiveBorderColor" : "buttonBorderColor";
    return {.background = styleValue(view, backgroundKey, Tokens::buttonBackgroundColor, selected),
            .border = styleValue(view, borderKey, Tokens::buttonBorder, selected)};
}

NRUKStatefulLabel::Fonts cardFonts(const NRUKSelectionView& view, bool selected) {
    return styleValue(view, selected ? "buttonActiveFont" : "buttonFont", Tokens::buttonFont, sizeOf(view), selected);
}

}  // namespace

NRUKCardSelectionDesigner& NRUKCardSelectionDesigner::shared() {
    // A selection view holds its designer weakly, so the shared one has to stay alive by itself.
    static auto& instance = immortal(make<NRUKCardSelectionDesigner>());
    return instance;
}

void NRUKCardSelectionDesigner::selectionViewInitializeStyle(NRUKSelectionView& view) {
    takeOverSize(view, Tokens::height);
    paint(view, NSColor::clear(), {}, NRUKCornerSettings::zero());
    // The active view then jumps to the newly selected card instead of sliding there.
    view.setEnableActivationAnimation(false);
    view.setContentSpacing(cardSpacing);
    view.setContentStackPadding({});
}

void NRUKCardSelectionDesigner::selectionViewDeinitializeStyle(NRUKSelectionView& view) {
    removeSubviews(view.activeView());
    // True and 0 are what a new view starts with, so the next designer finds them again.
    view.setEnableActivationAnimation(true);
    view.setContentSpacing(0);
    releaseHeight(view);
}

Ref<NRUKStackButton> NRUKCardSelectionDesigner::selectionViewCreateButton(NRUKSelectionView& view,
                                                                          const Option& option) {
    auto look = cardLook(view, /*selected=*/false);
    // The corners are given here alone; the looks applied on a change of state leave them out.
    look.corner = NRUKCornerSettings::radius(cardRadius);
    look.cornerMask = NRUKCornerMask::top;
    return makeFittingButton(option, Control::Style::plain, look);
}

void NRUKCardSelectionDesigner::selectionViewDidChangeState(NRUKSelectionView& view, NRUKStackButton& button,
                                                            const Option&, OptionState state) {
    showState(button, state.enabled, cardFonts(view, state.selected));
    button.style().apply(cardLook(view, state.selected));
}

}  // namespace NuvriUIKit
