/*
 * Turns a key event into an editing command by going through a fixed table from top to bottom.
 * `textCommandFor` returns the command of the first binding that `matches` accepts, or nothing if
 * the key stands for no command. The order of the table matters, because a binding also accepts
 * its keys with Shift added.
 */
#include "platform/controls/text/NSTextCommand.h"

#include "platform/views/events/NSEvent.h"

#include <string_view>

namespace NuvriUIKit {
namespace {

using enum NSTextCommand;
using Modifiers = NSEvent::ModifierFlags;

constexpr Modifiers plain;
constexpr Modifiers shift = NSEvent::Modifier::shift;
constexpr Modifiers control = NSEvent::Modifier::control;

struct Binding {
    std::uint16_t keyCode;
    Modifiers modifiers;
    NSTextCommand command;
    // Tells apart the shortcuts that share `KeyCode::other`. When empty, the key code and
    // modifiers decide alone.
    std::string_view letter{};
};

// The first match counts, so a binding with Shift stands before its twin without.
constexpr Binding bindings[] = {
    {KeyCode::return_, plain, insertNewline},
    {KeyCode::keypadEnter, plain, insertNewline},
    {KeyCode::tab, shift, insertBacktab},
    {KeyCode::tab, plain, insertTab},
    {KeyCode::escape, plain, cancelOperation},
    {KeyCode::leftArrow, plain, moveLeft},
    {KeyCode::leftArrow, control, moveWordLeft},
    {KeyCode::rightArrow, plain, moveRight},
    {KeyCode::rightArrow, control, moveWordRight},
    {KeyCode::upArrow, plain, moveUp},
    {KeyCode::downArrow, plain, moveDown},
    {KeyCode::home, plain, moveToBeginningOfLine},
    {KeyCode::home, control, moveToBeginningOfDocument},
    {KeyCode::end, plain, moveToEndOfLine},
    {KeyCode::end, control, moveToEndOfDocument},
    {KeyCode::backspace, control | shift, deleteToBeginningOfLine},
    {KeyCode::backspace, control, deleteWordBackward},
    {KeyCode::backspace, plain, deleteBackward},
    {KeyCode::forwardDelete, control | shift, deleteToEndOfLine},
    {KeyCode::forwardDelete, control, deleteWordForward},
    {KeyCode::forwardDelete, shift, cut},
    {KeyCode::forwardDelete, plain, deleteForward},
    {KeyCode::insert, control, copy},
    {KeyCode::insert, shift, paste},
    {KeyCode::other, control, selectAll, "a"},
    {KeyCode::other, control, cut, "x"},
    {KeyCode::other, control, copy, "c"},
    {KeyCode::other, control, paste, "v"},
};

bool matches(const Binding& binding, const NSEvent& event) {
    // Shift is the one extra modifier let through. Control+Shift+Left has no binding of its own
    // and gives `moveWordLeft`, while Control+Shift+Backspace meets `deleteToBeginningOfLine`
    // before it can reach `deleteWordBackward`.
    return event.keyCode == binding.keyCode &&
           (event.modifierFlags == binding.modifiers || event.modifierFlags == (binding.modifiers | shift)) &&
           (binding.letter.empty() || event.charactersIgnoringModifiers == binding.letter);
}

}  // namespace

std::optional<NSTextCommand> textCommandFor(const NSEvent& event) {
    for (const Binding& binding : bindings) {
        if (matches(binding, event))
            return binding.command;
    }
    return {};
}

}  // namespace NuvriUIKit
