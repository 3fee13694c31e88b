/*
 * Fills the gaps in a copy of the source text, empty if unset, with the label's attributes, and
 * keeps it until the cache is cleared.
 */
#include "NuvriUIKit/text/NRUKAttributedStringBuilder.h"

namespace NuvriUIKit {

const NSAttributedString& NRUKAttributedStringBuilder::build() {
    if (!attributedStringCache) {
        attributedStringCache = attributedString.value_or(NSAttributedString());
        attributedStringCache->addMissingAttributes(attributes.makeStringAttributes());
    }
    return *attributedStringCache;
}

}  // namespace NuvriUIKit
