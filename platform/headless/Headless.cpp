/*
 * Plays the desktop for the application, with time that moves only as far as a script grants.
 * Input is posted to the application as events and then settled, which runs its event loop through
 * advance(). That loop comes back into wait(), which moves now_ towards horizon_ and, once that
 * time is used up, plays the steps queued with later(). Pointer events go to pointerWindow_, which
 * stays the same while a button is held. Requests such as opening a URL land in record_, and
 * pictures are taken from the windows after settling.
 */
#include "platform/headless/Headless.h"

#include "platform/core/URL.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CGContext.h"
#include "platform/graphics/Region.h"
#include "platform/text/Unicode.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSView.h"
#include "platform/views/NSWindow.h"

#include <algorithm>

namespace NuvriUIKit {
namespace {

using Type = NSEvent::Type;

constexpr CGPoint offScreen{-1000, -1000};

struct ButtonEvents {
    Type down;
    Type up;
};

ButtonEvents eventsOf(Headless::Button button) {
    switch (button) {
    case Headless::Button::right: return {Type::rightMouseDown, Type::rightMouseUp};
    case Headless::Button::other: return {Type::otherMouseDown, Type::otherMouseUp};
    default: return {Type::leftMouseDown, Type::leftMouseUp};
    }
}

NSEvent keyEvent(Type type, std::uint16_t keyCode, Headless::Modifiers modifiers) {
    const std::string text = keyCode == KeyCode::space ? " " : "";
    const bool isShortcut = modifiers.intersects({NSEvent::Modifier::control, NSEvent::Modifier::command});
    return {.type = type,
            .modifierFlags = modifiers,
            .keyCode = keyCode,
            .characters = isShortcut ? "" : text,
            .charactersIgnoringModifiers = text};
}

// Takes the first byte and the UTF-8 continuation bytes (10xxxxxx) that follow, so é comes out as
// two bytes. The text must not be empty.
std::string_view firstCodePoint(std::string_view text) {
    const auto isContinuation = [](char byte) { return (byte & 0xc0) == 0x80; };
    return {text.begin(), std::find_if_not(text.begin() + 1, text.end(), isContinuation)};
}

}  // namespace

class Headless::Window final : public BackendWindow {
public:
    explicit Window(Record& record) : record_(record) {}

