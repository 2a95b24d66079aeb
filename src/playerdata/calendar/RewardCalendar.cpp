/*
 * Turns the second counts of a server answer into moments on the real-time clock, and prices
 * missed days from the calendar's cost list.
 */
#include "playerdata/calendar/RewardCalendar.h"

#include "engine/base/Time.h"

#include <algorithm>

namespace cb {

// The base is copied first, so the counts added to the clock here are already those of the answer.
RewardCalendar::RewardCalendar(const RetrieveRewardCalendar_ReponseJson& a_answer)
    : RetrieveRewardCalendar_ReponseJson(a_answer), nextClaimAt(Time::RealSeconds() + nextClaimIn),
      nextDayAt(Time::RealSeconds() + nextDayIn), expiresAt(Time::RealSeconds() + expiresIn)
{}

void RewardCalendar::UpdateData(int32_t a_nextClaimIn, int32_t a_lastReward, int32_t a_dayBought)
{
    nextClaimIn = a_nextClaimIn;
    nextClaimAt = Time::RealSeconds() + a_nextClaimIn;
    lastReward = a_lastReward;
    dayBought = a_dayBought;
}

void RewardCalendar::EndOfDay()
{
    nextClaimIn = 0;
    nextDayIn = dayDuration;
    nextDayAt = Time::RealSeconds() + dayDuration;
    if (calendarStep < std::ssize(rewards))
        ++calendarStep;
}

std::span<const Price> RewardCalendar::GetLateClaimCost(int64_t a_dayBought) const
{
    if (lateClaimCosts.empty())
        return {};
    // Needs costs in ascending day order. With entries for days 0, 3 and 5, 4 bought days use
    // entry 3.
    const auto above =
        std::ranges::find_if(lateClaimCosts, [&](const auto& a_entry) { return a_entry.day > a_dayBought; });
    return (above == lateClaimCosts.begin() ? above : above - 1)->cost;
}

} // namespace cb
