// Lists of views that are made from a template as they are needed, and reused.
// Shows the first a_count copies and hides the others. Those missing are made beside the template, and named after it
// and their index: "Day_0".
#pragma once

#include "engine/scene/Node.h"

namespace cb {

template <class T>
void FitCopies(std::vector<Ref<T>>& a_copies, const Ref<T>& a_template, size_t a_count)
{
    Node& original = a_template->GetNode();
    original.SetActive(false);
    while (a_copies.size() < a_count) {
        T& copy = Instantiate(*a_template, original.Parent());
        copy.GetNode().SetName(original.Name() + "_" + std::to_string(a_copies.size()));
        a_copies.emplace_back(&copy);
    }
    for (size_t index = 0; index < a_copies.size(); ++index)
        a_copies[index]->SetActive(index < a_count);
}

} // namespace cb
