// The messages about what passes over the map: projectiles, effects, pings, areas and waves.
#include "core/Core.h"
#include "core/Logger.h"
#include "engine/base/Format.h"
#include "engine/scene/Node.h"
#include "gamelink/protocol/WorldMessages.h"
#include "match/handlers/HandlerTable.h"
#include "match/hud/HUDPanel.h"
#include "match/hud/widgets/HUDWidgetManager.h"
#include "match/hud/widgets/WaveHudWidget.h"
#include "match/players/PlayerManager.h"
#include "match/world/effects/Projectile.h"
#include "match/world/effects/TimeoutEntity.h"
#include "match/world/entities/EntityManager.h"
#include "match/world/entities/IconEntity.h"
#include "match/world/entities/ScoreEntity.h"
#include "match/world/entities/SpawnTimer.h"
#include "match/world/terrain/TerrainManager.h"

namespace cb {

namespace {

// Spawns what passes over the map, such as projectiles, effects, score texts, pings and arrival
// timers, and passes overtime, action areas and waves on to the HUD, the entities and the terrain.
// The handlers named DelayedAction are entered with OnItsTick and run when the display reaches
// their tick; the others run on receipt. Launch, SpawnEffect and MarkArrival hold the spawning
// that several messages or items share. Launch and SpawnEffect log a failed spawn and go on, while
// arrival timers and pings go through Require.
void Launch(uint16_t a_visualId, Vec2 a_from, Vec2 a_to, Entity* a_target, uint16_t a_duration)
{
    if (auto* projectile = Entities().Spawn<Projectile>(a_visualId))
        projectile->SetParameters(a_from, a_to, a_target, a_duration);
    else
        Logger::LogError("The spawned Entity is not a Projectile !");
}

// Returns null after logging when nothing could be spawned, so a caller that uses the result must
// check it. The handler's name serves only the log.
Entity* SpawnEffect(uint16_t a_visualId, Vec2 a_position, std::string_view a_handler)
{
    Entity* effect = Entities().SpawnEntity(a_visualId);
    if (effect)
        effect->InitTransform(a_position);
    else
        Logger::LogError(Format("No entity {0} found ({1}) !", a_visualId, a_handler));
    return effect;
}

// The timer is a child of the spawner, so the offset is relative to the spawner and not a place on
// the map.
void MarkArrival(Entity& a_spawner, Vec2 a_offset, int64_t a_time)
{
    // The local player's team gets the 02 visual, every other team the 01 visual.
    const bool isAllied = a_spawner.TeamId() == Core::Instance().playerManager->teamId;
    const std::string name = isAllied ? "HUD_SpawnTimer_02" : "HUD_SpawnTimer_01";
    SpawnTimer& timer = Require(Entities().Spawn<SpawnTimer>(name, {.parent = &a_spawner}));
    // The timer runs from the moment of handling to the arrival, so a message that comes late
    // gives a shorter timer with the same end.
    timer.SetTimer(ServerNow(), a_time, nullptr);
    timer.InitTransform(a_offset);
    // A child turns with its parent. Setting the world rotation to zero keeps the timer straight
    // on a spawner that is itself rotated.
    timer.GetNode().SetWorldRotation(0);
}

void stc_LaunchProjectile_DelayedAction(const stc_LaunchProjectile& a_message)
{
    Launch(a_message.visualId, a_message.startPosition, a_message.endPosition, nullptr, a_message.duration);
}

void stc_LaunchProjectileOnTarget_DelayedAction(const stc_LaunchProjectileOnTarget& a_message)
{
    // The target may be gone by the time the display reaches this tick. Null is then passed on
    // together with the fallback position, and the projectile is launched all the same.
    Entity* target = Entities().GetEntityWithId(a_message.targetEntity);
    Launch(a_message.visualId, a_message.startPosition, a_message.fallbackPosition, target, a_message.duration);
}

void stc_PlayFX_DelayedAction(const stc_PlayFX& a_message)
{
    SpawnEffect(a_message.id, a_message.position, "stc_PlayFX_Action");
}

void stc_PlayFXFor_Action(const stc_PlayFXFor& a_message)
{
    // The subtraction is done in unsigned numbers and may wrap, and the cast to a signed type
    // turns that back into a negative value. With an end at 10000 and the clock at 12500 the
    // result is -2500, which becomes -2.5 seconds below.
    const auto left = static_cast<int64_t>(a_message.endingTime - static_cast<uint64_t>(ServerNow()));
    // The cast gives null both when nothing was spawned and when the effect is not a
    // TimeoutEntity. In the second case the effect stays on the map, but gets no time from here.
    if (auto* effect =
            dynamic_cast<TimeoutEntity*>(SpawnEffect(a_message.id, a_message.position, "stc_PlayFXFor_Action")))
        effect->timeLeft = static_cast<float>(left) / 1000;
}

void stc_PlayScoreFX_DelayedAction(const stc_PlayScoreFX& a_message)
{
    auto* points = Entities().Spawn<ScoreEntity>(std::string("HUD_ScoreAnim_01"));
    if (!points)
        return Logger::LogError("No entity found for the score");
    points->InitTransform(a_message.position);
    // A negative number brings its own sign, so only the others need one added: -3 gives "-3", 5
    // gives "+5" and 0 gives "+0".
    points->SetData(Format(a_message.score < 0 ? "{0}" : "+{0}", a_message.score));
}

void stc_PingMap_Action(const stc_PingMap& a_message)
{
    // The order is bound to the numbers of the message's type: 0 is defense, 1 ping, 2 attack. A
    // new icon belongs at the index of its number.
    constexpr std::array kIcons{"HUD_Emoji_Defense_01", "HUD_Emoji_Ping_01", "HUD_Emoji_Attack_01"};
    constexpr int64_t kLifetime = 3000;
    const auto type = static_cast<size_t>(a_message.type);
    // The type comes from the server and is used as an index, so a number beyond the table is
    // dropped without a ping.
    if (type >= kIcons.size())
        return;
    IconEntity& icon = Require(Entities().Spawn<IconEntity>(std::string(kIcons[type])));
    // An absolute server time in milliseconds, not a duration: a ping handled at 50000 is due for
    // release at 53000.
    icon.releaseAt = ServerNow() + kLifetime;
    icon.InitTransform(a_message.posittion);
}

void stc_StartOvertime_Action(const stc_StartOvertime& a_message)
{
    // The border needs the HUD panel, but the entities below are marked with or without it.
    if (HUDPanel* hud = Core::Instance().playerManager->hudPanelRef)
        hud->overtimeBorder->SetActive(true);
    for (const uint32_t id : a_message.entities) {
        if (Entity* entity = Entities().GetEntityWithId(id))
            entity->SetOvertimeStatus(true);
    }
}

void stc_UpdateEnabledActionAreas_Action(const stc_UpdateEnabledActionAreas& a_message)
{
    TerrainManager& terrain = *Core::Instance().terrainManager;
    // The disabled areas come first, so an id that is in both lists ends up usable. The display is
    // refreshed once, after both lists are applied.
    for (const uint32_t id : a_message.disabledActionAreaEntityIds)
        terrain.SetActionAreaUsability(id, false);
    for (const uint32_t id : a_message.enabledActionAreaEntityIds)
        terrain.SetActionAreaUsability(id, true);
    terrain.UpdateActionAreasDisplay();
}

void stc_WaveFollowingUpdate_Action(const stc_WaveFollowingUpdate& a_message)
{
    auto* widget = Core::Instance().hudWidgetManager->GetWidget<WaveHudWidget>(EHudWidgetType::NextWave);
    if (!widget)
        return;
    widget->StartTimer(static_cast<int64_t>(a_message.nextWaveTime));
    // The count is set before the items, whose indices run from 0 to one less than it. An empty
    // list sets the count to 0 and touches no item.
    widget->SetWaveItemCount(static_cast<int>(a_message.unitTypes.size()));
    for (int index = 0; const auto& units : a_message.unitTypes)
        widget->SetWaveItem(index++, static_cast<EArchetype>(units.archetype), units.unitCount);
}

void stc_WaveSpawningNotification_Action(const stc_WaveSpawningNotification& a_message)
{
    // Every unit is marked at every spawner: two spawners and three units make six timers, all
    // with the same arrival time. A spawner that is not found is logged and loses only its own
    // markers.
    for (const auto& item : a_message.spawners) {
        Entity* spawner = Entities().GetEntityWithId(item.entityId);
        if (!spawner) {
            Logger::LogError(Format("Spawner with id #{0} not found", item.entityId));
            continue;
        }
        for (const auto& unit : a_message.units)
            MarkArrival(*spawner, unit.localPosition, static_cast<int64_t>(a_message.spawntime));
    }
}

} // namespace

void AddEffectHandlers(HandlerTable& a_table)
{
    a_table.OnItsTick(stc_LaunchProjectile_DelayedAction);
    a_table.OnItsTick(stc_LaunchProjectileOnTarget_DelayedAction);
    a_table.OnItsTick(stc_PlayFX_DelayedAction);
    // Run on receipt, unlike the plain effect above, since the message carries its own end time
    // and the time left is worked out from the server's clock.
    a_table.AtOnce(stc_PlayFXFor_Action);
    a_table.OnItsTick(stc_PlayScoreFX_DelayedAction);
    a_table.AtOnce(stc_PingMap_Action);
    a_table.AtOnce(stc_StartOvertime_Action);
    a_table.AtOnce(stc_UpdateEnabledActionAreas_Action);
    a_table.AtOnce(stc_WaveFollowingUpdate_Action);
    a_table.AtOnce(stc_WaveSpawningNotification_Action);
    a_table.Ignore<stc_PlayFeedback>();
}

} // namespace cb
