/*
 * Declares the page list, which reports a click through a callback and is told separately which
 * item to mark.
 */
#pragma once

#include "examples/gallery/Pages.h"

#include <vector>

namespace Gallery {

class SidebarItem;

/// The list of pages.
class Sidebar final : public Box {
public:
    Sidebar();

    Callback<void(const Page&)> didChoose;

    void setPage(const Page& page);

private:
    std::vector<Ref<SidebarItem>> items_;
};

}  // namespace Gallery
