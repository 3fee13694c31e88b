#pragma once

#include "platform/core/URL.h"

#include <optional>
#include <string_view>

namespace NuvriUIKit {

class NRUKShape;

/// The path below `base` or, without a base, as a file URL.
URL resolvedURL(std::string_view path, const std::optional<URL>& base);

/// Opens the folder, or reveals the file, at the URL's path, whatever its scheme and host. False when there is nothing
/// there or the folder could not be opened.
bool defaultOpen(const URL& url);

/// Tells the user that `defaultOpen` failed.
void flashFailure(NRUKShape& shape);

}  // namespace NuvriUIKit
