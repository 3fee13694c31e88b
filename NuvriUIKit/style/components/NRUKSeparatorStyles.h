#pragma once

#include <cstdint>

namespace NuvriUIKit {

/// A solid line, or one of round dots. The view names it `NRUKSeparator::Styles`.
enum class NRUKSeparatorStyles : std::uint8_t { regular, doted };

}  // namespace NuvriUIKit
