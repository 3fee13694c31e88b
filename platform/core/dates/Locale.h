#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace NuvriUIKit {

/// The conventions of a language and a region. Where they are unknown, the nearest known ones stand in.
class Locale {
public:
    /// "de-CH" or "de_CH".
    explicit Locale(std::string_view identifier);

    /// From the first of `LC_ALL`, `LC_TIME` and `LANG` that is set; "en-US" when that names no language.
    static Locale current();

    /// None brings back the environment's locale.
    static void setCurrent(std::optional<Locale> locale);

    /// In hyphen form.
    const std::string& identifier() const { return identifier_; }

    bool isRightToLeft() const;

    /// The number in this locale's digits, without grouping.
    std::string formatInteger(int number, int minimumDigits = 1) const;

    bool operator==(const Locale&) const = default;

private:
    std::string identifier_;
};

class TimeZone {
public:
    /// None for a name that is not in the time zone database, such as "Europe/Atlantis".
    static std::optional<TimeZone> named(std::string_view identifier);

    static TimeZone current();

    /// None brings back the system's time zone.
    static void setCurrent(std::optional<TimeZone> timeZone);

    const std::string& identifier() const { return identifier_; }

    bool operator==(const TimeZone&) const = default;

private:
    explicit TimeZone(std::string_view identifier) : identifier_(identifier) {}

    std::string identifier_;
};

}  // namespace NuvriUIKit
