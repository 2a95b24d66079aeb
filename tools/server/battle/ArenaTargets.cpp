// How a fighter chooses whom to go for.
#include "tools/server/battle/Arena.h"

namespace cb::server {
namespace {

constexpr float kShortestSight = 4.5f;

// Defenders do not chase beyond this far into the other half, so that waves can still form.
constexpr float kChaseLimit = 6;

// Looks only at living enemies. The comparison is strict, so of two at the same gap the one met
// first is kept, and a_accept is asked only about those nearer than the best so far.
template <class Accept>
const Fighter* Nearest(const Fighters& a_fighters, const Fighter& a_from, Accept a_accept)
{
    const Fighter* nearest = nullptr;
    float shortest = std::numeric_limits<float>::max();
    for (const auto& [id, other] : a_fighters) {
        if (other.side.team == a_from.side.team || !other.IsAlive())
            continue;
        if (const float gap = a_from.GapTo(other); gap < shortest && a_accept(other, gap)) {
            shortest = gap;
            nearest = &other;
        }
    }
    return nearest;
}

} // namespace

// A building sees just as far as it can shoot. A unit with range 1 sees 4.5, one with range 5 sees
// 6.
float SightOf(const FighterType& a_type)
{
    const float range = a_type.attack ? a_type.attack->range : 0;
    return a_type.IsBuilding() ? range : std::max(range + 1, kShortestSight);
}

bool Arena::CanAttack(const Fighter& a_attacker, const Fighter& a_other) const
{
    // The attacker must have an attack, as the pointer is followed unchecked here and in
    // IsInRange.
    const ETargets targets = a_attacker.type->attack->targets;
    if (a_other.type->flying)
        return targets == ETargets::All;
    // A wrecker that faces no buildings at all would otherwise be a useless card.
    return targets != ETargets::Buildings || a_other.type->IsBuilding() || !FortOf(a_other.side.team);
}

bool Arena::IsInRange(const Fighter& a_attacker, const Fighter& a_other) const
{
    const AttackType& attack = *a_attacker.type->attack;
    const float gap = a_attacker.GapTo(a_other);
    // The gap turns negative when two bodies overlap, so a minimum of zero must skip the second
    // test, or an attacker pressed against its enemy would count as too close.
    return gap <= attack.range && (attack.minRange == 0 || gap >= attack.minRange);
}

// Tries in turn a wounded ally, the present enemy, the nearest enemy in sight and, for those that
// can walk, a distant objective.
const Fighter* Arena::ChooseTarget(const Fighter& a_fighter)
{
    if (const Fighter* patient = ChoosePatient(a_fighter))
        return patient;

    // Once engaged, a fighter finishes what it has started: that is what lets a tank shield those behind it.
    const Fighter* current = Find(a_fighter.target);
    // The stored target may be an ally healed earlier, hence the check of the team.
    if (current && current->side.team != a_fighter.side.team && IsInRange(a_fighter, *current))
        return current;

    const bool isRooted = a_fighter.type->IsBuilding();
    const float sight = SightOf(*a_fighter.type);
    const Fighter* seen = Nearest(m_fighters, a_fighter, [&](const Fighter& a_other, float a_gap) {
        // A building cannot step closer or back, so it takes only what its range covers, minimum
        // included.
        return a_gap <= sight && CanAttack(a_fighter, a_other) && (!isRooted || IsInRange(a_fighter, a_other));
    });
    return seen || isRooted ? seen : ChooseObjective(a_fighter);
}

// The most health lost counts, not the share or the distance: an ally down 400 of 2000 comes
// before one down 90 of 100. Healers of the same type, the healer itself among them, are passed
// over.
const Fighter* Arena::ChoosePatient(const Fighter& a_healer) const
{
    if (a_healer.type->attack->healing == 0)
        return nullptr;

    const Fighter* patient = nullptr;
    int worstWound = 0;
    for (const auto& [id, ally] : m_fighters) {
        const int wound = ally.maxHealth - ally.health;
        if (ally.side.team == a_healer.side.team && ally.IsAlive() && !ally.type->IsBuilding() &&
            ally.type != a_healer.type && wound > worstWound && a_healer.GapTo(ally) <= SightOf(*a_healer.type)) {
            worstWound = wound;
            patient = &ally;
        }
    }
    return patient;
}

// A rally point comes first while its building can still be found, then strongholds, then other
// enemies not too far forward.
const Fighter* Arena::ChooseObjective(const Fighter& a_fighter)
{
    if (const auto rally = m_rallyPoints.find(a_fighter.side.owner); rally != m_rallyPoints.end()) {
        if (const Fighter* building = Find(rally->second))
            return building;
    }

    const Fighter* stronghold = Nearest(m_fighters, a_fighter, [&](const Fighter& a_other, float) {
        // The sign of y is the lane. Outposts count only in the fighter's own lane, the fort in
        // both.
        const bool isInLane = (a_other.position.y >= 0) == (a_fighter.position.y >= 0);
        return a_other.role == ERole::Fort || (a_other.role == ERole::Outpost && isInLane);
    });
    if (stronghold)
        return stronghold;

    return Nearest(m_fighters, a_fighter, [&](const Fighter& a_other, float) {
        // Multiplying by the team's forward direction makes one limit serve both sides: for a team
        // facing negative x, an enemy at -7 comes out as 7 and is left alone.
        return a_other.position.x * ForwardOf(a_fighter.side.team) < kChaseLimit && CanAttack(a_fighter, a_other);
    });
}

} // namespace cb::server
