/*
 * Shows one page at a time beside the sidebar and scrolls it by key. A choice in the sidebar comes
 * back to show(), which marks the item, titles the window and builds a new document in place of
 * the old one. The same path serves a rebuild, so a page keeps no state from one showing to the
 * next.
 */
#include "examples/gallery/window/PagesController.h"

#include "NuvriUIKit/indicators/NRUKSeparator.h"
#include "examples/gallery/window/Accessibility.h"
#include "examples/gallery/window/Sidebar.h"
#include "platform/controls/scroll/NSScrollView.h"
#include "platform/views/NSWindow.h"

namespace Gallery {
namespace {

constexpr CGFloat pageMargin = 40;
// Serves twice: as the step of an arrow key, and as the strip that stays in view when a whole page
// is scrolled.
constexpr CGFloat lineStep = 48;

/// The page under its title, in the middle of whatever width there is.
class Document final : public NSView {
public:
    explicit Document(const Page& page) {
        const View header = column({text(page.title, TextStyle::title), text(page.summary, TextStyle::lead)}, 6);
        const View body = sized(sections({header, page.makeContent()}), {pageWidth, 0});
        setTranslatesAutoresizingMaskIntoConstraints(false);
        // The body has to be in the tree before the constraints that tie it to this view are
        // activated.
        addSubview(body);
        // The pins at top and bottom let the content decide the document's height, while its width
        // stays at pageWidth in the centre.
        NSLayoutConstraint::activate({
            body->centerXAnchor().constraintEqualTo(centerXAnchor()),
            body->topAnchor().constraintEqualTo(topAnchor(), pageMargin),
            body->bottomAnchor().constraintEqualTo(bottomAnchor(), -pageMargin),
        });
    }

    // Puts the origin at the top, so that y grows downwards, as scrollForKey() assumes.
    bool isFlipped() const override { return true; }
};

}  // namespace

// Runs for each named object of the interface file, before viewDidLoad(), which uses the sidebar
// and the scroll view. The separator is only styled and not kept.
void PagesController::connectOutlet(std::string_view identifier, Ref<NSObject> object) {
    if (identifier == "sidebar")
        sidebar_ = as<Sidebar>(object);
    else if (identifier == "scrollView")
        scrollView_ = as<NSScrollView>(object);
    else if (identifier == "rule")
        as<NRUKSeparator>(object)->style().apply({.isHorizontal = false, .lineWidth = 1});
}

void PagesController::viewDidLoad() {
    sidebar_->didChoose = weakly(this, &PagesController::show);
    scrollView_->setHasVerticalScroller(true);
}

void PagesController::show(const Page& page) {
    // Only the address is kept, for rebuildPage(), so the page must outlive this controller's use
    // of it.
    page_ = &page;
    sidebar_->setPage(page);
    if (NSWindow* window = view().window())
        window->setTitle(std::string(page.title) + " – NuvriUIKit Gallery");

    const auto document = make<Document>(page);
    // Every showing makes new controls, so their buttons have to be named each time.
    nameInnerButtons(*document);
    NSView& opening = scrollView_->contentView();
    scrollView_->setDocumentView(document);
    // Follows setDocumentView(), which brings both views into one tree. The bottom is left free,
    // so that the document can grow past the opening and be scrolled.
    NSLayoutConstraint::activate({
        document->leftAnchor().constraintEqualTo(opening.leftAnchor()),
        document->topAnchor().constraintEqualTo(opening.topAnchor()),
        document->widthAnchor().constraintEqualTo(opening.widthAnchor()),
    });
}

CGFloat PagesController::heightOutOfSight() const {
    return scrollView_->contentView().scrollRange().height();
}

bool PagesController::scrollForKey(std::uint16_t keyCode) {
    const CGRect shown = scrollView_->contentView().documentVisibleRect();
    // An opening 700 high gives a step of 652, so 48 points of the old view remain as a guide for
    // the eye.
    const CGFloat pageStep = shown.height() - lineStep;
    const std::pair<std::uint16_t, CGFloat> distances[] = {
        {KeyCode::upArrow, -lineStep}, {KeyCode::downArrow, lineStep},       {KeyCode::pageUp, -pageStep},
        {KeyCode::pageDown, pageStep}, {KeyCode::home, -heightOutOfSight()}, {KeyCode::end, heightOutOfSight()},
    };
    for (const auto& [key, distance] : distances) {
        if (key == keyCode) {
            // Home and End add the whole range to the present position and may aim past the edge:
            // with a range of 500 and a position of 200, End asks for 700. The scroll view has to
            // hold that within bounds.
            scrollView_->scrollToPoint({0, shown.minY() + distance});
            return true;
        }
    }
    return false;
}

}  // namespace Gallery
