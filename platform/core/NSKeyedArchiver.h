#pragma once

#include "platform/core/NSCoder.h"

#include <optional>

namespace NuvriUIKit {

class NSKeyedArchiver {
public:
    NSKeyedArchiver() = delete;

    /// An object with all that it refers to, each of them once. None when one of them does not adopt `NSCoding` or
    /// fails to encode, or when they refer to each other in a circle.
    static std::optional<Data> archivedData(const NSObject& root);
};

class NSKeyedUnarchiver {
public:
    NSKeyedUnarchiver() = delete;

    /// None when the archive is damaged, names an unknown class, or holds something other than a `T`.
    template <class T> static Ref<T> unarchivedObject(const Data& data) { return as<T>(unarchivedRoot(data)); }

private:
    static Ref<NSObject> unarchivedRoot(const Data& data);
};

}  // namespace NuvriUIKit
