// A named place in the scene's tree, with a flat transform, components and children, all of which it owns.
#pragma once

#include "engine/base/FunctionRef.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cb {

class Value;

// What stays the same when a node gets a new parent.
enum class EKeep { Local, World };

class alignas(64) Node final : public Object {
public:
    // For a pass that asks for nodes ahead: the first cache line holds the world transform, and the next the depth,
    // the layer and the local transform.
    static constexpr size_t kWorldBytes = 64;
    static constexpr size_t kTransformBytes = 128;

    // A node outside any tree, as a template's is: it is never active, so none of its hooks run.
    explicit Node(std::string a_name);
    ~Node() override;

    static void Describe(Type<Node>& a_type);
    Described Reflect();

    const std::string& Name() const { return m_name; }
    void SetName(std::string a_name) { m_name = std::move(a_name); }
    // The names from the top of the tree, joined by '/'.
    std::string Path() const;

    bool IsActive() const { return m_active; }
    // Active, and so is every ancestor up to the stage's root.
    bool IsActiveInTree() const { return m_activeInTree; }
    // The enable and disable hooks run before this returns.
    void SetActive(bool a_active);

    // Which cameras see the node, from 0 to 31.
    int Layer() const { return m_layer; }
    void SetLayer(int a_layer) { m_layer = std::clamp(a_layer, 0, 31); }

    // The node and all below it stay usable until the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDoomed() const { return m_doomed; }

    // The tree.

    Node* Parent() const { return m_parent; }
    // Makes this the last child. Throws for a parent that lies below this node.
    void SetParent(Node& a_parent, EKeep a_keep = EKeep::Local);
    Node& CreateChild(std::string a_name);

    const std::vector<std::unique_ptr<Node>>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    // Throws when there is no such child.
    Node& Child(int a_index) const { return *m_children.at(static_cast<size_t>(a_index)); }
    int SiblingIndex() const;
    // The index is clamped.
    void SetSiblingIndex(int a_index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast();

    // This node, or one below it.
    bool Contains(const Node& a_node) const;
    // The shallowest descendant of a name, or "Outer/Inner" for such a descendant of one; "." is this node.
    Node* Find(std::string_view a_path);

    // The transform. Plain names are relative to the parent; z only orders the drawing.

    Vec2 Position() const { return m_position; }
    void SetPosition(Vec2 a_position);
    float Z() const { return m_z; }
    void SetZ(float a_z);
    float Rotation() const { return m_rotation; }
    void SetRotation(float a_degrees);
    Vec2 Scale() const { return m_scale; }
    void SetScale(Vec2 a_scale);
    void SetUniformScale(float a_scale) { SetScale(Vec2(a_scale)); }
    // Back to the parent's origin, unrotated and at scale 1.
    void ResetTransform();

    const Affine& World() const
    {
        if (m_checkedAt != s_transformChanges)
            RefreshWorld();
        return m_world;
    }
    Vec2 WorldPosition() const { return World().origin; }
    void SetWorldPosition(Vec2 a_position);
    float WorldZ() const
    {
        World();
        return m_worldZ;
    }
    float WorldRotation() const;
    void SetWorldRotation(float a_degrees);
    Vec2 WorldScale() const;

    // Components. T may be a base class or an interface; a search includes this node and inactive ones.

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // Needs "engine/scene/Type.h". On an active node, the creation and enable hooks run before this returns.
    template <class T>
    T& Add()
    {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const TypeInfo& a_type);

    template <class T>
    T* Get() const
    {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren() const
    {
        T* found = Get<T>();
        for (size_t index = 0; !found && index < m_children.size(); ++index)
            found = m_children[index]->GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const
    {
        std::vector<T*> all;
        ForEachComponentInTree([&all](Component& a_component) {
            if (T* found = dynamic_cast<T*>(&a_component))
                all.push_back(found);
        });
        return all;
    }

    // Depth first. The visitor must not change the tree.
    void ForEachComponentInTree(FunctionRef<void(Component&)> a_visitor) const;

    // Calls a described action on every component of this node that has it, and returns whether any has.
    bool CallAction(std::string_view a_action, const Value& a_argument);

private:
    friend class Stage;
    friend Node& Instantiate(const Node&, Node*);

    void Adopt(std::unique_ptr<Node> a_child);
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& a_changed);
    void NotifyChildrenChanged();
    void MarkWorldStale();
    void RefreshWorld() const;

    // A world is checked against its parent's when it is read, so that moving a node costs the same however many lie
    // below it. Every change of a transform, anywhere, counts here: a world checked since the last one is sound as it
    // is, which keeps the reads of a frame's drawing from going up the tree more than once a node.
    static inline uint64_t s_transformChanges = 1;
    // Each world that is worked out gets a version of its own, which its children compare with the one that theirs
    // used.
    static inline uint64_t s_lastWorldVersion = 0;

    // What the passes of each frame read comes first: a sound world is read from the first cache line alone, and the
    // second holds the rest of what working it out again needs.
    mutable uint64_t m_checkedAt = 0; // the count of changes when the world was last found sound
    mutable uint64_t m_worldVersion = 0;
    mutable Affine m_world;
    Node* m_parent = nullptr;
    mutable uint64_t m_parentVersion = 0;
    mutable float m_worldZ = 0;
    float m_z = 0;
    Vec2 m_position{0};
    Vec2 m_scale{1};
    float m_rotation = 0;
    int m_layer = 0;
    mutable bool m_worldIsStale = true; // by a change of its own transform or of its parent
    bool m_active = true;
    bool m_activeInTree = false;
    bool m_doomed = false;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_name;
};

// Copies a node with its components' described fields and its descendants, and adds the copy to a parent (by default
// the current scene). References inside the copied tree point into the copy.
Node& Instantiate(const Node& a_original, Node* a_parent = nullptr);

// Copies a component's node, and returns the component's copy.
template <std::derived_from<Component> T>
T& Instantiate(const T& a_original, Node* a_parent = nullptr)
{
    return Require(Instantiate(a_original.GetNode(), a_parent).template Get<T>());
}

} // namespace cb
