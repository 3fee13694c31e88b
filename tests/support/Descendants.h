#pragma once

#include "platform/views/NSView.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace NuvriUIKit {

/// The views of that class in the tree of `view`, itself included, each before its subviews.
template <class T> std::vector<Ref<T>> descendants(NSView& view) {
    std::vector<Ref<T>> found;
    if (auto* match = as<T>(&view))
        found.push_back(match);
    for (const auto& subview : view.subviews())
        std::ranges::move(descendants<T>(*subview), std::back_inserter(found));
    return found;
}

}  // namespace NuvriUIKit
