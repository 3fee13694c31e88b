#pragma once

#include "platform/core/FatalError.h"
#include "platform/core/NSObject.h"

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace NuvriUIKit {

/// Style values of any type by name, for a component whose look does not have a fixed set of them.
class NRUKDynamicStyle {
public:
    /// None when the name holds nothing. Asking for another type than was stored stops the process; an object may be
    /// asked for as any of its classes.
    template <class T> std::optional<T> get(std::string_view name) const {
        const auto entry = properties_.find(name);
        if (entry == properties_.end())
            return std::nullopt;
        if (auto value = cast(entry->second, std::type_identity<T>()))
            return value;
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
            properties_[std::string(name)] = Ref<NSObject>(as<NSObject>(object));
        else
            set(name, std::nullopt);
    }

    void set(std::string_view name, std::nullopt_t) { properties_.erase(std::string(name)); }

private:
    template <class T> static std::optional<T> cast(const std::any& stored, std::type_identity<T>) {
        const T* value = std::any_cast<T>(&stored);
        return value ? std::optional(*value) : std::nullopt;
    }

    template <class T> static std::optional<Ref<T>> cast(const std::any& stored, std::type_identity<Ref<T>>) {
        const auto* object = std::any_cast<Ref<NSObject>>(&stored);
        T* value = object ? as<T>(*object) : nullptr;
        return value ? std::optional<Ref<T>>(value) : std::nullopt;
    }

    std::map<std::string, std::any, std::less<>> properties_;
};

}  // namespace NuvriUIKit
