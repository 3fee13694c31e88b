#pragma once

#include "NuvriUIKit/foundation/controls/NRUKStatefulView.h"

#include <optional>
#include <utility>

namespace NuvriUIKit {

/// Has the control open its tooltip when it is pressed, in place of its action block, and leave it open until a click.
inline void openTooltipOnPress(NRUKStatefulView& control) {
    auto context = control.toolTipDisplayContext();
    context.delay = std::nullopt;
    context.swallowClickEvent = true;
    context.closeOnMouseExit = false;
    control.setToolTipDisplayContext(std::move(context));
    control.setActionBlock([](NRUKStatefulView& sender) { sender.displayer().showPopup(); });
}

}  // namespace NuvriUIKit
