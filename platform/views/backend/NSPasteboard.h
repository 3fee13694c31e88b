#pragma once

#include <optional>
#include <string>

/// The desktop's clipboard, as plain text.
namespace NuvriUIKit::NSPasteboard {

std::optional<std::string> string();
void setString(std::string_view text);

}  // namespace NuvriUIKit::NSPasteboard
