// The messages about the entities that the server knows by id. An item whose entity is gone is skipped.
#include "core/Core.h"
#include "core/Logger.h"
#include "engine/base/Format.h"
#include "engine/scene/Node.h"
#include "gamelink/ServerManager.h"
#include "gamelink/protocol/EntityMessages.h"
#include "match/handlers/HandlerTable.h"
#include "match/world/animation/EntityAnimator.h"
#include "match/world/effects/LinkFxData.h"
#include "match/world/entities/EntityManager.h"
#include "match/world/terrain/TerrainManager.h"

namespace cb {

namespace {

// Applies the server's changes to entities by finding each id in the entity manager and then
// calling the entity, its animator or the terrain. Most handlers are entered with OnItsTick, so
// that creation, changes and deletion take place when the display reaches their tick. Movement
// samples and deferred damage are taken on receipt, because they carry the time for which they are
// meant. An id has to be created before the other messages can act on it: a failed lookup gives
// null, which the handlers test for or pass on.
Entity* Find(uint32_t a_id)
{
    return Entities().GetEntityWithId(a_id);
}

// Null means either that the entity is gone or that it has no animator. Callers treat both alike.
EntityAnimator* FindAnimator(uint32_t a_id)
{
    const Entity* entity = Find(a_id);
    return entity ? entity->entityAnimator.Get() : nullptr;
}

// The index is a single byte, so it repeats every 256 ticks and is no time by itself. The server
// manager turns it into one that can be compared with other server times.
int64_t TimeOfTick(uint8_t a_tickIndex)
{
    return Core::Instance().serverManager->GetServerTimeFromTick(a_tickIndex);
}

void CreateEntity(const stc_CreateEntities::EntityData& a_data)
{
    const SpawnOptions options{.parentId = a_data.parentId,
                               .id = a_data.id,
                               .colliderId = a_data.colliderId,
                               .spawnTime = static_cast<int64_t>(a_data.spawnTime),
                               .activationTime = static_cast<int64_t>(a_data.activationTime),
                               .teamId = a_data.teamId,
                               .owner = a_data.owner,
                               .releaseWithParent = a_data.parentDependency != 0,
                               .flags = a_data.flags,
                               .level = a_data.level};
    Entity* entity = Entities().SpawnEntity(a_data.visualId, options);
    // The failure ends only this entity's creation; the caller goes on with the rest of the
    // message.
    if (!entity)
        return Logger::LogError(Format("Entity #{0} spawn Error !", a_data.id), "Entity Manager");

    entity->InitHealth(a_data.health, a_data.healthMax);
    entity->InitTransform(a_data.position, a_data.rotation, Vec2(a_data.size));
    // The entity starts in the animation that the server reports for it. Not every entity has an
    // animator.
    if (entity->entityAnimator)
        entity->entityAnimator->TriggerAnimation(a_data.currentAnimation);
}

void SpawnHealEffect(Entity& a_target)
{
    // An empty name means that there is no effect for healing, and nothing is spawned.
    const std::string name = Entities().linkFxData->GetDamageFx(EDamageType::Heal);
    // The effect is a child of the target and so moves along with it, unlike a shot's effect,
    // which is placed at a point in the world.
    if (!name.empty())
        Entities().SpawnEntity(name, {.parent = &a_target});
}

// On the target's rim, where the shot came in.
void SpawnRangeDamage(EDamageType a_type, const Entity& a_target, float a_angle)
{
    // From the centre, one hit radius along the angle's direction. With the centre at (10, 4), a
    // radius of 2 and a direction of (1, 0), the point is (12, 4).
    const Vec2 point = a_target.WorldPosition() + Direction(a_angle) * a_target.hitRadius;
    // The effect is no child of the target and inherits nothing from it, so the scale is copied to
    // make its size match.
    if (Entity* effect = Entities().SpawnAt(Entities().linkFxData->GetDamageFx(a_type), point, a_angle))
        effect->GetNode().SetScale(a_target.GetNode().Scale());
}

void stc_CreateEntities_DelayedAction(const stc_CreateEntities& a_message)
{
    for (const stc_CreateEntities::EntityData& data : a_message.entities)
        CreateEntity(data);
    // Called once after the whole list, because an entity may stand in the list before its parent.
    // By now every entity of this message has been spawned, as far as that succeeded.
    Entities().TryDispatchOprhans();
}

void stc_DeleteEntities_DelayedAction(const stc_DeleteEntities& a_message)
{
    for (const uint32_t id : a_message.ids)
        Entities().ReleaseEntity(id, true);
}

// Not held: an entity needs the samples that lie ahead of the display, to move towards them.
void stc_EntitiesMovement_Action(const stc_EntitiesMovement& a_message)
{
    // All movements of a message belong to one tick, so the time is worked out once and shared by
    // them.
    const int64_t time = TimeOfTick(a_message.tickIndex);
    for (const auto& item : a_message.movements) {
        if (Entity* entity = Find(item.entityId))
            entity->AddMovementData(time, item.newPosition, item.newRotation);
    }
}

// The last sample of a movement, held until its tick. It still carries the time of that tick, not
// the time of handling, so it falls in line with the samples that were added on receipt.
void stc_EntitiesMovementEnd_DelayedAction(const stc_EntitiesMovementEnd& a_message)
{
    const int64_t time = TimeOfTick(a_message.tickIndex);
    for (const auto& item : a_message.movements) {
        if (Entity* entity = Find(item.entityId))
            entity->AddMovementData(time, item.endPosition, item.endRotation);
    }
}

void stc_EntitiesAnimation_DelayedAction(const stc_EntitiesAnimation& a_message)
{
    for (const auto& item : a_message.animations) {
        if (EntityAnimator* animator = FindAnimator(item.id))
            animator->TriggerAnimation(item.animId);
    }
}

void stc_EntitiesSpeedUpdate_DelayedAction(const stc_EntitiesSpeedUpdate& a_message)
{
    for (const auto& item : a_message.entities) {
        if (EntityAnimator* animator = FindAnimator(item.id)) {
            animator->SetAttackSpeed(item.attackAnimSpeed);
            animator->SetWalkSpeed(item.walkAnimSpeed);
        } else {
            // Also reached when the entity exists but has no animator.
            Logger::LogWarning(Format("Fail to EntitiesSpeedUpdate on Entity #{0}", item.id));
        }
    }
}

void stc_EntitiesAuraVisualUpdate_DelayedAction(const stc_EntitiesAuraVisualUpdate& a_message)
{
    for (const auto& item : a_message.visuals) {
        if (Entity* entity = Find(item.id))
            entity->SetAura(item.visualFlags);
        else
            Logger::Log(Format("No entity found with id #{0}", item.id), "stc_EntitiesAuraVisualUpdate_Action");
    }
}

void stc_EntitiesUpdateOwnership_DelayedAction(const stc_EntitiesUpdateOwnership& a_message)
{
    for (const auto& item : a_message.entities) {
        if (Entity* entity = Find(item.entityId))
            entity->UpdateOwner(item.owner);
    }
}

void stc_EntityFlagUpdate_DelayedAction(const stc_EntityFlagUpdate& a_message)
{
    if (Entity* entity = Find(a_message.entityId))
        entity->SetFlags(a_message.flags);
}

void stc_EntityFocus_DelayedAction(const stc_EntityFocus& a_message)
{
    if (Entity* entity = Find(a_message.entityId))
        entity->FocusTarget(Find(a_message.focusId));
}

void stc_HealthUpdate_DelayedAction(const stc_HealthUpdate& a_message)
{
    using enum EDamageType;
    for (const auto& item : a_message.health) {
        Entity* entity = Find(item.id);
        if (!entity)
            continue;
        entity->UpdateHealthPoints(item.health, item.type);
        // The type is a set of flags and one item can hold several, so the tests are independent
        // of each other. An item with both Heal and RangePistol shows both effects.
        if (HasAll(item.type, Heal))
            SpawnHealEffect(*entity);
        // Only these five types leave a mark on the rim. Each one that is set spawns its own
        // effect at the same angle; other damage changes the health and shows nothing from here.
        for (const EDamageType shot : {RangePistol, RangeRifle, RangeTech, RangeWhip, RangeLasso}) {
            if (HasAll(item.type, shot))
                SpawnRangeDamage(shot, *entity, item.attackAngle);
        }
    }
}

void stc_DeferredDamageUpdate_Action(const stc_DeferredDamageUpdate& a_message)
{
    for (const auto& item : a_message.damages) {
        // Both sides must still exist, although the attacker is only checked and not passed on.
        // The damage is due at the message's reference time plus the item's delay: 120000 and 350
        // give 120350.
        if (Entity* entity = Find(item.id); entity && Find(item.attackerId))
            entity->DeferredDamage(item.damage, item.type, static_cast<int64_t>(a_message.refTime + item.delay));
        else
            Logger::LogError(Format("No deferred damage from #{0} to #{1}", item.attackerId, item.id));
    }
}

void stc_SwapVisual_DelayedAction(const stc_SwapVisual& a_message)
{
    Entities().SwapEntity(a_message.entityId, a_message.newVisualId);
}

void stc_SetRallyPoint_DelayedAction(const stc_SetRallyPoint& a_message)
{
    // The terrain manager is given only the id, so whether the entity exists is checked here
    // first.
    if (Find(a_message.entityId))
        Core::Instance().terrainManager->ReceiveWaypointCreation(a_message.entityId);
    else
        Logger::LogError("No entity found for rally point", "stc_SetRallyPoint_Action");
}

} // namespace

void AddEntityHandlers(HandlerTable& a_table)
{
    a_table.OnItsTick(stc_CreateEntities_DelayedAction);
    a_table.OnItsTick(stc_DeleteEntities_DelayedAction);
    a_table.AtOnce(stc_EntitiesMovement_Action);
    a_table.OnItsTick(stc_EntitiesMovementEnd_DelayedAction);
    a_table.OnItsTick(stc_EntitiesAnimation_DelayedAction);
    a_table.OnItsTick(stc_EntitiesSpeedUpdate_DelayedAction);
    a_table.OnItsTick(stc_EntitiesAuraVisualUpdate_DelayedAction);
    a_table.OnItsTick(stc_EntitiesUpdateOwnership_DelayedAction);
    a_table.OnItsTick(stc_EntityFlagUpdate_DelayedAction);
    a_table.OnItsTick(stc_EntityFocus_DelayedAction);
    a_table.OnItsTick(stc_HealthUpdate_DelayedAction);
    // Entered for receipt because each damage has its own due time, which the entity is given in
    // advance.
    a_table.AtOnce(stc_DeferredDamageUpdate_Action);
    a_table.OnItsTick(stc_SwapVisual_DelayedAction);
    a_table.OnItsTick(stc_SetRallyPoint_DelayedAction);
}

} // namespace cb
