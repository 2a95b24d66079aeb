// Rewards that are simply claimed: held ones, and those of levels, leagues, events, codes and videos.
#include "tools/server/rest/Router.h"

namespace cb::server {

namespace {

Value ClaimPendingRewards(Call& a_call)
{
    Player& player = a_call.Caller();
    // The exchange empties the account's list before the first grant, so each held entry is paid
    // out once. The loop runs over the detached list, which stays valid even if something is added
    // to the pending rewards meanwhile.
    Value gains = ListOf(std::exchange(player.account.pending, {}),
                         [&](const PendingRewards& a_held) { return player.Grant(a_held.rewards, a_held.origin); });
    // Read only after the grants above, so that the lives and balances sent to the client include
    // what was just gained.
    const Value life = Value::MakeObject({{"nextRegenIn", player.NextLifeIn()}, {"value", player.account.lives}});
    return Value::MakeObject({{"gains", std::move(gains)},
                              {"upToDatePlayerInfo", Value::MakeObject({{"currentExp", player.account.xp},
                                                                        {"mojo", player.account.mojo},
                                                                        {"thune", player.account.thune},
                                                                        {"life", life}})}});
}

// Grants one stop for each call, the first that lies above rewardedXp and not above the player's
// xp. With stops at 100, 200 and 300, rewardedXp at 100 and xp at 250, this call grants 200 and
// the next is refused. Levels and stops must be listed by rising xp, or a lower stop would be
// passed over for good.
Value ClaimMidLevelRewards(Call& a_call)
{
    Account& account = a_call.Me();
    for (const LevelRules& level : a_call.rules.levels) {
        for (const MidLevelRules& stop : level.rewards) {
            if (stop.xp <= account.rewardedXp || stop.xp > account.xp)
                continue;
            account.rewardedXp = stop.xp;
            return Value::MakeObject(
                {{"gainNotification", a_call.Caller().Grant(stop.rewards, "levelReward")}, {"newRewardExp", stop.xp}});
        }
    }
    throw Refusal(400, "NothingToClaim");
}

Value ClaimLeagueRewards(Call& a_call)
{
    Player& player = a_call.Caller();
    const LeagueRules* league = FindIn(a_call.rules.leagues, a_call.Parameter(0));
    Require(league != nullptr, 400, "InvalidName");
    // Adds a default standing when the player has none in this league yet.
    LeagueStanding& standing = player.account.leagues[league->guid];
    Require(standing.rewardAt <= player.now, 400, "MustWait");
    // The next claim is counted from now and not from the time the last one fell due, so missed
    // intervals do not add up. With an interval of 100, a reward due at 1000 and claimed at 1250
    // is next due at 1350.
    standing.rewardAt = player.now + league->rewardInterval;

    // Finds the first division whose threshold is above the player's points; the one before it is
    // the player's own. With thresholds 0, 100 and 200, a player with 100 points is in the
    // division of 100. The divisions must be sorted by threshold. Below the first threshold there
    // is no division before, so std::prev must not be reached.
    const auto above = std::ranges::upper_bound(league->levels, standing.points, {}, &DivisionRules::threshold);
    Require(above != league->levels.begin(), 400, "NoRewards");
    Rewards rewards;
    // Division rewards hold a number where Grant expects text, hence the conversion.
    for (const DivisionReward& reward : std::prev(above)->rewards)
        rewards.push_back({reward.type, std::to_string(reward.data)});
    return Value::MakeObject(
        {{"gainNotification", player.Grant(rewards, "leagues")}, {"nextRewardIn", league->rewardInterval}});
}

Value ClaimEventRewards(Call& a_call)
{
    Player& player = a_call.Caller();
    const EventRules* event = FindIn(a_call.rules.events, a_call.Parameter(0));
    Require(event != nullptr, 400, "NoRewards");
    // The account keeps the time of the last claim under the event's name; no entry means a first
    // claim, which needs no wait. An interval of 0 marks an event that can be claimed once.
    // Otherwise, a claim at 1000 with an interval of 3600 allows the next from 4600 on.
    if (const auto last = player.account.events.find(event->name); last != player.account.events.end()) {
        Require(event->interval != 0, 400, "NoRewards");
        Require(last->second + event->interval <= player.now, 400, "MustWait");
    }
    player.account.events[event->name] = player.now;
    return player.Grant(event->rewards, "shop");
}

Value RedeemCode(Call& a_call)
{
    Player& player = a_call.Caller();
    // The text from the path is folded before the search, so codes in the rules must be written in
    // folded form to be found.
    const CodeRules* code = FindIn(a_call.rules.codes, Folded(a_call.Parameter(0)));
    Require(code != nullptr, 400, "InvalidCode");
    const auto hasRedeemed = [&](const Account& a_account) { return Contains(a_account.codes, code->name); };
    Require(code->startsAt <= player.now, 400, "NotActiveYet");
    // An end of 0 means that the code does not expire. The start time itself is still valid, the
    // end time no longer is.
    Require(code->endsAt == 0 || player.now < code->endsAt, 400, "Expired");
    Require(!hasRedeemed(player.account), 400, "AlreadyRedeemed");
    // Uses are not stored as a counter but found by counting the accounts that hold the code. With
    // maxUses at 3, the fourth player is refused. A limit of 0 means no limit and also spares the
    // walk over all accounts.
    Require(code->maxUses == 0 ||
                std::ranges::count_if(a_call.services.books.accounts.All(), hasRedeemed) < code->maxUses,
            400, "CodeUsedTooManyTimes");
    // This entry both bars the player from a second use and counts towards maxUses.
    player.account.codes.push_back(code->name);
    return player.Grant(code->rewards, "redeemedCode");
}

// What an advertising service reports when a video has been watched: "<player>;<offer>". The client claims by itself.
Value SandboxAdReward(Call& a_call)
{
    const std::string& report = a_call.Field("gamerSid");
    // For "abc;gold" the separator is at 3, which gives the player "abc" and the offer "gold".
    const size_t separator = report.find(';');
    const AdRules& ad = Found(FindIn(a_call.rules.ads, report.substr(separator + 1)), "InvalidAd");
    Account& account = a_call.services.PlayerOf(report.substr(0, separator)).account;
    // Nothing is granted here. The entry waits in the account until ClaimPendingRewards hands it
    // to Grant, with this text as its origin.
    account.pending.push_back({"connectionReward_" + ad.name, ad.content});
    return {};
}

} // namespace

void AddRewardRoutes(Router& a_router)
{
    a_router.Add("ClaimPendingRewards", "POST /v*/user/rewards/claim", ClaimPendingRewards);
    a_router.Add("ClaimMidLevelRewards", "POST /v*/user/level_rewards/claim", ClaimMidLevelRewards);
    // Although a GET, this grants rewards and moves the time of the next claim.
    a_router.Add("ClaimLeagueRewards", "GET /v*/leagues/{}/rewards", ClaimLeagueRewards);
    a_router.Add("ClaimEventRewards", "POST /v*/user/events/claim/{}", ClaimEventRewards);
    a_router.Add("RedeemCode", "POST /v*/user/code/redeem/{}", RedeemCode);
    // The one route here that is open without a token: its handler takes the player from the
    // report and does not use the caller.
    a_router.Add("SandboxAdReward", "POST /sandbox/ads/reward", SandboxAdReward, EAccess::Open);
}

} // namespace cb::server
