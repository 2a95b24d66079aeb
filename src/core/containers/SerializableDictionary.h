// An ordered dictionary that is stored as two parallel lists, and its conversions to and from hash maps.
#pragma once

#include "core/containers/IListExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace cb {

// A bad index or a missing key throws std::out_of_range; a duplicate key throws std::invalid_argument.
template <class Key, class Value>
class SerializableDictionary {
public:
    // Position ties the lists together: keys[i] belongs to values[i]. Code that changes either
    // list directly bypasses the checks in the methods below.
    std::vector<Key> keys;
    std::vector<Value> values;

    void Fields(auto& a_json)
    {
        // The lists are visited separately, and neither their lengths nor the uniqueness of the
        // keys is checked here.
        a_json("keys", keys);
        a_json("values", values);
    }

    // Counts the keys alone: with 3 keys and 2 values this is 3, though index 2 fails Check.
    int Count() const { return static_cast<int>(keys.size()); }

    const Value& Get(const Key& a_key) const
    {
        // The result refers into the list, so adding or removing pairs can invalidate it.
        if (const Value* value = TryGetValue(a_key))
            return *value;
        throw std::out_of_range(TextOf(a_key));
    }

    void Set(const Key& a_key, Value a_value)
    {
        // An existing key keeps its position; a new one goes to the end.
        if (const std::optional<int> index = TryGetIndex(a_key))
            SetValueAt(*index, std::move(a_value));
        else
            Add(a_key, std::move(a_value));
    }

    void Add(Key a_key, Value a_value) { Insert(Count(), std::move(a_key), std::move(a_value)); }
    // Without an index the pair goes to the front, unlike Add.
    void Insert(Key a_key, Value a_value) { Insert(0, std::move(a_key), std::move(a_value)); }
    void Insert(int a_index, Key a_key, Value a_value)
    {
        // Runs before either list changes, so a duplicate key leaves both as they were.
        CheckUnique(a_key);
        // Check accepts only existing positions, so appending to lists of equal length has to skip
        // it. With 3 pairs, index 3 appends and 4 throws. With 3 keys and 2 values, index 3 throws
        // too, which keeps a new pair from being split over two positions.
        if (a_index != Count() || keys.size() != values.size())
            Check(a_index);
        keys.insert(keys.begin() + a_index, std::move(a_key));
        values.insert(values.begin() + a_index, std::move(a_value));
    }

    const Key& GetKeyAt(int a_index) const { return keys[Check(a_index)]; }
    const Value& GetValueAt(int a_index) const { return values[Check(a_index)]; }
    std::pair<Key, Value> GetPairAt(int a_index) const { return {GetKeyAt(a_index), GetValueAt(a_index)}; }
    void SetValueAt(int a_index, Value a_value) { values[Check(a_index)] = std::move(a_value); }
    void SetKeyAt(int a_index, Key a_key)
    {
        // Writing the same key back is allowed; CheckUnique would find the key itself and throw.
        // GetKeyAt has also checked the index for the assignment below.
        if (GetKeyAt(a_index) != a_key)
            CheckUnique(a_key);
        keys[a_index] = std::move(a_key);
    }

    bool Remove(const Key& a_key)
    {
        const std::optional<int> index = TryGetIndex(a_key);
        if (index)
            RemoveAt(*index);
        return index.has_value();
    }
    void RemoveAt(int a_index)
    {
        // Check throws before the first erase, so a bad index removes nothing, and the second
        // erase can use the index directly.
        keys.erase(keys.begin() + Check(a_index));
        values.erase(values.begin() + a_index);
    }
    void RemoveFirst() { RemoveAt(0); }
    // On an empty dictionary the index is -1, which Check rejects.
    void RemoveLast() { RemoveAt(Count() - 1); }
    void Clear() { *this = {}; }

    std::optional<int> TryGetIndex(const Key& a_key) const
    {
        // A linear search. If stored data holds a key twice, the first one counts.
        const auto found = std::ranges::find(keys, a_key);
        return found == keys.end() ? std::nullopt : std::optional(static_cast<int>(found - keys.begin()));
    }
    const Value* TryGetValue(const Key& a_key) const
    {
        const std::optional<int> index = TryGetIndex(a_key);
        // Null means that the key is missing. A key that is there but has no value at its position
        // throws instead.
        return index ? &GetValueAt(*index) : nullptr;
    }
    bool ContainsKey(const Key& a_key) const { return TryGetIndex(a_key).has_value(); }
    bool ContainsValue(const Value& a_value) const { return std::ranges::find(values, a_value) != values.end(); }

    // The (key, value) pairs in list order.
    auto Pairs() const
    {
        // The view keeps a pointer to this dictionary and the count of this moment, and copies
        // each pair as it is read. It must not outlive the dictionary, and removing pairs while
        // walking it makes the later positions throw.
        return std::views::iota(0, Count()) | std::views::transform([this](int a_i) { return GetPairAt(a_i); });
    }

private:
    static std::string TextOf(const Key& a_key)
    {
        // Enum keys are written as their number, since fmt formats an enum only when it has a
        // formatter.
        if constexpr (std::is_enum_v<Key>)
            return std::to_string(static_cast<long long>(a_key));
        else
            return fmt::to_string(a_key);
    }

    // Both lists are checked: stored data can leave them at different lengths.
    int Check(int a_index) const
    {
        if (!IListExtensions::InBounds(keys, a_index) || !IListExtensions::InBounds(values, a_index))
            throw std::out_of_range("i");
        return a_index;
    }

    void CheckUnique(const Key& a_key) const
    {
        if (ContainsKey(a_key))
            throw std::invalid_argument("There's already a key `" + TextOf(a_key) + "` defined in the dictionary");
    }
};

namespace Helper {

// Pairs the keys with the values of the same position. Throws on a duplicate key and when the values run out.
template <class Key, class Value>
std::unordered_map<Key, Value> CreateDictionary(const std::vector<Key>& a_keys, const std::vector<Value>& a_values)
{
    std::unordered_map<Key, Value> map;
    for (const Key& key : a_keys) {
        // The map's size is the position of the present key, because each earlier key added
        // exactly one entry: the first key reads value 0, the second value 1. Surplus values are
        // ignored.
        if (!map.emplace(key, a_values.at(map.size())).second)
            throw std::invalid_argument("duplicate key");
    }
    return map;
}

} // namespace Helper

namespace DictionaryExtensions {

template <class Key, class Value>
std::unordered_map<Key, Value> ToDictionary(const SerializableDictionary<Key, Value>& a_dictionary)
{
    return Helper::CreateDictionary(a_dictionary.keys, a_dictionary.values);
}

template <class Map>
SerializableDictionary<typename Map::key_type, typename Map::mapped_type> ToKVPList(const Map& a_map)
{
    SerializableDictionary<typename Map::key_type, typename Map::mapped_type> list;
    // The list takes the map's iteration order, which for a hash map is unspecified.
    for (const auto& [key, value] : a_map)
        list.Add(key, value);
    return list;
}

} // namespace DictionaryExtensions

} // namespace cb
