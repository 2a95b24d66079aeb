/*
 * Tells the players what happens on the field. Shots, effects and shakes go to the outbox at once,
 * while wounds are gathered until Publish. Publish compares the fighters with the looks it stored
 * the last time, introduces new ones, sends the differences and deletes those that are gone. Recap
 * describes the fighters already published into an outbox of the caller's choice, and leaves the
 * stored looks as they are.
 */
#include "tools/server/battle/WorldFeed.h"

#include "gamelink/protocol/DisplayMessages.h"
#include "gamelink/protocol/WorldMessages.h"

#include <utility>

namespace cb::server {
namespace {

constexpr float kBossSize = 1.25f;
constexpr float kShakeSeconds = 0.35f;

// Deployments shorter than this show no timer.
constexpr int64_t kShortestTimer = 500;

// The figures drop in with this one, and then idle.
constexpr auto kArrival = EEntityAnimationId::Generic01;

EEntityMask FlagsSeenBy(uint8_t a_team, const Fighter& a_fighter)
{
    using enum EEntityMask;
    // Only forts and outposts are objectives. The fort decides victory or defeat, while an enemy
    // outpost carries both the star and the zone flag.
    if (!a_fighter.IsStronghold())
        return None;
    const bool isFort = a_fighter.role == ERole::Fort;
    if (a_fighter.side.team == a_team)
        return DefenseObjective | (isFort ? Defeat : None);
    return AttackObjective | Interactive | (isFort ? Victory : StarGain | ZoneUpdate);
}

} // namespace

WorldFeed::WorldFeed(std::vector<std::string> a_visuals, Outbox& a_outbox)
    : m_visuals(std::move(a_visuals)), m_outbox(a_outbox)
{}

uint16_t WorldFeed::IdOf(const std::string& a_visual) const
{
    // The id is the visual's position in the list, so reordering the list changes the ids. A name
    // that is not in it gives the list's length.
    return static_cast<uint16_t>(std::ranges::find(m_visuals, a_visual) - m_visuals.begin());
}

void WorldFeed::HealthChanged(const Fighter& a_fighter, EDamageType a_cause, float a_angle)
{
    // Holds the health as it is at this call, so two hits within a tick give two entries, in
    // order.
    m_healthChanges.push_back({a_fighter.id, static_cast<uint32_t>(a_fighter.health), a_cause, a_angle});
}

void WorldFeed::ShotAt(const std::string& a_visual, int64_t a_duration, Vec2 a_from, const Fighter& a_target)
{
    // The duration travels in 16 bits, so it can be 65535 ms at most. The target's position is
    // that of the moment of firing.
    m_outbox.Send(stc_LaunchProjectileOnTarget{
        {}, TickIndex(), IdOf(a_visual), static_cast<uint16_t>(a_duration), a_from, a_target.id, a_target.position});
}

void WorldFeed::ShotTo(const std::string& a_visual, int64_t a_duration, Vec2 a_from, Vec2 a_to)
{
    m_outbox.Send(
        stc_LaunchProjectile{{}, TickIndex(), IdOf(a_visual), static_cast<uint16_t>(a_duration), a_from, a_to});
}

void WorldFeed::Effect(const std::string& a_visual, Vec2 a_position)
{
    m_outbox.Send(stc_PlayFX{{}, TickIndex(), IdOf(a_visual), a_position});
}

void WorldFeed::LastingEffect(const std::string& a_visual, Vec2 a_position, int64_t a_duration)
{
    // Sends the time at which the effect ends, not how long it lasts.
    m_outbox.Send(stc_PlayFXFor{{}, IdOf(a_visual), a_position, static_cast<uint64_t>(m_now + a_duration)});
}

void WorldFeed::Shake(float a_force, Vec2 a_source)
{
    m_outbox.Send(stc_ShakeCamera{.values = {kShakeSeconds, a_force, a_source.x, a_source.y}});
}

WorldFeed::Look WorldFeed::LookOf(const Fighter& a_fighter) const
{
    using enum EAuraVisualFlags;
    // A swing takes precedence over walking. Its start is kept as well, since two swings in a row
    // have the same animation and would otherwise look unchanged.
    Look look{a_fighter.position, EEntityAnimationId::Idle, a_fighter.swingStartedAt};
    if (a_fighter.swingStartedAt)
        look.animation = EEntityAnimationId::Attack;
    else if (a_fighter.waypoint)
        look.animation = EEntityAnimationId::Walk;
    // These compare with the current time, so an aura that runs out shows up as a difference in
    // Publish without anything having to report it.
    look.auras = (a_fighter.stunnedUntil > m_now ? StunConfuse : None) | (a_fighter.slowedUntil > m_now ? Slow : None) |
                 (a_fighter.ragingUntil > m_now ? Haste | BuffDamage : None) | (a_fighter.isBoss ? ToAttackBoss : None);
    // A fighter on the move has no focus, even if it has a target.
    look.focus = a_fighter.waypoint ? 0 : a_fighter.target;
    look.pace = a_fighter.pace;
    return look;
}

void WorldFeed::Introduce(const std::vector<const Fighter*>& a_fighters, Outbox& a_outbox) const
{
    if (a_fighters.empty())
        return;

    // What is an objective to one team is a home to the other.
    for (const uint8_t team : {0, 1}) {
        stc_CreateEntities creation{.tickIndex = TickIndex()};
        for (const Fighter* fighter : a_fighters) {
            // With 500 ms or more to go, the fighter arrives with a timer. With 499 the activation
            // time is sent as 0 and it shows its ordinary animation.
            const bool showsTimer = fighter->activeAt - m_now >= kShortestTimer;
            creation.entities.push_back({.id = fighter->id,
                                         .flags = FlagsSeenBy(team, *fighter),
                                         .level = fighter->side.level,
                                         .spawnTime = static_cast<uint64_t>(m_now),
                                         .activationTime = static_cast<uint64_t>(showsTimer ? fighter->activeAt : 0),
                                         .health = static_cast<uint32_t>(fighter->health),
                                         .healthMax = static_cast<uint32_t>(fighter->maxHealth),
                                         .owner = fighter->side.owner,
                                         .teamId = fighter->side.team,
                                         .position = fighter->position,
                                         .rotation = fighter->heading,
                                         .size = fighter->type->size * (fighter->isBoss ? kBossSize : 1),
                                         .visualId = IdOf(fighter->type->visual),
                                         .colliderId = fighter->type->colliderId,
                                         .currentAnimation = showsTimer ? kArrival : LookOf(*fighter).animation,
                                         .attackAnimSpeed = 1,
                                         .walkAnimSpeed = 1});
        }
        a_outbox.Send(creation, Audience::Team(team));
    }
}

void WorldFeed::Publish(const Fighters& a_fighters)
{
    const uint8_t tick = TickIndex();
    std::vector<const Fighter*> newcomers;
    for (const auto& [id, fighter] : a_fighters) {
        // A known fighter keeps its stored look, which the loop below compares against. A new one
        // is stored with just what Introduce tells, so its auras, pace and focus can still follow
        // in this same call. The animation stored is LookOf's and not kArrival, so no idle
        // animation is sent right on top of the arrival.
        if (m_published.try_emplace(id, Look{fighter.position, LookOf(fighter).animation}).second)
            newcomers.push_back(&fighter);
    }
    // Has to come before the loop, which sends focus changes straight away and may name a newcomer
    // in them.
    Introduce(newcomers, m_outbox);

    stc_EntitiesMovement movement{.tickIndex = tick};
    stc_EntitiesAnimation animation{.tickIndex = tick};
    stc_EntitiesAuraVisualUpdate aura{.tickIndex = tick};
    stc_EntitiesSpeedUpdate speed{.tickIndex = tick};
    stc_DeleteEntities deletion{.tickIndex = tick};
    for (auto& [id, before] : m_published) {
        const auto found = a_fighters.find(id);
        if (found == a_fighters.end()) {
            deletion.ids.push_back(id);
            continue;
        }
        const Look look = LookOf(found->second);
        if (look.position != before.position)
            movement.movements.push_back({id, look.position, found->second.heading});
        // A new swing repeats the attack animation, even if the last one sent was an attack too.
        if (look.animation != before.animation || look.swingStartedAt != before.swingStartedAt)
            animation.animations.push_back({id, look.animation});
        if (look.auras != before.auras)
            aura.visuals.push_back({id, look.auras});
        if (look.pace != before.pace)
            speed.entities.push_back({id, 1, look.pace});
        if (look.focus != before.focus)
            m_outbox.Send(stc_EntityFocus{{}, tick, id, look.focus});
        before = look;
    }
    // What was made and undone within the tick was never shown, so its wounds are not either.
    stc_HealthUpdate health{{}, tick, std::exchange(m_healthChanges, {})};
    // Must run before the erasing below, so that the last wound of a fighter removed in this tick
    // is still sent.
    std::erase_if(health.health, [this](const auto& a_change) { return !m_published.contains(a_change.id); });
    // Erased only now, because the loop above was still walking through the map.
    for (const EntityId id : deletion.ids)
        m_published.erase(id);

    const auto sendIfAny = [this](const auto& a_message, const auto& a_items) {
        if (!a_items.empty())
            m_outbox.Send(a_message);
    };
    // Deletions go last, so that the other messages still speak of fighters that exist for the
    // receiver.
    sendIfAny(movement, movement.movements);
    sendIfAny(animation, animation.animations);
    sendIfAny(aura, aura.visuals);
    sendIfAny(speed, speed.entities);
    sendIfAny(health, health.health);
    sendIfAny(deletion, deletion.ids);
}

void WorldFeed::Recap(const Fighters& a_fighters, Outbox& a_outbox) const
{
    std::vector<const Fighter*> known;
    stc_EntitiesAuraVisualUpdate aura{.tickIndex = TickIndex()};
    for (const auto& [id, look] : m_published) {
        // Throws if a published fighter has left the field since, so this is to be called before
        // any removal that Publish has not yet seen. Fighters not yet published are left out.
        known.push_back(&a_fighters.at(id));
        if (look.auras != EAuraVisualFlags::None)
            aura.visuals.push_back({id, look.auras});
    }
    // Auras are not part of an introduction, so they follow in a message of their own once the
    // fighters are known.
    Introduce(known, a_outbox);
    if (!aura.visuals.empty())
        a_outbox.Send(aura);
}

} // namespace cb::server
