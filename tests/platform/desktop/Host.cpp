// The program that the desktop tests watch. It prints a line for whatever happens to it, and takes commands, one to a
// line, from standard input. Places are counted from the top left corner of a window.

#include "platform/core/NotificationCenter.h"
#include "platform/core/URL.h"
#include "platform/desktop/Desktop.h"
#include "platform/graphics/NSColor.h"
#include "platform/layers/CALayer.h"
#include "platform/text/Unicode.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSView.h"
#include "platform/views/NSWindow.h"
#include "platform/views/backend/Backend.h"
#include "platform/views/backend/NSPasteboard.h"
#include "platform/views/backend/NSWorkspace.h"
#include "platform/views/events/NSTextInputClient.h"
#include "platform/views/events/NSTrackingArea.h"

#include <cmath>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

using namespace NuvriUIKit;

namespace {

using Role = NSAccessibilityRole;

// Ends with std::endl, not a plain newline, because output to a pipe would otherwise wait in a
// buffer while the watching test waits for the line. Words are parted by single spaces:
// say("size", 400, 300) prints "size 400 300".
template <class... Words> void say(std::string_view first, const Words&... words) {
    std::cout << first;
    ((std::cout << ' ' << words), ...);
    std::cout << std::endl;
}

/// A coloured rectangle that reports the input it gets under its name.
class Probe : public NSView {
public:
    // The name is copied into name_ before the body runs, so it may be moved into the label
    // afterwards.
    Probe(std::string name, CGRect frame, CGColor color, Role role = Role::group) : NSView(frame), name_(name) {
        using Option = NSTrackingArea::Option;
        layer().setBackgroundColor(color);
        setAccessibilityElement(true);
        setAccessibilityRole(role);
        setAccessibilityLabel(std::move(name));
        addTrackingArea(
            make<NSTrackingArea>(CGRect{}, NSTrackingArea::Options{Option::mouseEnteredAndExited, Option::activeAlways,
                                                                   Option::inVisibleRect}));
    }

    // Makes y grow downwards from the top, so that reported places match those given in commands.
    bool isFlipped() const override { return true; }
    bool acceptsFirstMouse(const NSEvent&) const override { return true; }
    bool acceptsFirstResponder() const override { return true; }

    void mouseEntered(const NSEvent&) override { say(name_, "entered"); }
    void mouseExited(const NSEvent&) override { say(name_, "exited"); }
    void mouseDragged(const NSEvent& event) override { report("dragged", event); }
    void mouseUp(const NSEvent& event) override { report("up", event); }

    void mouseDown(const NSEvent& event) override {
        // Takes the focus before reporting, so a test that has read the "down" line can send keys
        // at once.
        window()->makeFirstResponder(this);
        report("down", event);
    }

    void scrollWheel(const NSEvent& event) override {
        say(name_, "scrolled", std::lround(event.scrollingDelta.x), std::lround(event.scrollingDelta.y));
    }

    void keyDown(const NSEvent& event) override {
        // The brackets and the bar keep empty or blank characters visible in the line.
        say(name_, event.isARepeat ? "repeat" : "key", event.keyCode, int(event.modifierFlags.rawValue()),
            '[' + event.characters + '|' + event.charactersIgnoringModifiers + ']');
    }

    bool accessibilityPerformPress() override {
        say(name_, "pressed");
        // The value changes before the notice goes out, so a listener that asks at once gets the
        // new one. A second press leaves it true.
        setAccessibilityValue(true);
        NSAccessibility::post(this, NSAccessibilityNotification::valueChanged);
        return true;
    }

private:
    void report(std::string_view what, const NSEvent& event) {
        // The null view stands for the window, so the point is turned from window coordinates into
        // the probe's own.
        const CGPoint point = convertFrom(event.locationInWindow, nullptr);
        say(name_, what, point.x, point.y, "clicks", event.clickCount);
    }

    std::string name_;
};

// A probe that also holds text. Every edit goes through setText(), which stores the text before it
// posts the change, and new text is always added at the end.
class Field final : public Probe, public NSTextInputClient {
public:
    using Probe::Probe;

    bool becomeFirstResponder() override {
        NSAccessibility::post(this, NSAccessibilityNotification::focusedUIElementChanged);
        return true;
    }

