#pragma once

#include "NuvriUIKit/foundation/shapes/NRUKShape.h"

#include <functional>

namespace NuvriUIKit {

/// A function for a shape that answers with a member of `view`, or a function of it, and holds the view weakly.
template <class View, class Member> auto computed(View* view, Member member) {
    return weakly(view, [member](View& self, NRUKShape&) { return std::invoke(member, self); });
}

}  // namespace NuvriUIKit
