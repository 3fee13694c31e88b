/*
 * Lays out the gallery's window as a sidebar, a thin rule and a scroll view, chained edge to edge,
 * and swaps pages inside the scroll view. The constructor places the three views and then shows
 * its first page; later pages arrive through the callback given to the sidebar, which runs the
 * same `show`. Each call builds a new document view, so a page's controls are made afresh rather
 * than kept.
 */
#include "examples/gallery/GalleryWindow.h"

#include "examples/gallery/Sidebar.h"
#include "platform/controls/scroll/NSScrollView.h"

#include <algorithm>

namespace Gallery {
namespace {

constexpr CGFloat pageMargin = 40;
// Sidebar, rule, page and both margins add up to 220 + 1 + 880 + 80 = 1181 points, so the page
// just fits at first.
constexpr CGSize initialSize{Sidebar::width + 1 + pageWidth + 2 * pageMargin, 760};

/// The page under its title, in the middle of whatever width there is.
class Document final : public NSView {
public:
    explicit Document(const Page& page) {
        const View header = column({text(page.title, TextStyle::title), text(page.summary, TextStyle::lead)}, 6);
        const View body = sized(sections({header, page.makeContent()}), {pageWidth, 0});
        setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(body);
        // Top and bottom are both tied, so the body's height plus two margins of 40 gives the
        // document its height. The width is left to `show`.
        NSLayoutConstraint::activate({
            body->centerXAnchor().constraintEqualTo(centerXAnchor()),
            body->topAnchor().constraintEqualTo(topAnchor(), pageMargin),
            body->bottomAnchor().constraintEqualTo(bottomAnchor(), -pageMargin),
        });
    }

    // With the origin at the top, the zero point that `show` scrolls to is the head of the page.
    bool isFlipped() const override { return true; }
};

}  // namespace

GalleryWindow::GalleryWindow(const Page& page)
    : NSWindow({{}, initialSize}), sidebar_(make<Sidebar>(weakly(this, &GalleryWindow::show))),
      scrollView_(make<NSScrollView>()) {
    setBackgroundColor(nruk::background());
    scrollView_->setHasVerticalScroller(true);

    NSView& content = *contentView();
    const View rule = sized(make<Box>(Box::Look{.fill = NRUKTheme::onBackgroundExtraLight()}), {1, 0});
    // The trailing edge of the view placed last. Each pass ties the next view to it and stores
    // that view's own trailing edge in its place.
    NSLayoutXAxisAnchor edge = content.leadingAnchor();
    for (const View& view : Views{sidebar_, rule, scrollView_}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content.addSubview(view);
        NSLayoutConstraint::activate({
            view->leadingAnchor().constraintEqualTo(std::exchange(edge, view->trailingAnchor())),
            view->topAnchor().constraintEqualTo(content.topAnchor()),
            view->bottomAnchor().constraintEqualTo(content.bottomAnchor()),
        });
    }
    // Closes the chain. The sidebar and the rule have fixed widths, so the scroll view takes up
    // any change in the window's width, down to 880 + 32 = 912 points.
    NSLayoutConstraint::activate({
        edge.constraintEqualTo(content.trailingAnchor()),
        scrollView_->widthAnchor().constraintGreaterThanOrEqualToConstant(pageWidth + 2 * gap),
    });
    show(page);
}

void GalleryWindow::show(const Page& page) {
    setTitle(std::string(page.title) + " – NuvriUIKit Gallery");
    sidebar_->setPage(page);

    const auto document = make<Document>(page);
    NSView& opening = scrollView_->contentView();
    scrollView_->setDocumentView(document);
    NSLayoutConstraint::activate({
        document->leftAnchor().constraintEqualTo(opening.leftAnchor()),
        document->topAnchor().constraintEqualTo(opening.topAnchor()),
        document->widthAnchor().constraintEqualTo(opening.widthAnchor()),
    });
    scrollView_->scrollToPoint({});
}

void GalleryWindow::growToFitPage() {
    // The document's frame is read next, so layout has to run first. The maximum keeps a window
    // that is taller than its page from shrinking.
    layoutIfNeeded();
    setContentSize({frame().width(), std::max(frame().height(), scrollView_->documentView()->frame().height())});
}

}  // namespace Gallery
