/*
 * Feeds up to two gradients to the base class as its fill stack. Construction and each style
 * change both end in `updateGradientFills`, which builds the list anew and hands it to `setFills`.
 */
#include "NuvriUIKit/foundation/views/NRUKGradientView.h"

#include "NuvriUIKit/style/tokens/NRUKStyleGuide+NRUKGradientView.h"

#include <utility>
#include <vector>

namespace NuvriUIKit {

NRUKGradientView::Style::Style()
    : gradients_{NRUKStyleGuide::NRUKGradientView::linearGradient(),
                 NRUKStyleGuide::NRUKGradientView::radialGradient()} {}

void NRUKGradientView::Style::apply(Gradients gradients) {
    gradients_ = std::move(gradients);
    if (const Ref view = component())
        view->updateGradientFills();
}

NRUKGradientView::NRUKGradientView(CGRect frame) : NRUKFillView(frame), style_(make<Style>()) {
    style_->setComponent(this);
}

void NRUKGradientView::didConstruct() {
    NRUKFillView::didConstruct();
    // Called here and not in the constructor, where an override in a subclass would not be
    // reached.
    updateGradientFills();
}

void NRUKGradientView::updateGradientFills() {
    const auto& [linear, radial] = style_->gradients_;
    std::vector<NRUKFill> gradients;
    if (linear)
        gradients.push_back(NRUKFill::linearGradient(*linear));
    // Fills run from back to front, so the radial gradient has to come second to lie on top.
    if (radial)
        gradients.push_back(NRUKFill::radialGradient(*radial));
    setFills(std::move(gradients));
}

}  // namespace NuvriUIKit
