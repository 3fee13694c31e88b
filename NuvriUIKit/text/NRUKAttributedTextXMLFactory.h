#pragma once

#include "NuvriUIKit/style/fonts/NRUKFontSettings.h"
#include "platform/text/NSAttributedString.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace NuvriUIKit {

/// The tags of a markup by name, and how each one's text looks.
using NRUKTagStyles = std::map<std::string, NRUKFontSettings>;

/// Renders the tag markup: "[title]Done[/title] in [em]3[/em] steps". Only the names of the given styles are tags; they
/// compare under canonical equivalence, and case matters. Everything else is text, and there are no escapes. A run
/// takes the style of its innermost tag alone.
class NRUKAttributedTextXMLFactory {
public:
    NRUKAttributedTextXMLFactory() = delete;

    /// None when the tags do not nest. `paragraph`, if given, replaces the paragraph style of every run.
    static std::optional<NSAttributedString>
    createAttributedText(std::string_view text, const NRUKTagStyles& stylesToTags, const NRUKFontSettings& defaultStyle,
                         const std::optional<NSParagraphStyle>& paragraph = {});

    /// The same, except that rejected markup comes back as it stands, tags included, in the default style.
    static NSAttributedString createAttributedOrRawText(std::string_view text, const NRUKTagStyles& stylesToTags,
                                                        const NRUKFontSettings& defaultStyle,
                                                        const std::optional<NSParagraphStyle>& paragraph = {});
};

}  // namespace NuvriUIKit
