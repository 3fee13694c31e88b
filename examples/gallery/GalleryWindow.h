#pragma once

#include "examples/gallery/Pages.h"
#include "platform/views/NSWindow.h"

namespace NuvriUIKit {
class NSScrollView;
}

namespace Gallery {

class Sidebar;

/// The sidebar, and beside it one page that scrolls.
class GalleryWindow final : public NSWindow {
public:
    explicit GalleryWindow(const Page& page);

    void show(const Page& page);

    /// Makes the window tall enough to show all of the page.
    void growToFitPage();

private:
    Ref<Sidebar> sidebar_;
    Ref<NSScrollView> scrollView_;
};

}  // namespace Gallery
