// The gamedata of player levels and leagues, and a player's points in a league.
#pragma once

#include "playerdata/records/RewardRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cb {

struct MidLevelRewards {
    uint32_t xp = 0;
    std::vector<RewardContent> rewards;

    void Fields(auto& a_json)
    {
        a_json("xp", xp);
        a_json("rewards", rewards);
    }
};

struct LevelData {
    uint32_t experience = 0; // Entry i holds the experience at which level i + 1 begins.
    std::vector<std::string> unlockedCards;
    std::vector<MidLevelRewards> rewards;

    void Fields(auto& a_json)
    {
        a_json("experience", experience);
        a_json("unlockedCards", unlockedCards);
        a_json("rewards", rewards);
    }
};

struct RetrieveGamedataLevels_ResponseJson {
    std::vector<LevelData> levels;

    void Fields(auto& a_json) { a_json("levels", levels); }
};

struct JsonLeagues {
    struct League {
        struct Level {
            std::vector<TypedAmount> rewards;
            std::string icon;
            int32_t threshold = 0;

            void Fields(auto& a_json)
            {
                a_json("rewards", rewards);
                a_json("icon", icon);
                a_json("threshold", threshold);
            }
        };

        std::string guid;
        std::string description;
        std::string label;
        std::string type;          // "versus" for player against player.
        std::vector<Level> levels; // The divisions, by ascending threshold.

        void Fields(auto& a_json)
        {
            a_json("guid", guid);
            a_json("description", description);
            a_json("label", label);
            a_json("type", type);
            a_json("levels", levels);
        }
    };

    std::vector<League> leagues;

    void Fields(auto& a_json) { a_json("leagues", leagues); }
};

struct LeagueStanding {
    std::string guid;
    int32_t points = 0;
    int32_t nextRewardIn = 0; // seconds; not sent for clan members

    void Fields(auto& a_json)
    {
        a_json("guid", guid);
        a_json("points", points);
        a_json("nextRewardIn", nextRewardIn);
    }
};

} // namespace cb
