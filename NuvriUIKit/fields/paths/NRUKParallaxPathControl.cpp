/*
 * Turns a path into a row of clickable names with separators between them, and slides that row as
 * the pointer moves. `show` rebuilds the row from scratch, with the base and the font settings of
 * that moment. Clicks go from a segment through `open` to the host's callback or, without one, to
 * the default opening. Pointer events and new tracking areas lead to `scroll`, which sets the
 * track's position.
 */
#include "NuvriUIKit/fields/paths/NRUKParallaxPathControl.h"

#include "NuvriUIKit/fields/paths/internal/FileViewer.h"
#include "NuvriUIKit/fields/paths/internal/ParallaxTrack.h"
#include "NuvriUIKit/fields/text/NRUKStatefullTextField.h"
#include "NuvriUIKit/foundation/extensions/NRUKNSView+Layout.h"
#include "NuvriUIKit/style/fonts/NRUKNSControl+Fonts.h"
#include "NuvriUIKit/style/tokens/NRUKStyleGuide+Fields.h"
#include "NuvriUIKit/text/NRUKNSTextField+Extensions.h"
#include "platform/controls/NSStackView.h"
#include "platform/views/NSWindow.h"

#include <algorithm>
#include <cstddef>

namespace NuvriUIKit {

NRUKParallaxPathControl::NRUKParallaxPathControl(CGRect frame)
    : NRUKShapeView(frame), fontSettings_(NRUKStyleGuide::NRUKParallaxPathControl::fontSettings()),
      stack_(make<NSStackView>()), track_(make<ParallaxTrack>(*this, stack_)) {
    stack_->setSpacing(0);
    stack_->setHidden(true);
}

void NRUKParallaxPathControl::show(std::optional<std::string> path, std::optional<URL> relativeTo) {
    presentedPath_ = std::move(path);
    baseURL_ = std::move(relativeTo);
    removeSubviews(*stack_);
    stack_->setHidden(!presentedPath_);
    // A new row begins at its start, wherever the pointer had moved the old one.
    track_->jump(0);
    if (!presentedPath_)
        return;
    for (const auto& view : makeRow(resolvedURL(*presentedPath_, baseURL_))) {
        // Low hugging lets the views stretch to the height of the row.
        view->setContentHuggingPriority(NSLayoutPriorities::defaultLow, NSLayoutOrientation::vertical);
        stack_->addArrangedSubview(view);
    }
}

// Walks from the last component up to the base, shortening the URL by one name each time. With
// base /a/b (3 components, the root included) and whole /a/b/c/d (5), it adds d, a separator and
// c, which reversed reads c / d. Only the counts are compared, so `whole` has to lie below the
// base; one that is no deeper gives an empty row.
std::vector<Ref<NSView>> NRUKParallaxPathControl::makeRow(const URL& whole) {
    const std::size_t depthOfBase = baseURL_ ? baseURL_->pathComponents().size() : 0;
    const std::vector<std::string> names = whole.pathComponents();

    std::vector<Ref<NSView>> row;
    URL url = whole;
    for (std::size_t depth = names.size(); depth > depthOfBase; --depth) {
        // The separator before the first name stands for the root, which is a link only when it is all there is.
        if (names[depth - 1] == "/" && !row.empty())
            break;
        row.emplace_back(makeSegment(url));
        if (depth > depthOfBase + 1)
            row.emplace_back(makeSeparator());
        url = url.deletingLastPathComponent();
    }
    std::ranges::reverse(row);
    return row;
}

Ref<NRUKStatefullTextField> NRUKParallaxPathControl::makeSegment(const URL& url) {
    auto segment = make<NRUKStatefullTextField>();
    segment->style().apply(fontSettings_, NRUKStatefulViewStates::normal);
    segment->setAssociatedURL(url);
    segment->setStringValue(url.lastPathComponent());
    segment->focus().setEnableRegularFocus(false);
    segment->focus().setEnableFullKeyboardFocus(false);
    // Bound weakly, so that the segments, which the control owns through its stack, don't keep it
    // alive in turn.
    segment->setClickCallback(weakly(this, &NRUKParallaxPathControl::componentClicked));
    // Decided when the segment is made; a callback set later reaches only the segments of the next
    // `show`.
    if (doubleClickCallback_)
        segment->setDoubleClickCallback(weakly(this, &NRUKParallaxPathControl::componentDoubleClicked));
    return segment;
}

Ref<NSTextField> NRUKParallaxPathControl::makeSeparator() const {
    auto separator = make<NSTextField>();
    setupAsLabel(*separator);
    applyStyle(*separator, fontSettings_.normal());
    separator->setStringValue("/");
    return separator;
}

void NRUKParallaxPathControl::openURL() {
    const auto row = stack_->views();
    // The row ends in a segment and not in a separator, since `makeRow` starts from the last name.
    // An empty row gives null, and nothing happens.
    if (auto* last = row.empty() ? nullptr : as<NRUKStatefullTextField>(row.back()))
        last->handleClick();
}

void NRUKParallaxPathControl::open(const NRUKStatefullTextField& segment, const URLCallback& callback) {
    const auto& url = segment.associatedURL();
    if (!url)
        return;
    // A host's callback replaces the default opening entirely, so the red flash comes only from a
    // failed default.
    if (callback)
        callback(*url);
    else if (!defaultOpen(*url))
        flashFailure(shape());
}

void NRUKParallaxPathControl::updateTrackingAreas() {
    track_->trackPointer();
    // The areas can change while the pointer rests, with no mouse event to follow, so the position
    // is worked out again here.
    updateScrollPosition();
}

void NRUKParallaxPathControl::updateScrollPosition() {
    if (isPointerInside(*this))
        scroll(track_->progressAt(window()->mouseLocationOutsideOfEventStream(), scrollDeadZone_));
    else
        scroll(0);
}

// The components look for the pointer next, and must be in their new places by then.
void NRUKParallaxPathControl::scroll(CGFloat progress) {
    track_->jump(progress);
    layoutSubtreeIfNeeded();
}

}  // namespace NuvriUIKit
