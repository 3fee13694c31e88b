#pragma once

#include <optional>

namespace NuvriUIKit {

struct NSEvent;

/// What a key asks of a text editor, other than typing. Left and right are on screen, backward and forward in the text.
enum class NSTextCommand {
    insertNewline,
    insertTab,
    insertBacktab,
    cancelOperation,

    moveLeft,
    moveRight,
    moveUp,
    moveDown,
    moveWordLeft,
    moveWordRight,
    moveToBeginningOfLine,
    moveToEndOfLine,
    moveToBeginningOfDocument,
    moveToEndOfDocument,

    deleteBackward,
    deleteForward,
    deleteWordBackward,
    deleteWordForward,
    deleteToBeginningOfLine,
    deleteToEndOfLine,

    selectAll,
    cut,
    copy,
    paste,
};

/// The command that the desktop's conventions bind to a key. Shift makes no difference unless it has its own binding.
std::optional<NSTextCommand> textCommandFor(const NSEvent& event);

}  // namespace NuvriUIKit
