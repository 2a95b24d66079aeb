// What a player shows to others, and the player's own balances.
#include "tools/server/rest/Router.h"

namespace cb::server {

namespace {

// The player is the one named in the path, who need not be the caller, so whatever is added to
// this answer can be seen by others.
Value RetrievePlayerInfo(Call& a_call)
{
    const Account& account = a_call.AccountParameter(0);
    // Stands in when the account's clan is not found, so that the answer still has a "clan"
    // object, with default values. It is a named local because the reference below may be bound to
    // it until the end of the function.
    const Clan noClan;
    const Clan* found = a_call.services.books.clans.Find(account.clan);
    const Clan& clan = found ? *found : noClan;
    return Value::MakeObject(
        {{"nickname", account.nickname},
         {"currentExp", account.xp},
         {"currentRewardExp", account.rewardedXp},
         {"avatarPortrait", account.portrait},
         {"avatarFrame", account.frame},
         {"clan", Value::MakeObject({{"guid", clan.guid}, {"name", clan.name}, {"blazon", ToValue(clan.blazon)}})},
         {"online", a_call.services.notifier.IsOnline(account.guid)},
         {"role", ToValue(account.clanRole)},
         {"creationTime", account.createdAt}});
}

Value RetrievePlayerLeagues(Call& a_call)
{
    const auto describe = [&](const auto& a_entry) {
        const auto& [guid, standing] = a_entry;
        // Never negative: with rewardAt at 500 and the clock at 620 the client gets 0, not -120.
        // Zero agrees with ClaimLeagueRewards, which accepts a claim as soon as rewardAt is not
        // later than now.
        return Value::MakeObject({{"guid", guid},
                                  {"points", standing.points},
                                  {"nextRewardIn", std::max<Seconds>(0, standing.rewardAt - a_call.Caller().now)}});
    };
    return Value::MakeObject({{"leagues", ListOf(a_call.AccountParameter(0).leagues, describe)}});
}

// Turns a map into an array of small records, with the name of the key chosen by the caller: an
// entry "x" of 2 under "card" becomes {"card": "x", "count": 2}. The records come in the map's
// sorted order, and entries with a count of zero are not left out.
Value ListCounts(const std::map<std::string, int>& a_counts, const char* a_nameKey)
{
    return ListOf(a_counts, [&](const auto& a_entry) {
        return Value::MakeObject({{a_nameKey, a_entry.first}, {"count", a_entry.second}});
    });
}

Value RetrievePlayerResources(Call& a_call)
{
    const Account& account = a_call.Me();
    // The regeneration interval and the maximum number of lives come from the general rules and
    // are the same for all players; the other values belong to the caller's account.
    return Value::MakeObject({{"thune", account.thune},
                              {"mojo", account.mojo},
                              {"life", Value::MakeObject({{"regenInterval", a_call.rules.general.lifeInterval},
                                                          {"nextRegenIn", a_call.Caller().NextLifeIn()},
                                                          {"value", account.lives},
                                                          {"max", a_call.rules.general.maxLives}})},
                              {"boosters", ListCounts(account.boosters, "name")},
                              {"cardPieces", ListCounts(account.pieces, "card")}});
}

Value UpdateNickname(Call& a_call)
{
    constexpr size_t kShortest = 3;
    constexpr size_t kLongest = 32;
    // TextField gets the bounds 3 and 32 and runs before the assignment, so if it throws, the old
    // nickname stays.
    a_call.Me().nickname = a_call.TextField("nickname", kShortest, kLongest);
    return {};
}

Value UpdateAvatar(Call& a_call)
{
    Account& account = a_call.Me();
    account.portrait = a_call.Field("portrait");
    account.frame = a_call.Field("frame");
    Require(Contains(account.portraits, account.portrait) && Contains(account.frames, account.frame), 403, "NotOwned");
    return {};
}

} // namespace

void AddProfileRoutes(Router& a_router)
{
    // The first two operations take their player from the path, the other three act on the caller.
    // In the resources route "@me" is literal text, so that route does not fit a path with a
    // player's guid in its place.
    a_router.Add("RetrievePlayerInfo", "GET /v*/user/{}/info", RetrievePlayerInfo);
    a_router.Add("RetrievePlayerLeagues", "GET /v*/user/{}/leagues", RetrievePlayerLeagues);
    a_router.Add("RetrievePlayerResources", "GET /v*/user/@me/resources", RetrievePlayerResources);
    a_router.Add("UpdateNickname", "PUT /v*/user/nickname", UpdateNickname);
    a_router.Add("UpdateAvatar", "PUT /v*/user/avatar", UpdateAvatar);
}

} // namespace cb::server
