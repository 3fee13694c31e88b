#include "platform/core/Bundle.h"

#include "platform/core/FileManager.h"
#include "platform/core/URL.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <filesystem>

namespace NuvriUIKit {
namespace {

using Path = std::filesystem::path;

std::optional<Bundle>& mainBundle() {
    static auto& bundle = *new std::optional<Bundle>;
    return bundle;
}

Path resolved(const Path& path) {
    std::error_code error;
    const Path real = std::filesystem::canonical(path, error);
    return error ? path : real;
}

Bundle bundleOwnedBy(const std::string& name, const Path& directory) {
    const std::string beside = directory / (name + ".resources");
    if (FileManager::isDirectory(beside))
        return Bundle(beside);

    // Libraries may be installed one level deeper, in a folder for their architecture.
    const Path parent = directory.parent_path();
    const Path prefix = parent.filename() == "lib" ? parent.parent_path() : parent;
    const std::string installed = prefix / "share" / name;
    return Bundle(FileManager::isDirectory(installed) ? installed : beside);
}

Bundle bundleOfLibrary(const Path& library) {
    std::string name = library.filename();
    if (name.starts_with("lib"))
        name.erase(0, 3);
    return bundleOwnedBy(name.substr(0, name.rfind(".so")), library.parent_path());
}

bool staysInside(const Path& relative) {
    return relative.is_relative() && std::ranges::find(relative, Path("..")) == relative.end();
}

std::string suffixOfType(std::string_view type) {
    return (type.empty() || type.starts_with('.') ? "" : ".") + std::string(type);
}

}  // namespace

Bundle::Bundle(std::string_view path) : path_(URL::fileURL(path).path()) {}

Bundle Bundle::main() {
    if (!mainBundle()) {
        const Path program = resolved("/proc/self/exe");
        mainBundle() = bundleOwnedBy(program.filename(), program.parent_path());
    }
    return *mainBundle();
}

void Bundle::setMain(std::optional<Bundle> bundle) {
    mainBundle() = std::move(bundle);
}

Bundle Bundle::forClass(const std::type_info& type) {
    // The linker may copy a library's type_info into the program, but its name stays where the class is defined.
    Dl_info symbol;
    link_map* module = nullptr;
    const bool found = dladdr1(type.name(), &symbol, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP);
    const bool isInLibrary = found && *module->l_name;
    return isInLibrary ? bundleOfLibrary(resolved(module->l_name)) : main();
}

std::optional<std::string> Bundle::pathForResource(std::string_view name, std::string_view type) const {
    const Path file = std::string(name) + suffixOfType(type);
    std::string path = path_ / file;
    if (name.empty() || !staysInside(file) || !FileManager::isRegularFile(path))
        return {};
    return path;
}

std::vector<std::string> Bundle::pathsForResources(std::string_view type, std::string_view directory) const {
    if (!staysInside(directory))
        return {};
    const Path folder = Path(path_) / directory;
    const std::string suffix = suffixOfType(type);
    std::vector<std::string> paths;
    for (const std::string& name : FileManager::contentsOfDirectory(folder.native()))
        if (std::string path = folder / name; name.ends_with(suffix) && FileManager::isRegularFile(path))
            paths.push_back(std::move(path));
    return paths;
}

}  // namespace NuvriUIKit
