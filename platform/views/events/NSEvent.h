#pragma once

#include "platform/core/NSRunLoop.h"
#include "platform/core/OptionSet.h"
#include "platform/graphics/Geometry.h"

#include <string>

namespace NuvriUIKit {

class NSWindow;

/// The codes of the keys that type no text. A backend translates to these; every other key has the code `other` and is
/// known by its characters.
namespace KeyCode {
inline constexpr std::uint16_t return_ = 36, tab = 48, space = 49, backspace = 51, escape = 53, keypadEnter = 76,
                               insert = 114, home = 115, pageUp = 116, forwardDelete = 117, end = 119, pageDown = 121,
                               leftArrow = 123, rightArrow = 124, downArrow = 125, upArrow = 126, other = 0xffff;
}  // namespace KeyCode

/// One piece of the user's input.
struct NSEvent {
    enum class Type : std::uint32_t {
        leftMouseDown = 1 << 0,
        leftMouseUp = 1 << 1,
        leftMouseDragged = 1 << 2,
        rightMouseDown = 1 << 3,
        rightMouseUp = 1 << 4,
        otherMouseDown = 1 << 5,
        otherMouseUp = 1 << 6,
        mouseMoved = 1 << 7,
        mouseEntered = 1 << 8,
        /// From a backend: the pointer has left the window. To a view: it has left a tracking area.
        mouseExited = 1 << 9,
        scrollWheel = 1 << 10,
        keyDown = 1 << 11,
        keyUp = 1 << 12,
        /// The input method has finished `characters`.
        insertText = 1 << 13,
        /// The input method's composition is now `characters`; empty when it was given up.
        markedText = 1 << 14,
    };
    using Mask = OptionSet<Type>;

    static constexpr Mask any{~0U};
    static constexpr Mask anyMouseDown{Type::leftMouseDown, Type::rightMouseDown, Type::otherMouseDown};
    static constexpr Mask anyMouseUp{Type::leftMouseUp, Type::rightMouseUp, Type::otherMouseUp};
    static constexpr Mask anyKeyboard{Type::keyDown, Type::keyUp, Type::insertText, Type::markedText};

    /// The longest time from one press to the next for the two to count as a double click.
    static constexpr NSTimeInterval doubleClickInterval = 0.4;

    enum class Modifier : std::uint8_t { shift = 1, control = 2, option = 4, command = 8 };
    using ModifierFlags = OptionSet<Modifier>;

    Type type{};
    /// For the keyboard, the application fills in its key window. None for input that went to another application.
    Weak<NSWindow> window{};
    CGPoint locationInWindow{};
    ModifierFlags modifierFlags{};

    /// How far the content should move, in points: positive is to the right and downwards.
    CGPoint scrollingDelta{};

    std::uint16_t keyCode = KeyCode::other;
    /// The text that the key types: none for a key without text, or while Control or Command is held.
    std::string characters{};
    /// The key's own lower-case letter or sign, for shortcuts.
    std::string charactersIgnoringModifiers{};
    bool isARepeat{};
    /// Where the caret stands within marked text, in UTF-16 code units.
    std::size_t markedTextCaret{};

    // Filled in when the event is posted.
    int clickCount{};
    NSTimeInterval timestamp{};
    std::uint64_t eventNumber{};

    /// Whether the two are the same posted event.
    bool operator==(const NSEvent& other) const { return eventNumber == other.eventNumber && type == other.type; }
};

/// Watches events for as long as it is kept. It may be released while it runs.
class NSEventMonitor final : public NSObject {
public:
    enum class Verdict { pass, swallow };

    /// Sees this application's events before they are dispatched, the newest monitor first.
    [[nodiscard]] static Ref<NSEventMonitor> local(NSEvent::Mask mask, Callback<Verdict(const NSEvent&)> handler);

    /// Hears of clicks that went elsewhere. The desktop shows no such click, so a left mouse-up without a window stands
    /// for it whenever the application loses activation or a popup loses the pointer.
    [[nodiscard]] static Ref<NSEventMonitor> global(NSEvent::Mask mask, Callback<void(const NSEvent&)> handler);

private:
    friend class NSApplication;

    static Ref<NSEventMonitor> install(std::vector<Weak<NSEventMonitor>>& monitors, NSEvent::Mask mask,
                                       Callback<Verdict(const NSEvent&)> handler);

    NSEvent::Mask mask_;
    Callback<Verdict(const NSEvent&)> handler_;
};

}  // namespace NuvriUIKit
