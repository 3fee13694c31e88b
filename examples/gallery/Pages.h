#pragma once

#include "examples/gallery/Kit.h"

#include <span>
#include <string_view>

namespace Gallery {

struct Page {
    /// For the command line, and the name of the screenshot.
    std::string_view name;
    std::string_view title;
    std::string_view summary;
    View (*makeContent)();
};

/// In the order of the sidebar.
std::span<const Page> pages();

/// None for an unknown name.
const Page* pageNamed(std::string_view name);

}  // namespace Gallery
