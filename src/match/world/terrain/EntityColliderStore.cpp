/*
 * Keeps the raw shapes of each collider id and builds sets of colliders from them on request. A
 * released set is taken apart: its colliders go to stacks sorted by component type, and the empty
 * set to a stack of its own, so that the next request reuses both before it creates nodes.
 */
#include "match/world/terrain/EntityColliderStore.h"

#include "core/Logger.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "match/world/WorldLayers.h"
#include "match/world/terrain/ObstacleShape.h"

namespace cb {

namespace {

template <class T>
T* TakeLast(std::vector<Ref<T>>& a_stack)
{
    T* last = nullptr;
    // The loop step pops the entry that the body has just read, so a found one leaves the stack
    // and null ones on the way are dropped.
    for (; !last && !a_stack.empty(); a_stack.pop_back())
        last = a_stack.back();
    return last;
}

} // namespace

void EntityColliderStore::AddColliderData(const stc_MatchData::ColliderData& a_data)
{
    float hitRadius = 0;
    if (!a_data.shapes.empty()) {
        const std::optional<ObstacleShape> first = ObstacleShape::Read(a_data.shapes.front());
        // Only the first shape counts. One that cannot be read gives the largest float; a
        // description without shapes keeps 0.
        hitRadius = first ? first->HitRadius() : std::numeric_limits<float>::max();
    }
    m_colliderDatabase.push_back({a_data.shapes, hitRadius});
}

float EntityColliderStore::GetHitRadius(uint16_t a_id) const
{
    return a_id < m_colliderDatabase.size() ? m_colliderDatabase[a_id].hitRadius : 0;
}

EntityColliders* EntityColliderStore::GetEntityColliderInstance(uint16_t a_id)
{
    if (a_id >= m_colliderDatabase.size()) {
        Logger::LogError("ColliderId out of bound", "EntityColliderStore");
        return nullptr;
    }

    EntityColliders* set = TakeLast(m_unusedEntityColliders);
    if (!set)
        set = &GetNode().CreateChild("EntityCollider").Add<EntityColliders>();
    set->colliderId = a_id;
    set->GetNode().SetLayer(kObstacleLayer);

    for (const stc_MatchData::Collider& source : m_colliderDatabase[a_id].shapes) {
        const std::optional<ObstacleShape> shape = ObstacleShape::Read(source);
        if (!shape) {
            Logger::LogError("(GetEntityColliderInstance) - Unknow Collider Layout !");
            // The set is still returned, without this shape.
            continue;
        }
        Collider& collider = TakeCollider(shape->ColliderType());
        collider.GetNode().SetParent(set->GetNode());
        shape->ApplyTo(collider);
        collider.SetEnabled(true);
        set->colliders.emplace_back(&collider);
    }
    return set;
}

Collider& EntityColliderStore::TakeCollider(const TypeInfo& a_type)
{
    Collider* unused = TakeLast(m_unusedColliders[&a_type]);
    return unused ? *unused : static_cast<Collider&>(GetNode().CreateChild(a_type.name).Add(a_type));
}

void EntityColliderStore::ReleaseEntityColliders(EntityColliders& a_set)
{
    // Empties the list as it goes, which GetEntityColliderInstance relies on: it appends to a
    // reused set without clearing it.
    while (Collider* collider = TakeLast(a_set.colliders)) {
        collider->SetEnabled(false);
        // Back under the store's own node, where DestroyPool finds it.
        collider->GetNode().SetParent(GetNode());
        m_unusedColliders[&collider->GetType()].emplace_back(collider);
    }
    a_set.GetNode().SetParent(GetNode());
    m_unusedEntityColliders.emplace_back(&a_set);
}

void EntityColliderStore::DestroyPool()
{
    // Reaches only what hangs under this node; a set that was given another parent must be
    // released first to be included.
    GetNode().DestroyChildren();
    m_unusedColliders.clear();
    m_unusedEntityColliders.clear();
    ClearColliderData();
}

} // namespace cb
