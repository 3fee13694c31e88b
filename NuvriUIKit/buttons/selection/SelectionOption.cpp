/*
 * Derives an option's defaults, its side room and its spoken title, from the views that its
 * `content` returns.
 */
#include "NuvriUIKit/buttons/selection/SelectionOption.h"

#include "platform/controls/text/NSTextField.h"

#include <algorithm>

namespace NuvriUIKit {

bool NRUKSelectionOptionProtocol::useWidePaddings() const {
    // One wide item is enough, and empty content gives false.
    return std::ranges::any_of(content(), &NRUKStackContentWrapper::useWidePaddings);
}

std::optional<std::string> NRUKSelectionOptionProtocol::accessibilityTitle() const {
    std::string joined;
    const char* separator = "";
    // The separator is empty for the first title only: "Inbox" and "New" give "Inbox. New".
    // Without titles the result is an empty string, not an absent one.
    for (const std::string& title : titles())
        joined += std::exchange(separator, ". ") + title;
    return joined;
}

std::vector<std::string> NRUKSelectionOptionProtocol::titles() const {
    std::vector<std::string> texts;
    // Looks at the content's own views, not at text fields nested inside them.
    for (const auto& item : content())
        if (const auto* field = as<NSTextField>(&item.view()))
            texts.push_back(field->stringValue());
    return texts;
}

}  // namespace NuvriUIKit
