// Arithmetic on balances and counters, which stop at their limits instead of wrapping.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace cb {

template <std::integral T>
requires(sizeof(T) < sizeof(int64_t)) constexpr T SaturatingAdd(T a_value, int64_t a_delta)
{
    return static_cast<T>(
        std::clamp<int64_t>(a_value + a_delta, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

} // namespace cb
