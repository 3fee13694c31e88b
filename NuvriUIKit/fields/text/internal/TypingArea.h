#pragma once

#include "platform/core/NSObject.h"

namespace NuvriUIKit {

class NRUKImageButton;
class NSTextField;
class NSTextFieldDelegate;

/// The set-up that the named field and the search field both give to their input and to the button beside it.
namespace TypingArea {

/// Leaves only the text to be seen: the owner draws the box and shows the focus.
void setUp(NSTextField& input, NSTextFieldDelegate& owner);

/// A square button, hidden at first, that is for the pointer alone and leaves the focus where it is.
Ref<NRUKImageButton> makeButton();

void setEnabled(NSTextField& input, NRUKImageButton& button, bool enabled);
void setSingleLine(NSTextField& input, bool isSingleLine);

/// For a click in the box but beside the text: starts the editing, or lets it go on.
void focus(NSTextField& input);

}  // namespace TypingArea
}  // namespace NuvriUIKit
