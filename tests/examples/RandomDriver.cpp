/*
 * Plays random input against a gallery window and changes its controls from callbacks and timers,
 * until the round has had its events or a control is found that does not come to rest. play() runs
 * events in batches; an event aims at a view and then draws a weighted move, which may re-enter
 * the driver through notifications, delegates or the inner loop of a drag. `mayMeddle_` is shared
 * by all these paths and keeps one change from starting inside another. Between batches,
 * findRestlessControl() lets go of everything held and undoes open changes before it judges the
 * controls, so that nothing the driver still holds counts as a fault.
 */
#include "tests/examples/RandomDriver.h"

#include "platform/controls/NSStackView.h"
#include "platform/controls/scroll/NSScrollView.h"
#include "platform/views/NSApplication.h"

#include <cxxabi.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Gallery {
namespace {

using namespace std::chrono_literals;
using Button = Headless::Button;
using Modifier = NSEvent::Modifier;

constexpr int eventsBetweenChecks = 125;
// Changes left open beyond this number make meddle() undo the oldest, so that the page does not
// end up wholly disabled, hidden or emptied.
constexpr std::size_t mostOpenChanges = 4;

// A key listed twice comes up twice as often: tab has 2 of the 19 entries, escape has 1.
constexpr std::uint16_t keys[] = {
    KeyCode::tab,       KeyCode::tab,           KeyCode::space,     KeyCode::space,      KeyCode::return_,
    KeyCode::escape,    KeyCode::keypadEnter,   KeyCode::leftArrow, KeyCode::rightArrow, KeyCode::upArrow,
    KeyCode::downArrow, KeyCode::downArrow,     KeyCode::home,      KeyCode::end,        KeyCode::backspace,
    KeyCode::backspace, KeyCode::forwardDelete, KeyCode::pageUp,    KeyCode::pageDown,
};

// Besides digits and separators for fields that parse, this has a combining accent, right-to-left
// letters, joined emoji and a line break, where characters and code points do not match one to
// one.
constexpr std::string_view texts[] = {
    "a", "E", "0", "1", "9", "31", " ", "-", ":", "/", "<b", "e\u0301", "שלום", "日本", "👩‍👩‍👧", "x\ny",
};

/// Stops the process if it computes for far longer than any event takes, however busy the machine is.
class Watchdog {
public:
    Watchdog() {
        // The handler may interrupt any code, so it keeps to write and abort, which are
        // async-signal-safe; stdio is not.
        std::signal(SIGVTALRM, [](int) {
            constexpr std::string_view message = "An event did not end.\n";
            [[maybe_unused]] const auto written = write(STDERR_FILENO, message.data(), message.size());
            std::abort();
        });
        feed();
    }
    // The timer belongs to the whole process, and a copy going out of scope would disarm it for
    // the original.
    Watchdog(const Watchdog&) = delete;
    ~Watchdog() { set(0); }

    static void feed() { set(60); }

private:
    // ITIMER_VIRTUAL counts only CPU time that the process spends in user mode, so waiting for a
    // busy machine does not use it up. The empty interval makes it fire once, and a value of 0
    // disarms it.
    static void set(int seconds) {
        const itimerval timer{.it_interval = {}, .it_value = {.tv_sec = seconds, .tv_usec = 0}};
        setitimer(ITIMER_VIRTUAL, &timer, nullptr);
    }
};

NSApplication& app() {
    return NSApplication::shared();
}

std::string className(const NSView& view) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(view).name(), {}, {}, {}), std::free);
    return name.get();
}

std::string describe(const NSView* view) {
    return view ? className(*view) + " \"" + view->accessibilityTitle() + "\"" : "nothing";
}

bool isInteractive(const NSView& view) {
    return view.acceptsFirstResponder() || !view.trackingAreas().empty() || as<const NSScroller>(&view) ||
           view.accessibilityRole() == NSAccessibilityRole::row;
}

// A weak target may have died, left its window or been scrolled away or covered by its clip; the
// checks go in this order because each needs the one before it.
bool isInSight(const Weak<NSView>& view) {
    return view && view.get()->window() && !view.get()->visibleRect().isEmpty();
}

