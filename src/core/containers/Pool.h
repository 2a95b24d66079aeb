// A growing set of copies of one component's node, such as the rows of a list.
#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace cb {

// The pool never shows a copy: callers show those that they fill.
template <class T>
class Pool {
public:
    Pool() = default;
    Pool(T* a_template, Node* a_parent) : m_template(a_template), m_parent(a_parent) {}

    // Makes copies until there are a_size, hides or destroys those beyond, and hides the template. A new copy starts
    // shown or hidden as the template is.
    void SetPoolSize(int a_size, bool a_keepUnusedObj = true)
    {
        while (Count() < a_size)
            m_pool.emplace_back(&Instantiate(*m_template, &*m_parent));
        const int kept = std::max(a_size, 0);
        for (int index = kept; index < Count(); ++index)
            (*this)[index]->SetActive(false);
        if (!a_keepUnusedObj)
            Truncate(kept);
        m_template->SetActive(false);
    }

    int Count() const { return static_cast<int>(m_pool.size()); }
    // Throws for a bad index.
    Ref<T>& operator[](int a_index) { return m_pool.at(static_cast<size_t>(a_index)); }
    const Ref<T>& operator[](int a_index) const { return m_pool.at(static_cast<size_t>(a_index)); }
    auto begin() const { return m_pool.begin(); }
    auto end() const { return m_pool.end(); }

    // Destroys every copy.
    void Clear() { Truncate(0); }

private:
    void Truncate(int a_size)
    {
        for (; Count() > a_size; m_pool.pop_back()) {
            if (m_pool.back())
                m_pool.back()->GetNode().Destroy();
        }
    }

    Ref<T> m_template;
    Ref<Node> m_parent;
    std::vector<Ref<T>> m_pool;
};

} // namespace cb
