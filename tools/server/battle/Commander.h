// A player's means during a battle, and what it has done with them.
#pragma once

#include "tools/server/battle/Fighter.h"

namespace cb::server {

struct Commander {
    static constexpr float kMaxIncome = 10;

    struct Slot {
        const CardType* card = nullptr;
        Allegiance side;
        int cost = 0;
        int64_t cooldown = 0;
        int64_t readyAt = 0;
    };

    uint8_t id = 0;
    uint8_t team = 0;
    std::vector<Slot> hand;
    std::vector<Slot> boosters;
    float income = 0;
    float incomeFactor = 1; // makes up for a smaller team, or sets a bot's strength

    uint32_t spawnedUnits = 0;
    uint32_t killedUnits = 0;
    uint32_t killedBuildings = 0;
};

} // namespace cb::server
