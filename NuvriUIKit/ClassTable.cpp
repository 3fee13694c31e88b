#include "platform/core/NSClass.h"

namespace NuvriUIKit {
namespace {

// One row for each class that archives and interface files may name, sorted.
constexpr NSClass classes[] = {
    NSClass::of<NSObject>(),
};

}  // namespace

std::span<const NSClass> builtInClasses() {
    return classes;
}

}  // namespace NuvriUIKit
