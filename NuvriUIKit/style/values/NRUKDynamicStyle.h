#pragma once

#include "platform/core/FatalError.h"
#include "platform/core/NSObject.h"

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace NuvriUIKit {

/// Style values of any type by name, for a component whose look does not have a fixed set of them.
class NRUKDynamicStyle {
public:
    /// None when the name holds nothing. Asking for another type than was stored stops the process.
    template <class T> std::optional<T> get(std::string_view name) const {
        const auto entry = properties_.find(name);
        if (entry == properties_.end())
            return std::nullopt;
        if (const T* value = std::any_cast<T>(&entry->second))
            return *value;
        fatalError("The style value \"" + entry->first + "\" is of another type");
    }

    /// Replaces whatever the name holds.
    template <class T> void set(std::string_view name, T value) { properties_[std::string(name)] = std::move(value); }

    /// An absent value removes the name.
    template <class T> void set(std::string_view name, std::optional<T> value) {
        if (value)
            set(name, std::move(*value));
        else
            set(name, std::nullopt);
    }

    template <class T> void set(std::string_view name, Ref<T> object) {
        if (object)
            properties_[std::string(name)] = std::move(object);
        else
            set(name, std::nullopt);
    }

    void set(std::string_view name, std::nullopt_t) { properties_.erase(std::string(name)); }

private:
    std::map<std::string, std::any, std::less<>> properties_;
};

}  // namespace NuvriUIKit
