// What players earn and buy, as far as the server reads it.
#pragma once

#include "engine/base/Value.h"
#include "tools/server/rules/Reward.h"

#include <map>

namespace cb::server {

struct MidLevelRules {
    int xp = 0;
    // When granted through Player, each entry must be of a type that GrantOne knows; any other
    // throws DataError.
    Rewards rewards;

    // Hands a_json each key with a reference to its member, the pattern that the other structs
    // here follow. A member without a line is not seen by a_json, so a new one needs its line too.
    void Fields(auto& a_json)
    {
        a_json("xp", xp);
        a_json("rewards", rewards);
    }
};

struct LevelRules {
    int experience = 0;
    // Player::DrawCard looks through as many entries of the level list as the player has levels,
    // so at level 3 the cards of the first three entries can be drawn. The entries must therefore
    // stand in level order.
    std::vector<std::string> unlockedCards;
    std::vector<MidLevelRules> rewards;

    void Fields(auto& a_json)
    {
        a_json("experience", experience);
        a_json("unlockedCards", unlockedCards);
        a_json("rewards", rewards);
    }
};

struct ChestTier {
    // The player level from which this tier applies. Player::GrantChest keeps the last tier in the
    // list that has been reached, so the tiers should stand in rising order.
    int level = 0;
    Rewards rewards;

    void Fields(auto& a_json)
    {
        a_json("level", level);
        a_json("rewards", rewards);
    }
};

struct ChestRules {
    std::string name;
    // Needs at least one tier: the first is also what a player below every tier's level gets.
    std::vector<ChestTier> rewardsByLevel;
    int stars = 0; // that fill it in a slot
    // Shown in full by ChestRow::Describe until unlocking starts, then replaced by the time that
    // remains.
    Seconds unlockTime = 0;

    void Fields(auto& a_json)
    {
        a_json("name", name);
        a_json("rewardsByLevel", rewardsByLevel);
        a_json("stars", stars);
        a_json("unlockTime", unlockTime);
    }
};

// The figure is a plain number here, unlike the text of a Reward, which may hold a range such as
// "10-20" to draw from.
struct DivisionReward {
    std::string type;
    int data = 0;

    void Fields(auto& a_json)
    {
        a_json("type", type);
        a_json("data", data);
    }
};

struct DivisionRules {
    int threshold = 0;
    std::vector<DivisionReward> rewards;

    void Fields(auto& a_json)
    {
        a_json("threshold", threshold);
        a_json("rewards", rewards);
    }
};

struct LeagueRules {
    // The key under which an account keeps its points in this league.
    std::string guid;
    std::string type;
    std::vector<DivisionRules> levels;
    Seconds rewardInterval = 0;
    int winPoints = 0;
    int lossPoints = 0;

    void Fields(auto& a_json)
    {
        a_json("guid", guid);
        a_json("type", type);
        a_json("levels", levels);
        a_json("rewardInterval", rewardInterval);
        a_json("winPoints", winPoints);
        a_json("lossPoints", lossPoints);
    }
};

struct AdRules {
    std::string name;
    Rewards content;

    void Fields(auto& a_json)
    {
        a_json("name", name);
        a_json("content", content);
    }
};

// The fields of the protocol keep its spelling, as the record is sent as it stands.
struct ProductRules {
    // Entered in the account's unlocked products when a "shopProduct" reward is granted, and
    // entered there just once.
    std::string guid;
    std::string category;
    std::string label;
    std::string description;
    std::string visual;
    std::string tag;
    int discount = 0;
    Rewards content;
    // Being a map, it holds one amount for each key.
    std::map<std::string, int> ingame_price;
    std::string productid_google; // set for what is sold for real money
    bool unlockable = false;      // on sale only once it has been won
    int minlvl = 1;
    Seconds reactivationDuration = 0;
    Seconds offerPeriod = 0; // a limited offer comes round again after this long

    void Fields(auto& a_json)
    {
        a_json("guid", guid);
        a_json("category", category);
        a_json("label", label);
        a_json("description", description);
        a_json("visual", visual);
        a_json("tag", tag);
        a_json("discount", discount);
        a_json("content", content);
        a_json("ingame_price", ingame_price);
        a_json("productid_google", productid_google);
        a_json("unlockable", unlockable);
        a_json("minlvl", minlvl);
        a_json("reactivationDuration", reactivationDuration);
        a_json("offerPeriod", offerPeriod);
    }
};

struct CalendarDay {
    std::string visual;
    Rewards rewards;