    void keyDown(const NSEvent& event) override {
        // The key is reported first, then applied to the text.
        Probe::keyDown(event);
        // Backspace removes a whole character, not one unit. In "a📅" the length is 3 and the last
        // unit lies in the range that starts at 1, so "a" is left.
        if (event.keyCode == KeyCode::backspace)
            setText(std::string(unicode::substring(text_, {0, unicode::characterRange(text_, length() - 1).location})));
        else
            setText(text_ + event.characters);
    }

    void insertText(std::string_view text) override {
        say("inserted", text);
        setText(text_ + std::string(text));
    }

    void setText(std::string text) {
        text_ = std::move(text);
        NSAccessibility::post(this, NSAccessibilityNotification::valueChanged);
    }

    // Text still being composed is reported but not stored, so the field's value holds only what
    // was inserted. The caret comes first because the text may contain spaces.
    void setMarkedText(std::string_view text, std::size_t caret) override { say("marked", caret, text); }
    CGRect caretRectInWindow() const override { return convertTo(bounds(), nullptr); }
    bool isSecureTextInput() const override { return false; }
    NSAccessibilityValue accessibilityValue() const override { return text_; }
    std::optional<TextSelection> accessibilityTextSelection() const override { return TextSelection{0, length()}; }

private:
    // Counted in UTF-16 units, not bytes: "é" is 1 although it takes two bytes in UTF-8, and "📅"
    // is 2.
    std::size_t length() const { return unicode::utf16Length(text_); }

    std::string text_;
};

class Popup final : public NSPanel {
public:
    // The window itself is clear and not opaque, so that the rounded corners of its content show
    // what lies behind. Sheets are made from this class too, and the end of input must be able to
    // end the program while one is open, hence the termination setting.
    Popup(const std::string& name, CGRect frame, CGColor color) : NSPanel(frame, borderless) {
        setTitle(name);
        setOpaque(false);
        setHasShadow(true);
        setPreventsApplicationTerminationWhenModal(false);
        setBackgroundColor(NSColor::clear());
        setContentView(make<Probe>(name, CGRect{}, color));
        // Has to follow setContentView(), since it reaches the probe through the window.
        contentView()->layer().setCornerRadius(16);
    }

    // Borderless windows do not usually take the keyboard, and openPopup() relies on makeKey().
    bool canBecomeKeyWindow() const override { return true; }
};

class Content final : public NSView {
public:
    bool isFlipped() const override { return true; }
    // Prints on every layout pass, so a test may see the same size more than once.
    void layout() override { say("size", frame().width(), frame().height()); }
};

class Host {
public:
    // Builds the content, then subscribes, and shows the window last. Shown any earlier, its first
    // "became key" would go unreported.
    Host() {
        const auto content = make<Content>();
        content->addSubview(pad_);
        content->addSubview(field_);
        content->addSubview(make<Probe>("Save", CGRect{240, 80, 120, 30}, CGColor::black(), Role::button));
        content->addSubview(box_);
        // The limits lie close to the starting size of 400 by 300, so that a resize command can
        // run into both: 380 is the least width and 315 the greatest height.
        content->widthAnchor().constraintGreaterThanOrEqualToConstant(380)->setActive(true);
        content->heightAnchor().constraintLessThanOrEqualToConstant(315)->setActive(true);
        window_->setTitle("Host");
        window_->setContentView(content);
        window_->setMovableByWindowBackground(true);

        observe(NSWindowDidBecomeKeyNotification, "became key");
        observe(NSWindowDidResignKeyNotification, "resigned key");
        observe(NSWindowWillCloseNotification, "closed");
        observations_.push_back(NotificationCenter::default_().addObserver(
            NSEffectiveAppearanceDidChangeNotification, nullptr, [](const NSNotification&) { sayAppearance(); }));
        // Tells the appearance at the start, as the observer speaks only when it changes.
        sayAppearance();
        window_->center();
        window_->makeKeyAndOrderFront();
    }

