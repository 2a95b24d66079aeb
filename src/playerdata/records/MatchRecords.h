// The match catalogue, the player's results, leaderboards and custom match instances.
#pragma once

#include "playerdata/records/RewardRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cb {

// None has the value 0, so a value-initialised EMatchType reads as no type at all and not as
// Battle.
enum class EMatchType { None, Battle, Story };
// There is no "none" entry here. Badges is value 0 and also the default of
// MatchRecord::rankOrigin, so a record whose origin was never set cannot be told from one that
// asks for badges.
enum class ELeaderboardType { Badges, Score, Time };
enum class ETimeRecordType { Ascending, Descending };

// A match of the gamedata.
struct MatchRecord {
    struct Info {
        std::string content;
        std::string title;
        std::string mainColor;
        std::string secondColor;
        std::string location;
        std::string mainIcon;
        std::string secondIcon;

        // Each Fields method hands the visitor a JSON key and a modifiable reference to the
        // member, so one list can serve a visitor that fills the record as well as one that reads
        // it. A member left out of the list stays at its default.
        void Fields(auto& a_json)
        {
            a_json("content", content);
            a_json("title", title);
            a_json("mainColor", mainColor);
            a_json("secondColor", secondColor);
            a_json("location", location);
            a_json("mainIcon", mainIcon);
            a_json("secondIcon", secondIcon);
        }
    };

    struct Reward {
        // Text, not a number, so ordering rewards by this string would put "10" before "9".
        std::string position;
        std::vector<RewardContent> content;
        // Plain type and data pairs, unlike content above, whose entries can also carry guarantees
        // and a card pool. Code written for one list does not accept the other.
        std::vector<Content> contentFirstTime;

        void Fields(auto& a_json)
        {
            a_json("position", position);
            a_json("content", content);
            a_json("contentFirstTime", contentFirstTime);
        }
    };

    struct Tier {
        // Unsigned, while MatchDetails::bestScore is signed. Comparing the two directly converts
        // the signed side, so a score of -1 would become 4294967295 and pass every tier;
        // std::cmp_less and its relatives avoid this.
        uint32_t score = 0;
        std::vector<Reward> rewards;

        void Fields(auto& a_json)
        {
            a_json("score", score);
            a_json("rewards", rewards);
        }
    };

    struct Bonus {
        // Signed, so the type leaves room for a malus as well as a bonus.
        int32_t points = 0;
        std::string condition;

        void Fields(auto& a_json)
        {
            a_json("points", points);
            a_json("condition", condition);
        }
    };

    struct BonusScore {
        std::string type;
        std::vector<Bonus> bonuses;

        void Fields(auto& a_json)
        {
            a_json("type", type);
            a_json("bonuses", bonuses);
        }
    };

    std::string name;
    std::string label;
    std::string desc;
    std::string selectionCriteria;
    std::string gifName;
    std::string map;
    uint32_t levelMin = 0;
    uint32_t order = 0;
    ELeaderboardType rankOrigin = ELeaderboardType::Badges;
    std::vector<Info> infoJson;
    std::string gamemode;
    // Ascending is the default, so a match whose record leaves this out is treated the same as one
    // that states it.
    ETimeRecordType timeRecordType = ETimeRecordType::Ascending;
    std::vector<Tier> tiers;
    uint32_t requiredTier = 0;
    std::string league;
    std::string fallbackMatch;
    uint32_t tiersToDisplay = 0;
    std::vector<BonusScore> endGameBonusScore;
    std::vector<std::string> allowedBoosters;

    // The strings are the keys of the exchanged JSON and the members merely share their spelling.
    // A member can be renamed freely, but its string has to stay as it is.
    void Fields(auto& a_json)
    {
        a_json("name", name);
        a_json("label", label);
        a_json("desc", desc);
        a_json("selectionCriteria", selectionCriteria);
        a_json("gifName", gifName);
        a_json("map", map);
        a_json("levelMin", levelMin);
        a_json("order", order);
        a_json("rankOrigin", rankOrigin);
        a_json("infoJson", infoJson);
        a_json("gamemode", gamemode);
        a_json("timeRecordType", timeRecordType);
        a_json("tiers", tiers);
        a_json("requiredTier", requiredTier);
        a_json("league", league);
        a_json("fallbackMatch", fallbackMatch);
        a_json("tiersToDisplay", tiersToDisplay);
        a_json("endGameBonusScore", endGameBonusScore);
        a_json("allowedBoosters", allowedBoosters);
    }
};

