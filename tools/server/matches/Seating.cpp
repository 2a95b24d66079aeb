/*
 * Turns accounts and opponent rules into the seats of a match. SeatEveryone works in a fixed
 * order: first the people, then the bots' difficulty, then the bots, because bots take their
 * experience, and outside the story their card level, from the first seat, and choose names that
 * are not taken yet. SeatPerson also serves alone for someone who joins a running match. Seating a
 * person changes their account, since it uses up boosters.
 */
#include "tools/server/matches/Seating.h"

#include "engine/base/Random.h"
#include "tools/server/Services.h"

namespace cb::server {

namespace {

SeatCard MakeCard(const Rules& a_rules, const std::string& a_name, int a_level)
{
    const CardRules& card = GetIn(a_rules.cards, a_name);
    // A card cannot rise above the number of its upgrade entries: level 12 with 10 entries becomes
    // 10. This also caps what boosters add.
    const int level = std::min(a_level, static_cast<int>(card.upgradeData.size()));
    return {card.name, static_cast<uint8_t>(level), card.incomeCost, card.cooldown};
}

stc_UpdatePlayerInfo::Blazon ToMessage(const Blazon& a_blazon)
{
    const auto color = [](const BlazonColor& a_color) {
        return stc_UpdatePlayerInfo::Blazon::Color{a_color.r, a_color.g, a_color.b, a_color.a};
    };
    return {color(a_blazon.backgroundColor), color(a_blazon.foregroundColor), color(a_blazon.outlineColor),
            a_blazon.backgroundId,           a_blazon.foregroundId,           a_blazon.iconId};
}

int AverageCardLevel(const Seat& a_seat)
{
    int sum = 0;
    for (const SeatCard& card : a_seat.hand)
        sum += card.level;
    // Rounds down: levels 3, 4 and 4 give 11 / 3 = 3. The lower bound of 1 avoids a division by
    // zero, so an empty hand averages 0.
    return sum / std::max(1, static_cast<int>(a_seat.hand.size()));
}

const OpponentRules& PickOpponent(const Rules& a_rules, const StagingRules& a_staging, const std::vector<Seat>& a_seats)
{
    // An opponent named by the match is used for each of its bots, even if that repeats the name.
    if (!a_staging.opponent.empty())
        return GetIn(a_rules.opponents, a_staging.opponent);

    std::vector<const OpponentRules*> unseated;
    for (const OpponentRules& opponent : a_rules.opponents) {
        // Seats are compared by nickname, so a person who bears an opponent's name rules that
        // opponent out as well.
        if (std::ranges::find(a_seats, opponent.name, &Seat::nickname) == a_seats.end())
            unseated.push_back(&opponent);
    }
    return *Random::Pick(unseated);
}

// In a league, the first division meets bots of difficulty 0 and each division above adds one, up to the match's own:
// a newcomer to the league wins the first matches.
int BotDifficultyFor(Services& a_services, const MatchOrder& a_order, const std::vector<Seat>& a_seats)
{
    const MatchRules& match = *a_order.match;
    const int full = match.staging.botDifficulty;
    const LeagueRules* league = FindIn(a_services.rules.leagues, match.league);
    // Story matches, matches outside a league and matches without people use the full difficulty.
    if (a_order.step || !league || a_seats.empty())
        return full;
    // The first person seated decides for the whole match, whatever the standing of the others.
    const std::map<std::string, LeagueStanding>& standings = a_services.PlayerOf(a_seats.front().guid).account.leagues;
    const auto standing = standings.find(league->guid);
    // Someone who has no standing in this league yet counts as having 0 points.
    const int points = standing == standings.end() ? 0 : standing->second.points;
    const auto division = std::ranges::count_if(
        league->levels, [&](const DivisionRules& a_level) { return a_level.threshold <= points; });
    // With thresholds 0, 100 and 200, a player with 150 points has reached two divisions and meets
    // difficulty 1, or 0 if the match's own is 0. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp does not allow.
    return std::clamp(static_cast<int>(division) - 1, 0, std::max(full, 0));
}

Seat SeatBot(const Rules& a_rules, const MatchOrder& a_order, const std::vector<Seat>& a_seats, uint8_t a_team,
             int a_difficulty)
{
    const StagingRules& staging = a_order.match->staging;
    const OpponentRules& opponent = PickOpponent(a_rules, staging, a_seats);
    // Outside the story a bot is a fair match for the first person.
    const int cardLevel = a_order.step ? staging.enemyLevel : AverageCardLevel(a_seats.at(0));

    // at(0) throws on an empty list, so at least one person must be seated before the first bot.
    Seat seat{.guid = NewGuid(),
              .nickname = opponent.name,
              .xp = a_seats.at(0).xp,
              .frame = opponent.frame,
              .portrait = opponent.portrait,
              .team = a_team,
              .botDifficulty = a_difficulty};
    for (const std::string& card : opponent.hand)
        seat.hand.push_back(MakeCard(a_rules, card, cardLevel));
    return seat;
}

} // namespace

Seat SeatPerson(Services& a_services, const MatchOrder& a_order, const std::string& a_guid, uint8_t a_team)
{
    Player player = a_services.PlayerOf(a_guid);
    const Account& account = player.account;
    Seat seat{.guid = a_guid,
              .nickname = account.nickname,
              .xp = static_cast<uint32_t>(account.xp),
              .frame = account.frame,
              .portrait = account.portrait,
              .team = a_team};
    // Without a clan these fields keep their defaults.
    if (const Clan* clan = a_services.books.clans.Find(account.clan)) {
        seat.clanGuid = clan->guid;
        seat.clanName = clan->name;
        seat.blazon = ToMessage(clan->blazon);
    }

    int extraLevels = 0;
    for (const std::string& booster : a_order.boosters) {
        // Each person pays with their own booster; someone who has none is seated all the same,
        // without the extra levels. Several boosters add up.
        if (player.UseBooster(booster))
            extraLevels += GetIn(a_services.rules.boosters, booster).extraCardLevels;
    }

    const StagingRules& staging = a_order.match->staging;
    const bool isImposed = !staging.hand.empty();
    for (const std::string& card : isImposed ? staging.hand : account.hands.at(account.activeHand)) {
        // An imposed hand need not be owned, so its level comes from the match. A card of the
        // player's own hand must be among the account's cards, or at() throws.
        const int level = isImposed ? staging.enemyLevel : account.cards.at(card);
        seat.hand.push_back(MakeCard(a_services.rules, card, level + extraLevels));
    }
    return seat;
}

std::vector<Seat> SeatEveryone(Services& a_services, const MatchOrder& a_order, const Lineup& a_lineup)
{
    const Rules& rules = a_services.rules;
    std::vector<Seat> seats;
    for (size_t team = 0; team < a_lineup.size(); ++team) {
        for (const std::string& guid : a_lineup[team])
            seats.push_back(SeatPerson(a_services, a_order, guid, static_cast<uint8_t>(team)));
    }

    const std::vector<size_t>& sizes = GetIn(rules.criterias, a_order.match->selectionCriteria).teams;
    // Worked out before any bot is added, so that the front seat is a person with an account.
    const int difficulty = BotDifficultyFor(a_services, a_order, seats);
    for (size_t index = 0; index < sizes.size(); ++index) {
        const auto team = static_cast<uint8_t>(index);
        // Counted anew after each bot: sizes 2 and 2 with one person on team 0 give one bot there
        // and two on team 1. cmp_less is needed because the count is signed and the size is not.
        while (std::cmp_less(std::ranges::count(seats, team, &Seat::team), sizes[index]))
            seats.push_back(SeatBot(rules, a_order, seats, team, difficulty));
    }
    return seats;
}

} // namespace cb::server
