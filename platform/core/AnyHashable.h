#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace NuvriUIKit {

namespace detail {

/// All integers count as one type, and so do all kinds of text.
template <class T>
using CommonForm = std::conditional_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, std::int64_t,
                                      std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>>;

template <class T, class Self>
concept Hashable = !std::same_as<T, Self> && requires(const CommonForm<T>& value, const CommonForm<T>& other) {
    std::hash<CommonForm<T>>()(value);
    value == other;
};

}  // namespace detail

/// An identity made of any value that can be hashed and compared. Values of different types are never equal.
class AnyHashable {
public:
    template <detail::Hashable<AnyHashable> T>
    AnyHashable(T value)
        : box_(std::make_shared<Box<detail::CommonForm<T>>>(detail::CommonForm<T>(std::move(value)))) {}

    std::size_t hashValue() const { return box_->hashValue(); }
    bool operator==(const AnyHashable& other) const { return box_->equals(*other.box_); }

private:
    struct AnyBox {
        virtual ~AnyBox() = default;
        virtual std::size_t hashValue() const = 0;
        virtual bool equals(const AnyBox& other) const = 0;
    };

    template <class T> struct Box final : AnyBox {
        explicit Box(T boxed) : value(std::move(boxed)) {}

        std::size_t hashValue() const override { return std::hash<T>()(value); }
        bool equals(const AnyBox& other) const override {
            const auto* same = dynamic_cast<const Box*>(&other);
            return same && same->value == value;
        }

        T value;
    };

    std::shared_ptr<const AnyBox> box_;
};

}  // namespace NuvriUIKit

template <> struct std::hash<NuvriUIKit::AnyHashable> {
    std::size_t operator()(const NuvriUIKit::AnyHashable& value) const { return value.hashValue(); }
};
