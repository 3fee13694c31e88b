#pragma once

#include "platform/core/NSCoder.h"

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

namespace NuvriUIKit {

/// The name of any class with its namespaces, joined by dots: "NuvriUIKit.NSView" for `className(typeid(view))`.
std::string className(const std::type_info& type);

/// The name of any class without its namespaces: "NSView".
std::string plainClassName(const std::type_info& type);

/// A subclass of `Base` as a value, whose objects are made from `Arguments`: `Class<NSWindow, CGRect>::of<NSPanel>()`.
template <class Base, class... Arguments> class Class {
public:
    template <detail::KindOf<Base> T> static constexpr Class of() {
        return Class(typeid(T), [](Arguments... arguments) -> Ref<Base> {
            return NuvriUIKit::make<T>(std::forward<Arguments>(arguments)...);
        });
    }

    Ref<Base> make(Arguments... arguments) const { return factory_(std::forward<Arguments>(arguments)...); }
    std::string name() const { return className(*type_); }

    bool operator==(const Class& other) const { return *type_ == *other.type_; }

private:
    using Factory = Ref<Base> (*)(Arguments...);

    constexpr Class(const std::type_info& type, Factory factory) : type_(&type), factory_(factory) {}

    const std::type_info* type_;
    Factory factory_;
};

/// A class that archives and interface files can ask for by name.
class NSClass {
public:
    template <detail::KindOf<NSObject> T> static constexpr NSClass of() {
        return NSClass(typeid(T), &decodeAs<T>, detail::KindOf<T, NSCoding>);
    }

    /// Finds a class by its full or its plain name; a host's classes come first, the latest foremost.
    static const NSClass* named(std::string_view name);

    /// Makes a host's class visible by name for the rest of the process: `NSClass::add(NSClass::of<Sidebar>());`
    static void add(NSClass hostClass);

    const std::type_info& type() const { return *type_; }
    std::string name() const { return className(*type_); }
    bool adoptsCoding() const { return adoptsCoding_; }

    /// A new object, from the constructor that takes the coder, or else from the default constructor and
    /// `initWithCoder`. None when the class has neither, or when the object reports a failure to the coder.
    Ref<NSObject> decode(NSCoder& coder) const;

private:
    using Decoder = Ref<NSObject> (*)(NSCoder&);

    constexpr NSClass(const std::type_info& type, Decoder decoder, bool adoptsCoding)
        : type_(&type), decoder_(decoder), adoptsCoding_(adoptsCoding) {}

    template <class T> static Ref<NSObject> decodeAs([[maybe_unused]] NSCoder& coder) {
        if constexpr (requires { new T(coder); }) {
            return make<T>(coder);
        } else if constexpr (requires { new T(); }) {
            Ref<NSObject> object = make<T>();
            object->initWithCoder(coder);
            return object;
        } else {
            return nullptr;
        }
    }

    const std::type_info* type_;
    Decoder decoder_;
    bool adoptsCoding_;
};

/// The library's own classes. Nearly all of them live above this folder, so the table is defined at the very top, in
/// ClassTable.cpp, where every one of them can be seen.
std::span<const NSClass> builtInClasses();

}  // namespace NuvriUIKit
