#pragma once
#include <algorithm>
#include <iterator>
#include <vector>

namespace rt {

// Moves the items that match out of `from`, keeping both parts in their order. Callers act on the
// returned items afterwards, so what they do may add to `from` safely.
template <typename T, typename Pred>
std::vector<T> takeIf(std::vector<T>& from, Pred pred) {
    auto split = std::stable_partition(from.begin(), from.end(), [&](const T& t) { return !pred(t); });
    std::vector<T> taken(std::make_move_iterator(split), std::make_move_iterator(from.end()));
    from.erase(split, from.end());
    return taken;
}

}  // namespace rt
