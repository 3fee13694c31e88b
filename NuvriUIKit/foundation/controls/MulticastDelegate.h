#pragma once

#include "platform/core/NSRunLoop.h"

#include <functional>
#include <vector>

namespace NuvriUIKit {

/// A set of delegates that are held weakly and told together, in no order that can be relied on.
template <class Delegate> class MulticastDelegate final : public NSObject {
public:
    void add(Weak<Delegate> delegate) {
        remove(delegate);
        delegates_.push_back(std::move(delegate));
    }

    void remove(const Weak<Delegate>& delegate) {
        std::erase_if(delegates_, [&](const Weak<Delegate>& entry) { return !entry || entry == delegate.get(); });
    }

    void operator+=(Weak<Delegate> delegate) { add(std::move(delegate)); }
    void operator-=(const Weak<Delegate>& delegate) { remove(delegate); }

    /// Calls the delegates that are in the set now and live until their turn. They may change the set or release it.
    void invoke(const std::function<void(Delegate&)>& invocation) const {
        for (const auto& entry : std::vector(delegates_.rbegin(), delegates_.rend()))
            if (const Ref delegate = entry.lock())
                invocation(*delegate);
    }

    /// Calls, in a later turn of `queue`, the delegates that are in the set by then.
    void invoke(NSRunLoop& queue, std::function<void(Delegate&)> invocation) const {
        queue.async([self = Ref(this), invocation = std::move(invocation)] { self->invoke(invocation); });
    }

private:
    std::vector<Weak<Delegate>> delegates_;
};

}  // namespace NuvriUIKit
