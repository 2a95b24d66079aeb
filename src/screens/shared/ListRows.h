// The rows of a list, as copies of a hidden template that stand beside it.
#pragma once

#include "engine/scene/Node.h"

#include <algorithm>
#include <map>

namespace cb {

// The copy is shown, and is its parent's last child.
template <class Item>
Item& AddListRow(const Item& a_template)
{
    Item& row = Instantiate(a_template, a_template.GetNode().Parent());
    row.SetActive(true);
    return row;
}

// Rows by position. Those that a shorter list leaves over are hidden, and serve again later.
template <class Item>
class PooledRows {
public:
    void Resize(const Item& a_template, size_t a_count)
    {
        while (m_rows.size() < a_count)
            m_rows.emplace_back(&AddListRow(a_template));
        for (size_t index = 0; index < m_rows.size(); ++index)
            m_rows[index]->SetActive(index < a_count);
    }

    Item& operator[](size_t a_index) const { return *m_rows.at(a_index); }

private:
    std::vector<Ref<Item>> m_rows;
};

// One row for each key, which it keeps for as long as the key is listed.
template <class Item>
class KeyedRows {
public:
    // Puts the rows in the order of the keys, and destroys the others.
    void SetKeys(const Item& a_template, const std::vector<std::string>& a_keys)
    {
        std::erase_if(m_rows, [&](const auto& a_entry) {
            const bool isGone = std::ranges::find(a_keys, a_entry.first) == a_keys.end();
            if (isGone) {
                a_entry.second->SetActive(false);
                a_entry.second->GetNode().Destroy();
            }
            return isGone;
        });
        for (const std::string& key : a_keys) {
            Ref<Item>& row = m_rows[key];
            if (!row)
                row = &AddListRow(a_template);
            row->GetNode().MoveToLast();
        }
    }

    Item& operator[](const std::string& a_key) const { return *m_rows.at(a_key); }

private:
    std::map<std::string, Ref<Item>> m_rows;
};

} // namespace cb
