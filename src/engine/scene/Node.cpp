/*
 * Keeps the tree of nodes: ownership, order among siblings, search by path, and which components
 * are active. A node enters a parent through Adopt and leaves it through Detach; SetParent chains
 * the two, so ownership passes from one list of children to the other. The flag m_activeInTree is
 * derived from m_active and the parent's flag, and RefreshActivity brings it up to date and then
 * runs the components' hooks.
 */
#include "engine/scene/Node.h"

#include "engine/base/ScopeExit.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Type.h"

#include <algorithm>

namespace cb {

Node::Node(std::string a_name) : m_name(std::move(a_name)) {}

// References go first, so that no destructor below can reach a half-destroyed object through one.
Node::~Node()
{
    RetireReferences();
    for (const auto& component : m_components)
        component->RetireReferences();
}

void Node::Describe(Type<Node>& a_type)
{
    // Instantiate copies a node's own fields through these properties. The name is not among them,
    // as the copy is given it on creation.
    a_type.Property("active", &Node::IsActive, &Node::SetActive);
    a_type.Property("layer", &Node::Layer, &Node::SetLayer);
    a_type.Property("position", &Node::Position, &Node::SetPosition);
    a_type.Property("z", &Node::Z, &Node::SetZ);
    a_type.Property("rotation", &Node::Rotation, &Node::SetRotation);
    a_type.Property("scale", &Node::Scale, &Node::SetScale);
    a_type.Action("SetActive", &Node::SetActive);
}

Described Node::Reflect()
{
    return {&TypeOf<Node>(), this};
}

std::string Node::Path() const
{
    return m_parent && !m_parent->m_name.empty() ? m_parent->Path() + '/' + m_name : m_name;
}

void Node::SetActive(bool a_active)
{
    if (std::exchange(m_active, a_active) == a_active)
        return;
    RefreshActivity();
    if (m_parent)
        m_parent->NotifyChildrenChanged();
}

void Node::Destroy()
{
    // The flag puts a node on the stage's list only once. Nothing leaves the tree here, so
    // DestroyChildren can iterate over m_children.
    if (!std::exchange(m_doomed, true))
        Stage::Current().m_doomedNodes.emplace_back(this);
}

void Node::DestroyChildren()
{
    for (const auto& child : m_children)
        child->Destroy();
}

void Node::SetParent(Node& a_parent, EKeep a_keep)
{
    // A node without a parent cannot be moved, since Detach takes it out of its parent's list.
    // Contains also covers the node itself, so no cycle can form.
    if (!m_parent || Contains(a_parent))
        throw std::logic_error("Cannot move " + Path() + " under " + a_parent.Path());
    if (m_parent == &a_parent)
        return MoveToLast();

    // Worked out while the old parent is still in place, as the world values depend on it. A world
    // scale of 2 under a parent of scale 4 becomes 0.5; a parent scale of 0 on either axis leaves
    // the local scale as it was.
    if (a_keep == EKeep::World) {
        const Vec2 parentScale = a_parent.WorldScale();
        if (parentScale.x != 0 && parentScale.y != 0)
            m_scale = WorldScale() / parentScale;
        m_rotation = WorldRotation() - a_parent.WorldRotation();
        m_z = WorldZ() - a_parent.WorldZ();
        m_position = a_parent.World().Inverse().Point(WorldPosition());
    }
    // Detach clears m_parent, so the former parent is remembered first. It is told last, when the
    // node already stands in its new place.
    Node& formerParent = *m_parent;
    a_parent.Adopt(Detach());
    formerParent.NotifyChildrenChanged();
}

Node& Node::CreateChild(std::string a_name)
{
    auto owned = std::make_unique<Node>(std::move(a_name));
    Node& child = *owned;
    child.m_layer = m_layer;
    Adopt(std::move(owned));
    return child;
}

int Node::SiblingIndex() const
{
    if (!m_parent)
        return 0;
    // From the back, where the nodes that come and go are.
    int index = m_parent->ChildCount() - 1;
    while (m_parent->m_children[index].get() != this)
        --index;
    return index;
}

void Node::SetSiblingIndex(int a_index)
{
    if (!m_parent)
        return;
    const auto from = m_parent->m_children.begin() + SiblingIndex();
    const auto to = m_parent->m_children.begin() + std::clamp(a_index, 0, m_parent->ChildCount() - 1);
    if (from == to)
        return;
    // Rotating shifts the nodes in between by one and keeps their order. In A B C D, moving A to
    // index 2 gives B C A D, and moving D to index 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    m_parent->NotifyChildrenChanged();
}

void Node::MoveToLast()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool Node::Contains(const Node& a_node) const
{
    return &a_node == this || (a_node.m_parent && Contains(*a_node.m_parent));
}

Node* Node::Find(std::string_view a_path)
{
    if (a_path.empty() || a_path == ".")
        return this;

    // "Outer/Inner" splits into "Outer" and "Inner". Without a slash the rest is empty, and Find
    // on the matching child returns that child.
    const std::string_view first = a_path.substr(0, a_path.find('/'));
    const std::string_view rest = a_path.substr(std::min(first.size() + 1, a_path.size()));
    std::vector<Node*> queue{this};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->m_children) {
            // The queue goes level by level. A match whose own search for the rest fails does not
            // end it: the child is queued and later nodes are tried.
            if (Node* found = child->m_name == first ? child->Find(rest) : nullptr)
                return found;
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Component& Node::Add(const TypeInfo& a_type)
{
    if (!a_type.createComponent)
        throw std::logic_error(a_type.name + " cannot be created as a component");
    Component& component = *m_components.emplace_back(a_type.createComponent());
    component.m_node = this;
    component.m_type = &a_type;
    if (m_activeInTree) {
        component.Create();
        component.RefreshRunning();
    }
    return component;
}

void Node::ForEachComponentInTree(FunctionRef<void(Component&)> a_visitor) const
{
    for (const auto& component : m_components)
        a_visitor(*component);
    for (const auto& child : m_children)
        child->ForEachComponentInTree(a_visitor);
}

bool Node::CallAction(std::string_view a_action, const Value& a_argument)
{
    bool received = false;
    // The count is taken once, so a component added by an action is not called in the same round.
    for (size_t index = 0, count = m_components.size(); index < count; ++index)
        received |= m_components[index]->Reflect().Call(a_action, a_argument);
    return received;
}

void Node::Adopt(std::unique_ptr<Node> a_child)
{
    Node& child = *m_children.emplace_back(std::move(a_child));
    child.m_parent = this;
    child.MarkWorldStale();
    child.ForEachComponentInTree([](Component& a_component) {
        if (a_component.m_created)
            a_component.OnParentChanged();
    });
    // Detach leaves the activity flags alone, so a node moved between two active parents sees no
    // change here, and its components are neither stopped nor created again.
    child.RefreshActivity();
    NotifyChildrenChanged();
}

std::unique_ptr<Node> Node::Detach()
{
    const auto place = m_parent->m_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    std::exchange(m_parent, nullptr)->m_children.erase(place);
    MarkWorldStale();
    return self;
}

// The flags of the whole tree change before any hook runs, since a hook may show, hide or move nodes in turn. Such
// nested changes stack their components on the same list, which keeps its memory between frames.
void Node::RefreshActivity()
{
    static std::vector<Component*> changed;
    const size_t first = changed.size();
    const ScopeExit unstack([first] { changed.resize(first); });
    PropagateActivity(changed);
    // Nested changes append past this end and cut the list back to it, so the range from first to
    // end stays this call's own. Indexes are used because growth can move the list's memory.
    const size_t end = changed.size();

    const bool activated = m_activeInTree;
    for (size_t index = first; index < end; ++index)
        activated ? changed[index]->Create() : changed[index]->StopTasks();
    for (size_t index = first; index < end; ++index)
        changed[index]->RefreshRunning();
}

void Node::PropagateActivity(std::vector<Component*>& a_changed)
{
    const bool active = m_active && m_parent && m_parent->m_activeInTree;
    // An unchanged flag ends the descent, as the flags below depend on it and on nothing else that
    // changed.
    if (std::exchange(m_activeInTree, active) == active)
        return;
    for (const auto& component : m_components)
        a_changed.push_back(component.get());
    for (const auto& child : m_children)
        child->PropagateActivity(a_changed);
}

void Node::NotifyChildrenChanged()
{
    for (size_t index = 0; index < m_components.size(); ++index) {
        if (Component& component = *m_components[index]; component.m_created && !component.m_finished)
            component.OnChildrenChanged();
    }
}

} // namespace cb
