#include "engine/scene/CopyMap.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TypeInfo.h"

namespace cb {
namespace {

void CopyShape(const Node& a_original, Node& a_copy, CopyMap& a_copies)
{
    a_copies.Add(a_original, a_copy);
    for (const auto& component : a_original.Components())
        a_copies.Add(*component, a_copy.Add(component->GetType()));
    for (const auto& child : a_original.Children())
        CopyShape(*child, a_copy.CreateChild(child->Name()), a_copies);
}

void CopyValues(const Node& a_original, Node& a_copy, const CopyMap& a_copies)
{
    a_copy.Reflect().CopyFields(&a_original, a_copies);
    for (size_t index = 0; index < a_original.Components().size(); ++index) {
        const void* original = dynamic_cast<const void*>(a_original.Components()[index].get());
        a_copy.Components()[index]->Reflect().CopyFields(original, a_copies);
    }
    for (int index = 0; index < a_original.ChildCount(); ++index)
        CopyValues(a_original.Child(index), a_copy.Child(index), a_copies);
}

} // namespace

// Every copy exists before any field is set, so that references can point forwards, and the tree joins the scene last,
// so that hooks see it whole.
Node& Instantiate(const Node& a_original, Node* a_parent)
{
    auto owned = std::make_unique<Node>(a_original.Name());
    Node& copy = *owned;
    CopyMap copies;
    CopyShape(a_original, copy, copies);
    CopyValues(a_original, copy, copies);
    (a_parent ? *a_parent : Stage::Current().Scene()).Adopt(std::move(owned));
    return copy;
}

} // namespace cb
