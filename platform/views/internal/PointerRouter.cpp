#include "platform/views/internal/PointerRouter.h"

#include "platform/views/NSApplication.h"
#include "platform/views/NSView.h"
#include "platform/views/NSWindow.h"

#include <algorithm>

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
// geometry above it, which brings the walk back.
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
    for (std::size_t index = 0; index < view.subviews_.size() && view.window_ == &window_; ++index)
        updateTrackingAreas(*view.subviews_[index], visibleInView, changed);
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
    for (const auto& subview : view.subviews_)
        if (subview->isUnder(point, flipped))
            findAreas(*subview, point, found);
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
