#pragma once

#include "platform/core/NSObject.h"

#include <functional>
#include <memory>

namespace NuvriUIKit {

namespace detail {

template <class Function, class Self, class Result, class... Arguments>
concept Callable = !std::same_as<Function, Self> && std::is_invocable_r_v<Result, Function&, Arguments...>;

}  // namespace detail

template <class Signature> class Callback;

/// A stored function, or none, that may replace itself or destroy its holder while it runs. Calling an empty callback
/// does nothing and gives the default value of its result.
template <class Result, class... Arguments> class Callback<Result(Arguments...)> {
public:
    constexpr Callback() noexcept = default;
    constexpr Callback(std::nullptr_t) noexcept {}

    template <detail::Callable<Callback, Result, Arguments...> Function> Callback(Function function) {
        if (Stored stored = std::move(function))
            function_ = std::make_shared<const Stored>(std::move(stored));
    }

    explicit operator bool() const noexcept { return function_ != nullptr; }

    Result operator()(Arguments... arguments) const {
        if (const auto function = function_)
            return (*function)(std::forward<Arguments>(arguments)...);
        if constexpr (std::is_void_v<Result> || std::is_default_constructible_v<Result>)
            return Result();
        else
            std::terminate();
    }

private:
    using Stored = std::function<Result(Arguments...)>;

    std::shared_ptr<const Stored> function_;
};

/// A closure that holds `owner` weakly. While the owner lives it calls `function`, a member function or one that takes
/// the owner first, and keeps the owner alive meanwhile; afterwards it gives the default value of the result.
template <class Owner, class Function> auto weakly(Owner* owner, Function function) {
    return [weak = Weak<Owner>(owner), function]<class... Arguments>(
               Arguments&&... arguments) -> std::invoke_result_t<const Function&, Owner&, Arguments...> {
        if (const Ref<Owner> strong = weak.lock())
            return std::invoke(function, *strong, std::forward<Arguments>(arguments)...);
        return std::invoke_result_t<const Function&, Owner&, Arguments...>();
    };
}

}  // namespace NuvriUIKit
