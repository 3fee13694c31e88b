#include "platform/views/internal/PointerRouter.h"

#include "platform/views/NSApplication.h"
#include "platform/views/NSView.h"
#include "platform/views/NSWindow.h"
#include "platform/views/internal/ViewExtras.h"

#include <algorithm>
#include <ranges>

namespace NuvriUIKit {
namespace {

using Type = NSEvent::Type;
using Option = NSTrackingArea::Option;

bool covers(const NSView& view, const NSTrackingArea& area, CGPoint point) {
    const CGRect rect = area.options().contains(Option::inVisibleRect) ? view.bounds() : area.rect();
    return NSMouseInRect(point, rect, view.isFlipped());
}

bool holds(const NSView& view, const Ref<NSTrackingArea>& area) {
    return std::ranges::count(view.trackingAreas(), area) > 0;
}

}  // namespace

std::optional<CGPoint> PointerRouter::location() const {
    if (!onScreen_ || !NSApplication::shared().acceptsInput(window_))
        return std::nullopt;
    return window_.convertFromScreen(*onScreen_);
}

void PointerRouter::follow(const NSEvent& event) {
    if (event.type == Type::mouseExited && !isDragging_)
        return leave();
    if (event.type != Type::mouseExited)
        onScreen_ = window_.convertToScreen(event.locationInWindow);
    isStale_ = true;
}

void PointerRouter::leave() {
    if (!std::exchange(onScreen_, std::nullopt))
        return;
    endDrag();
    NSApplication::shared().setCursor(NSCursor::arrow);
}

void PointerRouter::endDrag() {
    draggedView_ = nullptr;
    isDragging_ = false;
    isStale_ = true;
    window_.setNeedsFrame();
}

void PointerRouter::route(const NSEvent& event) {
    // An earlier event may have moved things that no frame has laid out yet.
    window_.layoutIfNeeded();
    update();

    const Ref dragged = draggedView_ && draggedView_.get()->window() == &window_ ? draggedView_.lock() : nullptr;
    if (event.type == Type::leftMouseUp) {
        endDrag();
        if (dragged)
            dragged->mouseUp(event);
    } else if (event.type == Type::leftMouseDragged) {
        if (dragged)
            dragged->mouseDragged(event);
    } else if (NSEvent::anyMouseDown.contains(event.type)) {
        press(event);
    } else if (event.type == Type::scrollWheel) {
        if (const Ref view = viewAt(event.locationInWindow))
            view->scrollWheel(event);
    } else if (event.type == Type::mouseMoved) {
        for (const auto& [weakView, area] : std::vector(presences_))
            if (const Ref view = weakView.lock(); view && area->options().contains(Option::mouseMoved))
                view->mouseMoved(event);
    }
}

void PointerRouter::press(const NSEvent& event) {
    const Ref view = viewAt(event.locationInWindow);
    const bool isFirstMouse = window_.canBecomeKeyWindow() && !window_.isKeyWindow();
    NSApplication::shared().setActive(true);
    if (!NSApplication::shared().modalWindow() || view)
        window_.makeKey();
    if (!view || event.type != Type::leftMouseDown || (isFirstMouse && !view->acceptsFirstMouse(event)))
        return;

    if (view->acceptsFirstResponder() && window_.firstResponder() != view.get())
        window_.makeFirstResponder(view.get());

    // The view that lost the focus may have removed this one, closed the window or put a sheet over it.
    if (view->window() != &window_ || !window_.isVisible() || !NSApplication::shared().acceptsInput(window_))
        return;
    draggedView_ = view;
    isDragging_ = true;
    view->mouseDown(event);
}

NSView* PointerRouter::viewAt(CGPoint location) const {
    return NSApplication::shared().acceptsInput(window_) ? window_.contentView()->hitTest(location) : nullptr;
}

void PointerRouter::update() {
    const Ref content = window_.contentView();
    updateTrackingAreas(*content, {{}, window_.frame().size}, false);
    if (std::exchange(isStale_, false))
        track();
}

// A view that is out of sight keeps its mark, and stands for its descendants too. Coming into sight takes a change of
// geometry to the view or above it: the first marks it again, and the second brings the walk to all of its siblings.
// Until then its superview forgets it, so that a frame goes only to the subviews that were marked since the last.
void PointerRouter::updateTrackingAreas(NSView& view, const CGRect& visibleInSuperview, bool ancestorChanged) {
    view.needsTrackingUpdate_ |= ancestorChanged;
    if (!view.needsTrackingUpdate_ && !view.descendantNeedsTrackingUpdate_)
        return;
    isStale_ = true;
    const CGRect visible = view.isHidden_ ? CGRect{} : visibleInSuperview.intersection(view.frame_);
    if (visible.isEmpty())
        return;

    const Ref keep = &view;
    const bool changed = std::exchange(view.needsTrackingUpdate_, false);
    view.descendantNeedsTrackingUpdate_ = false;
    const CGRect visibleInView = view.transformToSuperview().inverted().apply(visible);
    if (changed && view.updateTrackingAreasIfMoved(visibleInView))
        presumeEntered(view);
    const std::vector marked = takeMarkedSubviews(view, !changed);
    if (changed) {
        for (std::size_t index = 0; index < view.subviews_.size() && view.window_ == &window_; ++index)
            updateTrackingAreas(*view.subviews_[index], visibleInView, true);
        return;
    }
    for (const Ref<NSView>& subview : marked)
        if (subview->superview_ == &view && view.window_ == &window_)
            updateTrackingAreas(*subview, visibleInView, false);
}

// Those that are marked from now on are listed again, for the next walk. Where many of the subviews are marked, a
// glance at each costs less than putting the marked ones in order.
std::vector<Ref<NSView>> PointerRouter::takeMarkedSubviews(NSView& view, bool inOrder) {
    const auto isMarked = [](const NSView& subview) {
        return subview.needsTrackingUpdate_ || subview.descendantNeedsTrackingUpdate_;
    };
    std::vector<Ref<NSView>> marked;
    if (inOrder) {
        std::size_t count = 0;
        forEachLinked(&NSView::trackingMarks_, view, [&](NSView& subview) { count += isMarked(subview); });
        if (count > 1 && count * 4 >= view.subviews_.size()) {
            for (const auto& subview : view.subviews_)
                if (subview->isListedForTracking_ && isMarked(*subview))
                    marked.push_back(subview);
            inOrder = false;
        } else {
            forEachLinked(&NSView::trackingMarks_, view, [&](NSView& subview) {
                if (isMarked(subview))
                    marked.emplace_back(&subview);
            });
        }
    }
    forEachLinked(&NSView::trackingMarks_, view, [](NSView& subview) { subview.isListedForTracking_ = false; });
    view.trackingMarks_.firstChild = nullptr;
    if (!inOrder || marked.size() < 2)
        return marked;
    // Places are counted again only when subviews came or went since they were last put in order.
    if (view.subviewPlacesAreStale_) {
        view.subviewPlacesAreStale_ = false;
        for (std::size_t place = 0; place < view.subviews_.size(); ++place)
            view.subviews_[place]->placeInSuperview_ = static_cast<std::uint32_t>(place);
    }
    std::ranges::sort(marked, {}, [](const Ref<NSView>& subview) { return subview->placeInSuperview_; });
    return marked;
}

// An override may look for the pointer itself and find it inside, where it is in fact clipped away or the area is not
// active. Counting that as an entry makes sure that an exit follows.
void PointerRouter::presumeEntered(NSView& view) {
    const auto pointer = location();
    if (!pointer || view.trackingAreas().empty() || view.window_ != &window_)
        return;
    const CGPoint point = view.convertFrom(*pointer, nullptr);
    for (const auto& area : view.trackingAreas())
        if (covers(view, *area, point) &&
            !(isActive(*area) && NSMouseInRect(point, view.visibleRect(), view.isFlipped())))
            presences_.push_back({&view, area});
}

void PointerRouter::findAreas(NSView& view, CGPoint pointInSuperview, std::vector<Presence>& found) const {
    const CGPoint point = view.transformToSuperview().inverted().apply(pointInSuperview);
    for (const auto& area : view.trackingAreas())
        if (covers(view, *area, point) && isActive(*area))
            found.push_back({&view, area});
    const bool flipped = view.isFlipped();
    const auto findIn = [&](NSView& subview) {
        if (subview.isUnder(point, flipped))
            findAreas(subview, point, found);
    };

    // Among many subviews, only those that reach the point can be under it; they come topmost first.
    if (view.subviews_.size() >= SubviewIndex::fewSubviews) {
        std::vector<std::uint32_t> candidates;
        auto& index = view.extras().rare().subviewIndex;
        if (!index)
            index = std::make_unique<SubviewIndex>();
        if (index->findCandidates(point, view.subviews_, candidates)) {
            for (const std::uint32_t place : std::ranges::reverse_view(candidates))
                if (place < view.subviews_.size())
                    findIn(*view.subviews_[place]);
            return;
        }
    }
    for (const auto& subview : view.subviews_)
        findIn(*subview);
}

bool PointerRouter::isActive(const NSTrackingArea& area) const {
    const auto options = area.options();
    return options.contains(Option::activeAlways) ||
           (options.contains(Option::activeInActiveApp) && NSApplication::shared().isActive()) ||
           (options.contains(Option::activeInKeyWindow) && window_.isKeyWindow());
}

void PointerRouter::track() {
    std::vector<Presence> current;
    if (const auto pointer = location(); pointer && window_.contentView()->isUnder(*pointer, false))
        findAreas(*window_.contentView(), *pointer, current);

    // An area that does not follow drags stays as it was until the button comes up.
    const auto isFrozen = [&](const Presence& presence) {
        return isDragging_ && !presence.area->options().contains(Option::enabledDuringMouseDrag);
    };
    std::erase_if(current, isFrozen);
    std::ranges::copy_if(presences_, std::back_inserter(current), isFrozen);

    const auto continues = [](const Presence& before, const Presence& after) {
        const NSView* view = before.view.get();
        return view && after.view == view && (before.area == after.area || !holds(*view, before.area));
    };
    const auto notify = [&](const Presence& presence, Type type, void (NSResponder::*handler)(const NSEvent&)) {
        const Ref view = presence.view.lock();
        if (view && view->window_ == &window_ && !view->trackingAreas().empty() &&
            presence.area->options().contains(Option::mouseEnteredAndExited))
            (*view.*handler)(trackingEvent(type));
    };
    const auto previous = std::exchange(presences_, current);
    for (const Presence& before : previous)
        if (std::ranges::none_of(current, [&](const Presence& after) { return continues(before, after); }))
            notify(before, Type::mouseExited, &NSResponder::mouseExited);
    for (const Presence& after : current)
        if (std::ranges::none_of(previous, [&](const Presence& before) { return continues(before, after); }))
            notify(after, Type::mouseEntered, &NSResponder::mouseEntered);
}

NSEvent PointerRouter::trackingEvent(NSEvent::Type type) const {
    return {.type = type,
            .window = &window_,
            .locationInWindow = window_.mouseLocationOutsideOfEventStream(),
            .timestamp = NSRunLoop::main().now()};
}

}  // namespace NuvriUIKit
