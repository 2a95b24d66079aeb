// Best results, and how they rank.
#include "tools/server/rest/Router.h"

namespace cb::server {

namespace {

// Points into the table of accounts, so a ranking is made for one request and not kept beyond it.
struct Row {
    const Account* account = nullptr;
    int64_t value = 0;
};

// Everyone with a result of this type, the best first.
std::vector<Row> Ranking(const Call& a_call, const MatchRules& a_match, std::string_view a_type)
{
    Require(a_type == "score" || a_type == "time" || a_type == "tchotcho", 400, "InvalidLeaderboardType");
    std::vector<Row> rows;
    for (const Account& account : a_call.services.books.accounts.All()) {
        // A record for the match is needed for all three types: a player who has league points but
        // no such record is not ranked by "tchotcho" either.
        const auto record = account.records.find(a_match.name);
        if (record == account.records.end())
            continue;
        Row row{&account, a_type == "time" ? record->second.time : record->second.score};
        if (a_type == "tchotcho")
            row.value = account.leagues.contains(a_match.league) ? account.leagues.at(a_match.league).points : 0;
        // A value of 0 stands for no result. A record can hold a score and no time, and without
        // this test it would lead the ranking by time.
        if (row.value > 0)
            rows.push_back(row);
    }
    // Sorts upwards, with points negated: 300 and 100 become -300 and -100, so 300 comes first,
    // while a time of 40 comes before 55. Equal values keep the order of the accounts, which
    // settles who ranks higher.
    std::ranges::stable_sort(rows, {}, [&](const Row& a_row) { return a_type == "time" ? a_row.value : -a_row.value; });
    return rows;
}

// From 1; 0 without a result.
int64_t RankIn(const std::vector<Row>& a_rows, const Account& a_account)
{
    // Rows are matched by the address of the account, so a_account must be the one in the table
    // and not a copy.
    const auto row = std::ranges::find(a_rows, &a_account, &Row::account);
    return row == a_rows.end() ? 0 : row - a_rows.begin() + 1;
}

std::vector<Row> RequestedRanking(const Call& a_call)
{
    return Ranking(a_call, Found(FindIn(a_call.rules.matches, a_call.Parameter(0)), "InvalidMatch"),
                   a_call.Field("leaderboardType"));
}

Value Leaderboard(const std::vector<Row>& a_rows, int64_t a_first, int64_t a_end)
{
    Value list = Value::MakeArray();
    // Runs from a_first up to, not including, a_end, cut to the rows there are: with four rows, -2
    // to 3 gives positions 0, 1 and 2. Signed numbers are needed since callers pass starts below
    // 0. Positions count from 0, unlike the ranks of RankIn.
    for (int64_t position = std::max<int64_t>(0, a_first); position < std::min(a_end, std::ssize(a_rows)); ++position) {
        const auto& [account, value] = a_rows[position];
        list.Append(Value::MakeObject(
            {{"position", position}, {"guid", account->guid}, {"nickname", account->nickname}, {"value", value}}));
    }
    return Value::MakeObject({{"leaderboard", std::move(list)}});
}

Value RetrieveMatchPlayersLeaderboard(Call& a_call)
{
    // Held in 64 bits so that adding the count cannot overflow, even for two of the largest int
    // values.
    const int64_t first = a_call.NumberField("first");
    return Leaderboard(RequestedRanking(a_call), first, first + a_call.NumberField("count"));
}

Value RetrieveMatchClanLeaderboard(Call& a_call)
{
    std::vector<Row> rows = RequestedRanking(a_call);
    // Filters after the ranking and keeps its order, so positions count within the clan: its
    // players at 10 and 40 overall are shown at 0 and 1.
    std::erase_if(rows, [&](const Row& a_row) { return a_row.account->clan != a_call.Field("clanGuid"); });
    return Leaderboard(rows, 0, std::ssize(rows));
}

// A player without a result is shown the foot of the board.
Value RetrieveMatchAroundPlayerLeaderboard(Call& a_call)
{
    const std::vector<Row> rows = RequestedRanking(a_call);
    const int64_t rank = RankIn(rows, a_call.Me());
    // The rank counts from 1 and the position from 0. Rank 5 with a radius of 2 shows positions 2
    // to 6. Without a result among ten rows, the position is 10 and the same radius shows 8 and 9.
    const int64_t position = rank == 0 ? std::ssize(rows) : rank - 1;
    const int radius = a_call.NumberField("radius");
    return Leaderboard(rows, position - radius, position + radius + 1);
}

Value RetrieveMatchRanks(Call& a_call)
{
    const Account& account = a_call.AccountParameter(0);
    const auto describe = [&](const MatchRules& a_match) {
        // Those who have no score yet come after all who have.
        const std::vector<Row> rows = Ranking(a_call, a_match, "score");
        // A rank of 0 is replaced by the place after the last: with seven ranked players, one
        // without a score gets 8.
        const int64_t rank = RankIn(rows, account);
        return Value::MakeObject({{"match", a_match.name}, {"rank", rank == 0 ? std::ssize(rows) + 1 : rank}});
    };
    return Value::MakeObject({{"ranks", ListOf(a_call.rules.matches, describe)}});
}

Value RetrieveAllMatchDetails(Call& a_call)
{
    const Account& account = a_call.Me();
    const auto describe = [&](const MatchRules& a_match) {
        // at throws for a match without a record, so describe depends on the isPlayed filter
        // below.
        const MatchRecord& best = account.records.at(a_match.name);
        // The season values repeat the overall ones, as one record is kept per match. A rank stays
        // 0 here when the record lacks that result, whereas RetrieveMatchRanks gives the place
        // after the last.
        return Value::MakeObject({{"matchName", a_match.name},
                                  {"bestScore", best.score},
                                  {"bestSeasonScore", best.score},
                                  {"bestScoreRank", RankIn(Ranking(a_call, a_match, "score"), account)},
                                  {"bestTime", best.time},
                                  {"bestSeasonTime", best.time},
                                  {"bestTimeRank", RankIn(Ranking(a_call, a_match, "time"), account)}});
    };
    const auto isPlayed = [&](const MatchRules& a_match) { return account.records.contains(a_match.name); };
    return Value::MakeObject({{"matches", ListOf(a_call.rules.matches | std::views::filter(isPlayed), describe)}});
}

} // namespace

void AddLeaderboardRoutes(Router& a_router)
{
    a_router.Add("RetrieveMatchPlayersLeaderboard", "GET /v*/matches/{}/leaderboards/players",
                 RetrieveMatchPlayersLeaderboard);
    a_router.Add("RetrieveMatchClanLeaderboard", "GET /v*/matches/{}/leaderboards/clan", RetrieveMatchClanLeaderboard);
    a_router.Add("RetrieveMatchAroundPlayerLeaderboard", "GET /v*/matches/{}/leaderboards/around_player",
                 RetrieveMatchAroundPlayerLeaderboard);
    a_router.Add("RetrieveMatchRanks", "GET /v*/user/{}/match_ranks", RetrieveMatchRanks);
    a_router.Add("RetrieveAllMatchDetails", "GET /v*/match_details", RetrieveAllMatchDetails);
}

} // namespace cb::server
