/*
 * Assembles the gallery's main window and links its parts. The constructor registers the view
 * classes, installs the content controller, joins the title bar to the pages, starts two observers
 * and shows the first page last. After that the window mostly forwards: pages, scrolling keys and
 * hidden height all go through the pages controller.
 */
#include "examples/gallery/window/GalleryWindow.h"

#include "examples/gallery/window/Accessibility.h"
#include "examples/gallery/window/PagesController.h"
#include "examples/gallery/window/Sidebar.h"
#include "examples/gallery/window/TitleBarController.h"
#include "platform/core/NotificationCenter.h"

namespace Gallery {

// Supplies classes and not instances. The casts in GalleryWindow rely on these two choices, so a
// change here needs a change there.
class ContentController final : public ContentViewControllerBase {
public:
    Class<TitleBarBackgroundControllerBase> titleBarBackgroundControllerClass() const override {
        return Class<TitleBarBackgroundControllerBase>::of<TitleBarController>();
    }
    Class<ModuleBackgroundControllerBase> moduleBackgroundControllerClass() const override {
        return Class<ModuleBackgroundControllerBase>::of<PagesController>();
    }
};

namespace {

constexpr CGSize initialSize{1160, 780};

bool makeViewsVisibleByName() {
    for (const NSClass view : {NSClass::of<Box>(), NSClass::of<Sidebar>(), NSClass::of<Wordmark>()})
        NSClass::add(view);
    return true;
}

// A child window has a view tree of its own, which the naming of the page does not reach. The
// parent check leaves out the main window.
void nameButtonsOfPopover(const NSNotification& notification) {
    if (const auto* window = as<NSWindow>(notification.object); window && window->parentWindow())
        nameInnerButtons(*window->contentView());
}

}  // namespace

GalleryWindow::GalleryWindow(const Page& page) : NRUKWindow({{}, initialSize}) {
    // Must come before the content controller, whose interface files refer to these classes by
    // name. The static makes it run once, however many windows are made.
    [[maybe_unused]] static const bool once = makeViewsVisibleByName();
    setBackgroundColor(nruk::background());
    const auto content = make<ContentController>();
    setContentViewController(content);
    // The rebuild needs a current page, which the show() at the end of this constructor provides
    // before a click can arrive.
    as<TitleBarController>(content->titleBarContentController())->directionDidChange =
        weakly(&pagesController(), &PagesController::rebuildPage);
    focusRings_ = ringTheFocusAfterKeys();
    popoverNaming_ =
        NotificationCenter::default_().addObserver(NSWindowDidBecomeKeyNotification, nullptr, nameButtonsOfPopover);
    show(page);
}

void GalleryWindow::keyDown(const NSEvent& event) {
    if (!pagesController().scrollForKey(event.keyCode))
        NRUKWindow::keyDown(event);
}

PagesController& GalleryWindow::pagesController() const {
    return *as<PagesController>(as<ContentController>(contentViewController())->contentModuleController());
}

void GalleryWindow::show(const Page& page) {
    pagesController().show(page);
}

void GalleryWindow::growToFitPage() {
    // The hidden height is known only after layout. A frame 780 high with 300 out of sight then
    // gives a content height of 1080.
    layoutIfNeeded();
    setContentSize({frame().width(), frame().height() + pagesController().heightOutOfSight()});
}

}  // namespace Gallery
