// Matches and the story that strings them together, as far as the server reads them.
#pragma once

#include "tools/server/rules/Reward.h"

namespace cb::server {

struct CriteriaRules {
    std::string name;
    std::vector<size_t> teams;

    void Fields(auto& a_json)
    {
        a_json("name", name);
        a_json("teams", teams);
    }
};

struct TierRewards {
    Rewards content;
    Rewards contentFirstTime;

    void Fields(auto& a_json)
    {
        a_json("content", content);
        a_json("contentFirstTime", contentFirstTime);
    }
};

struct TierRules {
    int score = 0;
    std::vector<TierRewards> rewards;

    void Fields(auto& a_json)
    {
        a_json("score", score);
        a_json("rewards", rewards);
    }
};

// A computer player.
struct OpponentRules {
    std::string name;
    std::string portrait;
    std::string frame;
    std::vector<std::string> hand;

    void Fields(auto& a_json)
    {
        a_json("name", name);
        a_json("portrait", portrait);
        a_json("frame", frame);
        a_json("hand", hand);
    }
};

// How a match is staged. The client never reads it.
struct StagingRules {
    std::string rules;
    uint8_t mapLayer = 0;
    uint8_t enemyLevel = 0;
    int botDifficulty = 0;
    std::string opponent;          // of a story match; elsewhere bots are picked by chance
    std::vector<std::string> hand; // imposed on the player
    std::vector<std::string> boosters;
    double botWait = 0;      // s that matchmaking waits for people
    std::string customLabel; // its name among the custom matches; empty keeps it out of them
    std::string openTable;   // the title of a custom match that the server always keeps open

    void Fields(auto& a_json)
    {
        a_json("rules", rules);
        a_json("mapLayer", mapLayer);
        a_json("enemyLevel", enemyLevel);
        a_json("botDifficulty", botDifficulty);
        a_json("opponent", opponent);
        a_json("hand", hand);
        a_json("boosters", boosters);
        a_json("botWait", botWait);
        a_json("customLabel", customLabel);
        a_json("openTable", openTable);
    }
};

struct MatchRules {
    std::string name;
    std::string desc;
    std::string map;
    std::string gamemode;
    std::string selectionCriteria;
    std::string league; // matches of a league are open to matchmaking
    int levelMin = 0;
    std::vector<TierRules> tiers; // the first is what a match without a star gives
    int requiredTier = 1;
    std::vector<std::string> allowedBoosters;
    StagingRules staging;

    void Fields(auto& a_json)
    {
        a_json("name", name);
        a_json("desc", desc);
        a_json("map", map);
        a_json("gamemode", gamemode);
        a_json("selectionCriteria", selectionCriteria);
        a_json("league", league);
        a_json("levelMin", levelMin);
        a_json("tiers", tiers);
        a_json("requiredTier", requiredTier);
        a_json("allowedBoosters", allowedBoosters);
        a_json("staging", staging);
    }
};

// A condition's kind and figure, or a step's kind and match.
struct TypedValue {
    std::string type;
    std::string value;

    void Fields(auto& a_json)
    {
        a_json("type", type);
        a_json("value", value);
    }
};

struct StepRules {
    std::string guid;
    TypedValue type;
    std::vector<TypedValue> conditions;
    Rewards rewards;
    Rewards tollCosts;
    std::vector<size_t> from;
    int progression = 0;

    void Fields(auto& a_json)
    {
        a_json("guid", guid);
        a_json("type", type);
        a_json("conditions", conditions);
        a_json("rewards", rewards);
        a_json("tollCosts", tollCosts);
        a_json("from", from);
        a_json("progression", progression);
    }

    bool IsMatch() const { return type.type != "reward" && type.type != "toll"; }
};

struct RegionRules {
    std::string guid;
    std::vector<TypedValue> conditions;
    std::vector<StepRules> steps;
    size_t exitStepId = 0;
    std::string from; // the region before it

    void Fields(auto& a_json)
    {
        a_json("guid", guid);
        a_json("conditions", conditions);
        a_json("steps", steps);
        a_json("exitStepId", exitStepId);
        a_json("from", from);
    }
};

} // namespace cb::server