// A team format.
struct Criteria {
    std::string name;
    std::string label;
    std::vector<int32_t> teams; // The size of each.

    // Worked out from the team sizes when the gamedata is read.
    int32_t maxPlayersInTeam = 0;
    int32_t totalPlayersCount = 0;

    // The two derived counts are not visited because they are not part of the JSON. Filling teams
    // again leaves them at their former values, so they have to be worked out anew each time:
    // teams of 3 and 1 give a maximum of 3 and a total of 4.
    void Fields(auto& a_json)
    {
        a_json("name", name);
        a_json("label", label);
        a_json("teams", teams);
    }
};

struct GamemodeData {
    std::string name;
    std::string label;
    std::string description;
    std::string step_frame;

    void Fields(auto& a_json)
    {
        a_json("name", name);
        a_json("label", label);
        a_json("description", description);
        a_json("step_frame", step_frame);
    }
};

// The player's best results in one match.
struct MatchDetails {
    std::string matchName;
    int32_t bestScore = 0;
    int32_t bestScoreRank = 0;
    int32_t bestSeasonScore = 0;
    // The default of 0 is lower than any real time, so a plain minimum over several records would
    // pick one that was never filled.
    uint32_t bestTime = 0;
    uint32_t bestTimeRank = 0;
    uint32_t bestSeasonTime = 0;

    void Fields(auto& a_json)
    {
        a_json("matchName", matchName);
        a_json("bestScore", bestScore);
        a_json("bestScoreRank", bestScoreRank);
        a_json("bestSeasonScore", bestSeasonScore);
        a_json("bestTime", bestTime);
        a_json("bestTimeRank", bestTimeRank);
        a_json("bestSeasonTime", bestSeasonTime);
    }
};

struct LeaderboardRow {
    // The row does not say which of the three it holds. That depends on the leaderboard that was
    // asked for, so whoever formats the value must still know the request.
    uint32_t value = 0; // A time, a score or a badge count.
    std::string guid;
    std::string nickname;
    // The place shown to a player is one more than this: position 4 is the fifth place. A row left
    // at its defaults looks like the leader.
    int32_t position = 0; // 0 for the first.

    void Fields(auto& a_json)
    {
        a_json("value", value);
        a_json("guid", guid);
        a_json("nickname", nickname);
        a_json("position", position);
    }
};

// A match of which a custom instance can be made.
struct CreatableMatch {
    std::string desc;
    std::string label;
    // The key has a capital T here, while MatchInstance spells its own "gametypeCategory". JSON
    // keys are case-sensitive, so the two spellings must not be unified.
    std::string gameTypeCategory;
    std::string selectionCriteria;
    std::string gametype;
    std::string name;
    std::string map;

    void Fields(auto& a_json)
    {
        a_json("desc", desc);
        a_json("label", label);
        a_json("gameTypeCategory", gameTypeCategory);
        a_json("selectionCriteria", selectionCriteria);
        a_json("gametype", gametype);
        a_json("name", name);
        a_json("map", map);
    }
};

struct MatchInstance {
    std::string gametype;
    std::string gametypeCategory;
    std::string id;
    std::string map;
    // Both counts are unsigned. Compare them before subtracting to get the free places, since 4 -
    // 5 would wrap to 4294967295.
    uint32_t maxPlayerCount = 0;
    uint32_t playerCount = 0;
    uint32_t remainingTime = 0;
    std::string title;

    void Fields(auto& a_json)
    {
        a_json("gametype", gametype);
        a_json("gametypeCategory", gametypeCategory);
        a_json("id", id);
        a_json("map", map);
        a_json("maxPlayerCount", maxPlayerCount);
        a_json("playerCount", playerCount);
        a_json("remainingTime", remainingTime);
        a_json("title", title);
    }
};

// The same pair as BoosterGain in content but not in keys: that record uses "booster" and "value",
// this one "name" and "count", so they cannot stand in for each other.
struct BoosterCount {
    std::string name;
    int32_t count = 0;

    void Fields(auto& a_json)
    {
        a_json("name", name);
        a_json("count", count);
    }
};

// PlayStoryMatch sends its JSON text in the field "boosters".
struct PlayStoryMatch_SendJson {
    // The list is wrapped in an object, so the text has the shape
    // {"boosters":[{"name":"A","count":2}]}, and the key occurs once inside the text besides
    // naming the field that carries it.
    std::vector<BoosterCount> boosters;

    void Fields(auto& a_json) { a_json("boosters", boosters); }
};

} // namespace cb
