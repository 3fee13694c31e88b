#pragma once

#include "NuvriUIKit/text/NRUKAttributedTextXMLFactory.h"

#include <string_view>

namespace NuvriUIKit {

class NSTextField;

/// Makes the field plain static text that is placed by constraints.
void setupAsLabel(NSTextField& field);

void drawBackground(NSTextField& field, Ref<NSColor> color);

/// Styles the first occurrence of `expression`, if there is one.
void applyStyle(NSTextField& field, const NRUKFontSettings& style, std::string_view expression);

/// Renders the field's text as tag markup, in the field's own paragraph style. Malformed markup stays as it is.
void applyStylesToTags(NSTextField& field, const NRUKTagStyles& stylesToTags, const NRUKFontSettings& defaultStyle);

}  // namespace NuvriUIKit
