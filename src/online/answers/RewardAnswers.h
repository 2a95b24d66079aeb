// The answers that hand rewards over. Delays are in seconds.
#pragma once

#include "playerdata/records/ChestRecords.h"
#include "playerdata/records/TrackRecords.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace cb {

// The answer of both chest claims; the free one costs nothing.
struct ClaimSlottableChest_ReponseJson {
    // Applied by both chest claims under the SlottableChests origin, then queued and displayed.
    JsonGains gainNotification;
    // Goes to the chest row together with the slot taken from the request's path, since the answer
    // itself names no slot.
    SlottableChestRecord nextChest;
    // Only the paid claim reads this, and takes it off the player's mojo before the chest is
    // opened.
    int32_t viverCost = 0; // mojo

    // A template over the visitor, which is handed each key with its member; the strings are the
    // JSON keys, so renaming a member must leave them alone.
    void Fields(auto& a_json)
    {
        a_json("gainNotification", gainNotification);
        a_json("nextChest", nextChest);
        a_json("viverCost", viverCost);
    }
};

// The answer of ClaimStoryRewards and of ClaimStarChestRewards.
struct ClaimStoryRewards_ReponseJson {
    JsonGains gainNotification;

    void Fields(auto& a_json) { a_json("gainNotification", gainNotification); }
};

struct RetrievePlayerTimelines_ResponseJson {
    // Applied even when timelines is empty, though under another origin.
    JsonGains previousSeasonGains;
    std::vector<TimelineRecord> timelines;

    void Fields(auto& a_json)
    {
        a_json("previousSeasonGains", previousSeasonGains);
        a_json("timelines", timelines);
    }
};

struct ClaimCalendarRewards_ReponseJson {
    JsonGains gainNotification;
    // Seconds until the next day can be claimed; the free claim sets a reminder only when it is
    // above 0.
    int32_t nextRewardIn = 0;
    int32_t lastReward = 0;
    int32_t dayBought = 0;
    // Read by the paid claim alone, which removes every entry from the player's currencies.
    std::vector<Price> cost;

    void Fields(auto& a_json)
    {
        a_json("gainNotification", gainNotification);
        a_json("nextRewardIn", nextRewardIn);
        a_json("lastReward", lastReward);
        a_json("dayBought", dayBought);
        a_json("cost", cost);
    }
};

struct ClaimLeagueRewards_ReponseJson {
    JsonGains gainNotification;
    // Relative to the moment the answer is handled; the callback adds the clock to get an absolute
    // time.
    int32_t nextRewardIn = 0;

    void Fields(auto& a_json)
    {
        a_json("gainNotification", gainNotification);
        a_json("nextRewardIn", nextRewardIn);
    }
};

struct ClaimMidLevelRewards_ReponseJson {
    JsonGains gainNotification;
    // The new total, which replaces the current value and is not added to it.
    uint32_t newRewardExp = 0;

    void Fields(auto& a_json)
    {
        a_json("gainNotification", gainNotification);
        a_json("newRewardExp", newRewardExp);
    }
};

struct ClaimPendingRewards_ResponseJson {
    std::vector<JsonGains> gains;
    // One value for the whole answer, passed along with each payload in gains.
    std::optional<UpToDatePlayerInfo> upToDatePlayerInfo;

    void Fields(auto& a_json)
    {
        a_json("gains", gains);
        a_json("upToDatePlayerInfo", upToDatePlayerInfo);
    }
};

} // namespace cb
