#pragma once

#include "platform/graphics/Geometry.h"

#include <string_view>

namespace NuvriUIKit {

/// A view that takes text from the input method while it is the key window's first responder. Text typed without
/// composition comes as ordinary key presses.
class NSTextInputClient {
public:
    virtual ~NSTextInputClient() = default;

    /// Replaces the marked text, or else the selection.
    virtual void insertText(std::string_view text) = 0;

    /// Shows the unfinished composition, with the caret that many UTF-16 code units into it. Empty text ends it.
    virtual void setMarkedText(std::string_view text, std::size_t caret) = 0;

    /// In window coordinates; the input method puts its candidates beside it. Read after every frame.
    virtual CGRect caretRectInWindow() const = 0;

    /// True for masked text, which an input method must neither show nor remember.
    virtual bool isSecureTextInput() const = 0;
};

}  // namespace NuvriUIKit