// Climbs through all enclosing scroll views and keeps the document of the outermost, so a table
// that scrolls inside the page is not taken for the page. The view must be in a window. Views in
// child windows, and scrollers lying outside the document, give null.
NSView* pageAround(const NSView& view) {
    NSView* page = nullptr;
    for (auto* scroller = view.enclosing<NSScrollView>(); scroller; scroller = scroller->enclosing<NSScrollView>())
        page = scroller->documentView();
    return page && view.isDescendantOf(*page) && !view.window()->parentWindow() ? page : nullptr;
}

// The comparison by typeid matches these two classes exactly; a subclass of a stack view is a
// control in its own right unless it comes from the gallery.
bool isScaffolding(const NSView& view) {
    return typeid(view) == typeid(NSView) || typeid(view) == typeid(NSStackView) ||
           (!as<const NSControl>(&view) && className(view).starts_with("Gallery::"));
}

// A host changes the controls that it has put on the page, and leaves their parts alone.
Ref<NSView> hostsViewAround(NSView* view) {
    const NSView* page = view && view->window() ? pageAround(*view) : nullptr;
    if (!page || view == page)
        return nullptr;
    NSView* outermost = view;
    // Keeps the highest ancestor below the page that is not scaffolding. For a label in a button
    // in a stack view, that is the button. If everything on the way is scaffolding, the view
    // itself is returned. The climb ends because pageAround() has made sure that the page is an
    // ancestor.
    for (NSView* ancestor = view; ancestor != page; ancestor = ancestor->superview())
        if (!isScaffolding(*ancestor))
            outermost = ancestor;
    return outermost;
}

void flipEnabled(NSView& view) {
    if (auto* control = as<NSControl>(&view))
        control->setEnabled(!control->isEnabled());
    else if (auto* field = as<NRUKNamedTextField>(&view))
        field->setEnabled(!field->isEnabled());
}

// The answers are thrown away: the aim is to run each query on the element and its descendants in
// whatever state they are in.
void readAll(const NSAccessibilityElement& element) {
    element.accessibilityRole();
    element.accessibilityTitle();
    element.accessibilityLabel();
    element.accessibilityHelp();
    element.accessibilityValue();
    element.accessibilityMinValue();
    element.accessibilityMaxValue();
    element.accessibilityTextSelection();
    element.accessibilityFrame();
    element.accessibilityVisibleChildren();
    element.accessibilityIncrementButton();
    element.isAccessibilityEnabled();
    element.isAccessibilityFocusable();
    element.isAccessibilityFocused();
    element.isAccessibilityExpanded();
    NSAccessibility::unignoredParent(element);
    for (const auto& child : NSAccessibility::unignoredChildren(element))
        readAll(*child);
}

}  // namespace

std::string RandomDriver::play() {
    const Watchdog watchdog;
    for (const auto name : {NSWindowDidBecomeKeyNotification, NSWindowDidResignKeyNotification,
                            NSWindowWillCloseNotification, NSViewBoundsDidChangeNotification})
        observations_.push_back(NotificationCenter::default_().addObserver(
            name, nullptr, [this, name](const NSNotification&) { meddleFromCallback(name, nullptr, 20); }));
    eavesdropper_ = make<Eavesdropper>(weakly(this, &RandomDriver::hear));
    awaitInnerLoop();

    std::string fault;
    while (fault.empty() && played_ < round_.events) {
        // Set again for each batch, because the check at the end of the last one turned it off.
        mayMeddle_ = true;
        // In about a third of the batches callbacks meddle up to eight times as often; see
        // meddleFromCallback().
        nosiness_ = oneIn(3) ? 8 : 1;
        // Events played in inner loops count too, so `played_` may jump past `end`.
        for (const int end = std::min(played_ + eventsBetweenChecks, round_.events); played_ < end;) {
            if (!window_ || !window_->isVisible())
                openWindow();
            playEvent();
        }
        // Now and then the window closes on whatever is going on.
        if (played_ < round_.events || oneIn(2))
            fault = findRestlessControl();
    }
    // The observers are still registered here, so closing the windows can set off changes too.
    // They go only afterwards.
    app().closeAllWindows();
    observations_.clear();
    return fault.empty() ? fault : "after event " + std::to_string(played_) + ", " + fault;
}

