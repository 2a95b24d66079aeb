// The two reward tracks as the server describes them: ticket timelines and the daily calendar.
#pragma once

#include "playerdata/records/RewardRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cb {

struct TimelineRecord {
    struct Stage {
        int32_t tickets = 0;
        std::vector<Content> items;

        void Fields(auto& a_json)
        {
            a_json("tickets", tickets);
            a_json("items", items);
        }
    };

    std::string guid;
    std::string label;
    std::string type;
    // Counted from the moment of the answer, so it is stale as soon as time passes unless it is
    // turned into a point in time.
    int32_t durationBeforeExpiration = 0; // seconds
    std::vector<Stage> stages;
    int32_t progress = 0;         // tickets
    // Being a count, it is also the index of the next stage when stages are claimed in order:
    // after 2 claims, stages[2] comes next, and a value equal to stages.size() means that none is
    // left.
    int32_t lastClaimedStage = 0; // The number of stages claimed.

    void Fields(auto& a_json)
    {
        a_json("guid", guid);
        a_json("label", label);
        a_json("type", type);
        a_json("durationBeforeExpiration", durationBeforeExpiration);
        a_json("stages", stages);
        a_json("progress", progress);
        a_json("lastClaimedStage", lastClaimedStage);
    }
};

struct DayCalendarRewards {
    std::string visual;
    std::vector<RewardContent> rewards;

    void Fields(auto& a_json)
    {
        a_json("visual", visual);
        a_json("rewards", rewards);
    }
};

// The price of a missed day, once `day` days have been bought.
struct LateClaimCost {
    // An entry with day 2 therefore prices the third purchase, and the entry with day 0 the first.
    int32_t day = 0;
    // A list, so one missed day can carry several prices, each with its own currency.
    std::vector<Price> cost;

    void Fields(auto& a_json)
    {
        a_json("day", day);
        a_json("cost", cost);
    }
};

struct RetrieveRewardCalendar_ReponseJson {
    std::string guid;
    std::string label;
    std::vector<DayCalendarRewards> rewards;
    std::vector<LateClaimCost> lateClaimCosts;
    int32_t calendarStep = 0;
    int32_t lastReward = 0;
    int32_t dayBought = 0;

    // In seconds.
    int32_t nextClaimIn = 0;
    int32_t nextDayIn = 0;
    // Like the other durations here, signed and relative to the answer, which allows subtracting
    // elapsed time without wrapping below 0.
    int32_t expiresIn = 0;
    int32_t startedSince = 0;
    int32_t dayDuration = 0;

    void Fields(auto& a_json)
    {
        a_json("guid", guid);
        a_json("label", label);
        a_json("rewards", rewards);
        // The key differs from the member's name. Changing the string to match the member would
        // leave the late claim prices empty after reading.
        a_json("lagCost", lateClaimCosts);
        a_json("calendarStep", calendarStep);
        a_json("lastReward", lastReward);
        a_json("dayBought", dayBought);
        a_json("nextClaimIn", nextClaimIn);
        a_json("nextDayIn", nextDayIn);
        a_json("expiresIn", expiresIn);
        a_json("startedSince", startedSince);
        a_json("dayDuration", dayDuration);
    }
};

} // namespace cb
