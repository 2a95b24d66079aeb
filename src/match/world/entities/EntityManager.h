// The registry and the pool of the entities of one match.
#pragma once

#include "match/world/entities/Entity.h"

#include <map>
#include <unordered_map>

namespace cb {

class LinkFxData;

class EntityManager : public Component {
public:
    // Registers itself with the core.
    void Init();
    void Manage();

    // Null when the id is taken or there is no such template.
    Entity* SpawnEntity(const std::string& a_entityName, const SpawnOptions& a_options = {});
    Entity* SpawnEntity(uint16_t a_visualId, const SpawnOptions& a_options = {});
    // Also null, with nothing left behind, when the template is of another kind.
    template <class Kind, class Name>
    Kind* Spawn(const Name& a_name, const SpawnOptions& a_options = {})
    {
        Entity* entity = SpawnEntity(a_name, a_options);
        Kind* typed = dynamic_cast<Kind*>(entity);
        if (!typed)
            ReleaseEntity(entity, false);
        return typed;
    }
    // An effect of nobody's at a point of the world. An empty name spawns nothing.
    Entity* SpawnAt(const std::string& a_entityName, Vec2 a_position, float a_rotation = 0);

    void TryDispatchOprhans();
    bool SwapEntity(uint32_t a_entityToSwapId, uint16_t a_visualId);

    void ReleaseEntity(Entity* a_entity, bool a_sendEvent);
    void ReleaseEntity(uint32_t a_id, bool a_sendEvent) { ReleaseEntity(GetEntityWithId(a_id), a_sendEvent); }
    void ReleaseAllEntity();
    void DestroyEntity(Entity& a_entity);

    Entity* GetEntityWithId(uint32_t a_entityId) const;
    // By ascending id.
    std::vector<Ref<Entity>> GetAllEntitiesWithId() const;
    // The live list, which a spawn or a release changes. That of Default is empty.
    const std::vector<Ref<Entity>>& GetEntityListByType(EEntityType a_type) const;

    std::shared_ptr<const LinkFxData> linkFxData;

private:
    using EntityList = std::vector<Ref<Entity>>;

    struct Orphan {
        uint32_t parentId = 0;
        Ref<Entity> entity;
    };

    Entity* TryGetUnusedEntity(const std::string& a_entityName);
    void AttachColliders(Entity& a_entity, uint16_t a_colliderId);
    void Schedule(Entity& a_entity, const SpawnOptions& a_options);
    void DispatchEntityToList(Entity& a_entity);
    void Unlist(Entity& a_entity);
    void DropReleased();

    // A release empties the entity's Ref in these four, so that it is safe during any walk; DropReleased tidies later.
    EntityList m_usedEntityPoolWithoutId;
    EntityList m_manageEntityList;
    std::vector<Orphan> m_orphans;
    std::multimap<int64_t, Ref<Entity>> m_entityDelayedActivation;
    bool m_hasReleased = false;

    std::unordered_map<uint32_t, Ref<Entity>> m_usedEntityPoolWithId;
    std::unordered_map<std::string, EntityList> m_unusedEntityPool;
    std::array<EntityList, static_cast<size_t>(EEntityType::Count)> m_entityByGenericTypeDic;
};

// The manager of the running match. Throws outside one.
EntityManager& Entities();

} // namespace cb