void RandomDriver::playOneOf(std::span<const Move> moves, std::string_view occasion) {
    int total = 0;
    for (const Move& move : moves)
        total += move.weight;
    // Subtracts weights from the lot until it falls below zero. With weights 400 and 280, a lot of
    // 450 drops to 50 and then to -230, which picks the second move. The lot must be less than the
    // total, or no move would be found.
    int lot = int(below(total));
    const Move& move = *std::ranges::find_if(moves, [&](const Move& each) { return (lot -= each.weight) < 0; });
    // Printed before the move is played, so that after a crash the last line names the move that
    // led to it.
    if (round_.traces)
        std::fprintf(stderr, "%d %s: %s, at %s\n", played_, std::string(occasion).c_str(),
                     std::string(move.name).c_str(), describe(target_.get()).c_str());
    (this->*move.play)();
}

void RandomDriver::playEvent() {
    // What repaints or lays out the whole window is rare, for the sake of speed.
    static constexpr Move moves[] = {
        {"move", 400, &RandomDriver::movePointer},
        {"click", 280, &RandomDriver::click},
        {"double click", 40, &RandomDriver::doubleClick},
        {"press or release", 280, &RandomDriver::pressOrRelease},
        {"scroll", 12, &RandomDriver::scroll},
        {"key", 300, &RandomDriver::pressKey},
        {"hold key", 60, &RandomDriver::holdKey},
        {"shortcut", 80, &RandomDriver::shortcut},
        {"type", 140, &RandomDriver::type},
        {"compose", 80, &RandomDriver::compose},
        {"wait", 120, &RandomDriver::wait},
        {"jump clock", 10, &RandomDriver::jumpClock},
        {"switch application", 30, &RandomDriver::switchApplication},
        {"accessibility press", 60, &RandomDriver::pressByAccessibility},
        {"accessibility walk", 30, &RandomDriver::readAccessibilityTree},
        {"meddle", 40, &RandomDriver::meddleNow},
        {"set a timer", 20, &RandomDriver::meddleFromTimer},
        {"undo", 30, &RandomDriver::undo},
        {"resize", 3, &RandomDriver::resize},
        {"scale", 1, &RandomDriver::changeScale},
        {"appearance", 2, &RandomDriver::changeAppearance},
        {"direction", 1, &RandomDriver::changeDirection},
    };
    // Fed for each event, so that the limit applies to one event and not to the round.
    Watchdog::feed();
    ++played_;
    // The target is kept for several events in a row, so that sequences such as press, key and
    // release meet the same control.
    if (!isInSight(target_) || oneIn(5))
        aim();
    playOneOf(moves, "event");
    ui_.record() = {};
}

// A drag or a modal panel takes events in a loop of its own, which the user goes on feeding.
void RandomDriver::awaitInnerLoop() {
    ui_.later(weakly(this, [](RandomDriver& self) {
        if (self.played_ >= self.round_.events || !self.mayMeddle_)
            return;
        // Queued again before the event is played, because that event may enter an inner loop
        // itself and needs someone to feed it.
        self.awaitInnerLoop();
        // The vector has 0, 1 or 2 copies of the path, so choosing nothing is among the answers.
        if (app().modalWindow() && self.oneIn(4))
            self.ui_.answerFileChoice(std::vector<std::string>(self.below(3), "/tmp/Über/a file.txt"));
        else
            self.playEvent();
    }));
}

void RandomDriver::openWindow() {
    window_ = make<GalleryWindow>(round_.page);
    window_->makeKeyAndOrderFront();
    ui_.settle();
    // With no targets left, the next aim() collects them from the new window.
    targets_.clear();
}

