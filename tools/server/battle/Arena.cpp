/*
 * Simulates the fighters, impacts and spells of one battle in steps. Tick lets each active fighter
 * act, then lands due impacts, pulses spells, separates bodies and finally removes the fallen.
 * Time is m_now, which Tick reads but does not advance, so all phases of a step agree on it.
 * Fighters refer to each other by id and are looked up anew.
 */
#include "tools/server/battle/Arena.h"

namespace cb::server {
namespace {

constexpr int64_t kSummonDeployTime = 300;
constexpr int64_t kFirstSummonDelay = 1000;
constexpr int64_t kCrumbleInterval = 1000;
constexpr float kRagePace = 1.4f;

} // namespace

Arena::Arena(const BattleMap& a_map, WorldFeed& a_feed) : m_terrain(a_map), m_feed(a_feed) {}

Fighter* Arena::Find(EntityId a_id)
{
    // A fallen fighter stays in the map until the end of the tick but is no longer found here.
    const auto found = m_fighters.find(a_id);
    return found != m_fighters.end() && found->second.IsAlive() ? &found->second : nullptr;
}

const Fighter* Arena::FortOf(uint8_t a_team) const
{
    for (const auto& [id, fighter] : m_fighters) {
        if (fighter.role == ERole::Fort && fighter.side.team == a_team)
            return &fighter;
    }
    return nullptr;
}

// Only living buildings and blocked terrain stand in the way, not units. The terrain is tested at
// the center alone, buildings with both radii.
bool Arena::IsFree(Vec2 a_center, float a_radius) const
{
    return !m_terrain.IsBlocked(a_center) && std::ranges::none_of(m_fighters, [&](const auto& a_entry) {
        const Fighter& other = a_entry.second;
        return other.type->IsBuilding() && other.IsAlive() &&
               glm::distance(other.position, a_center) < other.type->radius + a_radius;
    });
}

Vec2 Arena::FormationOffset(int a_index, int a_count, float a_radius)
{
    if (a_count < 2)
        return Vec2(0);
    const float step = 360.0f / static_cast<float>(a_count);
    // Spaces neighbours on a circle 2 * (radius + 0.1) apart. Four of radius 0.5 have a step of 90
    // degrees and a circle of 0.6 / sin(45) = 0.85, which puts neighbours 1.2 apart.
    return Direction(90 + step * static_cast<float>(a_index)) * (a_radius + 0.1f) / std::sin(glm::radians(step / 2));
}

Fighter& Arena::Spawn(const FighterType& a_type, const Allegiance& a_side, Vec2 a_position, int64_t a_deployTime)
{
    const EntityId id = m_nextId++;
    // A health of 1000 at strength 1.1 gives 1100, which is also the maximum.
    const auto health = static_cast<int>(std::lround(static_cast<float>(a_type.health) * a_side.strength));
    return m_fighters[id] = {.id = id,
                             .type = &a_type,
                             .side = a_side,
                             .position = a_type.flying ? a_position : m_terrain.PushOut(a_position, 0),
                             .heading = a_side.team == 0 ? 0.0f : 180.0f,
                             .health = health,
                             .maxHealth = health,
                             .activeAt = m_now + a_deployTime,
                             .nextSummonAt = m_now + a_deployTime + kFirstSummonDelay};
}

std::vector<Fighter> Arena::Tick()
{
    for (auto& [id, fighter] : m_fighters) {
        if (fighter.IsAlive() && m_now >= fighter.activeAt)
            Act(fighter);
    }

    for (const Impact& impact : m_impacts) {
        if (impact.at <= m_now)
            Land(impact);
    }
    // Uses the same test as the loop above, so what has landed is what goes.
    std::erase_if(m_impacts, [this](const Impact& a_impact) { return a_impact.at <= m_now; });

    for (ActiveSpell& spell : m_spells) {
        if (spell.nextPulseAt <= m_now)
            Pulse(spell);
    }
    std::erase_if(m_spells,
                  [](const ActiveSpell& a_spell) { return a_spell.pulsesDone >= a_spell.type->PulseCount(); });

    Separate();

    std::vector<Fighter> fallen;
    // Removal waits until here so that no phase loses a fighter while it walks the map. Spawners
    // stay even without health.
    std::erase_if(m_fighters, [&](const auto& a_entry) {
        const bool hasFallen = !a_entry.second.IsAlive() && a_entry.second.role != ERole::Spawner;
        if (hasFallen)
            fallen.push_back(a_entry.second);
        return hasFallen;
    });
    return fallen;
}

// Impacts under way and active spells are left alone, and a later Tick can give fighters new
// targets.
void Arena::Halt()
{
    for (auto& [id, fighter] : m_fighters) {
        fighter.waypoint.reset();
        fighter.swingStartedAt.reset();
        fighter.target = 0;
    }
}

void Arena::Act(Fighter& a_fighter)
{
    const FighterType& type = *a_fighter.type;
    const bool isCharging = type.charge && a_fighter.walkedFor >= type.charge->runUp;
    // The factors multiply: a slow of 0.3, rage and a charge factor of 2 give 0.7 * 1.4 * 2 =
    // 1.96.
    a_fighter.pace = (a_fighter.slowedUntil > m_now ? 1 - a_fighter.slow : 1) *
                     (a_fighter.ragingUntil > m_now ? kRagePace : 1) * (isCharging ? type.charge->speedFactor : 1);
    a_fighter.waypoint.reset();

    // Comes before the stun check, so a stunned building still wears down.
    Crumble(a_fighter);
    if (a_fighter.stunnedUntil > m_now)
        return;
    Summon(a_fighter);
    if (a_fighter.swingStartedAt)
        ContinueSwing(a_fighter);
    // The swing is tested again because ContinueSwing may have ended it. While one lasts, no new
    // target is chosen.
    if (!type.attack || a_fighter.swingStartedAt)
        return;

    const Fighter* target = ChooseTarget(a_fighter);
    a_fighter.target = target ? target->id : 0;
    if (!target)
        return;

    if (!IsInRange(a_fighter, *target)) {
        // Roads serve only the way to a building beyond sight; anything else is approached
        // directly.
        const bool isMarching = target->type->IsBuilding() && a_fighter.GapTo(*target) > SightOf(type);
        Walk(a_fighter, *target, isMarching ? ERoute::ByRoad : ERoute::Direct);
    } else if (m_now >= a_fighter.nextSwingAt) {
        // The charge is divided out again, so it speeds up walking but not striking. Rage alone
        // turns an interval of 1400 into 1000.
        const float haste = a_fighter.pace / (isCharging ? type.charge->speedFactor : 1);
        a_fighter.heading = AngleOf(target->position - a_fighter.position);
        a_fighter.swingStartedAt = m_now;
        a_fighter.hasStruck = false;
        a_fighter.nextSwingAt = m_now + std::lround(static_cast<float>(type.attack->interval) / haste);
    }
}

void Arena::Summon(Fighter& a_fighter)
{
    const auto& summon = a_fighter.type->summon;
    if (!summon || m_now < a_fighter.nextSummonAt)
        return;

    a_fighter.nextSummonAt = m_now + summon->interval;
    const float reach = a_fighter.type->radius + summon->fighter->radius + 0.2f;
    const Vec2 door = a_fighter.position + Vec2(ForwardOf(a_fighter.side.team) * reach, 0);
    for (int i = 0; i < summon->count; ++i) {
        // The deploy time puts activeAt ahead of m_now, so a summoned fighter cannot act in the
        // tick that made it.
        Spawn(*summon->fighter, a_fighter.side, door + FormationOffset(i, summon->count, summon->fighter->radius),
              kSummonDeployTime);
    }
}

void Arena::Crumble(Fighter& a_fighter)
{
    const int64_t lifetime = a_fighter.type->lifetime;
    // Wear falls on whole intervals after activation, so a tick has to land exactly on them.
    const int64_t age = m_now - a_fighter.activeAt;
    // Rounded up so that health runs out within the lifetime: 1000 health over 30000 loses 34 a
    // step, 1020 in 30 steps, where 33 would leave 10.
    if (lifetime > 0 && age > 0 && age % kCrumbleInterval == 0)
        Wear(a_fighter.id, static_cast<int>((a_fighter.maxHealth * kCrumbleInterval + lifetime - 1) / lifetime));
}

} // namespace cb::server
