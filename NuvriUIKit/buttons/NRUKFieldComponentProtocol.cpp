#include "NuvriUIKit/buttons/NRUKFieldComponentProtocol.h"

#include "NuvriUIKit/buttons/NRUKStackButton.h"
#include "NuvriUIKit/style/tokens/NRUKComponentTypeSettings+NRUKStackButton.h"

namespace NuvriUIKit {

void NRUKFieldComponentProtocol::applyFieldSize(NRUKComponentType::Control::Size size) {
    auto* button = as<NRUKStackButton>(this);
    if (!button)
        return;
    button->applyTitledButtonStyle(std::nullopt, size);
    const FieldStackLayout layout = fieldStackLayout(size);
    button->stackStyle().apply({
        .stackPaddings = layout.paddings,
        .huggingHorizontalPriority = layout.huggingHorizontalPriority.value_or(NSLayoutPriorities::defaultLow),
        .huggingVerticalPriority = layout.huggingVerticalPriority,
    });
}

auto NRUKFieldComponentProtocol::fieldStackLayout(NRUKComponentType::Control::Size size) const -> FieldStackLayout {
    const CGFloat side = NRUKComponentTypeSettings::NRUKStackButton::size(size).height / 3;
    return {.paddings = {.left = side, .right = side}};
}

}  // namespace NuvriUIKit
