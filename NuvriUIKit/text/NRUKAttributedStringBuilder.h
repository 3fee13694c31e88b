#pragma once

#include "NuvriUIKit/text/NRUKTextAttributes.h"
#include "platform/text/NSAttributedString.h"

#include <optional>

namespace NuvriUIKit {

/// Lays a label's attributes under the runs of its source text. It is the label's own, and of no use to a host.
struct NRUKAttributedStringBuilder {
    NRUKTextAttributes attributes{};
    std::optional<NSAttributedString> attributedString{};

    /// The last result of `build`. Whoever changes the fields above clears it.
    std::optional<NSAttributedString> attributedStringCache{};

    /// Where a run of the source has an attribute of its own, that one wins.
    const NSAttributedString& build();
};

}  // namespace NuvriUIKit
