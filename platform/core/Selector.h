#pragma once

#include "platform/core/Callback.h"

namespace NuvriUIKit {

/// The action of a target and action pair, or none: a member function that takes the sender or nothing.
class Selector {
public:
    Selector() = default;
    Selector(std::nullptr_t) {}

    template <class Target, class Result>
    Selector(Result (Target::*member)())
        : perform_([member](NSObject& object, NSObject&) {
              auto* target = as<Target>(&object);
              if (target)
                  (target->*member)();
              return target != nullptr;
          }) {}

    template <class Target, class Result, class Sender>
    Selector(Result (Target::*member)(Sender&))
        : perform_([member](NSObject& object, NSObject& origin) {
              auto* target = as<Target>(&object);
              auto* sender = as<Sender>(&origin);
              if (target && sender)
                  (target->*member)(*sender);
              return target && sender;
          }) {}

    explicit operator bool() const { return bool(perform_); }

    /// Calls the member on `target`; false when the target has no such member, or the member takes no such sender.
    bool perform(NSObject& target, NSObject& sender) const {
        const Ref keepTarget = &target, keepSender = &sender;
        return perform_(target, sender);
    }

private:
    Callback<bool(NSObject&, NSObject&)> perform_;
};

}  // namespace NuvriUIKit