    void update() override {}
    void activate() override { NSApplication::shared().setActive(true); }
    // One call counts as one frame however many rectangles it brings: 10 by 10 and 5 by 4 add 1
    // frame and an area of 120.
    void present(const Region& damage) override {
        ++record_.frames;
        for (const CGRect& rect : damage.rects())
            record_.paintedArea += rect.width() * rect.height();
    }

private:
    Record& record_;
};

Headless::Spot::Spot(NSView& view) : onScreen(offScreen) {
    if (NSWindow* window = view.window()) {
        window->layoutIfNeeded();
        onScreen = Spot(view, view.bounds().center()).onScreen;
    }
}

Headless::Spot::Spot(NSView& view, CGPoint point) : onScreen(offScreen) {
    if (NSWindow* window = view.window()) {
        window->layoutIfNeeded();
        onScreen = window->convertToScreen(view.convertTo(point, nullptr));
    }
}

Headless::Headless(CGFloat scale) : scale_(scale), pointer_(offScreen) {
    NSApplication::shared().setBackend(this);
}

Headless::~Headless() {
    // Closed windows and finished animations are let go of by the run loop, which must get the chance.
    steps_.clear();
    NSApplication::shared().closeAllWindows();
    advance(std::chrono::seconds(2));
    NSApplication::shared().setBackend(nullptr);
}

// Raises the limit only; now_ itself moves in wait(). Inside a step it stops there, because the
// loop that is already waiting goes on to handle what the step posted.
void Headless::advance(Duration interval) {
    horizon_ = std::max(horizon_, now_) + interval.count();
    if (isPlayingStep_)
        return;
    NSApplication::shared().handleEvents(NSRunLoopMode::default_, nullptr, horizon_);

    // A window may have come or gone under the resting pointer.
    if (buttonsDown_ == 0 && pointerWindow_ != windowUnderPointer())
        move(Spot(pointer_));
}

void Headless::later(Callback<void()> step) {
    steps_.push_back(std::move(step));
}

// Whoever waits beyond the time that the script has granted is in a loop of its own, and gets the next step.
bool Headless::wait(std::optional<NSTimeInterval> deadline) {
    if (now_ < horizon_ || (deadline && *deadline <= now_)) {
        // Never goes back or past the horizon: with now_ at 3 and horizon_ at 5, a deadline of 4
        // gives 4, one of 9 gives 5 and one of 2 gives 3.
        now_ = std::clamp(deadline.value_or(horizon_), now_, horizon_);
        return true;
    }
    if (steps_.empty())
        return false;
    // Taken off the queue before it runs, so that a loop started by the step itself gets the next
    // one.
    const auto step = std::move(steps_.front());
    steps_.pop_front();
    isPlayingStep_ = true;
    step();
    isPlayingStep_ = false;
    return true;
}

void Headless::send(NSEvent event) {
    NSApplication::shared().postEvent(std::move(event));
    settle();
}

void Headless::sendPointer(NSEvent event) {
    if (NSWindow* window = pointerWindow_.get()) {
        event.window = window;
        event.locationInWindow = window->convertFromScreen(pointer_);
        NSApplication::shared().postEvent(std::move(event));
    }
}

// Searches from the back, since later windows lie on top; screenshot() draws them in the same
// order.
NSWindow* Headless::windowUnderPointer() const {
    const auto& windows = NSApplication::shared().windows();
    const auto found = std::find_if(windows.rbegin(), windows.rend(), [&](const Ref<NSWindow>& window) {
        return NSMouseInRect(pointer_, window->frame(), false);
    });
    return found == windows.rend() ? nullptr : found->get();
}

void Headless::move(Spot spot, Modifiers modifiers) {
    pointer_ = spot.onScreen;
    // While a button is held, the window where it went down keeps getting the events, wherever the
    // pointer goes.
    if (buttonsDown_ == 0 && pointerWindow_ != windowUnderPointer()) {
        // The exit goes out before pointerWindow_ changes, or the new window would get it. The
        // change in turn comes before settle(), whose own check for a new window would otherwise
        // call move() over and over.
        sendPointer({.type = Type::mouseExited});
        pointerWindow_ = windowUnderPointer();
    }
    sendPointer({.type = isLeftButtonDown_ ? Type::leftMouseDragged : Type::mouseMoved, .modifierFlags = modifiers});
    settle();
}

void Headless::moveAway() {
    move(Spot(offScreen));
}

void Headless::press(Spot spot, Modifiers modifiers, Button button) {
    sendButtonDown(spot, modifiers, button, 0);
}

void Headless::sendButtonDown(Spot spot, Modifiers modifiers, Button button, int clickCount) {
    // The move comes before the button counts as down, so it can still switch to another window. A
    // press at the pointer's present spot sends no move.
    if (spot.onScreen != pointer_)
        move(spot, modifiers);
    ++buttonsDown_;
    isLeftButtonDown_ |= button == Button::left;
    sendPointer({.type = eventsOf(button).down, .modifierFlags = modifiers, .clickCount = clickCount});
    settle();
}

void Headless::release(Modifiers modifiers, Button button) {
    // Stops at 0: a negative count would fail the tests for no button held, and the pointer would
    // stay tied to its window.
    buttonsDown_ = std::max(buttonsDown_ - 1, 0);
    isLeftButtonDown_ &= button != Button::left;
    // Still reaches the window that got the press, as pointerWindow_ is not looked up again until
    // the settling afterwards.
    sendPointer({.type = eventsOf(button).up, .modifierFlags = modifiers});
    settle();
}

void Headless::click(Spot spot, Modifiers modifiers, Button button) {
    sendButtonDown(spot, modifiers, button, 1);
    release(modifiers, button);
}

// The second press carries a click count of 0, which leaves the counting to the application,
// whereas click() fixes it at 1.
void Headless::doubleClick(Spot spot) {
    click(spot);
    press(spot);
    release();
}

// Each part settles before the next. If the press makes the application wait in a loop of its own,
// that loop runs before move() and gets its input from later().
void Headless::drag(Spot from, Spot to) {
    sendButtonDown(from, {}, Button::left, 1);
    move(to);
    release();
}

void Headless::scroll(Spot spot, CGPoint delta) {
    move(spot);
    sendPointer({.type = Type::scrollWheel, .scrollingDelta = delta});
    settle();
}

void Headless::clickElsewhere() {
    moveAway();
    NSApplication::shared().setActive(false);
    settle();
}

void Headless::keyDown(std::uint16_t keyCode, Modifiers modifiers) {
    NSEvent event = keyEvent(Type::keyDown, keyCode, modifiers);
    // A second keyDown() of the same key with no keyUp() in between is a repeat. Only the latest
    // key is remembered, and any keyUp() forgets it.
    event.isARepeat = std::exchange(heldKey_, keyCode) == keyCode;
    send(std::move(event));
}

void Headless::keyUp(std::uint16_t keyCode, Modifiers modifiers) {
    heldKey_.reset();
    send(keyEvent(Type::keyUp, keyCode, modifiers));
}

void Headless::key(std::uint16_t keyCode, Modifiers modifiers) {
    sendKeyPress(keyEvent(Type::keyDown, keyCode, modifiers));
}

void Headless::shortcut(char letter, Modifiers modifiers) {
    sendKeyPress({.modifierFlags = modifiers, .charactersIgnoringModifiers = {letter}});
}

// A capital keeps its case in characters only: A goes out with a in charactersIgnoringModifiers,
// and with no Shift among the modifiers.
void Headless::type(std::string_view text) {
    while (!text.empty()) {
        const std::string typed(firstCodePoint(text));
        text.remove_prefix(typed.size());
        sendKeyPress({.keyCode = typed == " " ? KeyCode::space : KeyCode::other,
                      .characters = typed,
                      .charactersIgnoringModifiers = unicode::lowercased(typed)});
    }
}

void Headless::sendKeyPress(NSEvent event) {
    for (const Type type : {Type::keyDown, Type::keyUp}) {
        event.type = type;
        send(event);
    }
}

void Headless::compose(std::string_view text) {
    // The caret goes to the end, counted in UTF-16 units: an emoji of four UTF-8 bytes counts as
    // 2.
    send({.type = Type::markedText, .characters = std::string(text), .markedTextCaret = unicode::utf16Length(text)});
}

void Headless::commit(std::string_view text) {
    send({.type = Type::insertText, .characters = std::string(text)});
}

void Headless::answerFileChoice(std::vector<std::string> paths) {
    fileAnswers_.push_back(std::move(paths));
    deliverFileAnswer();
    settle();
}

void Headless::chooseFiles(const FileChoice& choice, NSWindow*, Callback<void(std::vector<std::string>)> completion) {
    record_.fileChoices.push_back(choice);
    fileChoosers_.push_back(std::move(completion));
    deliverFileAnswer();
}

// Pairs the oldest chooser with the oldest answer, whichever came first. Both callers add one
// entry and then call this, so at most one of the two queues has entries left. The completion runs
// from the run loop, not inside chooseFiles().
void Headless::deliverFileAnswer() {
    if (fileAnswers_.empty() || fileChoosers_.empty())
        return;
    NSRunLoop::main().async([completion = fileChoosers_.front(), paths = fileAnswers_.front()] { completion(paths); });
    fileChoosers_.pop_front();
    fileAnswers_.pop_front();
}

void Headless::setScale(CGFloat scale) {
    scale_ = scale;
    for (const auto& window : std::vector(NSApplication::shared().windows()))
        window->setBackingScaleFactor(scale);
    settle();
}

void Headless::setSystemAppearance(NSAppearance appearance) {
    appearance_ = appearance;
    NSApplication::shared().systemAppearanceDidChange();
    settle();
}

CGColor Headless::colorAt(NSView& view, CGPoint point) {
    settle();
    NSWindow* window = view.window();
    if (!window)
        return {};

    // A point on the edge between two rows of pixels belongs to the row that its view counts next.
    const CGFloat nudge = 0.01;
    return window->pixels().colorAt(view.convertTo(point + CGPoint{nudge, nudge}, nullptr));
}

Ref<Bitmap> Headless::snapshot(NSView& view) {
    settle();
    const CGRect area = view.convertTo(view.bounds(), nullptr);
    auto bitmap = make<Bitmap>(area.size, scale_);
    if (const NSWindow* window = view.window()) {
        const Bitmap& pixels = window->pixels();
        // Shifts the window's pixels so that the view's corner falls on 0, 0: for a view at 30, 20
        // they move by -30, -20.
        CGContext(*bitmap).draw(pixels, pixels.bounds().offsetBy(-area.minX(), -area.minY()));
    }
    return bitmap;
}

Ref<Bitmap> Headless::screenshot(NSWindow& window) {
    settle();
    auto bitmap = make<Bitmap>(window.frame().size, scale_);
    CGContext context(*bitmap);
    const auto& windows = NSApplication::shared().windows();
    // Starts at the window itself, so those below it are left out. If it is not in the list,
    // nothing is drawn.
    for (auto shown = std::find(windows.begin(), windows.end(), &window); shown != windows.end(); ++shown) {
        const CGContext::SavedState state(context);
        const CGPoint origin = window.convertFromScreen((*shown)->frame().origin);
        context.translateBy(origin.x, origin.y);
        (*shown)->drawWithShadow(context);
    }
    return bitmap;
}

std::unique_ptr<BackendWindow> Headless::makeWindow(NSWindow&) {
    return std::make_unique<Window>(record_);
}

void Headless::postAccessibilityNotification(NSAccessibilityElement* element, NSAccessibilityNotification notification,
                                             std::string_view text) {
    record_.accessibility.push_back({element, notification, std::string(text)});
}

bool Headless::open(const URL& url) {
    record_.openedURLs.push_back(url.absoluteString());
    // Reports success although nothing is opened; the URL is only recorded.
    return true;
}

void Headless::revealInFileManager(const URL& file) {
    record_.revealedURLs.push_back(file.absoluteString());
}

}  // namespace NuvriUIKit
