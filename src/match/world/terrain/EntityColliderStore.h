// The shapes of a match's obstacles, and a pool of the colliders that are built from them.
#pragma once

#include "core/Manager.h"
#include "engine/scene/Component.h"
#include "gamelink/protocol/MatchDataMessage.h"

#include <map>

namespace cb {

class Collider;

// The colliders of one entity, each on a child of this node.
class EntityColliders : public Component {
public:
    uint16_t colliderId = 0;
    std::vector<Ref<Collider>> colliders;
};

class EntityColliderStore : public Component, public ManagerHooks {
public:
    // The id of a description is its place in the order of addition.
    void AddColliderData(const stc_MatchData::ColliderData& a_data);
    void ClearColliderData() { m_colliderDatabase.clear(); }

    // Null, and 0, for an id beyond the table. The caller gives the set its parent.
    EntityColliders* GetEntityColliderInstance(uint16_t a_id);
    float GetHitRadius(uint16_t a_id) const;
    void ReleaseEntityColliders(EntityColliders& a_set);
    // For the end of a match; it also clears the descriptions.
    void DestroyPool();

private:
    struct Description {
        std::vector<stc_MatchData::Collider> shapes;
        float hitRadius = 0;
    };

    Collider& TakeCollider(const TypeInfo& a_type);

    std::vector<Description> m_colliderDatabase;
    std::map<const TypeInfo*, std::vector<Ref<Collider>>> m_unusedColliders;
    std::vector<Ref<EntityColliders>> m_unusedEntityColliders;
};

} // namespace cb
