#pragma once

#include "NuvriUIKit/menus/controllers/ContentViewControllerBase.h"
#include "examples/gallery/Pages.h"
#include "platform/views/NSNib.h"

#include <cstdint>

namespace NuvriUIKit {
class NSScrollView;
}

namespace Gallery {

class Sidebar;

/// The sidebar, and beside it the page that is chosen there.
class PagesController final : public ModuleBackgroundControllerBase, public NSNibOwner {
public:
    void show(const Page& page);

    /// For a new layout direction, which controls read when they are made.
    void rebuildPage() { show(*page_); }

    CGFloat heightOutOfSight() const;

    /// False for a key that does not scroll.
    bool scrollForKey(std::uint16_t keyCode);

private:
    void connectOutlet(std::string_view identifier, Ref<NSObject> object) override;
    void viewDidLoad() override;

    const Page* page_ = nullptr;
    Ref<Sidebar> sidebar_;
    Ref<NSScrollView> scrollView_;
};

}  // namespace Gallery
