/*
 * Runs a window: its frame, view tree, focus, child windows and sheets, and the frames that turn
 * changes into pixels. A change calls `setNeedsFrame`, which queues one `displayIfNeeded` for when
 * the run loop is about to wait. That repeats layout, pointer update and layer display until
 * nothing asks for more, then hands the repainted region to the backend window. Keyboard events go
 * to the first responder, the others to the pointer router. Several methods hold a strong
 * reference to the window while they call out, since such a call may drop the last one.
 */
#include "platform/views/NSWindow.h"

#include "platform/core/NotificationCenter.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CGContext.h"
#include "platform/graphics/NSColor.h"
#include "platform/layers/CABasicAnimation.h"
#include "platform/layers/CATransaction.h"
#include "platform/layers/Compositor.h"
#include "platform/layers/FrameAnimation.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSView.h"
#include "platform/views/NSViewController.h"
#include "platform/views/backend/Backend.h"
#include "platform/views/events/NSTextInputClient.h"
#include "platform/views/internal/FocusRing.h"
#include "platform/views/internal/KeyViewLoop.h"
#include "platform/views/internal/PointerRouter.h"

#include <algorithm>
#include <cmath>

namespace NuvriUIKit {
namespace {

using Type = NSEvent::Type;

constexpr CGShadow windowShadow{.offset = {0, -3}, .blur = 14, .color = {0, 0, 0, 0.3}};
// More than the shadow's offset and blur together, 3 + 14 = 17.
constexpr CGFloat windowShadowReach = 24;
constexpr NSTimeInterval resizeDuration = 0.2;
constexpr CGPoint nowhere{-1e6, -1e6};

// Layout, tracking areas and `updateLayer` may each give the others more to do. Views that never come to rest are shown
// as they are after this many rounds, and get more in the next frame.
constexpr int roundsPerFrame = 8;
constexpr NSTimeInterval frameInterval = 1.0 / 60;

NSApplication& application() {
    return NSApplication::shared();
}

// Rounds to whole points: a width of 301 in an area from 0 to 1000 gives 500 - 150.5 = 349.5, so x
// is 350.
CGPoint originCentring(CGSize size, const CGRect& area) {
    return {std::round(area.midX() - size.width / 2), std::round(area.midY() - size.height / 2)};
}

}  // namespace

NSWindow::NSWindow(CGRect contentRect, StyleMask styleMask)
    : styleMask_(styleMask), backgroundColor_(NSColor::windowBackgroundColor()),
      knownEnvironment_(InterfaceEnvironment::current()),
      compositor_(make<Compositor>(weakly(this, &NSWindow::setNeedsFrame))),
      pointer_(std::make_unique<PointerRouter>(*this)), focusRing_(std::make_unique<FocusRing>()) {
    const Backend* backend = application().backend();
    compositor_->setSize({}, backend ? backend->screenScale() : 1);
    compositor_->rootLayer().addSublayer(&focusRing_->layer());
    updateBackground();
    // The frame comes before the content view, which takes its size from it. Given null,
    // `setContentView` puts in a plain view, so `contentView_` is set from here on.
    moveFrame(contentRect);
    setContentView(nullptr);
}

NSWindow::~NSWindow() {
    // The focus is cleared directly, without asking the responder to resign, before the views
    // leave the window.
    firstResponder_ = nullptr;
    releaseContentView();
}

void NSWindow::setTitle(std::string title) {
    title_ = std::move(title);
    needsBackendUpdate_ = true;
    setNeedsFrame();
}

void NSWindow::setBackgroundColor(Ref<NSColor> color) {
    backgroundColor_ = std::move(color);
    updateBackground();
}

void NSWindow::setOpaque(bool opaque) {
    isOpaque_ = opaque;
    updateBackground();
}

void NSWindow::updateBackground() {
    const CGColor color = backgroundColor_ ? backgroundColor_->cgColor() : CGColor::clear();
    const CATransaction::WithoutActions atOnce;
    // An opaque window fills with the colour at full alpha, whatever alpha the colour itself has.
    compositor_->rootLayer().setBackgroundColor(isOpaque_ ? color.withAlpha(1) : color);
}

void NSWindow::setContentView(Ref<NSView> view) {
    if (view && view == contentView_)
        return;
    if (view)
        view->removeFromSuperview();
    // Runs while the old view is still in the window, so that a focused view inside it can resign
    // in the usual way.
    if (contentView_)
        viewWillBecomeUnreachable(*contentView_);
    releaseContentView();

    const Ref content = contentView_ = view ? view : make<NSView>();
    // Index 0 puts the content beneath the focus ring's layer, which has been in the root layer
    // since construction.
    compositor_->rootLayer().insertSublayer(content->layer_, 0);
    content->moveToWindow(this);
    // A window without a size leaves the view's frame alone, because `layoutIfNeeded` may yet take
    // the window's size from it.
    if (frame_.size != CGSize{})
        content->setFrame({{}, frame_.size});
    setNeedsFrame();
}

void NSWindow::releaseContentView() {
    if (const Ref content = contentView_) {
        content->layer_->removeFromSuperlayer();
        content->moveToWindow(nullptr);
    }
}

void NSWindow::setContentViewController(Ref<NSViewController> controller) {
    // Keeps the old controller alive until its view has been replaced.
    const Ref previous = std::exchange(contentViewController_, controller);
    setContentView(controller ? &controller->view() : nullptr);
}

void NSWindow::setFrame(CGRect frame) {
    frameAnimation_ = nullptr;
    moveFrame(frame);
    layoutIfNeeded();
}

void NSWindow::setFrameAnimated(CGRect frame) {
    const auto timing = make<CABasicAnimation>();
    timing->setDuration(resizeDuration);
    // Steps go through `moveFrame`, since `setFrame` would drop the animation that is running
    // them. Edges are rounded rather than the size, which keeps a resting edge still: halfway from
    // x 0 to 100 towards x 1 to 100, the edges 0.5 and 100 give x 1 and width 99. The last step
    // takes the requested frame unrounded.
    const auto step = [from = frame_, frame](NSWindow& window, CGFloat progress) {
        const CGRect exact = std::get<CGRect>(interpolate(from, frame, progress));
        const CGPoint origin{std::round(exact.minX()), std::round(exact.minY())};
        const CGSize size{std::round(exact.maxX()) - origin.x, std::round(exact.maxY()) - origin.y};
        window.moveFrame(progress == 1 ? frame : CGRect{origin, size});
    };
    if (isVisible_)
        frameAnimation_ = make<FrameAnimation>(weakly(this, step), timing.get());
    else
        setFrame(frame);
}

void NSWindow::setFrameTopLeftPoint(CGPoint point) {
    // A window that has no size yet gets one here; the height is needed to turn the top edge into
    // an origin. A top at 500 and a height of 200 give y 300.
    layoutIfNeeded();
    setFrame({{point.x, point.y - frame_.height()}, frame_.size});
}

void NSWindow::setContentSize(CGSize size) {
    setFrame(frameKeepingTopLeft(size));
}

void NSWindow::center() {
    layoutIfNeeded();
    if (const Backend* backend = application().backend())
        setFrame({originCentring(frame_.size, backend->screenFrame()), frame_.size});
}

void NSWindow::performDrag(const NSEvent& event) {
    // The backend moves the window if it can. Otherwise the loop below takes the mouse events
    // itself until the button is released, the window is hidden or no event comes.
    if (backendWindow_ && backendWindow_->beginDrag())
        return;
    const Ref keep = this;
    const NSEvent::Mask mask{Type::leftMouseDown, Type::leftMouseUp, Type::leftMouseDragged};
    // Compared in screen coordinates, because the window's own coordinates move along with each
    // step of the drag.
    CGPoint previous = convertToScreen(event.locationInWindow);
    while (const auto next = application().nextEvent(mask, NSRunLoopMode::eventTracking)) {
        if (next->type == Type::leftMouseUp || !isVisible_)
            break;
        const CGPoint location = convertToScreen(next->locationInWindow);
        setFrame({frame_.origin + (location - previous), frame_.size});
        previous = location;
    }
}

// With y 100 and height 200 the top is at 300, so a new height of 250 gives y 50.
CGRect NSWindow::frameKeepingTopLeft(CGSize size) const {
    return {{frame_.minX(), frame_.maxY() - size.height}, size};
}

// Changes the frame without laying out the content; `setFrame` or the next frame does that. A
// frame that is not finite or not new is ignored. Growing from height 200 to 250 at the same
// origin raises the top by 50, and children move up by 50.
void NSWindow::moveFrame(CGRect frame) {
    if (!frame.isFinite() || frame == frame_)
        return;
    const CGRect previous = std::exchange(frame_, {{frame.minX(), frame.minY()}, {frame.width(), frame.height()}});

    // Content hangs from the top left corner, so that is what children follow.
    for (const auto& child : std::vector(children_))
        child->moveFrame(child->frame_.offsetBy(frame_.minX() - previous.minX(), frame_.maxY() - previous.maxY()));
    // The sheet is a child too and has just been shifted, but a change of size also moves the
    // centre it belongs at.
    placeAttachedSheet();
    pointer_->invalidate();
    needsBackendUpdate_ = true;
    setNeedsFrame();
}

void NSWindow::layoutIfNeeded() {
    // A call from within the pass, such as a view's `layout` moving the window, returns at once
    // and leaves the work to the outer call.
    if (std::exchange(isLayingOut_, true))
        return;
    const Ref keep = this;
    const Ref content = contentView_;
    // An empty window takes its size from the content, each side by itself: a fitting size of 0 by
    // 40 and an own size of 300 by 20 give 300 by 40.
    if (frame_.size == CGSize{}) {
        const CGSize fitting = content->fittingSize(), own = content->frame().size;
        moveFrame({frame_.origin,
                   {fitting.width > 0 ? fitting.width : own.width, fitting.height > 0 ? fitting.height : own.height}});
    }
    content->layoutSubtreeIfNeeded();
    // When layout leaves the content at another size, the window follows it with its top left
    // corner in place. The first test skips this if layout has replaced the content view. A sheet
    // must then be centred on its parent again.
    if (content == contentView_ && content->frame().size != frame_.size) {
        moveFrame(frameKeepingTopLeft(content->frame().size));
        if (NSWindow* parent = sheetParent())
            parent->placeAttachedSheet();
    }
    isLayingOut_ = false;
}

NSWindow::SizeLimits NSWindow::contentSizeLimits() {
    const auto [min, max] = contentView_->contentSizeRange();
    return {min, max};
}

CGFloat NSWindow::backingScaleFactor() const {
    return compositor_->scale();
}

void NSWindow::setBackingScaleFactor(CGFloat scale) {
    // Phrased so that NaN is refused along with zero, negative and infinite scales.
    if (scale == backingScaleFactor() || !(scale > 0 && std::isfinite(scale)))
        return;
    compositor_->setSize(compositor_->size(), scale);
    redisplayEverything();
}

void NSWindow::followEnvironment() {
    // The exchange stores the present environment and returns the former one, so each change is
    // followed once.
    if (std::exchange(knownEnvironment_, InterfaceEnvironment::current()) != InterfaceEnvironment::current())
        redisplayEverything();
}

// Views take their colours again now and in the next frame, and neither fades over from the old ones: the window
// looks at once as one made so.
void NSWindow::redisplayEverything() {
    const CATransaction::WithoutActions atOnce;
    updateBackground();
    compositor_->dropCachedPixels();
    // Lasts until the next `displayIfNeeded`, which then runs its rounds without layer animations.
    redisplaysAtOnce_ = true;
    const Ref content = contentView_;
    content->redisplayTree();
}

void NSWindow::orderFront() {
    const Ref keep = this;
    followEnvironment();
    layoutIfNeeded();
    // The list runs from back to front, so moving the window to the end brings it forward.
    // Children follow afterwards and end up above it.
    std::erase(application().windows_, keep);
    application().windows_.push_back(keep);
    isVisible_ = true;
    setNeedsFrame();
    // Goes over a copy, since showing a child may change the list; the parent test skips a child
    // that was removed meanwhile.
    for (const auto& child : std::vector(children_))
        if (child->parent_ == this)
            child->orderFront();
}

void NSWindow::makeKeyAndOrderFront() {
    orderFront();
    makeKey();
}

// The empty task holds a reference until the run loop reaches it, so the window outlives the event
// that hides it.
void NSWindow::orderOut() {
    // Those who call are often deep inside this window's own event.
    NSRunLoop::main().async([keep = Ref(this)] {});
    // Comes before leaving the parent, because `hide` passes the key status on and looks for an
    // heir among the parents first.
    hide();
    if (NSWindow* parent = parentWindow())
        parent->removeChildWindow(*this);

    // Last, because the completion may show this sheet again.
    if (NSWindow* parent = sheetParent())
        parent->endSheet(*this);
}

void NSWindow::hide() {
    // Cleared before the children hide, so that a child giving up the key status passes over this
    // window. The children stay in the list, and `orderFront` shows them again.
    if (!std::exchange(isVisible_, false))
        return;
    const Ref keep = this;
    for (const auto& child : std::vector(children_))
        child->hide();
    std::erase(application().windows_, keep);
    pointer_->leave();
    pointer_->update();
    passKeyOn();
    // The next `present` after the window is shown again makes a new backend window and fills it
    // completely.
    backendWindow_.reset();
    if (catchUpTimer_)
        catchUpTimer_->invalidate();
}

void NSWindow::close() {
    // Stops an observer of the notification, or a child or sheet on its way out, from closing the
    // window a second time.
    if (std::exchange(isClosing_, true))
        return;
    const Ref keep = this;
    if (isVisible_)
        NotificationCenter::default_().post(NSWindowWillCloseNotification, this);
    // From last to first, so that the waiting sheets are gone before the attached one ends and
    // none of them comes up in between.
    for (const Sheet& sheet : std::vector(sheets_.rbegin(), sheets_.rend()))
        endSheet(*sheet.window);
    for (const auto& child : std::vector(children_))
        child->close();
    orderOut();
    // A closed window can be shown and closed again.
    isClosing_ = false;
}

void NSWindow::performClose() {
    if (application().acceptsInput(*this))
        close();
}

void NSWindow::addChildWindow(Ref<NSWindow> child) {
    // Refuses the window itself and its ancestors, which would make a cycle of parents.
    for (const NSWindow* ancestor = this; ancestor; ancestor = ancestor->parentWindow())
        if (child == ancestor)
            return;
    if (NSWindow* previous = child->parentWindow())
        previous->removeChildWindow(*child);
    child->parent_ = this;
    children_.push_back(child);
    // Scale and layout come first, so that the child has its size when it is shown.
    child->setBackingScaleFactor(backingScaleFactor());
    child->layoutIfNeeded();
    if (isVisible_)
        child->orderFront();
}

void NSWindow::removeChildWindow(NSWindow& child) {
    if (child.parent_ != this)
        return;
    const Ref keep = &child;
    // Needs the parent link, through which the parent is the first candidate for the key status.
    child.passKeyOn();
    child.parent_ = nullptr;
    std::erase(children_, keep);
}

void NSWindow::beginSheet(Ref<NSWindow> sheet, Callback<void(NSModalResponse)> completion) {
    if (sheet == this || sheet->sheetParent_)
        return;
    sheet->sheetParent_ = this;
    // Sheets form a queue whose first entry is the attached one; the others wait for their turn.
    sheets_.push_back({std::move(sheet), std::move(completion)});
    if (sheets_.size() == 1)
        showAttachedSheet();
}

void NSWindow::endSheet(NSWindow& sheet, NSModalResponse returnCode) {
    const auto found = std::ranges::find_if(sheets_, [&](const Sheet& entry) { return entry.window == &sheet; });
    if (found == sheets_.end())
        return;
    const Ref keep = this;
    const bool wasAttached = found == sheets_.begin();
    // The entry leaves the queue and the parent link is cut before the sheet closes. Its
    // `orderOut` then finds no sheet parent and does not come back here. The moved entry keeps the
    // sheet and its completion alive.
    const Sheet ended = std::move(*found);
    sheets_.erase(found);
    sheet.sheetParent_ = nullptr;
    sheet.close();
    if (wasAttached)
        showAttachedSheet();
    // Runs last, when the queue is in order again, so that the completion can begin another sheet,
    // even the same one.
    ended.completion(returnCode);
}

void NSWindow::showAttachedSheet() {
    // Told even when no sheet is left, since the end of a sheet changes which windows accept input
    // too.
    application().inputStateDidChange();
    const Ref sheet = attachedSheet();
    if (!sheet)
        return;
    pointer_->endDrag();
    // Also lays the sheet out, so that its size is known when it is placed.
    addChildWindow(sheet);
    placeAttachedSheet();
    sheet->makeKey();
}

void NSWindow::placeAttachedSheet() {
    if (NSWindow* sheet = attachedSheet()) {
        const CGSize size = sheet->frame_.size;
        const CGPoint centred = originCentring(size, frame_);
        // Centred, but with its top no higher than the window's. In a window from y 100 to 300, a
        // sheet 260 high would be centred at y 70 and reach 330; 300 - 260 = 40 is lower and wins.
        sheet->moveFrame({{centred.x, std::min(centred.y, frame_.maxY() - size.height)}, size});
    }
}

bool NSWindow::isKeyWindow() const {
    return application().keyWindow() == this;
}

void NSWindow::makeKey() {
    // A window with a sheet passes the request on, down to the innermost sheet.
    if (NSWindow* sheet = attachedSheet())
        return sheet->makeKey();
    if (!isVisible_ || !canBecomeKeyWindow() || isKeyWindow())
        return;
    NSWindow& top = topLevelWindow();
    if (!application().isActive() || application().mainWindow() != &top) {
        // Kept until `present`, since the backend window may not exist yet.
        top.needsActivation_ = true;
        top.setNeedsFrame();
    }
    application().setKeyWindow(this);
}

void NSWindow::didBecomeKey() {
    // A menu, a popover or a sheet is opened to be worked at once.
    if (!std::exchange(hasBeenKey_, true) && parent_ && !firstResponder_)
        selectKeyView(1);
    NotificationCenter::default_().post(NSWindowDidBecomeKeyNotification, this);
}

// Chooses the nearest ancestor that can be key, or else the frontmost such window, and from there
// goes down to its attached sheet. Without an heir, no window is key. The window excludes itself
// because it can still be visible here, as when it leaves its parent.
void NSWindow::passKeyOn() {
    if (application().keyWindow_ != this)
        return;
    const auto canTakeOver = [&](const Ref<NSWindow>& window) {
        return window != this && window->isVisible_ && window->canBecomeKeyWindow();
    };
    NSWindow* heir = parentWindow();
    while (heir && !canTakeOver(heir))
        heir = heir->parentWindow();
    const auto& windows = application().windows_;
    if (const auto front = std::find_if(windows.rbegin(), windows.rend(), canTakeOver);
        !heir && front != windows.rend())
        heir = front->get();
    while (heir && heir->attachedSheet() && canTakeOver(heir->attachedSheet()))
        heir = heir->attachedSheet();
    application().setKeyWindow(heir);
}

NSResponder* NSWindow::firstResponder() const {
    // With no responder set, the window itself stands in.
    return firstResponder_ ? firstResponder_.get() : const_cast<NSWindow*>(this);
}

// Null and the window itself both clear the focus. The old responder may refuse to resign, which
// leaves everything as it was, and the new one may refuse to take over, which leaves the window
// without a focused view.
bool NSWindow::makeFirstResponder(NSResponder* responder) {
    const Ref keep = this;
    const Ref next = responder == this ? nullptr : responder;
    const Ref current = firstResponder_.lock();
    // Asked twice, because a view can leave the window while the old responder resigns.
    const auto isElsewhere = [&] { return as<NSView>(next) && as<NSView>(next)->window() != this; };
    if (next == current)
        return true;
    if (isElsewhere())
        return false;
    setNeedsFrame();

    // Whoever resigns may itself ask for a change of focus, and must not be told to resign a second time.
    if (current && current != resigningResponder_) {
        // The former value is put back afterwards, so that nested changes of focus each restore
        // what the outer one had noted.
        const NSResponder* outer = std::exchange(resigningResponder_, current.get());
        const bool resigned = current->resignFirstResponder();
        resigningResponder_ = outer;
        if (!resigned)
            return false;
        // Resigning has itself moved the focus. That choice stands, and the result tells whether
        // it is the responder asked for.
        if (firstResponder_ && firstResponder_ != current.get())
            return firstResponder_ == next.get();
    }
    firstResponder_ = isElsewhere() ? nullptr : next;
    if (!next || (firstResponder_ && next->becomeFirstResponder()))
        return true;
    // Clears the focus after a refusal, unless `becomeFirstResponder` has already given it to
    // something else.
    if (firstResponder_ == next.get())
        firstResponder_ = nullptr;
    return false;
}

void NSWindow::viewWillBecomeUnreachable(const NSView& view) {
    const auto hasFocus = [&] {
        const auto* focused = as<NSView>(firstResponder_.get());
        return focused && focused->isDescendantOf(view);
    };
    // Asks in the usual way first, except while the responder is already resigning. If the focus
    // is still inside the view afterwards, it is taken away without consent.
    if (hasFocus() && firstResponder_ != resigningResponder_)
        makeFirstResponder(nullptr);
    if (hasFocus())
        firstResponder_ = nullptr;
}

// Moves the focus without asking either side to resign or accept.
void NSWindow::handOverFirstResponder(NSResponder* responder) {
    firstResponder_ = responder;
    setNeedsFrame();
}

void NSWindow::selectNextKeyView() {
    selectKeyView(1);
}

void NSWindow::selectPreviousKeyView() {
    selectKeyView(-1);
}

void NSWindow::selectKeyView(int step) {
    const Ref keep = this;
    layoutIfNeeded();

    // The focus may be on something that serves a stop of the loop, as the editor serves its field.
    const Ref focused = as<NSView>(firstResponder_.get());
    NSView* stop = focused.get();
    while (stop && !stop->canBecomeKeyView())
        stop = stop->superview();
    const Ref<NSView> origin = stop ? stop : focused;

    auto loop = keyViewLoop(*contentView_, origin.get());
    if (step < 0)
        std::ranges::reverse(loop);
    // Starts after the origin and puts it last: A, B, C, D with origin B becomes C, D, A, B.
    // Backwards, the reversed D, C, B, A becomes A, D, C, B. With no origin the walk starts at the
    // loop's first view.
    if (const auto position = std::ranges::find(loop, origin); position != loop.end())
        std::rotate(loop.begin(), position + 1, loop.end());
    // Ends at the first view that accepts, or back at the origin. If the focus has not moved after
    // an attempt, the focused view did not let go, and asking further views would be of no use.
    for (const auto& view : loop)
        if (view == origin || makeFirstResponder(view.get()) || (focused && firstResponder_ == focused.get()))
            return;
}

CGPoint NSWindow::mouseLocationOutsideOfEventStream() const {
    // With no known location, the answer is a point a million points to the left and below.
    return pointer_->location().value_or(nowhere);
}

bool NSWindow::isMouseDown() const {
    return pointer_->isDragging();
}

void NSWindow::trackingAreasDidChange() {
    pointer_->invalidate();
    setNeedsFrame();
}

void NSWindow::sendEvent(const NSEvent& event) {
    if (!NSEvent::anyKeyboard.contains(event.type))
        return pointer_->route(event);
    if (!application().acceptsInput(*this))
        return;
    // Held because handling a key may remove the responder from the window.
    const Ref responder = firstResponder();
    auto* client = as<NSTextInputClient>(responder);
    if (event.type == Type::keyDown)
        responder->keyDown(event);
    else if (event.type == Type::keyUp)
        responder->keyUp(event);
    else if (client && event.type == Type::insertText)
        client->insertText(event.characters);
    else if (client)
        client->setMarkedText(event.characters, event.markedTextCaret);
}

void NSWindow::mouseDown(const NSEvent& event) {
    if (isMovableByBackground_)
        performDrag(event);
}

void NSWindow::keyDown(const NSEvent& event) {
    // Shift is tested first, since the next test takes Tab with whatever modifiers.
    if (event.keyCode == KeyCode::tab && event.modifierFlags.contains(NSEvent::Modifier::shift))
        selectPreviousKeyView();
    else if (event.keyCode == KeyCode::tab)
        selectNextKeyView();
    else if (event.keyCode == KeyCode::escape)
        Ref(firstResponder())->cancelOperation();
}

// Many changes share one queued frame. During a frame the flag alone is set, and `displayIfNeeded`
// reads it to run another round. A hidden window queues nothing until `orderFront` calls this
// again.
void NSWindow::setNeedsFrame() {
    needsFrame_ = true;
    if (!isVisible_ || isDisplaying_ || std::exchange(isFramePending_, true))
        return;
    NSRunLoop::main().performBeforeWaiting(weakly(this, [](NSWindow& window) {
        // Cleared even if the window was hidden meanwhile, or it could not queue a frame when
        // shown again.
        window.isFramePending_ = false;
        if (window.isVisible_)
            window.displayIfNeeded();
    }));
}

void NSWindow::displayIfNeeded() {
    if (std::exchange(isDisplaying_, true))
        return;
    const Ref keep = this;
    std::optional<CATransaction::WithoutActions> atOnce;
    if (std::exchange(redisplaysAtOnce_, false))
        atOnce.emplace();
    int rounds = 0;
    do {
        needsFrame_ = false;
        // Clearing the flag first lets any change made during the round ask for another.
        bringViewsUpToDate();
    } while (needsFrame_ && ++rounds < roundsPerFrame);
    atOnce.reset();
    present();
    isDisplaying_ = false;

    // Covers views that have not come to rest and layers that need further frames. The timer
    // merely asks for a frame, and one that is still valid is not doubled.
    if (isVisible_ && (needsFrame_ || compositor_->needsFrame()) && !(catchUpTimer_ && catchUpTimer_->isValid()))
        catchUpTimer_ = NSTimer::scheduled({.interval = frameInterval}, weakly(this, &NSWindow::setNeedsFrame),
                                           NSRunLoopMode::common);
}

void NSWindow::bringViewsUpToDate() {
    // Layout comes first, as it may change the window's size and the places of views that the
    // steps below read. The layers draw last, once the ring is in place too.
    layoutIfNeeded();
    compositor_->setSize(frame_.size, backingScaleFactor());
    pointer_->update();
    focusRing_->surround(isKeyWindow() ? as<NSView>(firstResponder()) : nullptr);
    compositor_->displayLayers();
}

void NSWindow::present() {
    // Repaints even with no backend, so `pixels` is up to date there as well.
    Region damage = compositor_->repaint();
    Backend* backend = application().backend();
    if (!isVisible_ || !backend)
        return;
    if (!backendWindow_) {
        // A child is placed against its parent, which must be there first.
        if (NSWindow* parent = parentWindow(); parent && !parent->backendWindow_)
            parent->displayIfNeeded();
        backendWindow_ = backend->makeWindow(*this);
        // A new backend window has shown nothing yet, so the whole bitmap counts as damaged.
        damage = pixels().bounds();
        needsBackendUpdate_ = true;
    }
    if (std::exchange(needsBackendUpdate_, false))
        backendWindow_->update();
    if (!damage.isEmpty())
        backendWindow_->present(damage);
    backendWindow_->frameDidRun();
    // Waits until here so that there is a backend window to activate, with its contents already
    // handed over.
    if (std::exchange(needsActivation_, false))
        backendWindow_->activate();
    if (isKeyWindow())
        application().updateTextInputSite();
}

const Bitmap& NSWindow::pixels() const {
    return compositor_->bitmap();
}

CGFloat NSWindow::shadowMargin() const {
    // A window without a title bar that has a shadow gets 24 points of margin, the others none.
    return hasShadow_ && !styleMask_.contains(Style::titled) ? windowShadowReach : 0;
}

void NSWindow::drawWithShadow(CGContext& context) const {
    // Restores the context afterwards, so the shadow does not carry over to later drawing.
    const CGContext::SavedState state(context);
    if (shadowMargin() > 0)
        context.setShadow(windowShadow);
    context.draw(pixels(), pixels().bounds());
}

NSAccessibilityRole NSWindow::accessibilityRole() const {
    // A role set on the window wins over the one derived from its being a sheet.
    if (const auto role = NSResponder::accessibilityRole(); role != NSAccessibilityRole::unknown)
        return role;
    return sheetParent_ ? NSAccessibilityRole::sheet : NSAccessibilityRole::window;
}

std::string NSWindow::accessibilityTitle() const {
    return title_.empty() ? NSResponder::accessibilityTitle() : title_;
}

NSAccessibilityElement::Elements NSWindow::naturalAccessibilityChildren() const {
    return {contentView_};
}

}  // namespace NuvriUIKit
