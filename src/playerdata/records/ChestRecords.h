// What chests contain, and the state of the player's chest slots.
#pragma once

#include "playerdata/records/RewardRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cb {

struct ChestRecord {
    struct Tier {
        uint32_t level = 0; // The lowest player level it applies to.
        std::vector<RewardContent> rewards;

        void Fields(auto& a_json)
        {
            a_json("level", level);
            a_json("rewards", rewards);
        }
    };

    std::string name;
    std::string label;
    std::vector<Tier> rewardsByLevel;

    void Fields(auto& a_json)
    {
        a_json("name", name);
        a_json("label", label);
        a_json("rewardsByLevel", rewardsByLevel);
    }
};

struct RetrieveGameDataChests_ResponseJson {
    std::vector<ChestRecord> chests;

    void Fields(auto& a_json) { a_json("chests", chests); }
};

struct SlottableChestRecord {
    std::string type;
    std::string state;
    int32_t time = 0; // seconds
    uint32_t starCount = 0;
    uint32_t totalStar = 0;

    void Fields(auto& a_json)
    {
        a_json("type", type);
        a_json("state", state);
        a_json("time", time);
        a_json("starCount", starCount);
        a_json("totalStar", totalStar);
    }
};

struct RetrieveSlottableChests_ResponseJson {
    std::vector<SlottableChestRecord> chests;
    int32_t minutesPerViverCost = 0; // The minutes of waiting that one mojo buys off.

    void Fields(auto& a_json)
    {
        a_json("chests", chests);
        a_json("minutesPerViverCost", minutesPerViverCost);
    }
};

struct ClaimSlottableChestUnlock_ReponseJson {
    int32_t unlockedIn = 0; // seconds

    void Fields(auto& a_json) { a_json("unlockedIn", unlockedIn); }
};

} // namespace cb
