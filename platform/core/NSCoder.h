#pragma once

#include "platform/core/FileManager.h"
#include "platform/core/NSObject.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace NuvriUIKit {

/// An object that can be archived. It comes back through a constructor that takes an `NSCoder&` if its class has one,
/// else through its default constructor and `initWithCoder`. The class must be visible by name (see NSClass.h).
class NSCoding {
public:
    virtual ~NSCoding() = default;
    virtual void encode(NSCoder& coder) const = 0;
};

/// The values of one object by key, on their way into an archive or out of an archive or an interface file. Decoding
/// gives none for a key that is absent or holds something else.
class NSCoder {
public:
    using Value = std::variant<std::string, std::vector<double>, Ref<NSObject>>;
    using Values = std::map<std::string, Value, std::less<>>;

    void encodeBool(bool value, std::string_view key);
    void encodeDoubles(std::vector<double> values, std::string_view key);
    void encodeString(std::string value, std::string_view key);
    void encodeData(const Data& value, std::string_view key);

    /// The object must adopt `NSCoding`. No object leaves the key absent.
    void encodeObject(Ref<NSObject> object, std::string_view key);

    /// Truth values and numbers are also read from text, which is all that an interface file has: "true", "0 0 8 1.5".
    std::optional<bool> decodeBool(std::string_view key) const;
    std::optional<double> decodeDouble(std::string_view key) const;
    std::optional<std::vector<double>> decodeDoubles(std::string_view key) const;
    std::optional<std::string> decodeString(std::string_view key) const;
    std::optional<Data> decodeData(std::string_view key) const;

    template <class T> Ref<T> decodeObject(std::string_view key) const {
        const auto* object = std::get_if<Ref<NSObject>>(find(key));
        return object ? as<T>(*object) : nullptr;
    }

    bool containsValue(std::string_view key) const { return find(key) != nullptr; }
    const Values& values() const { return values_; }

    /// Says that the object cannot be decoded, or encoded. The whole archive or interface file then gives nothing.
    void fail() { failed_ = true; }
    bool hasFailed() const { return failed_; }

private:
    const Value* find(std::string_view key) const;

    Values values_;
    bool failed_ = false;
};

}  // namespace NuvriUIKit
