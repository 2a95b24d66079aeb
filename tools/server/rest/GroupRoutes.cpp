// Groups, their invitations and their spectators.
#include "tools/server/rest/Router.h"

namespace cb::server {

namespace {

Group& OwnGroup(Call& a_call)
{
    // Of also finds a group that the player merely watches, as LeaveFor relies on, so a result
    // does not prove membership.
    return Found(a_call.services.groups.Of(a_call.Me().guid), "InvalidGroup");
}

Group& LedGroup(Call& a_call)
{
    Group& group = OwnGroup(a_call);
    // The check that the handlers reserved for the owner share. A spectator or another member gets
    // a 403, and a caller without a group is refused before that.
    Require(group.Owner() == a_call.Me().guid, 403, "NotGroupOwner");
    return group;
}

// A player who is alone in a group, or only watches one, leaves it for another without being asked.
void LeaveFor(Call& a_call, const Group& a_next)
{
    const std::string& me = a_call.Me().guid;
    if (Group* own = a_call.services.groups.Of(me)) {
        // Must precede the next test: a player alone in a_next would pass that one and be removed
        // from the very group to be joined. Someone who only watches a_next does get through, and
        // so can change from spectator to member.
        Require(!Contains(a_next.members, me), 400, "AlreadyInGroup");
        // A member of a group of two or more has to leave it first through DeleteGroupMember.
        Require(own->members.size() == 1 || Contains(own->spectators, me), 400, "AlreadyInAnotherGroup");
        a_call.services.groups.Remove(*own, me);
    }
    // Done without a group too, since a player can be waiting for a match alone.
    a_call.services.matchmaker.Cancel(me);
}

Value CreateGroup(Call& a_call)
{
    Groups& groups = a_call.services.groups;
    // Unlike joining, founding a group does not leave the present one, not even for a player alone
    // in it.
    Require(!groups.Of(a_call.Me().guid), 400, "AlreadyInGroup");
    const Group& group = groups.Create(a_call.Me().guid, a_call.Field("selectedMatch"));
    return Value::MakeObject({{"inviteCode", group.inviteCode}, {"spectatorCode", group.spectateCode}});
}

Value RetrieveGroupInfo(Call& a_call)
{
    // Being without a group is a normal answer here, an empty object, so this does not go through
    // OwnGroup, which would refuse.
    const Group* group = a_call.services.groups.Of(a_call.Me().guid);
    return Value::MakeObject(group ? group->Describe() : Value::Members());
}

Value InvitePlayerInGroup(Call& a_call)
{
    Group& group = LedGroup(a_call);
    const std::string& target =
        Found(a_call.services.books.accounts.Find(a_call.Field("targetGuid")), "InvalidPlayer").guid;
    Require(!Contains(group.members, target), 400, "AlreadyInGroup");
    // Open invitations take up places. If the limit were 3, two members and one invited player
    // would fill the group, yet that player could be invited again because it takes no further
    // place.
    Require(Contains(group.invited, target) || group.members.size() + group.invited.size() < Group::kMaxSize, 400,
            "GroupIsFull");
    a_call.services.groups.Invite(group, target);
    return {};
}

Value CancelGroupInvitation(Call& a_call)
{
    Group& group = LedGroup(a_call);
    // Refuses a guid that holds no open invitation, so Uninvite is called just for players on the
    // list.
    Require(Contains(group.invited, a_call.Parameter(0)), 400, "InvalidInvite");
    a_call.services.groups.Uninvite(group, a_call.Parameter(0));
    return {};
}

Value AcceptGroupInvitation(Call& a_call)
{
    Services& services = a_call.services;
    const std::string& me = a_call.Me().guid;
    // The code alone finds the group, and WithCode is told which of its two codes to compare, so a
    // spectator code does not work here.
    Group* group = services.groups.WithCode(&Group::inviteCode, a_call.Field("invitationCode"));
    Require(group != nullptr, 400, "InvalidInvite");
    Require(!Contains(group->members, me), 400, "AlreadyInGroup");
    // An invited player's place is already counted. Anyone else who has the code needs a free one,
    // and so cannot take the place of somebody invited.
    Require(Contains(group->invited, me) || group->members.size() + group->invited.size() < Group::kMaxSize, 400,
            "GroupIsFull");
    // The owner stands for the whole group: while the owner waits for a match or plays one, nobody
    // joins.
    Require(!services.matchmaker.IsWaiting(group->Owner()) && !services.matches.Host().FindMatchOf(group->Owner()), 403,
            "GroupInMatch");

    // Comes after the checks on the new group, so a refusal by them does not cost the player the
    // old one.
    LeaveFor(a_call, *group);
    // The invitation has to go when the player becomes a member, or one person would take two
    // places in the size tests.
    std::erase(group->invited, me);
    group->members.push_back(me);
    services.groups.Announce(*group);
    return {};
}

Value JoinGroupAsSpectator(Call& a_call)
{
    // Watching has neither a size limit nor a bar during a match, unlike joining as a member. A
    // member of the group is refused by LeaveFor.
    Services& services = a_call.services;
    const std::string& me = a_call.Me().guid;
    Group* group = services.groups.WithCode(&Group::spectateCode, a_call.Field("spectatorCode"));
    Require(group != nullptr, 400, "InvalidCode");
    Require(!Contains(group->spectators, me), 400, "AlreadySpectating");

    LeaveFor(a_call, *group);
    group->spectators.push_back(me);
    services.groups.Announce(*group);
    services.matches.SummonSpectator(me, group->Owner());
    return {};
}

Value DeleteGroupMember(Call& a_call)
{
    const std::string& target = a_call.AccountParameter(0).guid;
    // Players may remove themselves from any group they are in, while removing somebody else takes
    // the owner.
    Group& group = target == a_call.Me().guid ? OwnGroup(a_call) : LedGroup(a_call);
    // Being the owner is not enough: the target must be of this group, so a player of another one
    // cannot be removed.
    Require(Contains(group.Audience(), target), 400, "InvalidPlayer");
    a_call.services.matchmaker.Cancel(target);
    a_call.services.groups.Remove(group, target);
    return {};
}

// The request names nobody, so the lead passes to the next member.
Value UpdateGroupOwner(Call& a_call)
{
    Group& group = LedGroup(a_call);
    // With a single member there is nobody to hand over to, and the rotation would leave the same
    // owner.
    Require(group.members.size() > 1, 400, "InvalidPlayer");
    // The first member is the owner. Members A, B and C become B, C and A, so B leads and A moves
    // to the end, and repeated calls pass the lead around.
    std::ranges::rotate(group.members, group.members.begin() + 1);
    a_call.services.notifier.Send(group.members, "GROUP_OWNER_UPDATE", {{"newOwnerGuid", group.Owner()}});
    return {};
}

Value UpdateGroupInviteCode(Call& a_call)
{
    a_call.services.groups.RenewInviteCode(LedGroup(a_call));
    return {};
}

// An owner posts its selection again whenever it hears of it, so it is never told, and nobody is of an unchanged one.
Value UpdateSelectedMatch(Call& a_call)
{
    Group& group = LedGroup(a_call);
    const std::string& match = a_call.Field("matchName");
    // std::exchange stores the new match and returns the old one, so this line both updates the
    // group and tells whether anything changed.
    if (std::exchange(group.selectedMatch, match) != match) {
        // A copy of the audience, so taking the owner out of it does not alter the group.
        std::vector<std::string> others = group.Audience();
        std::erase(others, group.Owner());
        a_call.services.notifier.Send(others, "GROUP_DATA_UPDATE", {{"selectedMatch", match}});
    }
    return {};
}

} // namespace

void AddGroupRoutes(Router& a_router)
{
    a_router.Add("CreateGroup", "POST /v*/user/@me/group", CreateGroup);
    a_router.Add("RetrieveGroupInfo", "GET /v*/user/@me/group", RetrieveGroupInfo);
    a_router.Add("InvitePlayerInGroup", "POST /v*/user/@me/group/invite", InvitePlayerInGroup);
    a_router.Add("CancelGroupInvitation", "DELETE /v*/user/@me/group/invite/{}", CancelGroupInvitation);
    a_router.Add("AcceptGroupInvitation", "PUT /v*/groups/invite/accept", AcceptGroupInvitation);
    a_router.Add("JoinGroupAsSpectator", "PUT /v*/groups/spectate", JoinGroupAsSpectator);
    a_router.Add("DeleteGroupMember", "DELETE /v*/user/@me/group/member/{}", DeleteGroupMember);
    a_router.Add("UpdateGroupOwner", "PUT /v*/user/@me/group/owner", UpdateGroupOwner);
    a_router.Add("UpdateGroupInviteCode", "POST /v*/user/@me/group/code", UpdateGroupInviteCode);
    a_router.Add("UpdateSelectedMatch", "POST /v*/match/select", UpdateSelectedMatch);
}

} // namespace cb::server
