/*
 * Finds the locale and time zone in force: an override set by the process wins, and otherwise the
 * environment or the system is asked anew. Each of the two settings has one shared override behind
 * a mutex, so it may be read and replaced from different threads. Text and digits are left to ICU.
 */
#include "platform/core/dates/Locale.h"

#include "platform/core/internal/ICUDates.h"
#include "platform/core/internal/PosixLocale.h"

#include <unicode/numberformatter.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace NuvriUIKit {
namespace {

/// What the process has put in place of the system's setting, if anything.
template <class Setting> class Override {
public:
    static Override& shared() {
        // One for each type of setting, and never destroyed, so it stays usable during exit.
        static auto& instance = *new Override;
        return instance;
    }

    std::optional<Setting> get() {
        const std::scoped_lock lock(mutex_);
        // The copy is made while the lock is held, so a later `set` cannot change what the caller
        // got.
        return setting_;
    }

    void set(std::optional<Setting> setting) {
        const std::scoped_lock lock(mutex_);
        setting_ = std::move(setting);
    }

private:
    std::mutex mutex_;
    std::optional<Setting> setting_;
};

}  // namespace

Locale::Locale(std::string_view identifier) : identifier_(identifier) {
    // Both spellings end up the same, so "de_CH" equals "de-CH" when compared.
    std::ranges::replace(identifier_, '_', '-');
}

Locale Locale::current() {
    if (auto locale = Override<Locale>::shared().get())
        return *locale;
    const std::string tag = languageTag(posixLocaleName("LC_TIME"));
    return Locale(tag.empty() ? "en-US" : tag);
}

void Locale::setCurrent(std::optional<Locale> locale) {
    Override<Locale>::shared().set(std::move(locale));
}

bool Locale::isRightToLeft() const {
    return toICU(*this).isRightToLeft();
}

// The minimum pads with zeros and never cuts: with 2 digits, 7 gives "07" in English and 123 stays
// whole.
std::string Locale::formatInteger(int number, int minimumDigits) const {
    UErrorCode status = U_ZERO_ERROR;
    const auto formatter = icu::number::NumberFormatter::withLocale(toICU(*this))
                               .grouping(UNUM_GROUPING_OFF)
                               .integerWidth(icu::number::IntegerWidth::zeroFillTo(minimumDigits));
    return fromICU(formatter.formatInt(number, status).toString(status));
}

std::optional<TimeZone> TimeZone::named(std::string_view identifier) {
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(toICU(identifier)));
    // ICU does not return null for a name it does not know, but its "unknown" zone, so that is
    // what has to be tested.
    if (*zone == icu::TimeZone::getUnknown())
        return {};
    return TimeZone(identifier);
}

TimeZone TimeZone::current() {
    if (auto timeZone = Override<TimeZone>::shared().get())
        return *timeZone;

    const std::unique_ptr<icu::TimeZone> system(icu::TimeZone::createDefault());
    icu::UnicodeString identifier;
    if (auto timeZone = named(fromICU(system->getID(identifier))))
        return *timeZone;

    // A `TZ` such as "XYZ-3" has no name in the database, only its offset.
    const int minutes = system->getRawOffset() / U_MILLIS_PER_MINUTE;
    // Packs hours and minutes into one number: 330 minutes give 5 * 100 + 30 = 530, written
    // "GMT+0530". The sign is written separately, hence the absolute values.
    const int hoursAndMinutes = std::abs(minutes) / 60 * 100 + std::abs(minutes) % 60;
    // English keeps the digits ASCII, whatever the current locale is, since this is an identifier
    // and not text for the user.
    return TimeZone((minutes < 0 ? "GMT-" : "GMT+") + Locale("en").formatInteger(hoursAndMinutes, 4));
}

void TimeZone::setCurrent(std::optional<TimeZone> timeZone) {
    Override<TimeZone>::shared().set(std::move(timeZone));
}

}  // namespace NuvriUIKit
