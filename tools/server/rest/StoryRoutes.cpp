// The story map: its progress, rewards, tolls and matches.
#include "tools/server/rest/Router.h"
#include "tools/server/rules/StoryProgress.h"

namespace cb::server {

namespace {

// The step that a path names by world, region and id, once it is known to be open to the caller.
const StepRules& OpenStep(Call& a_call)
{
    Require(a_call.Parameter(0) == a_call.rules.world, 404, "InvalidWorld");
    const RegionRules& region = Found(FindIn(a_call.rules.regions, a_call.Parameter(1)), "InvalidRegion");
    // Steps are named by their position in the region, the same number, counted from 0, that
    // DescribeRegion sends as "id". Reordering steps in the rules therefore changes what a path
    // refers to.
    const StepRules& step = region.steps[a_call.IndexParameter(2, region.steps.size(), "InvalidStep")];
    // Compares by the order of the enum, so a completed step counts as open too. Refusing a second
    // completion is left to CompleteOnce.
    Require(StoryProgress(a_call.rules, a_call.Me()).StatusOf(region, step) >= EStepStatus::Unlocked, 403,
            "StepIsLocked");
    return step;
}

// Shared by reward and toll steps. The type is checked before the step is marked, so a step of
// another kind cannot be completed through these routes.
const StepRules& CompleteOnce(Call& a_call, std::string_view a_type)
{
    const StepRules& step = OpenStep(a_call);
    Require(step.type.type == a_type, 404, "InvalidStep");
    // emplace adds the step only if it is not there yet and reports which it was, so one call both
    // tests and marks.
    Require(a_call.Me().steps.emplace(step.guid, 0).second, 400, "AlreadyCompleted");
    return step;
}

Value DescribeRegion(const StoryProgress& a_progress, const RegionRules& a_region)
{
    // Indexed by the numeric value of the status, so the words must stay in the order of
    // EStepStatus. A value beyond the list makes at() throw.
    constexpr std::array kStatusWords = {"locked", "unlockedButNoPlayable", "unlocked", "complete"};
    int id = 0;
    const auto describe = [&](const StepRules& a_step) {
        return Value::MakeObject(
            {{"id", id++},
             {"status", kStatusWords.at(static_cast<size_t>(a_progress.StatusOf(a_region, a_step)))},
             {"starCount", a_progress.StarsOf(a_step)}});
    };
    return Value::MakeObject({{"regionGuid", a_region.guid}, {"steps", ListOf(a_region.steps, describe)}});
}

Value RetrievePlayerStoryProgression(Call& a_call)
{
    const StoryProgress progress(a_call.rules, a_call.Me());
    const auto describe = [&](const RegionRules& a_region) { return DescribeRegion(progress, a_region); };
    const Value world = Value::MakeObject({{"worldGuid", a_call.rules.world},
                                           {"regions", ListOf(a_call.rules.regions, describe)},
                                           {"storyProgression", progress.Progression()}});
    // The answer is a list of worlds, though the rules name a single one.
    return Value::MakeObject({{"unlockedWorlds", Value::MakeArray({world})}});
}

Value ClaimStoryRewards(Call& a_call)
{
    const StepRules& step = CompleteOnce(a_call, "reward");
    return Value::MakeObject({{"gainNotification", a_call.Caller().Grant(step.rewards, "story")}});
}

Value StoryTollPayment(Call& a_call)
{
    // CompleteOnce runs once, before the first payment, and returns a reference into the rules, so
    // the costs stay valid during the loop. The amounts are stored as text and must be numbers, or
    // std::stoi throws.
    for (const Reward& cost : CompleteOnce(a_call, "toll").tollCosts)
        a_call.Caller().Pay({cost.type, std::stoi(cost.data)});
    return {};
}

Value ClaimStarChestRewards(Call& a_call)
{
    const GeneralRules& rules = a_call.rules.general;
    // Whole chests only: with 10 stars for a chest, 25 stars earn 2. The number of stars for a
    // chest must not be 0.
    const int earned = StoryProgress(a_call.rules, a_call.Me()).TotalStars() / rules.starsPerStarChest;
    Require(earned > 0, 403, "NotEnoughStars");
    // starChestsClaimed counts all chests claimed so far, and stars are not used up. With 2 earned
    // and 1 claimed, this call gives the second and the next is refused. Each call gives one
    // chest.
    Require(++a_call.Me().starChestsClaimed <= earned, 400, "AlreadyClaimed");
    return Value::MakeObject({{"gainNotification", a_call.Caller().Grant({{"chest", rules.starChest}}, "starchest")}});
}

// A life is needed to play, but is only lost with the match.
Value PlayStoryMatch(Call& a_call)
{
    Account& account = a_call.Me();
    const StepRules& step = OpenStep(a_call);
    // The step's value names its match. The order holds pointers into the rules, so these must
    // outlive it.
    MatchOrder order{&Found(FindIn(a_call.rules.matches, step.type.value), "InvalidMatch"), &step};
    Require(account.lives > 0, 403, "NoRemainingLife");

    const Value wanted = a_call.JsonField("boosters");
    // The field holds an object whose own "boosters" entry is the list. Boosters that the match
    // does not allow, that are out of stock or that were already added are dropped without a
    // refusal: "a", "a", "b" with no "b" in stock leaves just "a". The stock is only read here,
    // not reduced.
    for (const Value& booster : wanted["boosters"].AsArray()) {
        const std::string& name = booster["name"].AsString();
        if (Contains(order.match->allowedBoosters, name) && a_call.Caller().StockOf(name) > 0 &&
            !Contains(order.boosters, name))
            order.boosters.push_back(name);
    }
    // Where RequestMatchmaking refuses a player who is already waiting, this ends the earlier
    // search and goes on.
    a_call.services.matchmaker.Cancel(account.guid);
    return a_call.services.matchmaker.Enqueue(std::move(order), {account.guid});
}

} // namespace

void AddStoryRoutes(Router& a_router)
{
    a_router.Add("RetrievePlayerStoryProgression", "GET /v*/user/@me/story", RetrievePlayerStoryProgression);
    // The three routes for steps must keep the order world, region, id, because OpenStep reads
    // them as parameters 0, 1 and 2.
    a_router.Add("ClaimStoryRewards", "POST /v*/story/claim/{}/{}/{}", ClaimStoryRewards);
    a_router.Add("StoryTollPayment", "POST /v*/story/pay/{}/{}/{}", StoryTollPayment);
    a_router.Add("ClaimStarChestRewards", "POST /v*/user/@me/star_chest/claim", ClaimStarChestRewards);
    a_router.Add("PlayStoryMatch", "POST /v*/story/play/{}/{}/{}", PlayStoryMatch);
}

} // namespace cb::server
