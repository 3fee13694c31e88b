#pragma once

#include "NuvriUIKit/style/values/NRUKStatefulSettings.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace NuvriUIKit {

/// The last few results of a function that the controls of a kind call one after another with equal arguments. Copies
/// of a result share its storage, and so the controls share it too.
template <class Arguments, class Result> class RecentResults {
public:
    /// The result kept for arguments that `same` finds equal to these, or else the one that `make` gives, which is kept
    /// in place of the oldest.
    template <class Same, class Make> Result get(const Arguments& arguments, Same same, Make make) {
        const auto found =
            std::ranges::find_if(entries_, [&](const Entry& entry) { return same(entry.arguments, arguments); });
        if (found != entries_.end())
            return found->result;
        Result result = make();
        if (entries_.size() == capacity)
            entries_.erase(entries_.begin());
        entries_.push_back({arguments, result});
        return result;
    }

private:
    static constexpr std::size_t capacity = 8;

    struct Entry {
        Arguments arguments;
        Result result;
    };

    std::vector<Entry> entries_;
};

/// Whether every state shows the very same object in both.
template <class T> bool showSameObjects(const NRUKStatefulSettings<T>& first, const NRUKStatefulSettings<T>& second) {
    using enum NRUKStatefulViewStates;
    return std::ranges::all_of(std::array{normal, hover, pressed, disabled},
                               [&](NRUKStatefulViewStates state) { return first[state] == second[state]; });
}

}  // namespace NuvriUIKit