RandomDriver::Targets RandomDriver::targetsIn(NSView& root) {
    Targets controls, others;
    // The stack holds strong references, so a view stays alive until it has been looked at.
    for (std::vector<Ref<NSView>> pending{&root}; !pending.empty();) {
        const Ref view = pending.back();
        pending.pop_back();
        pending.insert(pending.end(), view->subviews().begin(), view->subviews().end());
        // Views of other windows, such as a popover, all count; those of the main window only if
        // they lie within the page.
        watch(*view);
        // The sidebar and the title bar would lead away from the page.
        if (view->window() && (view->window() != window_.get() || pageAround(*view)))
            (isInteractive(*view) ? controls : others).emplace_back(view);
    }
    // With at most one control there is little to choose from, so the other views are used
    // instead.
    return controls.size() > 1 ? controls : others;
}

void RandomDriver::watch(NSView& view) {
    // The map is keyed by address but stores weak references. When a view has died and a new one
    // has its address, the old entry is empty, so the new view is still listened to.
    if (std::exchange(known_[&view], &view))
        return;
    eavesdropper_->listenTo(view);

    // Some pages put a control into the pressed state just to show it.
    if (auto* control = as<NRUKInteractiveControl>(&view);
        control && control->state() != NRUKStatefulViewStates::pressed)
        pressable_.emplace_back(control);
}

// Gives up after 30 draws and may then return a view out of sight, which aim() scrolls to. The
// list must not be empty.
Weak<NSView> RandomDriver::oneInSight(const Targets& targets) {
    Weak<NSView> choice;
    for (int tries = 0; tries < 30 && !isInSight(choice); ++tries)
        choice = oneOf(targets);
    return choice;
}

// The one stepper of a page deserves as much attention as its fifty buttons.
Weak<NSView> RandomDriver::oneOfEachClassAlike(const Targets& targets) {
    // Picks a class first and then a view of it: with fifty buttons and one stepper, the stepper
    // comes up half of the time. The keys point at type names, which live as long as the program.
    std::map<std::string_view, Targets> classes;
    for (const auto& target : targets)
        if (const NSView* view = target.get())
            classes[typeid(*view).name()].push_back(target);
    return classes.empty() ? nullptr : oneOf(std::next(classes.begin(), below(classes.size()))->second);
}

// Mostly at whatever has opened over the page; otherwise at a control in sight, and at times at one further away.
void RandomDriver::aim() {
    // No callback may change the tree while targets are collected from it. The former value is put
    // back, not simply true, so that aiming while changes are barred does not allow them.
    const bool couldMeddle = std::exchange(mayMeddle_, false);
    const Ref front = app().windows().empty() ? nullptr : app().windows().back();
    const bool aimsAtChild = front && front != window_ && !oneIn(5);
    // Collecting walks the whole window, so it is done only when no known target is in sight, or
    // now and then to notice new views.
    if (!aimsAtChild && (std::ranges::none_of(targets_, isInSight) || oneIn(40)))
        targets_ = targetsIn(*window_->contentView());
    mostTargets_ = std::max(mostTargets_, targets_.size());
    const auto candidates = aimsAtChild ? targetsIn(*front->contentView()) : targets_;
    if (!candidates.empty())
        target_ = oneIn(20) ? oneOfEachClassAlike(candidates) : oneInSight(candidates);
    mayMeddle_ = couldMeddle;

    // Scrolling can post the bounds notification, from which a change may remove this very view;
    // the strong reference keeps it alive until the conversion and the scroll are done.
    const Ref view = target_.lock();
    auto* scrollView = view && !isInSight(view) ? view->enclosing<NSScrollView>() : nullptr;
    if (scrollView && scrollView->documentView())
        scrollView->scrollToVisible(view->convertTo(view->bounds(), scrollView->documentView()));
}

Headless::Spot RandomDriver::spot() {
    const Ref view = target_.lock();
    if (!view || oneIn(40))
        return Headless::Spot(CGPoint{between(0, 1200), between(0, 800)});
    // A negative inset widens the area by 12 points on each side, so that some events land just
    // outside the control.
    const CGRect area = oneIn(6) ? view->bounds().insetBy(-12, -12) : view->bounds();
    return {*view, {between(area.minX(), area.maxX()), between(area.minY(), area.maxY())}};
}

