#pragma once

#include <cstdint>

namespace NuvriUIKit {

/// The interaction states of a control, which the control base names `NRUKStatefulView::States`. Key focus counts as
/// `hover`.
enum class NRUKStatefulViewStates : std::uint8_t { normal, hover, pressed, disabled };

}  // namespace NuvriUIKit
