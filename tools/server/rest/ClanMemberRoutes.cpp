// Joining and leaving a clan, and the roles within it.
#include "tools/server/rest/Router.h"

namespace cb::server {

namespace {

// JoinClan compares with "less than" before it adds the player: at 49 members one more gets in, at
// 50 nobody does.
constexpr size_t kMaxMembers = 50;

// The member that the path names, who must be of the caller's clan and of a lower role.
Account& Subordinate(Call& a_call)
{
    Account& member = a_call.AccountParameter(0);
    // Two players without a clan both have an empty one, which would compare as equal. The first
    // test keeps them from passing as clanmates.
    Require(!member.clan.empty() && member.clan == a_call.Me().clan, 404, "InvalidPlayer");
    // The comparison is strict, so equals have no power over one another and callers cannot name
    // themselves. It relies on EClanRole growing with rank.
    Require(member.clanRole < a_call.Me().clanRole, 403, "RoleTooLow");
    return member;
}

Value JoinClan(Call& a_call)
{
    Books& books = a_call.services.books;
    Account& me = a_call.Me();
    const Clan& clan = Found(books.clans.Find(a_call.Field("clanGuid")), "InvalidClan");
    Require(me.clan.empty(), 400, "AlreadyInClan");
    Require(!clan.isPrivate, 403, "ClanIsPrivate");
    Require(books.MembersOf(clan.guid).size() < kMaxMembers, 403, "ClanMaxPlayerReached");
    Require(a_call.Caller().Level() >= clan.minLevel, 403, "PlayerLevelTooLow");

    // The clan and the role are set together, after the last check, so a refused player remains as
    // before.
    me.clan = clan.guid;
    me.clanRole = EClanRole::Recruit;
    a_call.services.TellClan(clan.guid, "CLAN_JOIN", {{"joiningPlayerGuid", me.guid}}, me.guid);
    // A player's record does not tell the others of the role.
    a_call.services.TellClan(clan.guid, "CLAN_ROLE_UPDATE",
                             {{"memberGuid", me.guid}, {"newClanRole", ToValue(me.clanRole)}}, me.guid);
    return {};
}

Value DeleteClanMember(Call& a_call)
{
    Services& services = a_call.services;
    // Compares the accounts and not the text of the path, so callers who give their own guid are
    // leaving just as with "@me".
    const bool isLeaving = &a_call.AccountParameter(0) == &a_call.Me();
    // Leaving must bypass Subordinate, which refuses callers themselves because their role is not
    // lower than their own.
    Account& member = isLeaving ? a_call.Me() : Subordinate(a_call);
    // The guid is copied, since member.clan is cleared below and the clan itself may be removed,
    // while the messages and the removal still need it.
    const std::string clan = Found(services.books.clans.Find(member.clan), "InvalidClan").guid;
    // Counted while the member still belongs to the clan, so 1 means that nobody else is left.
    const bool isLast = services.books.MembersOf(clan).size() == 1;
    // A leader with members left must first hand over through UpdateClanLeader. As the last one,
    // the leader may go, and the clan goes too.
    Require(isLast || member.clanRole != EClanRole::Leader, 403, "PlayerIsLeader");

    member.clan.clear();
    member.clanRole = EClanRole::Solitary;
    if (isLast)
        services.books.clans.Remove(clan);
    if (!isLeaving)
        services.notifier.Send(member.guid, "CLAN_KICKED", {{"kickerGuid", a_call.Me().guid}});
    services.TellClan(clan, "CLAN_LEAVE", {{"leavingPlayerGuid", member.guid}});
    return {};
}

Value UpdateClanLeader(Call& a_call)
{
    Account& me = a_call.Me();
    Require(me.clanRole == EClanRole::Leader, 403, "RoleTooLow");
    // Has to run before the roles change, because it compares the heir with the caller's role as
    // Leader.
    Account& heir = Subordinate(a_call);
    // Both roles change in the same request, so the clan ends up with one leader and the former
    // one stays on as Lieutenant.
    heir.clanRole = EClanRole::Leader;
    me.clanRole = EClanRole::Lieutenant;
    a_call.services.TellClan(me.clan, "CLAN_LEADER_UPDATE", {{"oldLeader", me.guid}, {"newLeader", heir.guid}});
    return {};
}

Value UpdateClanRole(Call& a_call)
{
    // Subordinate demands a strictly lower role, so callers cannot change their own here.
    Account& member = Subordinate(a_call);
    member.clanRole = static_cast<EClanRole>(a_call.NumberField("newClanRole"));
    Require(member.clanRole == EClanRole::Recruit || member.clanRole == EClanRole::Lieutenant, 400, "InvalidRole");
    a_call.services.TellClan(member.clan, "CLAN_ROLE_UPDATE",
                             {{"memberGuid", member.guid}, {"newClanRole", ToValue(member.clanRole)}});
    return {};
}

} // namespace

void AddClanMemberRoutes(Router& a_router)
{
    a_router.Add("JoinClan", "POST /v*/user/@me/clan", JoinClan);
    // One route serves both cases: "@me" or the caller's own guid leaves, and the guid of another
    // member kicks.
    a_router.Add("DeleteClanMember", "DELETE /v*/user/{}/clan", DeleteClanMember);
    a_router.Add("UpdateClanLeader", "PUT /v*/clan/leader/{}", UpdateClanLeader);
    a_router.Add("UpdateClanRole", "PUT /v*/user/clan/role/{}", UpdateClanRole);
}

} // namespace cb::server