    // Splits the line at its first space. The rest serves both as text and, if it starts with
    // numbers, as x and y: "popup 30 40" gives 30 and 40, while "rename Pad" leaves both 0.
    void perform(const std::string& line) {
        const std::size_t space = line.find(' ');
        const std::string text = space == std::string::npos ? "" : line.substr(space + 1);
        CGFloat x = 0, y = 0;
        std::istringstream(text) >> x >> y;
        // The closures refer to this call's text, x and y, which works because the map lives and
        // is used only within the call. In "nudge" y is negated, since window frames count upwards
        // and commands count downwards.
        const std::map<std::string, Callback<void()>> commands{
            {"resize",
             [&] {
                 window_->setContentSize({x, y});
             }},
            {"reopen", [&] { reopen(); }},
            {"second", [&] { openSecondWindow(); }},
            {"popup",
             [&] {
                 openPopup({x, y});
             }},
            {"nudge", [&] { popups_.front()->setFrame(popups_.front()->frame().offsetBy(x, -y)); }},
            {"sheet",
             [&] {
                 window_->beginSheet(make<Popup>("sheet", CGRect{0, 0, 200, 100}, CGColor{1, 0, 1, 1}));
             }},
            {"end-sheet", [&] { window_->endSheet(*window_->attachedSheet()); }},
            {"recolor",
             [&] {
                 pad_->layer().setBackgroundColor(CGColor{0, 1, 1, 1});
             }},
            {"remove-box", [&] { std::exchange(box_, nullptr)->removeFromSuperview(); }},
            {"set-text", [&] { field_->setText(text); }},
            {"rename", [&] { rename(text); }},
            {"announce", [&] { NSAccessibility::post(pad_.get(), announcement, text); }},
            {"animate", [&] { animate(); }},
            {"screen-reader", [] { say("screen reader", NSWorkspace::isVoiceOverEnabled()); }},
            {"copy", [&] { NSPasteboard::setString(text); }},
            {"paste", [] { say("clipboard", NSPasteboard::string().value_or("(none)")); }},
            {"open", [&] { say("opened", NSWorkspace::open(URL::fileURL(text))); }},
            {"reveal", [&] { NSWorkspace::activateFileViewerSelecting(URL::fileURL(text)); }},
            {"choose", [&] { chooseFile(text); }},
        };
        // An unknown command makes at() throw std::out_of_range.
        commands.at(line.substr(0, space))();
        // Comes after the command has returned, so whatever it printed directly stands before this
        // line.
        say("did", line);
    }

private:
    static constexpr auto announcement = NSAccessibilityNotification::announcementRequested;

    static void sayAppearance() {
        say(NSApplication::shared().effectiveAppearance() == NSAppearance::darkAqua ? "dark" : "light");
    }

    // Watches every window, which is why the line starts with the window's title. The observation
    // lasts only as long as its reference, so it is kept in observations_.
    void observe(std::string_view name, std::string what) {
        observations_.push_back(NotificationCenter::default_().addObserver(
            name, nullptr, [what](const NSNotification& note) { say(as<NSWindow>(note.object)->title(), what); }));
    }

    void reopen() {
        // The same window is hidden and shown again, so its content and title stay.
        window_->orderOut();
        window_->makeKeyAndOrderFront();
    }

    void rename(const std::string& name) {
        // Changes only the accessibility label. The pad keeps reporting its input as "pad", since
        // name_ is left alone.
        pad_->setAccessibilityLabel(name);
        NSAccessibility::post(pad_.get(), NSAccessibilityNotification::titleChanged);
    }

    // The host keeps no reference to this window, so later commands cannot reach it, unlike the
    // popups.
    static void openSecondWindow() {
        const auto window = make<NSWindow>(CGRect{40, 40, 200, 100});
        window->setTitle("Second");
        window->setContentView(make<Probe>("second", CGRect{}, CGColor::black()));
        // Gives the probe the keyboard without a click.
        window->makeFirstResponder(window->contentView());
        window->makeKeyAndOrderFront();
    }

    // Each further popup hangs from the last, and a click outside closes them all, as with a menu.
    void openPopup(CGPoint place) {
        // A sheet on the chosen parent takes its place, so the popup hangs from what the user can
        // reach.
        NSWindow* parent = popups_.empty() ? window_.get() : popups_.back().get();
        if (parent->attachedSheet())
            parent = parent->attachedSheet();
        // The place counts down from the parent's top left corner, but frames count upwards to
        // their lower edge. With the parent's left at 100 and top at 500, the place 10, 20 gives
        // an origin of 110, 400 and a top of 480, which is 20 below the parent's.
        const CGRect frame{parent->frame().minX() + place.x, parent->frame().maxY() - place.y - 80, 120, 80};
        popups_.push_back(popups_.empty() ? make<Popup>("popup", frame, CGColor{0, 0, 1, 1})
                                          : make<Popup>("subpopup", frame, CGColor{1, 1, 0, 1}));
        parent->addChildWindow(popups_.back());
        popups_.back()->makeKey();

        const auto closeUnlessInside = [this](const NSEvent& event) {
            // Empties popups_ before closing, so nothing that runs during the close finds the old
            // chain; the exchanged list keeps the windows alive until then. Sheets are of the same
            // class, so a click on one closes nothing.
            if (!popups_.empty() && !as<Popup>(event.window.get()))
                std::exchange(popups_, {}).front()->close();
            // The click still goes on to its view and is reported there.
            return NSEventMonitor::Verdict::pass;
        };
        // Local and global monitors together cover clicks in this program and in others. The
        // assignment drops the pair of the popup before, and the last pair stays after closing,
        // when popups_ is empty and it has no effect.
        monitors_ = {NSEventMonitor::local(NSEvent::anyMouseUp, closeUnlessInside),
                     NSEventMonitor::global(NSEvent::anyMouseUp, closeUnlessInside)};
    }

