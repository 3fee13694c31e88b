#pragma once

#include <cstdint>

namespace NuvriUIKit {

/// What a status glyph shows. The view names it `NRUKStatusView::State`.
enum class NRUKStatusViewState : std::uint8_t {
    success,
    info,
    attention,
    attentionTriangle,
    warning,
    warningTriangle,
    failure,
};

}  // namespace NuvriUIKit
