// The season's road of tickets.
#include "tools/server/rest/Router.h"

namespace cb::server {

namespace {

// Holds the account's own progress by reference, so taking a stage or starting a season changes
// the books at once.
struct Season {
    explicit Season(Player& a_player) : player(a_player), progress(a_player.account.timeline) {}

    const TimelineRules& Definition() const
    {
        // Rounds count up while the timelines repeat: with 3 of them, round 5 uses index 2. At
        // least one must be defined, since the round is divided by their number.
        return player.rules.timelines.at(progress.round % player.rules.timelines.size());
    }
    std::string Guid() const { return fmt::format("season-{}", progress.round); }
    Seconds TimeLeft() const { return progress.startedAt + Definition().duration - player.now; }
    bool IsAllClaimed() const { return progress.stagesClaimed >= std::ssize(Definition().stages); }
    bool CanClaim() const
    {
        // The first test keeps at() inside the list once the last stage has been taken.
        return !IsAllClaimed() && Definition().stages.at(progress.stagesClaimed).tickets <= progress.tickets;
    }
    const Rewards& TakeStage() { return Definition().stages.at(progress.stagesClaimed++).items; }
    // Gives just the round and the start; tickets and claimed stages are left to their defaults.
    void StartNext() { progress = {progress.round + 1, player.now}; }

    Player& player;
    TimelineProgress& progress;
};

Value RetrievePlayerTimelines(Call& a_call)
{
    Season season(a_call.Caller());
    Rewards leftOver;
    if (season.TimeLeft() <= 0) {
        // Stages earned but not claimed are gathered before StartNext resets the counters that
        // identify them. However long the player was away, a single new season starts, timed from
        // now.
        while (season.CanClaim())
            std::ranges::copy(season.TakeStage(), std::back_inserter(leftOver));
        season.StartNext();
    }

    Value record = ToValue(season.Definition());
    record.Set("guid", season.Guid());
    record.Set("type", "season");
    record.Set("durationBeforeExpiration", season.TimeLeft());
    record.Set("progress", season.progress.tickets);
    record.Set("lastClaimedStage", season.progress.stagesClaimed);
    return Value::MakeObject({{"previousSeasonGains", a_call.Caller().Grant(leftOver, "timeline")},
                              {"timelines", Value::MakeArray({std::move(record)})}});
}

Value ClaimTimelineRewards(Call& a_call)
{
    Season season(a_call.Caller());
    // The guid carries the round, so a claim for season-3 is refused once round 4 has begun.
    Require(a_call.Parameter(0) == season.Guid(), 400, "InvalidTimeline");
    Require(season.CanClaim(), 400, "NothingToClaim");

    Value gains = a_call.Caller().Grant(season.TakeStage(), "timeline");
    if (season.IsAllClaimed()) {
        // The season changes first, so that the label reported is that of the new one.
        season.StartNext();
        gains.Find("gains")->Append(MakeGain("newTimeline", season.Definition().label));
    }
    return gains;
}

} // namespace

void AddTimelineRoutes(Router& a_router)
{
    a_router.Add("RetrievePlayerTimelines", "GET /v*/user/timelines", RetrievePlayerTimelines);
    a_router.Add("ClaimTimelineRewards", "POST /v*/user/timelines/{}/claim", ClaimTimelineRewards);
}

} // namespace cb::server
