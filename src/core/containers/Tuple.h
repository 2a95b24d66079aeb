// A record of two to eight assignable items, item1 to item8, that is compared and hashed item by item.
#pragma once

#include <cstdint>
#include <functional>
#include <tuple>
#include <type_traits>

namespace cb {

// Stands for an item that a tuple does not have. Each position has a type of its own, so that none takes any room.
template <int Position>
struct NoItem {
    bool operator==(const NoItem&) const = default;
};

template <class T1, class T2, class T3 = NoItem<3>, class T4 = NoItem<4>, class T5 = NoItem<5>, class T6 = NoItem<6>,
          class T7 = NoItem<7>, class T8 = NoItem<8>>
struct Tuple {
    T1 item1{};
    T2 item2{};
    [[no_unique_address]] T3 item3{};
    [[no_unique_address]] T4 item4{};
    [[no_unique_address]] T5 item5{};
    [[no_unique_address]] T6 item6{};
    [[no_unique_address]] T7 item7{};
    [[no_unique_address]] T8 item8{};

    bool operator==(const Tuple&) const = default;
    bool Equals(const Tuple& a_other) const { return *this == a_other; }

    int32_t GetHashCode() const
    {
        uint32_t hash = 17;
        const auto mix = [&hash]<class T>(const T& a_item) {
            if constexpr (!std::is_empty_v<T>)
                hash = hash * 23 + static_cast<uint32_t>(std::hash<T>()(a_item));
        };
        std::apply([&mix](const auto&... a_items) { (mix(a_items), ...); },
                   std::tie(item1, item2, item3, item4, item5, item6, item7, item8));
        return static_cast<int32_t>(hash);
    }
};

} // namespace cb

template <class... Items>
struct std::hash<cb::Tuple<Items...>> {
    size_t operator()(const cb::Tuple<Items...>& a_tuple) const { return static_cast<uint32_t>(a_tuple.GetHashCode()); }
};
