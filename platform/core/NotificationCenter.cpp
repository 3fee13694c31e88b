#include "platform/core/NotificationCenter.h"

#include <algorithm>
#include <vector>

namespace NuvriUIKit {

NotificationCenter& NotificationCenter::default_() {
    static auto& center = *new NotificationCenter;
    return center;
}

Ref<NSObservation> NotificationCenter::addObserver(std::string_view name, const NSObject* object,
                                                   Callback<void(const NSNotification&)> block) {
    auto observation = make<Observation>();
    observation->block_ = std::move(block);
    observation->object_ = object;
    observation->serial_ = nextSerial_++;
    // Names are kept once: most are known already, and emplacing one would make and drop a node to find that out.
    auto known = names_.find(name);
    if (known == names_.end())
        known = names_.emplace(name).first;
    observation->entry_ = observers_.emplace(Subject(*known, object), observation.get());
    return observation;
}

void NotificationCenter::post(std::string_view name, NSObject* object) {
    std::vector<std::pair<std::uint64_t, Weak<Observation>>> receivers;
    const auto collect = [&](const NSObject* subject) {
        // The weak reference tells the observed object from a later one at the same address.
        for (auto [entry, end] = observers_.equal_range({name, subject}); entry != end; ++entry)
            if (entry->second->object_ == subject)
                receivers.emplace_back(entry->second->serial_, entry->second);
    };
    collect(nullptr);
    if (object)
        collect(object);
    std::ranges::sort(receivers, {}, [](const auto& receiver) { return receiver.first; });

    const Ref keep = object;
    for (const auto& [serial, receiver] : receivers)
        if (const Observation* observation = receiver.get())
            observation->block_({name, object});
}

NotificationCenter::Observation::~Observation() {
    default_().observers_.erase(entry_);
}

}  // namespace NuvriUIKit
