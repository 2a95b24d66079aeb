// An ordered list of pairs in which the keys are unique and the values are unique.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace cb {

// A lookup that finds nothing gives the type's default: null, zero or empty.
template <class Key, class Value>
class BiList {
public:
    int Length() const { return static_cast<int>(m_keys.size()); }
    const std::vector<Key>& keys() const { return m_keys; }
    const std::vector<Value>& values() const { return m_values; }

    // False, and nothing changes, when the key or the value is already there.
    bool Add(Key a_key, Value a_value)
    {
        if (ContainsKey(a_key) || ContainsValue(a_value))
            return false;
        m_keys.push_back(std::move(a_key));
        m_values.push_back(std::move(a_value));
        return true;
    }

    bool RemoveByKey(const Key& a_key) { return RemoveAt(IndexIn(m_keys, a_key)); }
    bool RemoveByValue(const Value& a_value) { return RemoveAt(IndexIn(m_values, a_value)); }

    bool ContainsKey(const Key& a_key) const { return Holds(IndexIn(m_keys, a_key)); }
    bool ContainsValue(const Value& a_value) const { return Holds(IndexIn(m_values, a_value)); }

    Key GetKeyByValue(const Value& a_value) const { return GetKeyByIndex(IndexIn(m_values, a_value)); }
    Value GetValueByKey(const Key& a_key) const { return GetValueByIndex(IndexIn(m_keys, a_key)); }
    Key GetKeyByIndex(int a_index) const { return Holds(a_index) ? m_keys[a_index] : Key{}; }
    Value GetValueByIndex(int a_index) const { return Holds(a_index) ? m_values[a_index] : Value{}; }

    void Clear()
    {
        m_keys.clear();
        m_values.clear();
    }

private:
    template <class T>
    static int IndexIn(const std::vector<T>& a_list, const T& a_item)
    {
        return static_cast<int>(std::find(a_list.begin(), a_list.end(), a_item) - a_list.begin());
    }

    bool Holds(int a_index) const { return a_index >= 0 && a_index < Length(); }

    bool RemoveAt(int a_index)
    {
        if (!Holds(a_index))
            return false;
        m_keys.erase(m_keys.begin() + a_index);
        m_values.erase(m_values.begin() + a_index);
        return true;
    }

    std::vector<Key> m_keys;
    std::vector<Value> m_values;
};

} // namespace cb
