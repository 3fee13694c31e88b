#pragma once

#include "platform/core/dates/DateFormatter.h"

namespace NuvriUIKit {

/// Sets the current locale and time zone for as long as it lives; then the system's hold again.
class ScopedRegion {
public:
    explicit ScopedRegion(std::string_view locale, std::string_view timeZone = "UTC") {
        Locale::setCurrent(Locale(locale));
        TimeZone::setCurrent(TimeZone::named(timeZone).value());
    }
    ScopedRegion(const ScopedRegion&) = delete;
    ~ScopedRegion() {
        Locale::setCurrent({});
        TimeZone::setCurrent({});
    }
};

/// A moment in the current time zone.
inline Date localDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return Calendar().date({year, month, day, hour, minute, second}).value();
}

/// "2024-03-09 14:05:00", in the current time zone.
inline std::string localText(Date date) {
    return DateFormatter{.dateFormat = "yyyy-MM-dd HH:mm:ss", .locale = Locale("en")}.string(date);
}

}  // namespace NuvriUIKit
