#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NuvriUIKit {

using Data = std::vector<std::uint8_t>;

/// Questions about the file system. Symbolic links are followed, and a path with a NUL in it names nothing.
class FileManager {
public:
    FileManager() = delete;

    static bool fileExists(std::string_view path);
    static bool isDirectory(std::string_view path);

    /// False for directories, and for pipes and devices, which could keep a reader waiting for ever.
    static bool isRegularFile(std::string_view path);

    /// The bytes of a regular file; none when it cannot be read.
    static std::optional<Data> contents(std::string_view path);

    /// The names in a directory, sorted; empty when it cannot be read.
    static std::vector<std::string> contentsOfDirectory(std::string_view path);
};

}  // namespace NuvriUIKit
