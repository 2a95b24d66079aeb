// One unit or building on the field. Times are server milliseconds.
#pragma once

#include "tools/server/battle/BattleData.h"

namespace cb::server {

using EntityId = uint32_t;

inline constexpr int64_t kTickDuration = 50;
inline constexpr float kTickSeconds = kTickDuration / 1000.0f;

// The direction along x in which a team attacks.
constexpr float ForwardOf(uint8_t a_team)
{
    return a_team == 0 ? 1.0f : -1.0f;
}

constexpr uint8_t OpponentOf(uint8_t a_team)
{
    return a_team == 0 ? 1 : 0;
}

// Whom a fighter or a spell serves, and how strong it is.
struct Allegiance {
    uint8_t team = 0;
    uint8_t owner = 0; // a player's id, or the id of the team's own side
    uint8_t level = 0;
    float strength = 1;
};

enum class ERole { Troop, Outpost, Fort, Spawner };

struct Fighter {
    bool IsStronghold() const { return role == ERole::Outpost || role == ERole::Fort; }
    bool IsAlive() const { return health > 0; }

    // From edge to edge.
    float GapTo(const Fighter& a_other) const
    {
        return glm::distance(position, a_other.position) - type->radius - a_other.type->radius;
    }

    EntityId id = 0;
    const FighterType* type = nullptr;
    Allegiance side;
    ERole role = ERole::Troop;
    std::optional<size_t> wave;
    bool isBoss = false;

    Vec2 position{0};
    float heading = 0;
    int health = 0;
    int maxHealth = 0;
    std::optional<uint8_t> lastAttacker;
    int64_t activeAt = 0;

    EntityId target = 0;
    std::optional<Vec2> waypoint; // while it walks
    std::optional<int64_t> swingStartedAt;
    bool hasStruck = false;
    int64_t nextSwingAt = 0;
    int64_t nextSummonAt = 0;
    int64_t walkedFor = 0;

    int64_t stunnedUntil = 0;
    int64_t slowedUntil = 0;
    float slow = 0;
    int64_t ragingUntil = 0;
    float pace = 1; // the factor on its walking speed, all things counted
};

} // namespace cb::server
