#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace NuvriUIKit {

/// A folder of resources, which need not exist. Bundles of the same path are equal.
///
/// The program `bin/mail`, like the library `lib/libmail.so`, owns the folder `mail.resources` beside it or, where
/// there is none and it has been installed, `share/mail`.
class Bundle {
public:
    /// A relative path starts at the current directory.
    explicit Bundle(std::string_view path);

    /// The running program's bundle.
    static Bundle main();

    /// For a program that keeps its resources elsewhere; none brings back the usual folder.
    static void setMain(std::optional<Bundle> bundle);

    /// The bundle of the program or library that defines a class: `Bundle::forClass(typeid(*this))`.
    static Bundle forClass(const std::type_info& type);

    const std::string& resourcePath() const { return path_; }

    /// The file `name.type`, or `name` when the type is empty. A name cannot lead out of the bundle.
    std::optional<std::string> pathForResource(std::string_view name, std::string_view type = {}) const;

    /// The files of a type directly inside one of the bundle's folders, sorted. An empty type stands for every file,
    /// an empty directory for the bundle's own folder.
    std::vector<std::string> pathsForResources(std::string_view type, std::string_view directory = {}) const;

    auto operator<=>(const Bundle&) const = default;

private:
    std::string path_;
};

using NSBundle = Bundle;

}  // namespace NuvriUIKit
