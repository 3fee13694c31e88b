#pragma once

#include "NuvriUIKit/foundation/windows/NRUKWindow.h"
#include "examples/gallery/Pages.h"

namespace Gallery {

class PagesController;

/// A title bar over the sidebar and one page that scrolls, each a controller with an interface file in resources/.
class GalleryWindow final : public NRUKWindow {
public:
    explicit GalleryWindow(const Page& page);

    void show(const Page& page);

    /// Makes the window tall enough to show all of the page.
    void growToFitPage();

private:
    PagesController& pagesController() const;
};

}  // namespace Gallery
