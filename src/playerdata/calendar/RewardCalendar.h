// The daily track: one reward a day, and missed days that can be bought.
#pragma once

#include "playerdata/records/TrackRecords.h"

#include <cstdint>
#include <span>

namespace cb {

class RewardCalendar : public RetrieveRewardCalendar_ReponseJson {
public:
    explicit RewardCalendar(const RetrieveRewardCalendar_ReponseJson& a_answer);

    // After a claim.
    void UpdateData(int32_t a_nextClaimIn, int32_t a_lastReward, int32_t a_dayBought);
    // Moves on to the next day without asking the server.
    void EndOfDay();
    // What the next missed day costs; empty when the calendar names no price.
    std::span<const Price> GetLateClaimCost() const { return GetLateClaimCost(dayBought); }
    // The same once that many days have been bought.
    std::span<const Price> GetLateClaimCost(int64_t a_dayBought) const;

    // In real time.
    double nextClaimAt = 0;
    double nextDayAt = 0;
    double expiresAt = 0;
};

} // namespace cb
