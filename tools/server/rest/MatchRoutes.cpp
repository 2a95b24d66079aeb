// The ways into a match besides the story: matchmaking, custom matches and the tutorial.
#include "tools/server/rest/Router.h"

namespace cb::server {

namespace {

constexpr size_t kLongestTitle = 48;

// A match is open to matchmaking when its rules name a league. The same test filters the list in
// RetrieveMatchmakingMatchs and guards RequestMatchmaking, so what is listed and what may be
// requested stay in step.
bool IsInALeague(const MatchRules& a_match)
{
    return !a_match.league.empty();
}

// Independent of IsInALeague: a match with both a league and a custom label appears in both lists
// and may be started either way.
bool IsCustom(const MatchRules& a_match)
{
    return !a_match.staging.customLabel.empty();
}

// Returns a reference into the rules, not a copy. An unknown name and a match of the wrong kind
// get the same 404, so a custom-only match cannot be queued through matchmaking. The null test
// must stand first, because the predicate takes a reference.
const MatchRules& MatchField(Call& a_call, bool (*a_isAllowed)(const MatchRules&))
{
    const MatchRules* match = FindIn(a_call.rules.matches, a_call.Field("match"));
    Require(match && a_isAllowed(*match), 404, "InvalidMatch");
    return *match;
}

Value RetrieveMatchmakingMatchs(Call& a_call)
{
    const auto name = [](const MatchRules& a_match) { return a_match.name; };
    return Value::MakeObject({{"matches", ListOf(a_call.rules.matches | std::views::filter(IsInALeague), name)}});
}

Value RequestMatchmaking(Call& a_call)
{
    Services& services = a_call.services;
    const std::string& me = a_call.Me().guid;
    const MatchRules& match = MatchField(a_call, IsInALeague);
    // Only the exact text "1" asks for a ranked match; any other value means unranked.
    const bool isRanked = a_call.Field("ranked") == "1";
    const Group* group = services.groups.Of(me);
    // A player without a group passes. In a group only the owner may start the search, since it is
    // made for all members.
    Require(!group || group->Owner() == me, 400, "NotGroupOwner");
    Require(a_call.Caller().Level() >= match.levelMin, 400, "PlayerLevelTooLow");
    Require(!services.matchmaker.IsWaiting(me), 403, "AlreadyInMatchmaking");

    // A lone player is handled as a party of one, so the code below needs no separate case. The
    // members are copied here, and the list no longer follows changes to the group.
    const std::vector<std::string> party = group ? group->members : std::vector{me};
    const std::vector<size_t>& teams = GetIn(a_call.rules.criterias, match.selectionCriteria).teams;
    // A ranked party has to fit into a single team, while an unranked one may be spread over all
    // of them. With teams of 2 and 3, a ranked party may have up to 3 players and an unranked one
    // up to 5. The criteria must list at least one team, as the maximum of an empty range is
    // undefined.
    Require(party.size() <= (isRanked ? std::ranges::max(teams) : std::reduce(teams.begin(), teams.end())), 400,
            "InvalidGroupSize");

    // The caller is known not to be waiting, but other members may have searches of their own.
    // Those are withdrawn before the party is queued as one.
    for (const std::string& member : party)
        services.matchmaker.Cancel(member);
    const std::string guid = services.matchmaker.Enqueue({.match = &match, .isRanked = isRanked}, party);
    // The first entry is skipped because the caller gets the guid as the answer. This relies on a
    // group listing its owner first. For a lone player the list of recipients is empty.
    services.notifier.Send(std::vector(party.begin() + 1, party.end()), "GROUP_MATCHMAKING_STARTED",
                           {{"gametype", match.gamemode},
                            {"criteria", match.selectionCriteria},
                            {"map", match.map},
                            {"matchName", match.name},
                            {"ranked", isRanked},
                            {"guid", guid}});
    services.TellClan(a_call.Me().clan, "PLAYER_MATCHMAKING_STARTED",
                      {{"criteria", match.selectionCriteria}, {"playerGuid", me}, {"ranked", isRanked}}, me);
    return guid;
}

// The search is found by the caller's guid, so the client need not send back the guid that
// RequestMatchmaking returned. CancelMatchmaking works the same way.
Value ConfirmMatchmaking(Call& a_call)
{
    a_call.services.matchmaker.Confirm(a_call.Me().guid);
    return {};
}

Value CancelMatchmaking(Call& a_call)
{
    a_call.services.matchmaker.Cancel(a_call.Me().guid);
    return {};
}

// Goes past the matchmaker: the match is started at once for the caller alone, and the answer
// already holds the token for it.
Value PlayTutorial(Call& a_call)
{
    Matches& matches = a_call.services.matches;
    const std::string& me = a_call.Me().guid;
    const MatchId match = matches.Start({&GetIn(a_call.rules.matches, a_call.rules.general.tutorialMatch)}, {{me}});
    // The token is issued for a match id, so the match has to be started first. value() throws if
    // there is no token. The guid in the answer is a fresh one and does not identify the started
    // match.
    return Value::MakeObject(
        {{"token", matches.Host().IssueToken(match, me).value()}, {"guid", NewGuid()}, {"isSpectator", false}});
}

Value RetrieveMatchCreationList(Call& a_call)
{
    // Here "gametype" carries the staging rules and the game mode goes under "gameTypeCategory",
    // whereas the notification in RequestMatchmaking sends the game mode as "gametype".
    // RetrieveMatchInstances spells the category key with a small t, so the two records cannot
    // simply share one helper.
    const auto describe = [](const MatchRules& a_match) {
        return Value::MakeObject({{"name", a_match.name},
                                  {"label", a_match.staging.customLabel},
                                  {"desc", a_match.desc},
                                  {"gametype", a_match.staging.rules},
                                  {"gameTypeCategory", a_match.gamemode},
                                  {"selectionCriteria", a_match.selectionCriteria},
                                  {"map", a_match.map}});
    };
    return Value::MakeObject({{"matches", ListOf(a_call.rules.matches | std::views::filter(IsCustom), describe)}});
}

Value CreateMatchInstance(Call& a_call)
{
    // The arguments may be evaluated in any order, so when both the match and the title are bad,
    // either refusal may be the one the client sees.
    a_call.services.customMatches.Open(MatchField(a_call, IsCustom), a_call.TextField("name", 1, kLongestTitle),
                                       a_call.Me().guid);
    return {};
}

Value RetrieveMatchInstances(Call& a_call)
{
    // Each instance must point to its match rules, as they are read without a null test. The
    // remaining time is worked out anew for each request: closing at 1000 with the clock at 940
    // gives 60.
    const auto describe = [&](const CustomMatch& a_custom) {
        return Value::MakeObject({{"id", a_custom.guid},
                                  {"title", a_custom.title},
                                  {"gametype", a_custom.match->staging.rules},
                                  {"gametypeCategory", a_custom.match->gamemode},
                                  {"map", a_custom.match->map},
                                  {"playerCount", a_custom.players.size()},
                                  {"maxPlayerCount", a_custom.seats},
                                  {"remainingTime", a_custom.closesAt - a_call.Caller().now}});
    };
    return Value::MakeObject({{"instances", ListOf(a_call.services.customMatches.List(), describe)}});
}

Value JoinMatchInstance(Call& a_call)
{
    return a_call.services.customMatches.Join(a_call.Field("instance_id"), a_call.Me().guid);
}

} // namespace

void AddMatchRoutes(Router& a_router)
{
    // None of these patterns has a "{}", so handlers read their input from fields and not from
    // path parameters. Paths that occur twice are told apart by their method, as with POST and
    // DELETE on matchmaking.
    a_router.Add("RetrieveMatchmakingMatchs", "GET /v*/matchmaking/matches", RetrieveMatchmakingMatchs);
    a_router.Add("RequestMatchmaking", "POST /v*/matchmaking", RequestMatchmaking);
    a_router.Add("ConfirmMatchmaking", "POST /v*/matchmaking/confirm", ConfirmMatchmaking);
    a_router.Add("CancelMatchmaking", "DELETE /v*/matchmaking", CancelMatchmaking);
    a_router.Add("PlayTutorial", "POST /v*/tutorial/intro", PlayTutorial);
    a_router.Add("RetrieveMatchCreationList", "GET /v*/matchinstances/matches", RetrieveMatchCreationList);
    a_router.Add("CreateMatchInstance", "POST /v*/matchinstances", CreateMatchInstance);
    a_router.Add("RetrieveMatchInstances", "GET /v*/matchinstances", RetrieveMatchInstances);
    a_router.Add("JoinMatchInstance", "POST /v*/matchinstances/join", JoinMatchInstance);
}

} // namespace cb::server
