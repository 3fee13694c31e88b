#pragma once

#include <span>
#include <string_view>

namespace NuvriUIKit {

/// A reader of outside input, which must take any bytes without a crash, a leak or a hang.
struct FuzzTarget {
    /// Also the folder in inputs/ that holds its seeds, and the inputs that once failed.
    std::string_view name;
    void (*read)(std::string_view input);
};

/// They need the sample theme.
std::span<const FuzzTarget> fuzzTargets();

}  // namespace NuvriUIKit