Headless::Modifiers RandomDriver::modifiers() {
    constexpr Modifier all[] = {Modifier::shift, Modifier::shift, Modifier::control, Modifier::option};
    return oneIn(4) ? Headless::Modifiers(oneOf(all)) : Headless::Modifiers();
}

void RandomDriver::movePointer() {
    if (oneIn(20))
        ui_.moveAway();
    else
        ui_.move(spot());
}

void RandomDriver::click() {
    // A left button still down from pressOrRelease() is let go first, since a click presses it
    // anew.
    if (heldButtons_.erase(Button::left))
        ui_.release();
    // Kept in a local because C++ leaves the order of evaluating arguments open: drawn within the
    // call, the place and the modifiers could consume random numbers in a different order with
    // another compiler.
    const auto where = spot();
    ui_.click(where, modifiers());
}

void RandomDriver::doubleClick() {
    if (heldButtons_.erase(Button::left))
        ui_.release();
    ui_.doubleClick(spot());
}

void RandomDriver::pressOrRelease() {
    constexpr Button others[] = {Button::right, Button::other};
    Button button = oneIn(10) ? oneOf(others) : Button::left;
    // Choosing a button already held leads to its release below. Otherwise it stays down across
    // later events, which turns pointer moves into drags.
    if (!heldButtons_.empty() && oneIn(2))
        button = *heldButtons_.rbegin();
    const auto held = modifiers();
    if (heldButtons_.erase(button))
        return ui_.release(held, button);
    heldButtons_.insert(button);
    ui_.press(spot(), held, button);
}

void RandomDriver::scroll() {
    const auto where = spot();
    ui_.scroll(where, {oneIn(4) ? between(-80, 80) : 0, between(-200, 200)});
}

void RandomDriver::pressKey() {
    const auto key = oneOf(keys);
    ui_.key(key, modifiers());
}

void RandomDriver::holdKey() {
    // A held key is released half of the time; otherwise the same key goes down again without a
    // release, as when a key repeats.
    if (heldKey_ && oneIn(2))
        return ui_.keyUp(*std::exchange(heldKey_, std::nullopt));
    if (!heldKey_)
        heldKey_ = oneIn(2) ? KeyCode::space : oneOf(keys);
    ui_.keyDown(*heldKey_);
}

void RandomDriver::shortcut() {
    ui_.shortcut(oneOf(std::string_view("aacvvxzzy")));
}

void RandomDriver::type() {
    ui_.type(oneOf(texts));
}

void RandomDriver::compose() {
    const std::string_view text = oneIn(6) ? "" : oneOf(texts);
    if (oneIn(3))
        ui_.commit(text);
    else
        ui_.compose(text);
}

void RandomDriver::wait() {
    ui_.advance(Headless::Duration(oneIn(8) ? between(0.3, 0.8) : between(0, 0.06)));
}

void RandomDriver::jumpClock() {
    ui_.setTimeIntervalSince1970(between(-1e9, 5e9));
    ui_.advance(Headless::Duration(oneIn(6) ? between(1, 3) : 0));
}

void RandomDriver::switchApplication() {
    // With a button held, the application is deactivated directly instead of by a click, which
    // also covers losing activity in the middle of a drag.
    if (app().isActive() && heldButtons_.empty())
        return ui_.clickElsewhere();
    app().setActive(!app().isActive());
    ui_.settle();
}

void RandomDriver::pressByAccessibility() {
    Ref<NSAccessibilityElement> element = target_.lock();
    // These calls reach the element directly and not through window events, so whether the window
    // takes input has to be asked here.
    if (!element || !target_.get()->window() || !app().acceptsInput(*target_.get()->window()))
        return;
    if (const auto children = element->accessibilityChildren(); !children.empty() && oneIn(3))
        element = oneOf(children);
    if (oneIn(5))
        element->setAccessibilityExpanded(!element->isAccessibilityExpanded());
    else
        element->accessibilityPerformPress();
    ui_.settle();
}

