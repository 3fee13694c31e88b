#pragma once

#include "platform/core/Callback.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace NuvriUIKit {

struct NSNotification {
    std::string_view name;
    NSObject* object = nullptr;
};

/// Tells whoever observes a name that something happened, in the order in which they began to observe.
class NotificationCenter {
public:
    class Observation;

    static NotificationCenter& default_();

    /// Calls `block` for each notification of that name about `object`, or about anything when there is no object, for
    /// as long as the result is kept.
    [[nodiscard]] Ref<Observation> addObserver(std::string_view name, const NSObject* object,
                                               Callback<void(const NSNotification&)> block);

    /// An observer added meanwhile does not get this notification, nor does one that was removed.
    void post(std::string_view name, NSObject* object = nullptr);

private:
    using Subject = std::pair<std::string_view, const NSObject*>;
    using Observers = std::multimap<Subject, Observation*>;

    NotificationCenter() = default;

    std::set<std::string, std::less<>> names_;
    Observers observers_;
    std::uint64_t nextSerial_ = 0;
};

using NSObservation = NotificationCenter::Observation;

/// One observer's registration, which ends when it is released.
class NotificationCenter::Observation final : public NSObject {
public:
    ~Observation() override;

private:
    friend class NotificationCenter;

    Callback<void(const NSNotification&)> block_;
    Weak<const NSObject> object_;
    Observers::iterator entry_;
    std::uint64_t serial_ = 0;
};

}  // namespace NuvriUIKit
