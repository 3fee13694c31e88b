#pragma once

#include "platform/core/NSRunLoop.h"

#include <compare>
#include <optional>

namespace NuvriUIKit {

/// A moment in time, apart from any calendar or time zone.
struct Date {
    NSTimeInterval timeIntervalSince1970 = 0;

    /// The wall clock of the main run loop's driver.
    static Date now() { return {NSRunLoop::main().driver().timeIntervalSince1970()}; }

    Date addingTimeInterval(NSTimeInterval interval) const { return {timeIntervalSince1970 + interval}; }

    auto operator<=>(const Date&) const = default;
};

/// A date in a calendar's terms. Months and days count from 1, and weekday 1 is Sunday.
struct DateComponents {
    std::optional<int> year{};
    std::optional<int> month{};
    std::optional<int> day{};
    std::optional<int> hour{};
    std::optional<int> minute{};
    std::optional<int> second{};
    std::optional<int> weekday{};
    std::optional<int> weekOfMonth{};

    bool operator==(const DateComponents&) const = default;
};

}  // namespace NuvriUIKit
