// Look-ups in short lists whose order matters, where a map would lose that order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ranges>
#include <vector>

namespace cb {

template <class List, class T>
bool Contains(const List& a_list, const T& a_item)
{
    return std::ranges::find(a_list, a_item) != std::ranges::end(a_list);
}

// Appends the item unless it is listed, and tells whether it did.
template <class List, class T>
bool AddUnique(List& a_list, const T& a_item)
{
    if (Contains(a_list, a_item))
        return false;
    a_list.push_back(a_item);
    return true;
}

// The first item whose projection equals the key, or null.
template <class List, class Key, class Projection>
auto* FindBy(List& a_list, const Key& a_key, Projection a_projection)
{
    const auto found = std::ranges::find(a_list, a_key, a_projection);
    return found == std::ranges::end(a_list) ? nullptr : &*found;
}

// The same in a list of shared pointers.
template <class T, class Key, class Projection>
std::shared_ptr<T> FindShared(const std::vector<std::shared_ptr<T>>& a_list, const Key& a_key, Projection a_projection)
{
    const auto* found = FindBy(a_list, a_key, a_projection);
    return found ? *found : nullptr;
}

// The item at an index that may come from outside, or null.
template <class List>
auto* ItemAt(List& a_list, int64_t a_index)
{
    return a_index < 0 || a_index >= std::ssize(a_list) ? nullptr : &a_list[static_cast<size_t>(a_index)];
}

} // namespace cb
