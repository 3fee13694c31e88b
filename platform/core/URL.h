#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NuvriUIKit {

/// The address of a file or of anything else. Its path is handled as text alone: no member looks at the disk, and "."
/// and ".." are components like any other.
class URL {
public:
    /// None when the text is empty, or neither a URL nor a relative reference.
    static std::optional<URL> fromString(std::string_view string);

    /// The path is taken literally, and a relative one starts at the current directory.
    static URL fileURL(std::string_view path);

    std::string absoluteString() const;

    /// The absolute file URL with the same path, whatever the scheme and host were; none without a path.
    std::optional<URL> asFileURL() const;

    /// Without percent escapes, and without a slash at the end unless it is the root.
    std::string path() const;

    /// The names between the slashes, after a "/" for the root of an absolute path.
    std::vector<std::string> pathComponents() const;
    std::string lastPathComponent() const;

    /// The component is taken literally, except that its slashes separate further components.
    URL appendingPathComponent(std::string_view component) const;

    /// The root stays the root.
    URL deletingLastPathComponent() const;

    bool operator==(const URL&) const = default;

private:
    URL() = default;

    std::string scheme_;
    std::optional<std::string> authority_;
    std::string escapedPath_;
    std::string queryAndFragment_;
};

/// None when an escape is malformed or the result is not UTF-8.
std::optional<std::string> removingPercentEncoding(std::string_view text);

}  // namespace NuvriUIKit
