/*
 * Lays a user's node over the expanded template that it uses. MergeNode takes the overrides and
 * children out of the user's node, applies them to inner nodes that FindInner looks up by path,
 * and merges the other members into the base. An override goes through MergeNode itself, so it can
 * hold overrides and children of its own.
 */
#include "tools/pack/templates/Merge.h"

namespace cb::pack {

namespace {

struct InnerNode {
    Value* node;
    // The array that holds the node, needed to erase it. Null only for the root, which FindInner
    // never returns.
    Value* siblings;
    std::string path; // "/Outer/Inner"
};

// The shallowest node whose path ends as given. Two at one depth are a fault, reported at a_place.
InnerNode FindInner(Value& a_root, const std::string& a_path, const Value& a_place)
{
    std::vector<InnerNode> level{{&a_root, nullptr, ""}};
    while (!level.empty()) {
        std::vector<InnerNode> next;
        for (const InnerNode& parent : level) {
            Value* children = parent.node->Find("children");
            if (!children)
                continue;
            for (Value& child : children->AsArray()) {
                const Value& name = child["name"];
                next.push_back({&child, children, parent.path + "/" + (name.IsString() ? name.AsString() : "")});
            }
        }
        // The added slash makes whole names match: "Icon" finds "/Button/Icon" but not "/BigIcon".
        const auto matches = [&](const InnerNode& a_inner) { return a_inner.path.ends_with("/" + a_path); };
        if (std::ranges::count_if(next, matches) > 1)
            a_place.Fail("the used template has several nodes '" + a_path + "'; give more of the path");
        if (const auto found = std::ranges::find_if(next, matches); found != next.end())
            return *found;
        level = std::move(next);
    }
    a_place.Fail("the used template has no node '" + a_path + "'");
}

void MergeMaps(Value& a_base, Value a_over)
{
    for (auto& [key, member] : a_over.AsObject()) {
        // Null removes a member and two maps merge key by key; anything else, arrays included, is
        // replaced whole.
        Value* existing = a_base.Find(key);
        if (existing && member.IsNull())
            a_base.Remove(key);
        else if (existing && existing->IsObject() && member.IsObject())
            MergeMaps(*existing, std::move(member));
        else
            a_base.Set(key, std::move(member));
    }
}

Value Take(Value& a_map, std::string_view a_key)
{
    Value* member = a_map.Find(a_key);
    Value taken = member ? std::move(*member) : Value();
    a_map.Remove(a_key);
    return taken;
}

void ApplyOverrides(Value& a_base, Value a_overrides)
{
    for (auto& [path, change] : a_overrides.AsObject()) {
        // Looked up anew for each change, since the one before may have erased or altered nodes.
        const InnerNode inner = FindInner(a_base, path, change);
        Value::Items& siblings = inner.siblings->AsArray();
        // The distance from the array's first element is the node's index.
        if (change.IsNull())
            siblings.erase(siblings.begin() + (inner.node - siblings.data()));
        else
            MergeNode(*inner.node, std::move(change), {});
    }
}

void AppendChildren(Value& a_base, Value a_children, const Value& a_defaultSlot)
{
    for (Value& child : a_children.AsArray()) {
        // A child's own slot goes before the template's, and is taken out so that it does not
        // reach the result.
        const Value slot = child.Has("slot") ? Take(child, "slot") : a_defaultSlot;
        // "." lets a child choose the root even when the template has a default slot.
        const bool isRoot = slot.IsNull() || slot == Value(".");
        Value& parent = isRoot ? a_base : *FindInner(a_base, slot.AsString(), slot).node;
        (parent.Has("children") ? *parent.Find("children") : parent.Set("children", {})).Append(std::move(child));
    }
}

} // namespace

void MergeNode(Value& a_base, Value a_user, const Value& a_slot)
{
    // Overrides come first, so that their paths meet only the template's own nodes and not the
    // children added next. Both keys must be gone before MergeMaps, which would otherwise replace
    // the template's children with the user's.
    ApplyOverrides(a_base, Take(a_user, "override"));
    AppendChildren(a_base, Take(a_user, "children"), a_slot);
    MergeMaps(a_base, std::move(a_user));
}

} // namespace cb::pack
