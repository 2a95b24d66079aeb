// Everything the server keeps about one player. Instants are seconds on the server's clock.
#pragma once

#include "tools/server/rules/Reward.h"

#include <map>

namespace cb::server {

enum class EClanRole { Solitary = 0, Recruit = 1, Lieutenant = 10, Leader = 100 };

struct ChestSlot {
    std::string type;
    int stars = 0;
    Seconds opensAt = 0; // 0 until its unlock is started

    void Fields(auto& a_json)
    {
        a_json("type", type);
        a_json("stars", stars);
        a_json("opensAt", opensAt);
    }
};

struct LeagueStanding {
    int points = 0;
    Seconds rewardAt = 0;

    void Fields(auto& a_json)
    {
        a_json("points", points);
        a_json("rewardAt", rewardAt);
    }
};

struct MatchRecord {
    int score = 0;
    int64_t time = 0; // ms of the quickest win; 0 before the first

    void Fields(auto& a_json)
    {
        a_json("score", score);
        a_json("time", time);
    }
};

struct CalendarProgress {
    int round = 0; // how many calendars came before this one
    Seconds startedAt = 0;
    int lastReward = -1;
    int lastFreeDay = -1;
    int daysBought = 0;

    void Fields(auto& a_json)
    {
        a_json("round", round);
        a_json("startedAt", startedAt);
        a_json("lastReward", lastReward);
        a_json("lastFreeDay", lastFreeDay);
        a_json("daysBought", daysBought);
    }
};

struct TimelineProgress {
    int round = 0; // how many seasons came before this one
    Seconds startedAt = 0;
    int tickets = 0;
    int stagesClaimed = 0;

    void Fields(auto& a_json)
    {
        a_json("round", round);
        a_json("startedAt", startedAt);
        a_json("tickets", tickets);
        a_json("stagesClaimed", stagesClaimed);
    }
};

// Rewards that wait for the client to ask. They enter the books only then, so that a client which reads its
// balances in between does not count them twice.
struct PendingRewards {
    std::string origin;
    Rewards rewards;

    void Fields(auto& a_json)
    {
        a_json("origin", origin);
        a_json("rewards", rewards);
    }
};

struct Account {
    std::string guid;
    int number = 0; // people count from 1 in the order they came; bots have 0
    std::string identifier;
    std::string nickname;
    std::string storeUser; // of the linked sign-in
    Seconds createdAt = 0;
    std::string portrait;
    std::string frame;
    std::vector<std::string> portraits;
    std::vector<std::string> frames;
    std::string clan;
    EClanRole clanRole = EClanRole::Solitary;

    int xp = 0;
    int rewardedXp = 0; // mid-level rewards are claimed up to here
    int thune = 0;
    int mojo = 0;
    int lives = 0;
    Seconds nextLifeAt = 0;
    std::map<std::string, int> boosters;

    std::map<std::string, int> cards; // their levels, from 0
    std::map<std::string, int> pieces;
    std::vector<std::vector<std::string>> hands;
    int activeHand = 0;

    std::map<std::string, int> steps; // the completed story steps, with their stars
    int starChestsClaimed = 0;
    std::map<std::string, MatchRecord> records;
    std::map<std::string, LeagueStanding> leagues;

    std::vector<ChestSlot> chests;
    int chestsDealt = 0;
    CalendarProgress calendar;
    TimelineProgress timeline;
    std::map<std::string, Seconds> purchases; // when each product was last bought
    std::vector<std::string> unlockedProducts;
    std::map<std::string, Seconds> events; // when each was last rewarded
    std::vector<std::string> codes;
    std::vector<PendingRewards> pending;

    void Fields(auto& a_json)
    {
        a_json("guid", guid);
        a_json("number", number);
        a_json("identifier", identifier);
        a_json("nickname", nickname);
        a_json("storeUser", storeUser);
        a_json("createdAt", createdAt);
        a_json("portrait", portrait);
        a_json("frame", frame);
        a_json("portraits", portraits);
        a_json("frames", frames);
        a_json("clan", clan);
        a_json("clanRole", clanRole);
        a_json("xp", xp);
        a_json("rewardedXp", rewardedXp);
        a_json("thune", thune);
        a_json("mojo", mojo);
        a_json("lives", lives);
        a_json("nextLifeAt", nextLifeAt);
        a_json("boosters", boosters);
        a_json("cards", cards);
        a_json("pieces", pieces);
        a_json("hands", hands);
        a_json("activeHand", activeHand);
        a_json("steps", steps);
        a_json("starChestsClaimed", starChestsClaimed);
        a_json("records", records);
        a_json("leagues", leagues);
        a_json("chests", chests);
        a_json("chestsDealt", chestsDealt);
        a_json("calendar", calendar);
        a_json("timeline", timeline);
        a_json("purchases", purchases);
        a_json("unlockedProducts", unlockedProducts);
        a_json("events", events);
        a_json("codes", codes);
        a_json("pending", pending);
    }
};

} // namespace cb::server
