/*
 * Ties each running match to the order it came from. Start files the order under the id that the
 * host gives, Join and CreditResult look it up again, and OnMatchClosed erases it, so m_orders is
 * also the record of what is running. The host reaches the books through the private MatchLedger
 * methods, to spend boosters and to credit results. Settle then updates the account's records,
 * stars, steps, lives and league points, and leaves the earnings pending until the client claims
 * them.
 */
#include "tools/server/matches/Matches.h"

#include "tools/server/Services.h"
#include "tools/server/matches/Seating.h"
#include "tools/server/rules/ChestRow.h"

namespace cb::server {

namespace {

using Amounts = std::map<std::string, int>;

// What every tier up to the stars won pays, each at its better rate the first time.
Amounts EarningsOf(const Rules& a_rules, const MatchOrder& a_order, int a_stars, int a_starsBefore)
{
    Amounts amounts;
    // Tier 0 pays only when no star was won: 0 stars visit tier 0 alone, 2 stars visit tiers 1 and
    // 2.
    for (int tier = std::min(a_stars, 1); tier <= a_stars; ++tier) {
        for (const TierRewards& rewards : a_order.match->tiers.at(tier).rewards) {
            // With 1 star before and 3 now, tier 1 pays its usual content, while tiers 2 and 3 pay
            // their first-time content. A tier without first-time content falls back to the usual
            // one.
            const bool isFirstTime = tier > a_starsBefore && !rewards.contentFirstTime.empty();
            for (const Reward& reward : isFirstTime ? rewards.contentFirstTime : rewards.content)
                amounts[reward.type] += std::stoi(reward.data);
        }
    }
    for (const std::string& booster : a_order.boosters) {
        // A booster whose reward type was not earned changes nothing, and two that double the same
        // type make it four times as much.
        if (const auto amount = amounts.find(GetIn(a_rules.boosters, booster).doubles); amount != amounts.end())
            amount->second *= 2;
    }
    return amounts;
}

void KeepBest(MatchRecord& a_record, const SeatResult& a_result)
{
    a_record.score = std::max(a_record.score, a_result.score);
    // A time of 0 means that there is no win yet, so the first win always sets it and later ones
    // only when they are shorter.
    if (a_result.outcome == EOutcome::Win && (a_record.time == 0 || a_result.duration < a_record.time))
        a_record.time = a_result.duration;
}

} // namespace

// m_host is declared last, so m_orders exists before the host is given this ledger and is
// destroyed after the host.
Matches::Matches(Services& a_services, const std::filesystem::path& a_gamedataFolder)
    : m_services(a_services), m_host(a_gamedataFolder, *this)
{}

MatchId Matches::Start(const MatchOrder& a_order, const Lineup& a_lineup)
{
    const MatchRules& match = *a_order.match;
    const MatchId id = m_host.CreateMatch({.matchName = match.name,
                                           .gameMode = "Skirmish",
                                           .map = match.map,
                                           .rules = match.staging.rules,
                                           .mapLayer = match.staging.mapLayer,
                                           .enemyLevel = match.staging.enemyLevel,
                                           .hasLobby = match.name != m_services.rules.general.tutorialMatch,
                                           .boosters = match.staging.boosters,
                                           .seats = SeatEveryone(m_services, a_order, a_lineup),
                                           .openFor = a_order.openFor});
    // Filed only once CreateMatch has returned; if seating or creation throws, no order is left
    // behind.
    m_orders[id] = a_order;
    return id;
}

bool Matches::Join(MatchId a_match, const std::string& a_guid, uint8_t a_team)
{
    // IsRunning has to come first, since at() throws for a match that has closed.
    return IsRunning(a_match) && m_host.TakeSeat(a_match, SeatPerson(m_services, m_orders.at(a_match), a_guid, a_team));
}

void Matches::Summon(MatchId a_match, const std::string& a_guid, const std::string& a_matchmakingGuid)
{
    // value() throws when the host has no token to give, so the player must already have a seat in
    // this match.
    m_services.notifier.Send(
        a_guid, "MATCHMAKING_COMPLETED",
        {{"token", m_host.IssueToken(a_match, a_guid).value()}, {"guid", a_matchmakingGuid}, {"isSpectator", false}});

    // Summon runs once for each player, so only the owner's call brings the spectators; otherwise
    // a group of three would send them three messages.
    const Group* group = m_services.groups.Of(a_guid);
    if (group && group->Owner() == a_guid) {
        for (const std::string& spectator : group->spectators)
            SummonSpectator(spectator, a_guid);
    }
}

void Matches::SummonSpectator(const std::string& a_spectator, const std::string& a_watched)
{
    const std::optional<MatchId> match = m_host.FindMatchOf(a_watched);
    if (const auto token = match ? m_host.IssueSpectatorToken(*match, a_watched) : std::nullopt)
        m_services.notifier.Send(a_spectator, "MATCHMAKING_COMPLETED", {{"token", *token}, {"isSpectator", true}});
}

bool Matches::SpendBooster(const std::string& a_guid, const std::string& a_booster)
{
    Player player = m_services.PlayerOf(a_guid);
    // A booster from the player's stock goes first; only without one is the first of its costs
    // paid. False means that neither was possible.
    if (player.UseBooster(a_booster))
        return true;
    const BoosterCost& cost = GetIn(player.rules.boosters, a_booster).cost.at(0);
    if (!player.CanPay({cost.type, cost.data}))
        return false;
    player.Pay({cost.type, cost.data});
    return true;
}

SeatGains Matches::CreditResult(MatchId a_match, const MatchSetup&, const SeatResult& a_result)
{
    // Bots have freshly made guids without an account, so their results gain nothing and reach no
    // books.
    return m_services.books.accounts.Find(a_result.guid) ? Settle(m_orders.at(a_match), a_result) : SeatGains();
}

SeatGains Matches::Settle(const MatchOrder& a_order, const SeatResult& a_result)
{
    Player player = m_services.PlayerOf(a_result.guid);
    Account& account = player.account;
    const MatchRules& match = *a_order.match;
    // Walking out counts as no stars whatever the score was, which also decides the step and the
    // life below.
    const int stars = a_result.abandoned ? 0 : player.rules.StarsFor(match, a_result.score);

    Amounts earnings;
    if (!a_result.abandoned) {
        MatchRecord& record = account.records[match.name];
        // The earlier stars must be worked out before KeepBest raises the score, or no tier would
        // count as reached for the first time.
        earnings = EarningsOf(player.rules, a_order, stars, player.rules.StarsFor(match, record.score));
        KeepBest(record, a_result);
    }
    ChestRow(player).AddStars(stars);
    // A step keeps its best result: 3 stars followed by 1 stay 3. Falling short of the required
    // tier costs a life instead, but only in a story match.
    if (a_order.step && stars >= match.requiredTier)
        account.steps[a_order.step->guid] = std::max(account.steps[a_order.step->guid], stars);
    else if (a_order.step)
        player.LoseLife();

    // The client claims these when it is back in the menus; even an empty record brings it the count of lives.
    Rewards& rewards = account.pending.emplace_back(PendingRewards{a_order.step ? "story" : "match"}).rewards;
    // rewards refers to the entry just added to the account, so what is pushed here and in
    // SettleLeague is already pending.
    for (const auto& [type, amount] : earnings)
        rewards.push_back({type, std::to_string(amount)});
    const EOutcome outcome = a_result.abandoned ? EOutcome::Defeat : a_result.outcome;
    const int points = a_order.isRanked ? SettleLeague(player, match, outcome, rewards) : 0;
    // A player who has walked out is in the menus already.
    if (a_result.abandoned)
        m_services.notifier.Send(account.guid, "NEW_PENDING_GAINS");

    // Indexing gives 0 for a type that was not earned.
    return {static_cast<uint16_t>(earnings["xp"]), static_cast<uint16_t>(earnings["thune"]),
            static_cast<uint16_t>(earnings["ticket"]), static_cast<int16_t>(points)};
}

// The client adds won points itself, as it shows them, but has no screen for lost ones: those it is simply told.
int Matches::SettleLeague(Player& a_player, const MatchRules& a_match, EOutcome a_outcome, Rewards& a_rewards)
{
    const LeagueRules& league = GetIn(a_player.rules.leagues, a_match.league);
    // A win leaves the standing alone: its points travel as a reward in the pending entry. Only a
    // loss is booked here, at once.
    if (a_outcome == EOutcome::Win) {
        a_rewards.push_back({"league_" + league.guid, std::to_string(league.winPoints)});
        return league.winPoints;
    }

    int& points = a_player.account.leagues[league.guid].points;
    // The standing never drops below zero through a loss: 5 points against a lossPoints of 8 lose
    // 5. An outcome that is neither win nor defeat costs nothing.
    const int lost = a_outcome == EOutcome::Defeat ? std::min(points, league.lossPoints) : 0;
    if (lost > 0) {
        points -= lost;
        // points is already lowered here, so adding lost gives back the old total.
        m_services.notifier.Send(a_player.account.guid, "LEAGUE_UPDATE",
                                 {{"leagueName", league.guid}, {"oldBadges", points + lost}, {"newPoints", points}});
    }
    return -lost;
}

} // namespace cb::server