void RandomDriver::readAccessibilityTree() {
    ui_.setScreenReaderActive(oneIn(2));
    // Reads mostly the one control; the whole front window is read 1 time in 30, or when the
    // target has no control on the page.
    if (const Ref view = hostsViewAround(target_.get()); view && !oneIn(30))
        return readAll(*view);
    if (!app().windows().empty())
        readAll(*Ref(app().windows().back()));
}

void RandomDriver::resize() {
    window_->setContentSize({between(0, 1400), between(1, 900)});
    ui_.settle();
}

void RandomDriver::changeScale() {
    constexpr CGFloat scales[] = {1, 1, 1.25, 2};
    ui_.setScale(oneOf(scales));
}

void RandomDriver::changeAppearance() {
    const auto appearance = oneIn(2) ? NSAppearance::aqua : NSAppearance::darkAqua;
    // Without an appearance of its own the application is left to the system one, which is set
    // right after.
    app().setAppearance(oneIn(2) ? std::optional(appearance) : std::nullopt);
    ui_.setSystemAppearance(appearance);
}

void RandomDriver::changeDirection() {
    using enum NSUserInterfaceLayoutDirection;
    app().setUserInterfaceLayoutDirection(app().userInterfaceLayoutDirection() == leftToRight ? rightToLeft
                                                                                              : leftToRight);
    ui_.settle();
}

void RandomDriver::meddle(std::string_view occasion) {
    static constexpr Move moves[] = {
        {"disable", 50, &RandomDriver::disable},
        {"hide", 30, &RandomDriver::hide},
        {"remove", 30, &RandomDriver::remove},
        {"move focus", 50, &RandomDriver::moveFocus},
        {"undo", 20, &RandomDriver::undo},
        {"close front window", 19, &RandomDriver::closeFrontWindow},
        {"rebuild page", 1, &RandomDriver::rebuildPage},
    };
    // Taking the flag bars changes from callbacks that this change sets off, which would otherwise
    // nest without a bound.
    if (!std::exchange(mayMeddle_, false))
        return;
    playOneOf(moves, occasion);
    if (undos_.size() > mostOpenChanges)
        undo();
    mayMeddle_ = true;
}

void RandomDriver::meddleFromTimer() {
    NSTimer::scheduled({.interval = between(0, 0.6)}, weakly(this, [](RandomDriver& self) { self.meddle("timer"); }),
                       NSRunLoopMode::common);
}

void RandomDriver::meddleFromCallback(std::string_view occasion, NSView* sender, std::size_t rarity) {
    // The rarity is divided by the nosiness but never falls below 2: with a nosiness of 8, 40
    // becomes 5, and 8 becomes 1 and is raised to 2. So no kind of callback meddles each time.
    if (!mayMeddle_ || !window_ || !oneIn(std::max<std::size_t>(rarity / nosiness_, 2)))
        return;
    // From within a menu, it is the control that opened it that gets changed.
    if (sender && hostsViewAround(sender))
        target_ = sender;
    else if (hostsViewAround(lastToAct_.get()))
        target_ = lastToAct_;
    meddle(occasion);
}

void RandomDriver::disable() {
    const Ref view = hostsViewAround(target_.get());
    if (!view)
        return;
    // Flipping twice restores the state, so the same function serves as the undo.
    undos_.push_back(weakly(view.get(), &flipEnabled));
    flipEnabled(*view);
}

void RandomDriver::hide() {
    Ref view = hostsViewAround(target_.get());
    if (!view)
        return;
    // There is always a superview, as hostsViewAround() never returns the page itself; at the
    // most, this hides the page.
    if (oneIn(3))
        view = view->superview();
    undos_.push_back(weakly(view.get(), [](NSView& self) { self.setHidden(false); }));
    view->setHidden(true);
}

