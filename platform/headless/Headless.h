#pragma once

#include "platform/graphics/CGColor.h"
#include "platform/views/backend/Backend.h"
#include "platform/views/events/NSEvent.h"

#include <chrono>
#include <deque>

namespace NuvriUIKit {

class Bitmap;
class NSView;

/// A desktop in memory, for tests: windows are pixels, time is virtual, and a script plays the user. Input takes the
/// same road as real input, and every action returns once the application has handled it and painted the result.
///
/// It is the application's backend for as long as it lives; its end closes every window and undoes every setting.
class Headless final : public Backend {
public:
    using Duration = std::chrono::duration<NSTimeInterval>;
    using Modifiers = NSEvent::ModifierFlags;

    enum class Button { left, right, other };

    /// A spot on the screen: the middle of a view, or a point in its coordinates.
    struct Spot {
        Spot(NSView& view);
        Spot(NSView& view, CGPoint point);
        explicit Spot(CGPoint onScreen) : onScreen(onScreen) {}

        CGPoint onScreen;
    };

    struct AccessibilityPost {
        Weak<NSAccessibilityElement> element;
        NSAccessibilityNotification notification;
        std::string text;
    };

    /// What the application has asked of the desktop, oldest first.
    struct Record {
        std::vector<AccessibilityPost> accessibility;
        std::vector<NSCursor> cursors;
        std::vector<std::string> openedURLs;
        std::vector<std::string> revealedURLs;
        std::vector<FileChoice> fileChoices;
        /// How often a window was repainted, and over how many square points in all.
        int frames = 0;
        CGFloat paintedArea = 0;
    };

    explicit Headless(CGFloat scale = 1);
    Headless(const Headless&) = delete;
    ~Headless();

    /// Handles what is pending and paints, without letting time pass.
    void settle() { advance(Duration::zero()); }
    void advance(Duration interval);

    /// Queues a step for the moment when the application next waits in a loop of its own (a drag, a modal panel). A
    /// loop that finds no step left ends as if no event could ever come. What a step does is handled after it returns.
    void later(Callback<void()> step);

    void move(Spot spot, Modifiers modifiers = {});
    void moveAway();
    void press(Spot spot, Modifiers modifiers = {}, Button button = Button::left);
    void release(Modifiers modifiers = {}, Button button = Button::left);

    /// A single click, however soon after the last; `doubleClick` and plain presses count up.
    void click(Spot spot, Modifiers modifiers = {}, Button button = Button::left);
    void doubleClick(Spot spot);
    void drag(Spot from, Spot to);
    void scroll(Spot spot, CGPoint delta);

    /// Clicks into another application, which becomes the active one.
    void clickElsewhere();

    /// `keyCode` is one of `KeyCode`.
    void keyDown(std::uint16_t keyCode, Modifiers modifiers = {});
    void keyUp(std::uint16_t keyCode, Modifiers modifiers = {});
    void key(std::uint16_t keyCode, Modifiers modifiers = {});

    /// Presses the letter with Control held, or with the given modifiers.
    void shortcut(char letter, Modifiers modifiers = NSEvent::Modifier::control);

    /// One key press for each code point.
    void type(std::string_view text);

    /// The input method shows an unfinished composition, or finishes one.
    void compose(std::string_view text);
    void commit(std::string_view text);

    /// Answers the oldest open file chooser or, if none is open, the next one. No paths stand for Cancel.
    void answerFileChoice(std::vector<std::string> paths);

    void setScale(CGFloat scale);
    void setSystemAppearance(NSAppearance appearance);
    void setScreenReaderActive(bool active) { isScreenReaderActive_ = active; }

    /// Sets the wall clock, which starts on 2024-03-15 at noon, UTC.
    void setTimeIntervalSince1970(NSTimeInterval seconds) { epoch_ = seconds - now_; }

    /// The colour that the view's window shows at a point in the view's coordinates.
    CGColor colorAt(NSView& view, CGPoint point);

    /// The view's share of its window's pixels.
    Ref<Bitmap> snapshot(NSView& view);

    /// The window's place on the screen, with every window that lies over it.
    Ref<Bitmap> screenshot(NSWindow& window);

    Record& record() { return record_; }
    const std::optional<TextInputSite>& textInputSite() const { return textInputSite_; }

    NSTimeInterval now() const override { return now_; }
    NSTimeInterval timeIntervalSince1970() const override { return epoch_ + now_; }
    std::optional<std::string> clipboardText() override { return clipboard_; }
    void setClipboardText(std::string_view text) override { clipboard_ = text; }

private:
    class Window;

    bool wait(std::optional<NSTimeInterval> deadline) override;
    void wake() override {}
    std::unique_ptr<BackendWindow> makeWindow(NSWindow& window) override;
    CGRect screenFrame() const override { return {0, 0, 1920, 1200}; }
    CGFloat screenScale() const override { return scale_; }
    NSAppearance systemAppearance() const override { return appearance_; }
    void setCursor(NSCursor cursor) override { record_.cursors.push_back(cursor); }
    void setTextInputSite(const std::optional<TextInputSite>& site) override { textInputSite_ = site; }
    void discardComposition() override {}
    bool isScreenReaderActive() const override { return isScreenReaderActive_; }
    void postAccessibilityNotification(NSAccessibilityElement* element, NSAccessibilityNotification notification,
                                       std::string_view text) override;
    bool open(const URL& url) override;
    void revealInFileManager(const URL& file) override;
    void chooseFiles(const FileChoice& choice, NSWindow* parent,
                     Callback<void(std::vector<std::string>)> completion) override;

    void send(NSEvent event);
    void sendPointer(NSEvent event);
    void sendButtonDown(Spot spot, Modifiers modifiers, Button button, int clickCount);
    void sendKeyPress(NSEvent event);
    void deliverFileAnswer();
    NSWindow* windowUnderPointer() const;

    CGFloat scale_;
    NSAppearance appearance_ = NSAppearance::aqua;
    NSTimeInterval now_ = 0;
    NSTimeInterval horizon_ = 0;
    NSTimeInterval epoch_ = 1710504000;
    bool isScreenReaderActive_ = false;
    std::optional<std::string> clipboard_;
    std::optional<TextInputSite> textInputSite_;
    Record record_;

    CGPoint pointer_;
    Weak<NSWindow> pointerWindow_;
    int buttonsDown_ = 0;
    bool isLeftButtonDown_ = false;
    std::optional<std::uint16_t> heldKey_;

    std::deque<Callback<void()>> steps_;
    bool isPlayingStep_ = false;
    std::deque<std::vector<std::string>> fileAnswers_;
    std::deque<Callback<void(std::vector<std::string>)>> fileChoosers_;
};

}  // namespace NuvriUIKit
