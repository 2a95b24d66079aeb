/*
 * Keeps a list of open matches that is tidied whenever it is read. List drops lapsed entries and
 * refills the server's own tables, and Join goes through List first, so nobody enters an entry
 * that has run out. An entry has no running match until its first player joins; from then on its
 * started id leads to Matches, which seats later players and whose host issues the tokens.
 */
#include "tools/server/matches/CustomMatches.h"

#include "tools/server/Services.h"

namespace cb::server {

namespace {

constexpr Seconds kListedFor = 3600;
constexpr Seconds kJoinableOnceStarted = 60;

} // namespace

const std::vector<CustomMatch>& CustomMatches::List()
{
    std::erase_if(m_open, [this](const CustomMatch& a_custom) {
        // Join shortens closesAt once the match starts, and an entry whose match has already
        // closed goes even sooner.
        return a_custom.closesAt <= m_services.clock.Now() ||
               (a_custom.started && !m_services.matches.IsRunning(*a_custom.started));
    });
    for (const MatchRules& match : m_services.rules.matches) {
        // A player's own entry for the same match has an owner, so it does not stand in for the
        // server's table.
        const auto isItsTable = [&](const CustomMatch& a_custom) {
            return a_custom.match == &match && a_custom.owner.empty();
        };
        if (!match.staging.openTable.empty() && std::ranges::none_of(m_open, isItsTable))
            Add(match, match.staging.openTable, {});
    }
    return m_open;
}

void CustomMatches::Open(const MatchRules& a_match, std::string a_title, const std::string& a_owner)
{
    std::erase_if(m_open, [&](const CustomMatch& a_custom) { return a_custom.owner == a_owner; });
    Add(a_match, std::move(a_title), a_owner);
    // The newest is listed first.
    std::rotate(m_open.begin(), m_open.end() - 1, m_open.end());
}

void CustomMatches::Add(const MatchRules& a_match, std::string a_title, std::string a_owner)
{
    const std::vector<size_t>& teams = GetIn(m_services.rules.criterias, a_match.selectionCriteria).teams;
    // Team sizes of 2 and 2 give 4 seats.
    m_open.push_back({NewGuid(), std::move(a_title), std::move(a_owner), &a_match,
                      std::reduce(teams.begin(), teams.end()), m_services.clock.Now() + kListedFor});
}

std::string CustomMatches::Join(const std::string& a_instance, const std::string& a_player)
{
    // This may erase and add entries, so the iterator has to be looked up after it.
    List();
    const auto custom = std::ranges::find(m_open, a_instance, &CustomMatch::guid);
    Require(custom != m_open.end(), 404, "InvalidInstance");
    Matches& matches = m_services.matches;

    // A player who is already in gets a token again without taking a second seat.
    if (!Contains(custom->players, a_player)) {
        if (custom->started) {
            const size_t teams = GetIn(m_services.rules.criterias, custom->match->selectionCriteria).teams.size();
            // Joiners alternate between the teams: with two, the starter is on team 0, the second
            // player gets 1 % 2 = 1 and the third 2 % 2 = 0.
            const auto team = static_cast<uint8_t>(custom->players.size() % teams);
            Require(matches.Join(*custom->started, a_player, team), 403, "InstanceIsFull");
        } else {
            // openFor is in milliseconds, hence the factor.
            custom->started =
                matches.Start({.match = custom->match, .openFor = kJoinableOnceStarted * 1000}, {{a_player}});
            custom->closesAt = m_services.clock.Now() + kJoinableOnceStarted;
        }
        custom->players.push_back(a_player);
    }

    const std::optional<std::string> token = matches.Host().IssueToken(*custom->started, a_player);
    Require(token.has_value(), 403, "InstanceIsOver");
    return *token;
}

} // namespace cb::server