    void Fields(auto& a_json)
    {
        a_json("visual", visual);
        a_json("rewards", rewards);
    }
};

struct LateCost {
    int day = 0; // applies once this many days have been bought
    // Player can take a Price in "thune" or "mojo"; another type throws DataError.
    std::vector<Price> cost;

    void Fields(auto& a_json)
    {
        a_json("day", day);
        a_json("cost", cost);
    }
};

struct CalendarRules {
    std::string label;
    Seconds dayDuration = 0;
    std::vector<CalendarDay> rewards;
    std::vector<LateCost> lagCost;

    void Fields(auto& a_json)
    {
        a_json("label", label);
        a_json("dayDuration", dayDuration);
        a_json("rewards", rewards);
        a_json("lagCost", lagCost);
    }
};

struct StageRules {
    // A total since the season began, not an amount on top of the last stage, as claiming spends
    // no tickets. With stages at 10 and 25, a player with 25 tickets can claim both, one after the
    // other.
    int tickets = 0;
    Rewards items;

    void Fields(auto& a_json)
    {
        a_json("tickets", tickets);
        a_json("items", items);
    }
};

struct TimelineRules {
    // Sent to the client as the "newTimeline" gain when a claim completes the season before.
    std::string label;
    // Runs from the moment the season starts for the player, so two accounts can be at different
    // points of the same timeline.
    Seconds duration = 0;
    // Claimed in list order. Just the next stage is checked against the tickets, so a dear stage
    // holds back cheaper ones behind it.
    std::vector<StageRules> stages;

    void Fields(auto& a_json)
    {
        a_json("label", label);
        a_json("duration", duration);
        a_json("stages", stages);
    }
};

struct EventRules {
    std::string name;
    Rewards rewards;
    Seconds interval = 0; // 0 rewards it only once

    void Fields(auto& a_json)
    {
        a_json("name", name);
        a_json("rewards", rewards);
        a_json("interval", interval);
    }
};

struct CodeRules {
    std::string name;
    Rewards rewards;
    Seconds startsAt = 0;
    Seconds endsAt = 0; // 0 for never
    int maxUses = 0;    // over all accounts; 0 for any number

    void Fields(auto& a_json)
    {
        a_json("name", name);
        a_json("rewards", rewards);
        a_json("startsAt", startsAt);
        a_json("endsAt", endsAt);
        a_json("maxUses", maxUses);
    }
};

struct GeneralRules {
    // Held as a raw Value, so these fields need no members of their own here.
    Value newAccount; // the fields that an account starts with
    std::vector<std::string> firstNames;
    // Lives come back with time up to this number, but lives granted as a reward are added on top
    // without a limit.
    int maxLives = 0;
    // The time for one life to come back. The countdown also restarts at this length when lives
    // are granted.
    Seconds lifeInterval = 0;
    // If this is lowered, a longer row keeps its chests, and no new one is dealt until it has
    // shrunk below the number.
    size_t chestSlots = 0;
    // Names of chests in the order they are dealt, starting over at the end. It must not be empty
    // while there is a slot to fill.
    std::vector<std::string> chestCycle;
    int minutesPerMojo = 0;
    std::string starChest;
    int starsPerStarChest = 0;
    // Indexed by a card's rarity, so every rarity in use needs an entry. The weight goes to each
    // card, not to the rarity as a whole: more cards of one rarity make that rarity more likely.
    std::vector<int> rarityWeights; // of a draw of card pieces that guarantees nothing
    int clanCost = 0;
    std::string tutorialMatch;

    void Fields(auto& a_json)
    {
        a_json("newAccount", newAccount);
        a_json("firstNames", firstNames);
        a_json("maxLives", maxLives);
        a_json("lifeInterval", lifeInterval);
        a_json("chestSlots", chestSlots);
        a_json("chestCycle", chestCycle);
        a_json("minutesPerMojo", minutesPerMojo);
        a_json("starChest", starChest);
        a_json("starsPerStarChest", starsPerStarChest);
        a_json("rarityWeights", rarityWeights);
        a_json("clanCost", clanCost);
        a_json("tutorialMatch", tutorialMatch);
    }
};

} // namespace cb::server
