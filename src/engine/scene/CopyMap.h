// While a tree of nodes is copied: which copy stands for which original.
#pragma once

#include "engine/base/Object.h"

#include <unordered_map>

namespace cb {

class CopyMap {
public:
    void Add(const Object& a_original, Object& a_copy) { m_copies.emplace(a_original.Life().counter, &a_copy); }

    // A reference into the tree goes to the copy; one out of it stays.
    template <class T>
    Ref<T> Remap(const Ref<T>& a_reference) const
    {
        const auto found = a_reference ? m_copies.find(a_reference.Life().counter) : m_copies.end();
        return found == m_copies.end() ? a_reference : Ref<T>(dynamic_cast<T*>(found->second));
    }

private:
    std::unordered_map<const uint64_t*, Object*> m_copies;
};

} // namespace cb
