/*
 * Answers questions about files through GLib, which wants NUL-terminated paths, so each view is
 * first copied into a string. Every query passes through one check that turns away paths with an
 * embedded NUL; the two reading functions get it by testing the kind of file before they open
 * anything.
 */
#include "platform/core/FileManager.h"

#include "platform/core/internal/GLibPointers.h"

#include <algorithm>

namespace NuvriUIKit {
namespace {

bool passes(std::string_view path, GFileTest test) {
    // The system would stop reading at a NUL, and answer for another file.
    return path.find('\0') == path.npos && g_file_test(std::string(path).c_str(), test);
}

}  // namespace

bool FileManager::fileExists(std::string_view path) {
    return passes(path, G_FILE_TEST_EXISTS);
}

bool FileManager::isDirectory(std::string_view path) {
    return passes(path, G_FILE_TEST_IS_DIR);
}

bool FileManager::isRegularFile(std::string_view path) {
    return passes(path, G_FILE_TEST_IS_REGULAR);
}

std::optional<Data> FileManager::contents(std::string_view path) {
    char* bytes = nullptr;
    gsize size = 0;
    if (!isRegularFile(path) || !g_file_get_contents(std::string(path).c_str(), &bytes, &size, nullptr))
        return {};
    // GLib leaves the buffer to the caller to free; taking it over before the copy covers a copy
    // that throws.
    const GLibString owner(bytes);
    return Data(bytes, bytes + size);
}

std::vector<std::string> FileManager::contentsOfDirectory(std::string_view path) {
    if (!isDirectory(path))
        return {};
    std::vector<std::string> names;
    if (const CPointer<GDir, g_dir_close> directory{g_dir_open(std::string(path).c_str(), 0, nullptr)})
        while (const char* name = g_dir_read_name(directory.get()))
            names.emplace_back(name);
    // GLib promises no order for the names, so sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

}  // namespace NuvriUIKit
