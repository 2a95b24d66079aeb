// Plays a hand as a sensible person would: answers threats first, and otherwise saves up for a push.
#pragma once

#include "tools/server/battle/Arena.h"
#include "tools/server/battle/Commander.h"
#include "tools/server/battle/Zones.h"

#include <random>

namespace cb::server {

class Bot {
public:
    struct Play {
        uint8_t slot;
        Vec2 position;
    };

    // The difficulty is clamped to 0..4.
    Bot(int a_difficulty, uint32_t a_seed, const Commander& a_commander, const Arena& a_arena, const Zones& a_zones);

    // The factor on the income of a seat that is a bot's own.
    static float IncomeFactorAt(int a_difficulty);

    // To be asked at every tick. Gives a card that is ready and affordable, and a free place in its zone.
    std::optional<Play> Think();

private:
    struct Skill;
    using Group = std::vector<const Fighter*>;

    static const Skill& SkillAt(int a_difficulty);

    std::optional<Play> CastSpell() const;
    std::optional<Play> Defend(const Group& a_intruders);
    std::optional<Play> Attack();
    std::optional<Play> PlayAtRandom();

    // The playable unit or tower that a_rate thinks most of, if it thinks anything of one.
    template <class Rate>
    std::optional<uint8_t> PickTroop(Rate a_rate);

    bool IsPlayable(const Commander::Slot& a_slot) const;
    std::optional<Play> Place(uint8_t a_slot, Vec2 a_wish) const;
    Group TroopsOf(uint8_t a_team) const;
    Group Intruders() const;
    float WeakestLane();
    float Advance(const Fighter& a_fighter) const { return a_fighter.position.x * m_forward; }
    float Chance() { return std::uniform_real_distribution<float>()(m_random); }

    const Skill& m_skill;
    const Commander& m_commander;
    const Arena& m_arena;
    const Zones& m_zones;
    const float m_forward;
    std::mt19937 m_random;
    std::optional<int64_t> m_nextThoughtAt;
};

} // namespace cb::server
