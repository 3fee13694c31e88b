#pragma once

#include "platform/core/Callback.h"
#include "platform/core/FatalError.h"

#include <atomic>
#include <mutex>
#include <type_traits>
#include <utility>

namespace NuvriUIKit {

template <class Signature> class DesignToken;

/// Makes a token that stops the process with `message` when it is called before the host has installed a function.
struct RequiredToken {
    const char* message = "Not set";
};

/// Makes a token that takes the function which `source` holds when the token is first used, and is independent of it
/// from then on.
template <class Signature> struct SeededFrom {
    constexpr explicit SeededFrom(const DesignToken<Signature>& source) : source(&source) {}

    const DesignToken<Signature>* source;
};

/// Returns every token to how the process began: stock, not installed or not yet seeded. With it a test takes a theme
/// down again.
void resetDesignTokens();

namespace detail {

void runOnTokenReset(Callback<void()> undo);

/// Held while a token takes its first function; a seeded token's source may itself be seeded.
std::recursive_mutex& seedingMutex();

template <class Function, class Value, class... Keys>
concept StatelessFunction = std::is_empty_v<Function> && std::is_invocable_r_v<Value, Function, Keys...>;

}  // namespace detail

/// A default that the host may replace: call it for its value, or assign it a function or another token. A replacement
/// counts from the next call. Tokens are `constinit` globals, and a `const` one cannot be replaced:
///
///     constinit DesignToken<CGFloat()> lineWidth{[] { return 1.0; }};
///     constinit DesignToken<CGSize(Size)> size{RequiredToken{}};
///     constinit DesignToken<NRUKGradient()> gradient{SeededFrom(defaultGradient)};
template <class Value, class... Keys> class DesignToken<Value(Keys...)> {
public:
    using Function = Callback<Value(Keys...)>;

    constexpr explicit DesignToken(Value (*stock)(Keys...)) : stock_(stock) {}
    constexpr explicit DesignToken(RequiredToken required) : message_(required.message) {}
    constexpr explicit DesignToken(SeededFrom<Value(Keys...)> seed) : source_(seed.source) {}

    template <detail::StatelessFunction<Value, Keys...> Stock>
    constexpr explicit DesignToken(Stock) : stock_([](Keys... keys) -> Value { return Stock{}(keys...); }) {}

    DesignToken(const DesignToken&) = delete;

    /// Takes the function that `other` holds now; later replacements of `other` do not show here.
    DesignToken& operator=(const DesignToken& other) {
        if (this != &other)
            hold(other.function());
        return *this;
    }

    DesignToken& operator=(Function function) {
        hold(std::move(function));
        return *this;
    }

    Value operator()(Keys... keys) const {
        seed();
        const Function* held = held_.load(std::memory_order_acquire);
        return held ? (*held)(keys...) : stockValue(keys...);
    }

    /// The function that the token holds now, for a replacement that builds on it.
    Function function() const {
        seed();
        if (const Function* held = held_.load(std::memory_order_acquire))
            return *held;
        return [this](Keys... keys) { return stockValue(keys...); };
    }

private:
    Value stockValue(Keys... keys) const {
        if (!stock_)
            fatalError(message_);
        return stock_(keys...);
    }

    // Tokens are read on the main thread, but a seeded one takes its source once even if two threads reach it.
    void seed() const {
        if (!source_ || held_.load(std::memory_order_acquire))
            return;
        const std::lock_guard lock(detail::seedingMutex());
        if (!held_.load(std::memory_order_relaxed))
            hold(source_->function());
    }

    // The function is in place before the token is seen to hold it.
    void hold(Function function) const {
        Function* held = held_.load(std::memory_order_acquire);
        if (!held) {
            const std::lock_guard lock(detail::seedingMutex());
            held = held_.load(std::memory_order_relaxed);
            if (!held) {
                held_.store(new Function(std::move(function)), std::memory_order_release);
                detail::runOnTokenReset([this] { delete held_.exchange(nullptr); });
                return;
            }
        }
        *held = std::move(function);
    }

    Value (*stock_)(Keys...) = nullptr;
    const char* message_ = "";
    const DesignToken* source_ = nullptr;

    // A pointer that owns nothing leaves the token without a destructor, which would have to be registered at load
    // time.
    mutable std::atomic<Function*> held_ = nullptr;
};

}  // namespace NuvriUIKit