void RandomDriver::remove() {
    NSView* view = hostsViewAround(target_.get()).get();
    if (!view)
        return;
    // A stack view gets the child back at its end, not at its old place, so an undo may reorder
    // the controls.
    const auto putBack = [](NSView& superview, const Ref<NSView>& child) {
        if (auto* stack = as<NSStackView>(&superview))
            stack->addArrangedSubview(child);
        else
            wrap(&superview, child);
    };
    // Without an undo, the superview is the last owner.
    if (oneIn(2))
        undos_.push_back([putBack = weakly(view->superview(), putBack), child = Ref(view)] { putBack(child); });
    view->removeFromSuperview();
}

void RandomDriver::moveFocus() {
    NSView* view = target_.get();
    if (view && view->window() && view->acceptsFirstResponder() && oneIn(2))
        view->window()->makeFirstResponder(view);
    else
        window_->makeFirstResponder(nullptr);
}

void RandomDriver::closeFrontWindow() {
    // The main window is spared 19 times in 20 when it is in front. Once closed, play() opens
    // another before its next event.
    if (!app().windows().empty() && (app().windows().back() != window_ || oneIn(20)))
        (oneIn(20) ? window_.get() : app().windows().back().get())->close();
}

void RandomDriver::rebuildPage() {
    window_->show(round_.page);
}

void RandomDriver::undo() {
    if (undos_.empty())
        return;
    // Taken off the queue before it runs: played as an event, an undo may set off a callback that
    // adds or removes changes itself.
    const auto oldest = undos_.front();
    undos_.pop_front();
    oldest();
}

void RandomDriver::hear(Eavesdropper::Call call, NSView& sender) {
    using enum Eavesdropper::Call;
    switch (call) {
    case state: return meddleFromCallback("state delegate", &sender, 40);
    case focus: return meddleFromCallback("focus delegate", &sender, 16);
    case change: return meddleFromCallback("change callback", &sender, 8);
    case action:
        // Counts actions from any sender, also those in popovers, while only a control on the page
        // is remembered as the last to act.
        ++actionCount_;
        if (hostsViewAround(&sender))
            lastToAct_ = &sender;
        return meddleFromCallback("action", &sender, 8);
    }
}

void RandomDriver::letGo() {
    // Comes first, so that the releases and undos below cannot set off new changes.
    mayMeddle_ = false;
    for (const Button button : std::exchange(heldButtons_, {}))
        ui_.release({}, button);
    if (heldKey_)
        ui_.keyUp(*std::exchange(heldKey_, std::nullopt));
    while (!undos_.empty())
        undo();
    // Escape may close one child window at a time, so it is tried up to three times before a click
    // elsewhere.
    for (int tries = 0; tries < 3 && !window_->childWindows().empty(); ++tries)
        ui_.key(KeyCode::escape);
    if (!window_->childWindows().empty())
        ui_.clickElsewhere();
    ui_.advance(300ms);
}

std::string RandomDriver::findRestlessControl() {
    letGo();
    // Read after letGo() has let 300 ms pass, so any action within the next 450 ms comes without
    // input from the driver.
    const int actions = actionCount_;
    ui_.advance(450ms);
    if (actionCount_ != actions)
        return describe(lastToAct_.get()) + " goes on firing";
    // Controls that have died or are no longer on show are passed over, since being left pressed
    // matters only where it can be seen.
    for (const auto& entry : pressable_)
        if (const auto* control = entry.get(); control && control->window() && control->window()->isVisible() &&
                                               control->state() == NRUKStatefulViewStates::pressed)
            return describe(control) + " is left pressed";

    // The keyboard may have led to another page, and the host may have left little of this one.
    const auto isLeft = [](const Weak<NSView>& view) { return view && view.get()->window(); };
    // Rebuilds when fewer than half of the most targets seen are left. With a peak of 40, 19 left
    // gives 38 and a rebuild, while 20 is enough to go on.
    if (2 * std::size_t(std::ranges::count_if(targets_, isLeft)) < mostTargets_ ||
        !window_->title().starts_with(round_.page.title)) {
        rebuildPage();
        targets_.clear();
        // The peak starts afresh, or the rebuilt page would be measured against the targets of an
        // earlier state.
        mostTargets_ = 0;
    }
    return {};
}

}  // namespace Gallery
