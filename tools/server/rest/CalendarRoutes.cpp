// The reward calendar: one free day a day, and missed days at a price.
#include "tools/server/rest/Router.h"

namespace cb::server {

namespace {

// The player's calendar as it stands today. One that has run out gives way to the next.
struct Calendar {
    // progress refers to the account itself, so merely building a Calendar, even to show it, can
    // move the account on to the next round.
    explicit Calendar(Player& a_player) : player(a_player), progress(a_player.account.calendar)
    {
        // Moves on by one round only, starting now, however long the player was away. Afterwards
        // Today() is within the rewards.
        if (Age() >= Length())
            progress = {progress.round + 1, player.now};
    }

    const CalendarRules& Definition() const
    {
        // The calendars repeat: with three of them, round 5 uses index 2.
        return player.rules.calendars.at(progress.round % player.rules.calendars.size());
    }
    Seconds Length() const { return Definition().dayDuration * std::ssize(Definition().rewards); }
    // A start that lies ahead of the clock counts as age 0 rather than as a negative day.
    Seconds Age() const { return std::max<Seconds>(0, player.now - progress.startedAt); }
    // Days count from 0: with a dayDuration of 86400, an age of 90000 is day 1, and the next day
    // is 82800 seconds off.
    int Today() const { return static_cast<int>(Age() / Definition().dayDuration); }
    Seconds NextDayIn() const { return Definition().dayDuration - Age() % Definition().dayDuration; }
    // With lastReward and lastFreeDay at 0 on day 3, one claim is free and gives reward 1. Rewards
    // 2 and 3 are then to be had the same day only by paying.
    bool HasFreeClaim() const { return progress.lastFreeDay < Today() && progress.lastReward < Today(); }

    const std::vector<Price>& LatePrice() const
    {
        const LateCost* reached = &Definition().lagCost.at(0);
        for (const LateCost& step : Definition().lagCost) {
            // The last step reached wins, so the steps must be in ascending order: with steps at
            // 0, 3 and 5, four days bought cost the price of step 3.
            if (step.day <= progress.daysBought)
                reached = &step;
        }
        return reached->cost;
    }

    Value ClaimNextDay(const std::vector<Price>& a_paid)
    {
        // lastReward rises before the answer is put together, so the wait given below already
        // allows for this claim.
        Value gains = player.Grant(Definition().rewards.at(++progress.lastReward).rewards, "rewardCalendar");
        return Value::MakeObject({{"gainNotification", std::move(gains)},
                                  {"nextRewardIn", HasFreeClaim() ? 0 : NextDayIn()},
                                  {"lastReward", progress.lastReward},
                                  {"dayBought", progress.daysBought},
                                  {"cost", ToValue(a_paid)}});
    }

    Player& player;
    CalendarProgress& progress;
};

Value RetrievePlayerRewardCalendar(Call& a_call)
{
    const Calendar calendar(a_call.Caller());
    Value record = ToValue(calendar.Definition());
    record.Set("guid", fmt::format("calendar-{}", calendar.progress.round));
    record.Set("nextClaimIn", calendar.HasFreeClaim() ? 0 : calendar.NextDayIn());
    record.Set("nextDayIn", calendar.NextDayIn());
    record.Set("expiresIn", calendar.Length() - calendar.Age());
    record.Set("startedSince", calendar.Age());
    record.Set("calendarStep", calendar.Today());
    record.Set("lastReward", calendar.progress.lastReward);
    record.Set("dayBought", calendar.progress.daysBought);
    return record;
}

Value ClaimCalendarRewards(Call& a_call)
{
    Calendar calendar(a_call.Caller());
    // With 7 rewards the last index is 6, so a lastReward of 6 ends the calendar.
    Require(calendar.progress.lastReward + 1 < std::ssize(calendar.Definition().rewards), 400, "EndOfCalendar");
    Require(calendar.HasFreeClaim(), 400, "MustWait");
    // Must be set before ClaimNextDay, whose answer asks HasFreeClaim again and would otherwise
    // still offer a free one today.
    calendar.progress.lastFreeDay = calendar.Today();
    return calendar.ClaimNextDay({});
}

Value ClaimCalendarRewardsWithPayment(Call& a_call)
{
    Calendar calendar(a_call.Caller());
    Require(calendar.progress.lastReward < calendar.Today(), 400, "UpToDate");
    // The free claim has to be taken first, so nobody pays for a day they could have for nothing.
    Require(!calendar.HasFreeClaim(), 400, "TryAgain");
    // Chosen before daysBought rises, so the answer names the price that was paid and not the next
    // one.
    const std::vector<Price>& prices = calendar.LatePrice();
    for (const Price& price : prices)
        a_call.Caller().Pay(price);
    ++calendar.progress.daysBought;
    return calendar.ClaimNextDay(prices);
}

} // namespace

void AddCalendarRoutes(Router& a_router)
{
    a_router.Add("RetrievePlayerRewardCalendar", "GET /v*/user/@me/reward_calendars", RetrievePlayerRewardCalendar);
    a_router.Add("ClaimCalendarRewards", "POST /v*/user/@me/reward_calendars/claim", ClaimCalendarRewards);
    a_router.Add("ClaimCalendarRewardsWithPayment", "POST /v*/user/@me/reward_calendars/catchup",
                 ClaimCalendarRewardsWithPayment);
}

} // namespace cb::server
