#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace NuvriUIKit {

/// An empty folder that goes away with all that was put in it.
class TemporaryFolder {
public:
    TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "nuvri-XXXXXX") {
        if (!mkdtemp(path_.data()))
            std::abort();
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }

    const std::string& path() const { return path_; }

    /// Writes a file, making the folders on the way to it, and gives its path.
    std::string write(std::string_view name, std::string_view contents = {}) const {
        const auto file = std::filesystem::path(path_) / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
        return file;
    }

private:
    std::string path_;
};

}  // namespace NuvriUIKit
