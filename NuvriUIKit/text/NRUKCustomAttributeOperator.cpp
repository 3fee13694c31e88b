/*
 * Offers the runs of a text that have custom attributes to an operator and puts its replacements
 * in their place. Each run is read from the unchanged input while the changes go to a copy, so no
 * replacement is offered again in the same pass. The manager's own operator is asked first and the
 * shared manager's next.
 */
#include "NuvriUIKit/text/NRUKCustomAttributeOperator.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace NuvriUIKit {
namespace {

using Run = NSAttributedString::Run;

constexpr std::string_view standardKeys[] = {
    NSForegroundColorAttributeName, NSFontAttributeName,           NSParagraphStyleAttributeName, NSKernAttributeName,
    NSUnderlineStyleAttributeName,  NSUnderlineColorAttributeName,
};

std::optional<NSAttributedString> replacementFor(const Run& run, const NSAttributedString& text,
                                                 NRUKCustomAttributeOperator& attributeOperator) {
    const std::vector<NSTextAttribute> attributes = run.attributes->all();
    // The attributes are tried from last to first and the first replacement ends the search, so a
    // run is replaced through one attribute at most.
    for (auto attribute = attributes.rbegin(); attribute != attributes.rend(); ++attribute) {
        if (std::ranges::count(standardKeys, attribute->key) > 0)
            continue;
        const NSAttributedString original = text.attributedSubstring(run.range);
        auto replacement = attributeOperator.replace(original, *attribute);
        const Ref fallback = NRUKCustomAttributeOperatorManager::shared().operator_();
        // When the shared manager itself is at work both operators are the same, and asking twice
        // is spared.
        if (!replacement && fallback && fallback != &attributeOperator)
            replacement = fallback->replace(original, *attribute);
        if (replacement)
            return replacement;
    }
    return std::nullopt;
}

}  // namespace

NRUKCustomAttributeOperatorManager& NRUKCustomAttributeOperatorManager::shared() {
    static auto& instance = immortal(make<NRUKCustomAttributeOperatorManager>());
    return instance;
}

std::optional<NSAttributedString> NRUKCustomAttributeOperatorManager::replacingRuns(NSAttributedString text) const {
    // This reference keeps the operator alive even if its own `replace` sets another on this
    // manager.
    const Ref attributeOperator = attributeOperator_;
    if (!attributeOperator)
        return std::nullopt;

    // Going backwards keeps the ranges of the runs still to come valid.
    std::optional<NSAttributedString> result;
    const auto runs = text.runs();
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        if (const auto replacement = replacementFor(*run, text, *attributeOperator)) {
            if (!result)
                result = text;
            result->replaceCharacters(run->range, *replacement);
        }
    }
    return result;
}

}  // namespace NuvriUIKit