    // Two bars whose values move every frame for a second, as an animated one does: one in sight, one out of it.
    void animate() {
        // At y 900 the second bar lies far below content that is at most 315 high.
        for (const Ref<Probe>& bar :
             {make<Probe>("Bar", CGRect{20, 200, 100, 10}, CGColor::black(), Role::progressIndicator),
              make<Probe>("Hidden bar", CGRect{20, 900, 100, 10}, CGColor::black(), Role::progressIndicator)}) {
            bar->setAccessibilityValue(0.0);
            window_->contentView()->addSubview(bar);
            bars_.push_back(bar);
        }
        // Progress follows the loop's clock, not the number of beats, so late or missed beats do
        // not stretch the second: half a second in, it is 0.5.
        const NSTimeInterval start = NSRunLoop::main().now();
        animation_ = NSTimer::scheduled({.interval = 1.0 / 60, .repeats = true}, [this, start] {
            const double progress = std::min(1.0, NSRunLoop::main().now() - start);
            for (const auto& bar : bars_) {
                bar->setAccessibilityValue(progress);
                NSAccessibility::post(bar.get(), NSAccessibilityNotification::valueChanged);
            }
            // The comparison is exact because std::min returns the literal 1.0 once the time is
            // up. The bars have then already been given their final value.
            if (progress == 1)
                std::exchange(animation_, nullptr)->invalidate();
        });
    }

    // Of several chosen paths only the first is printed, and an empty list prints "chose nothing".
    void chooseFile(const std::string& directory) {
        NSApplication::shared().backend()->chooseFiles(
            {.title = "Choose", .directory = directory}, window_.get(),
            [](const std::vector<std::string>& paths) { say("chose", paths.empty() ? "nothing" : paths.front()); });
    }

    // These initialisers run before the constructor's body, which puts the views into the window.
    // Only views that commands address later have a member; the Save button belongs to the content
    // alone.
    Ref<NSWindow> window_ = make<NSWindow>(CGRect{0, 0, 400, 300});
    Ref<Probe> pad_ = make<Probe>("pad", CGRect{20, 30, 200, 100}, CGColor{1, 0, 0, 1});
    Ref<Field> field_ = make<Field>("Name", CGRect{240, 30, 120, 30}, CGColor{0, 1, 0, 1}, Role::textField);
    Ref<Probe> box_ = make<Probe>("Agree", CGRect{240, 130, 30, 30}, CGColor::black(), Role::checkBox);
    // In order of opening: the first hangs from the main window or its sheet and each later one
    // from the one before, which is why closing starts at the front.
    std::vector<Ref<NSWindow>> popups_;
    std::vector<Ref<NSEventMonitor>> monitors_;
    std::vector<Ref<Probe>> bars_;
    Ref<NSTimer> animation_;
    std::vector<Ref<NSObservation>> observations_;
};

}  // namespace

int main() {
    // Opened before the host creates its windows, and as the first local it is also the last to
    // go.
    const auto desktop = Desktop::open();
    if (!desktop) {
        say("no display");
        return 2;
    }
    Host host;
    // By default each read from std::cin first flushes std::cout. Untied, the reader thread leaves
    // alone the stream that the main thread prints to.
    std::cin.tie(nullptr);
    // The thread only reads; each line is copied into a block that the main loop runs, so commands
    // run one after another in their order. At the end of input terminate() is queued behind them.
    // Declared after host, the thread is joined before host is destroyed, and that join waits
    // until the input has ended.
    const std::jthread reader([&host] {
        for (std::string line; std::getline(std::cin, line);)
            NSRunLoop::main().async([&host, line] { host.perform(line); });
        NSRunLoop::main().async([] { NSApplication::shared().terminate(); });
    });
    NSApplication::shared().run();
    // Reached only after run() has returned, so this line marks an orderly end.
    say("finished");
}
