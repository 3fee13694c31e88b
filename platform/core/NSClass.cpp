/*
 * Turns runtime type information into readable class names and finds classes by those names. The
 * index is built on first use from the built-in classes, and host classes are then added over
 * them; the full and the plain name lead to the same stored entry. Decoding runs the entry's own
 * decoder and then asks the coder whether it failed.
 */
#include "platform/core/NSClass.h"

#include "platform/core/internal/GLibPointers.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <map>

namespace NuvriUIKit {
namespace {

void replaceAll(std::string& text, std::string_view old, std::string_view replacement) {
    for (std::size_t at = 0; (at = text.find(old, at)) != text.npos; at += replacement.size())
        text.replace(at, old.size(), replacement);
}

class ClassIndex {
public:
    static ClassIndex& shared() {
        // Never destroyed, so a lookup still works while other statics are torn down at exit.
        static auto& index = *new ClassIndex;
        return index;
    }

    void add(NSClass added) {
        const NSClass& kept = classes_.emplace_back(added);
        byName_[plainClassName(kept.type())] = &kept;
        byName_[kept.name()] = &kept;
    }

    const NSClass* find(std::string_view name) const {
        const auto entry = byName_.find(name);
        return entry == byName_.end() ? nullptr : entry->second;
    }

private:
    ClassIndex() {
        for (const NSClass& builtIn : builtInClasses())
            add(builtIn);
    }

    // A deque leaves its elements in place as it grows at the end, which the pointers in the map
    // depend on.
    std::deque<NSClass> classes_;
    std::map<std::string, const NSClass*, std::less<>> byName_;
};

}  // namespace

std::string className(const std::type_info& type) {
    const CPointer<char, std::free> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    std::string name = demangled ? demangled.get() : type.name();
    replaceAll(name, "(anonymous namespace)::", "");
    replaceAll(name, "::", ".");
    return name;
}

std::string plainClassName(const std::type_info& type) {
    // The dots in a template's arguments belong to the name.
    const std::string name = className(type);
    // For "A.Box<B.C>" the backward search starts at the "<" and finds the dot after A, which
    // leaves "Box<B.C>". Without a dot, npos + 1 wraps to 0 and the whole name stays.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

const NSClass* NSClass::named(std::string_view name) {
    return ClassIndex::shared().find(name);
}

void NSClass::add(NSClass hostClass) {
    ClassIndex::shared().add(hostClass);
}

Ref<NSObject> NSClass::decode(NSCoder& coder) const {
    const Ref<NSObject> object = decoder_(coder);
    return coder.hasFailed() ? nullptr : object;
}

}  // namespace NuvriUIKit
