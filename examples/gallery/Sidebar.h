#pragma once

#include "examples/gallery/Pages.h"

#include <vector>

namespace Gallery {

class SidebarItem;

/// The list of pages, over the switches for the appearance and the layout direction.
class Sidebar final : public Box {
public:
    static constexpr CGFloat width = 220;

    /// `show` is also called with the present page when that has to be built anew.
    explicit Sidebar(Callback<void(const Page&)> show);

    void setPage(const Page& page);

    void updateLayer() override;

private:
    void toggleDark();
    void toggleRightToLeft();

    Callback<void(const Page&)> show_;
    const Page* page_ = nullptr;
    std::vector<Ref<SidebarItem>> items_;
    Ref<SidebarItem> dark_;
    Ref<SidebarItem> rightToLeft_;
};

}  // namespace Gallery
