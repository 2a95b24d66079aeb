// Clans: founding, settings, search and chat.
#include "tools/server/rest/Router.h"
#include "tools/server/rules/StoryProgress.h"

namespace cb::server {

namespace {

// TextField holds the shortest length against bytes and the longest against characters, so a name
// of two letters that take two bytes each passes as 4.
constexpr size_t kShortestName = 4;
constexpr size_t kLongestName = 32;
constexpr size_t kLongestChatLine = 1000;
constexpr size_t kChatLinesKept = 50;
// "All" is a region that a clan can have, not a wildcard. A search for it finds the clans set to
// "All"; an empty region is what matches everywhere.
constexpr std::array<std::string_view, 7> kRegions = {"All",          "Africa",  "Asia",        "Europe",
                                                      "NorthAmerica", "Oceania", "SouthAmerica"};

Clan& OwnClan(Call& a_call)
{
    // Edit yields a clan that may be changed, unlike the Find used for reading. A caller who has
    // no clan to be found is refused here, so the handlers need no test of their own.
    return Found(a_call.services.books.clans.Edit(a_call.Me().clan), "InvalidClan");
}

void ReadSettings(const Call& a_call, Clan& a_clan)
{
    a_clan.region = a_call.Field("localization");
    a_clan.minLevel = a_call.NumberField("minLevel");
    // Compares with the text "1", so any other value, "true" included, makes the clan public.
    a_clan.isPrivate = a_call.Field("isPrivate") == "1";
    a_clan.blazon = FromValue<Blazon>(a_call.JsonField("blazon"));
    // The level has to fit 0 to 255, so -1 and 256 are refused although NumberField accepts them.
    Require(Contains(kRegions, a_clan.region) && std::in_range<uint8_t>(a_clan.minLevel), 400, "InvalidField");
}

// Takes the member count from outside because both callers have already gathered the members for
// other figures.
Value DescribeBriefly(const Clan& a_clan, size_t a_memberCount)
{
    return Value::MakeObject({{"guid", a_clan.guid},
                              {"name", a_clan.name},
                              {"localization", a_clan.region},
                              {"blazon", ToValue(a_clan.blazon)},
                              {"minLevel", a_clan.minLevel},
                              {"memberCount", a_memberCount}});
}

Value DescribeMember(const Call& a_call, const Account& a_member)
{
    // The guid is the key of the league entry, and the type is looked up by it in the rules.
    const auto describeLeague = [&](const auto& a_entry) {
        return Value::MakeObject({{"guid", a_entry.first},
                                  {"points", a_entry.second.points},
                                  {"type", GetIn(a_call.rules.leagues, a_entry.first).type}});
    };
    // The level, the stars and the online state are worked out when asked for: from the xp, the
    // story progress and the notifier.
    return Value::MakeObject(
        {{"guid", a_member.guid},
         {"name", a_member.nickname},
         {"portrait", a_member.portrait},
         {"frame", a_member.frame},
         {"role", ToValue(a_member.clanRole)},
         {"level", a_call.rules.LevelOf(a_member.xp)},
         {"online", a_call.services.notifier.IsOnline(a_member.guid)},
         {"story", Value::MakeObject({{"totalStarCount", StoryProgress(a_call.rules, a_member).TotalStars()}})},
         {"leagues", ListOf(a_member.leagues, describeLeague)}});
}

Value CreateClan(Call& a_call)
{
    Table<Clan>& clans = a_call.services.books.clans;
    // The clan stays a local value until the checks have passed, so a refused founding leaves
    // nothing in the table.
    Clan clan{NewGuid(), a_call.TextField("name", kShortestName, kLongestName)};
    ReadSettings(a_call, clan);
    Require(a_call.Me().clan.empty(), 400, "AlreadyInClan");
    // Both names are folded, so "Wolves" is taken once "wolves" exists. Every clan is compared,
    // since the table is looked through by name here and not by guid.
    Require(std::ranges::none_of(clans.All(),
                                 [&](const Clan& a_other) { return Folded(a_other.name) == Folded(clan.name); }),
            400, "NameTaken");

    // The price is taken after the checks, so a taken name or an existing membership costs
    // nothing, and before the clan is added, so it is not founded until Pay has returned.
    a_call.Caller().Pay({"thune", a_call.rules.general.clanCost});
    a_call.Me().clan = clans.Add(clan).guid;
    a_call.Me().clanRole = EClanRole::Leader;
    return Value::MakeObject({{"clanGuid", clan.guid}});
}

Value UpdateClan(Call& a_call)
{
    Clan& clan = OwnClan(a_call);
    // The path may say "@me" or give the guid of the caller's clan. The guid of another clan is
    // refused with the same answer as a role below Lieutenant.
    const bool isOwn = a_call.Parameter(0) == "@me" || a_call.Parameter(0) == clan.guid;
    Require(isOwn && a_call.Me().clanRole >= EClanRole::Lieutenant, 403, "RoleTooLow");
    ReadSettings(a_call, clan);
    return {};
}

Value RetrieveClanInfo(Call& a_call)
{
    const Clan& clan = Found(a_call.services.books.clans.Find(a_call.Parameter(0)), "InvalidClan");
    const std::vector<const Account*> members = a_call.services.books.MembersOf(clan.guid);
    int64_t levels = 0;
    for (const Account* member : members)
        levels += a_call.rules.LevelOf(member->xp);

    Value record = DescribeBriefly(clan, members.size());
    record.Set("isPrivate", clan.isPrivate);
    // Whole division rounds down: levels of 3 and 4 make 7, and the average is 3. The least
    // divisor of 1 covers a clan without members.
    record.Set("averageLevel", levels / std::max<int64_t>(1, std::ssize(members)));
    record.Set("players", ListOf(members, [&](const Account* a_member) { return DescribeMember(a_call, *a_member); }));
    return record;
}

// A number of -1 does not filter. The level and the member count are the least that a clan must have.
bool PassesSearch(const Call& a_call, const Clan& a_clan, size_t a_memberCount)
{
    // A region is left out of the search by being empty, and a name likewise, since an empty text
    // is found in every name. The name may match anywhere within the clan's and in either case.
    const std::string& region = a_call.Field("localization");
    // A negative status lets both kinds through, 1 asks for private clans, and 0 or another
    // positive number asks for public ones.
    const int privacy = a_call.NumberField("privateStatus");
    // The member count is unsigned, and a plain comparison would turn -1 into a huge number that
    // no clan reaches. std::cmp_greater_equal compares the true values, so -1 lets all clans
    // through.
    return Folded(a_clan.name).find(Folded(a_call.Field("name"))) != std::string::npos &&
           (region.empty() || region == a_clan.region) && a_clan.minLevel >= a_call.NumberField("minLevel") &&
           std::cmp_greater_equal(a_memberCount, a_call.NumberField("memberCount")) &&
           (privacy < 0 || a_clan.isPrivate == (privacy == 1));
}

Value RetrieveClans(Call& a_call)
{
    // The matches are gathered in full before a page is cut, because the order depends on star
    // totals that are known only after the loop has seen every clan.
    Value::Items found;
    for (const Clan& clan : a_call.services.books.clans.All()) {
        const std::vector<const Account*> members = a_call.services.books.MembersOf(clan.guid);
        if (!PassesSearch(a_call, clan, members.size()))
            continue;
        int stars = 0;
        for (const Account* member : members)
            stars += StoryProgress(a_call.rules, *member).TotalStars();
        // The reference holds until the next emplace_back, which may move the records, so it is
        // used within this round alone.
        Value& record = found.emplace_back(DescribeBriefly(clan, members.size()));
        // The search sends privacy as 1 or 0, whereas RetrieveClanInfo sends a boolean.
        record.Set("isPrivate", clan.isPrivate ? 1 : 0);
        record.Set("totalStarCount", stars);
    }
    // The sort is stable, so clans with equal stars stay in the order of the table, and successive
    // pages agree as long as the clans do not change.
    std::ranges::stable_sort(found, std::greater(),
                             [](const Value& a_clan) { return a_clan["totalStarCount"].AsInteger(); });

    // drop and take must not get a negative count, so such numbers become 0. A firstIndex of 20
    // with a clanCount of 10 gives the 21st to the 30th clan, and an index past the end gives an
    // empty list.
    auto page = found | std::views::drop(std::max(0, a_call.NumberField("firstIndex"))) |
                std::views::take(std::max(0, a_call.NumberField("clanCount")));
    return Value::MakeObject({{"clans", ListOf(page, std::identity())}});
}

Value RetrieveChatHistory(Call& a_call)
{
    return Value::MakeObject({{"messages", ToValue(OwnClan(a_call).chat)}});
}

Value SendChatMessage(Call& a_call)
{
    Clan& clan = OwnClan(a_call);
    // No two lines share a timestamp, since the client tells by it whether it has read the last one.
    const Seconds at = std::max(a_call.Caller().now, clan.chat.empty() ? 0 : clan.chat.back().timestamp + 1);
    // An empty or overlong message is refused at this point, before the chat has changed.
    const ChatLine line{a_call.Me().guid, a_call.Me().nickname, a_call.TextField("message", 1, kLongestChatLine), at};
    clan.chat.push_back(line);
    // One line is added per call, so removing the oldest one is enough to come back from 51 to 50.
    if (clan.chat.size() > kChatLinesKept)
        clan.chat.erase(clan.chat.begin());
    // The message is built from the local line, which the erasure above does not affect.
    a_call.services.TellClan(clan.guid, "CLAN_CHAT",
                             {{"from", line.playerGuid}, {"content", line.message}, {"timestamp", at}});
    return {};
}

} // namespace

void AddClanRoutes(Router& a_router)
{
    a_router.Add("CreateClan", "POST /v*/clans", CreateClan);
    a_router.Add("UpdateClan", "PUT /v*/clan/{}", UpdateClan);
    a_router.Add("RetrieveClanInfo", "GET /v*/clan/{}", RetrieveClanInfo);
    a_router.Add("RetrieveClans", "GET /v*/clans", RetrieveClans);
    a_router.Add("RetrieveChatHistory", "GET /v*/clan/chat", RetrieveChatHistory);
    a_router.Add("SendChatMessage", "POST /v*/clan/chat", SendChatMessage);
}

} // namespace cb::server
