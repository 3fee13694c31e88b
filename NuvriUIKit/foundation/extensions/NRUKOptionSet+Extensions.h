#pragma once

#include "platform/core/OptionSet.h"

#include <type_traits>
#include <vector>

namespace NuvriUIKit {

/// One set for each bit that is on, named or not, in ascending order.
template <class Option> std::vector<OptionSet<Option>> elements(OptionSet<Option> options) {
    using RawValue = typename OptionSet<Option>::RawValue;
    std::vector<OptionSet<Option>> found;
    for (std::make_unsigned_t<RawValue> bit = 1; bit != 0; bit <<= 1)
        if (const OptionSet<Option> element(static_cast<RawValue>(bit)); options.contains(element))
            found.push_back(element);
    return found;
}

}  // namespace NuvriUIKit
