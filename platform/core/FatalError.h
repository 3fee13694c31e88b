#pragma once

#include <string_view>

namespace NuvriUIKit {

/// Stops the process on a misuse that it cannot continue from: writes the message to standard error and aborts.
[[noreturn]] void fatalError(std::string_view message = {});

}  // namespace NuvriUIKit
