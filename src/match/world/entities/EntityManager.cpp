/*
 * Spawns entities from pooled or fresh instances, keeps them in lookup tables while they are in
 * use, and takes them back on release. A spawn runs Init, attaches colliders, lists the entity, or
 * parks it as an orphan if its parent is not there yet, and then activates it now or at its spawn
 * time. Manage, run once a frame, starts the entities that are due, updates the manageable ones
 * and then clears out emptied Refs. A release unlists the entity first, runs its callbacks next
 * and pools it last, so callbacks never meet it in the pool.
 */
#include "match/world/entities/EntityManager.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/content/AssetLoader.h"
#include "engine/base/Format.h"
#include "engine/base/Prefetch.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/Node.h"
#include "match/world/effects/LinkFxData.h"
#include "match/world/entities/SpawnTimer.h"
#include "match/world/terrain/EntityColliderStore.h"

namespace cb {

EntityManager& Entities()
{
    return *Core::Instance().entityManager;
}

void EntityManager::Init()
{
    Core& core = Core::Instance();
    core.entityManager = this;
    linkFxData = core.assetLoader->GetAssetFromBundle<LinkFxData>("LinkFxData", "others");
}

void EntityManager::Manage()
{
    auto& delayed = m_entityDelayedActivation;
    // The map is sorted by time, so the first entry that is not due ends the loop. The test is
    // strict: an entity due at 5000 starts once the clock reads 5001.
    while (!delayed.empty() && delayed.begin()->first < ServerNow()) {
        // The entry leaves the map before Activate runs, so the call is free to change the map.
        // The Ref is empty if the entity was released while it waited.
        if (Entity* entity = delayed.extract(delayed.begin()).mapped())
            entity->Activate();
    }

    // By index: what is spawned during the pass has its turn too.
    for (size_t index = 0; index < m_manageEntityList.size(); ++index) {
        // The entity and its life counter first, then the nodes that its movement sets.
        if (index + 2 * kPrefetchDistance < m_manageEntityList.size()) {
            Prefetch(m_manageEntityList[index + 2 * kPrefetchDistance], Entity::kManagedBytes);
            // This entity was itself fetched one prefetch distance ago, so reading movable and
            // unitRoot here should no longer wait for memory.
            if (const Entity* soon = m_manageEntityList[index + kPrefetchDistance]; soon && soon->movable) {
                Prefetch(&soon->GetNode(), Node::kTransformBytes);
                Prefetch(soon->unitRoot, Node::kTransformBytes);
            }
        }
        if (Entity* entity = m_manageEntityList[index])
            entity->Manage();
    }
    // Only after the loop, since erasing during it would shift the entries and make the index skip
    // some.
    DropReleased();
}

void EntityManager::DropReleased()
{
    // Frames without a release skip the sweep of all four lists.
    if (!std::exchange(m_hasReleased, false))
        return;
    std::erase(m_manageEntityList, nullptr);
    std::erase(m_usedEntityPoolWithoutId, nullptr);
    std::erase_if(m_entityDelayedActivation, [](const auto& a_entry) { return !a_entry.second; });
    std::erase_if(m_orphans, [](const Orphan& a_orphan) { return !a_orphan.entity; });
}

Entity* EntityManager::SpawnEntity(uint16_t a_visualId, const SpawnOptions& a_options)
{
    const std::string name = Core::Instance().assetRepository->GetEntityName(a_visualId);
    return name.empty() ? nullptr : SpawnEntity(name, a_options);
}

Entity* EntityManager::SpawnEntity(const std::string& a_entityName, const SpawnOptions& a_options)
{
    // Id 0 is never put in the table, so any number of entities may share it; any other id can be
    // in the table only once.
    Entity* entity = GetEntityWithId(a_options.id) ? nullptr : TryGetUnusedEntity(a_entityName);
    if (!entity)
        return nullptr;

    SpawnOptions options = a_options;
    // A parentId takes precedence over a parent given directly, and leaves the parent null if that
    // entity is not listed.
    if (options.parentId != 0)
        options.parent = GetEntityWithId(options.parentId);
    entity->Init(a_entityName, options);
    AttachColliders(*entity, options.colliderId);

    // An orphan is in none of the tables: GetEntityWithId does not find it and Manage does not
    // update it until TryDispatchOprhans lists it. It is scheduled like the others all the same.
    if (options.parentId != 0 && !options.parent)
        m_orphans.push_back({options.parentId, entity});
    else
        DispatchEntityToList(*entity);
    Schedule(*entity, options);
    return entity;
}

Entity* EntityManager::SpawnAt(const std::string& a_entityName, Vec2 a_position, float a_rotation)
{
    Entity* entity = a_entityName.empty() ? nullptr : SpawnEntity(a_entityName);
    if (entity)
        entity->InitTransform(a_position, a_rotation);
    return entity;
}

Entity* EntityManager::TryGetUnusedEntity(const std::string& a_entityName)
{
    if (const auto pool = m_unusedEntityPool.find(a_entityName); pool != m_unusedEntityPool.end()) {
        // The latest release is reused first. DestroyEntity leaves empty Refs in the pool, which
        // are dropped here on the way.
        while (!pool->second.empty()) {
            Entity* entity = pool->second.back();
            pool->second.pop_back();
            if (entity)
                return entity;
        }
    }
    const Entity* original = Core::Instance().assetRepository->GetEntityTemplate(a_entityName);
    return original ? &Instantiate(*original, &GetNode()) : nullptr;
}

void EntityManager::AttachColliders(Entity& a_entity, uint16_t a_colliderId)
{
    a_entity.colliderId = a_colliderId;
    // A pooled entity still carries the radius of its former life, so it is cleared even when
    // there is no collider.
    a_entity.hitRadius = 0;
    if (a_colliderId == 0)
        return;

    EntityColliderStore& store = *Core::Instance().entityColliderStore;
    a_entity.hitRadius = store.GetHitRadius(a_colliderId);
    // Everything with a collider id gets a hit radius, but only obstacles get a collider instance.
    // It hangs from the unit root and so turns with the heading.
    a_entity.entityColliders = a_entity.obstacle ? store.GetEntityColliderInstance(a_colliderId) : nullptr;
    if (a_entity.entityColliders)
        a_entity.entityColliders->GetNode().SetParent(a_entity.UnitRoot());
}

void EntityManager::Schedule(Entity& a_entity, const SpawnOptions& a_options)
{
    // With the clock at 4000, a spawn time of 5000 waits inactive for Manage, while 0 or 3000
    // activates at once.
    if (a_options.spawnTime != 0 && ServerNow() < a_options.spawnTime) {
        a_entity.SetActive(false);
        m_entityDelayedActivation.emplace(a_options.spawnTime, &a_entity);
    } else {
        a_entity.Activate();
    }

    a_entity.timeActivated = a_options.activationTime <= 0;
    if (auto* timer = a_entity.timeActivated ? nullptr : Spawn<SpawnTimer>("HUD_SpawnTimer_01"))
        timer->SetTimer(a_options.spawnTime, a_options.activationTime, &a_entity);
}

void EntityManager::DispatchEntityToList(Entity& a_entity)
{
    if (a_entity.Id() != 0) {
        a_entity.GetNode().SetName(Format("{0} (ID:{1})", a_entity.HashId(), a_entity.Id()));
        m_usedEntityPoolWithId[a_entity.Id()] = &a_entity;
    } else {
        a_entity.GetNode().SetName(a_entity.HashId() + " NO_ID");
        m_usedEntityPoolWithoutId.emplace_back(&a_entity);
    }
    if (a_entity.entityType != EEntityType::Default)
        m_entityByGenericTypeDic.at(static_cast<size_t>(a_entity.entityType)).emplace_back(&a_entity);
    if (a_entity.manageable)
        m_manageEntityList.emplace_back(&a_entity);
}

// An orphan that finds its parent may be the parent that an earlier one waits for, so the search starts over.
void EntityManager::TryDispatchOprhans()
{
    const auto canJoin = [this](const Orphan& a_orphan) {
        return a_orphan.entity && GetEntityWithId(a_orphan.parentId);
    };
    // If 3 waits for 2 and 2 waits for 1, which is listed, the first search passes over 3 and
    // joins 2, and the next one finds 3.
    for (auto found = std::ranges::find_if(m_orphans, canJoin); found != m_orphans.end();
         found = std::ranges::find_if(m_orphans, canJoin)) {
        Entity& orphan = *found->entity;
        Entity& parent = *GetEntityWithId(found->parentId);
        m_orphans.erase(found);
        // Another entity took this id while the orphan waited. The listed one stays and the orphan
        // goes, without events.
        if (GetEntityWithId(orphan.Id())) {
            ReleaseEntity(&orphan, false);
            continue;
        }

        // Read before the join and set again after it, so the entity keeps the same numbers under
        // its new parent whatever the join does to its node.
        const Vec2 position = orphan.GetNode().Position();
        orphan.SetParentEntity(parent);
        orphan.InitTransform(position, orphan.Heading(), orphan.GetNode().Scale());
        DispatchEntityToList(orphan);
    }
}

bool EntityManager::SwapEntity(uint32_t a_entityToSwapId, uint16_t a_visualId)
{
    Entity* former = GetEntityWithId(a_entityToSwapId);
    // Both checks come before anything is changed, so a refused swap leaves the entity as it was.
    if (!former || !Core::Instance().assetRepository->ContainEntity(a_visualId))
        return false;

    // Whatever happens, the former visual is out of the tables and must go back to its pool.
    Unlist(*former);
    // The former entity had to be unlisted first, or SpawnEntity would refuse its id as taken. A
    // null spawn counts as a failure too.
    const bool swapped = Logger::CatchFailure("Swap Entity failure", [&] {
        Require(SpawnEntity(a_visualId, {.parent = former->Parent(),
                                         .id = former->Id(),
                                         .colliderId = former->colliderId,
                                         .teamId = former->TeamId(),
                                         .owner = former->Owner(),
                                         .releaseWithParent = former->ReleaseWithParent(),
                                         // Only a creation message gives a level; the new visual has none.
                                         .level = kUnset}))
            .RetrieveDataFrom(*former);
    });
    // After a success the events belong to the replacement, so the former one leaves silently;
    // after a failure it is a real release and raises them.
    ReleaseEntity(former, !swapped);
    return swapped;
}

void EntityManager::Unlist(Entity& a_entity)
{
    // Emptied as it is read, because a swap calls Unlist twice for the same entity and the
    // colliders must go back only once.
    if (EntityColliders* colliders = std::exchange(a_entity.entityColliders, {}))
        Core::Instance().entityColliderStore->ReleaseEntityColliders(*colliders);
    // After a swap the id already leads to the replacement, and releasing the former entity must
    // not remove that entry.
    if (GetEntityWithId(a_entity.Id()) == &a_entity)
        m_usedEntityPoolWithId.erase(a_entity.Id());
    std::erase(m_entityByGenericTypeDic.at(static_cast<size_t>(a_entity.entityType)), &a_entity);
}

void EntityManager::ReleaseEntity(Entity* a_entity, bool a_sendEvent)
{
    // Lowering the flag first makes a second release do nothing, even one made from within the
    // entity's own callbacks.
    if (!a_entity || !std::exchange(a_entity->m_used, false))
        return;

    Unlist(*a_entity);
    a_entity->GetNode().SetName(a_entity->HashId() + " UNUSED");
    // Only after its callbacks, which may spawn the same template.
    const ScopeExit pool([this, a_entity] {
        // Empties the Refs handed out during this life. The pool's own Ref is made after it, or it
        // would read as empty too.
        a_entity->RetireReferences();
        m_unusedEntityPool[a_entity->HashId()].emplace_back(a_entity);
        m_hasReleased = true;
    });
    a_entity->OnRelease(a_sendEvent);
}

void EntityManager::ReleaseAllEntity()
{
    // Works on copies, as each release changes the tables. An entity that went with an earlier one
    // reads as empty here and is ignored.
    EntityList all = m_usedEntityPoolWithoutId;
    std::ranges::copy(GetAllEntitiesWithId(), std::back_inserter(all));
    std::ranges::transform(m_orphans, std::back_inserter(all), &Orphan::entity);
    for (const Ref<Entity>& entity : all)
        ReleaseEntity(entity, true);
}

void EntityManager::DestroyEntity(Entity& a_entity)
{
    ReleaseEntity(&a_entity, false);
    // The release has just pooled the entity; this empties the pool's Ref, so that
    // TryGetUnusedEntity never hands out a destroyed one.
    a_entity.RetireReferences();
    a_entity.GetNode().Destroy();
}

Entity* EntityManager::GetEntityWithId(uint32_t a_entityId) const
{
    const auto found = m_usedEntityPoolWithId.find(a_entityId);
    return found == m_usedEntityPoolWithId.end() ? nullptr : found->second.Get();
}

std::vector<Ref<Entity>> EntityManager::GetAllEntitiesWithId() const
{
    EntityList all;
    for (const auto& [id, entity] : m_usedEntityPoolWithId) {
        if (entity)
            all.push_back(entity);
    }
    // The table has no order of its own, so sorting gives callers the same sequence for the same
    // ids. Empty Refs were left out above because the sort reads each Id.
    std::ranges::sort(all, {}, [](const Ref<Entity>& a_entity) { return a_entity->Id(); });
    return all;
}

const std::vector<Ref<Entity>>& EntityManager::GetEntityListByType(EEntityType a_type) const
{
    // Unlist erases from this list at once, so a walk that releases entities needs a copy.
    return m_entityByGenericTypeDic.at(static_cast<size_t>(a_type));
}

} // namespace cb
