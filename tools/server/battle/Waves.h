// Sends the rules' waves onto the field for the right-hand team, one after the other.
#pragma once

#include "gamelink/protocol/WorldMessages.h"
#include "tools/server/battle/Arena.h"

namespace cb::server {

class Waves {
public:
    Waves(const BattleRules& a_rules, Arena& a_arena, Outbox& a_outbox);

    void AddSpawner(const FighterType& a_type, const Allegiance& a_side, Vec2 a_position);

    void Start();
    void Tick();
    void Recap(Outbox& a_outbox) const;

    // The waves that have come and of which nobody is left.
    size_t BeatenCount() const;

private:
    // One unit of the coming wave.
    struct Recruit {
        const FighterType* type;
        size_t spawner;
        Vec2 offset;
    };

    void Schedule(int64_t a_delay);
    std::vector<Recruit> Muster() const;
    void Warn();
    void Launch();

    const BattleRules& m_rules;
    Arena& m_arena;
    Outbox& m_outbox;
    std::vector<const Fighter*> m_spawners; // never removed from the arena
    size_t m_next = 0;
    int64_t m_nextAt = 0;
    bool m_hasWarned = false;
};

} // namespace cb::server
