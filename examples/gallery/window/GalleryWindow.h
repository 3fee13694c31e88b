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

    /// Keys that no control wants scroll the page, which may have nothing that takes the focus.
    void keyDown(const NSEvent& event) override;

private:
    PagesController& pagesController() const;

    Ref<NSObject> focusRings_;
    Ref<NSObject> popoverNaming_;
};

}  // namespace Gallery
