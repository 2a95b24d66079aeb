// The check of an index into any list.
#pragma once

#include <concepts>
#include <iterator>
#include <utility>

namespace cb::IListExtensions {

bool InBounds(const auto& a_list, std::integral auto a_index)
{
    return std::cmp_greater_equal(+a_index, 0) && std::cmp_less(+a_index, std::size(a_list));
}

} // namespace cb::IListExtensions
