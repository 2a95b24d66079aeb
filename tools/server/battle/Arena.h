// The field and what fights on it. It knows nothing of cards, scores or clocks.
#pragma once

#include "tools/server/battle/Terrain.h"
#include "tools/server/battle/WorldFeed.h"

namespace cb::server {

class Arena {
public:
    // Ids below this are left to the action areas.
    static constexpr EntityId kFirstEntityId = 20;

    Arena(const BattleMap& a_map, WorldFeed& a_feed);

    const Terrain& Ground() const { return m_terrain; }
    const Fighters& All() const { return m_fighters; }
    int64_t Now() const { return m_now; }
    void SetTime(int64_t a_now) { m_now = a_now; }

    // Null for one that is gone or about to be.
    Fighter* Find(EntityId a_id);
    const Fighter* FortOf(uint8_t a_team) const;

    // Whether a circle's centre is on open ground and the circle clear of every building.
    bool IsFree(Vec2 a_center, float a_radius) const;

    // The place of one member of a group that stands around a point.
    static Vec2 FormationOffset(int a_index, int a_count, float a_radius);

    // The fighter can be hit at once, and acts after a_deployTime.
    Fighter& Spawn(const FighterType& a_type, const Allegiance& a_side, Vec2 a_position, int64_t a_deployTime);
    void Cast(const SpellType& a_spell, const Allegiance& a_side, Vec2 a_position);

    // With no enemy in sight, the owner's units march on this building.
    void Rally(uint8_t a_owner, EntityId a_building) { m_rallyPoints[a_owner] = a_building; }

    // Takes health away without anyone having struck.
    void Wear(EntityId a_id, int a_amount);

    // Runs one tick, and gives those who fell in it.
    std::vector<Fighter> Tick();

    // Stops everyone where they stand.
    void Halt();

private:
    // A blow or a shot on its way.
    struct Impact {
        int64_t at;
        const AttackType* attack;
        Allegiance side;
        EntityId target;
        Vec2 origin;
        Vec2 position;
        float factor;
        bool heals;
    };

    struct ActiveSpell {
        const SpellType* type;
        Allegiance side;
        Vec2 position;
        int64_t nextPulseAt;
        int pulsesDone = 0;
    };

    // Arena.cpp
    void Act(Fighter& a_fighter);
    void Summon(Fighter& a_fighter);
    void Crumble(Fighter& a_fighter);

    // ArenaTargets.cpp
    bool CanAttack(const Fighter& a_attacker, const Fighter& a_other) const;
    bool IsInRange(const Fighter& a_attacker, const Fighter& a_other) const;
    const Fighter* ChooseTarget(const Fighter& a_fighter);
    const Fighter* ChoosePatient(const Fighter& a_healer) const;
    const Fighter* ChooseObjective(const Fighter& a_fighter);

    // ArenaMovement.cpp
    void Walk(Fighter& a_fighter, const Fighter& a_target, ERoute a_route);
    Vec2 AroundBuildings(const Fighter& a_fighter, Vec2 a_direction) const;
    void Separate();

    // ArenaCombat.cpp
    void ContinueSwing(Fighter& a_fighter);
    void Strike(Fighter& a_fighter, const Fighter& a_target);
    void Land(const Impact& a_impact);
    void Pulse(ActiveSpell& a_spell);
    void Afflict(Fighter& a_victim, const ActiveSpell& a_spell);
    std::vector<Fighter*> Within(Vec2 a_center, float a_radius, uint8_t a_team);
    void Hurt(Fighter& a_victim, float a_amount, const Allegiance& a_by, EDamageType a_kind, Vec2 a_from);
    void Heal(Fighter& a_patient, float a_amount);
    void Stun(Fighter& a_victim, int64_t a_duration) const;

    Terrain m_terrain;
    WorldFeed& m_feed;
    int64_t m_now = 0;
    EntityId m_nextId = kFirstEntityId;
    Fighters m_fighters;
    std::vector<Impact> m_impacts;
    std::vector<ActiveSpell> m_spells;
    std::map<uint8_t, EntityId> m_rallyPoints;
};

// How far a fighter notices enemies, from edge to edge.
float SightOf(const FighterType& a_type);

} // namespace cb::server
