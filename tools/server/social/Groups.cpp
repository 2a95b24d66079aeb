/*
 * Keeps the groups in memory and tells the players concerned about changes through the Notifier. A
 * change is made to the Group first and then announced as a whole record to its members and
 * spectators, while invited players get separate invitation messages. Groups sit in a std::list,
 * so a pointer from Of or WithCode stays valid until that very group is removed.
 */
#include "tools/server/social/Groups.h"

#include "engine/base/Json.h"
#include "tools/server/books/Secrets.h"
#include "tools/server/rules/Rules.h"

namespace cb::server {

namespace {

constexpr size_t kCodeLength = 6;

} // namespace

std::vector<std::string> Group::Audience() const
{
    std::vector<std::string> audience = members;
    audience.insert(audience.end(), spectators.begin(), spectators.end());
    return audience;
}

Value::Members Group::Describe() const
{
    // "data" holds JSON as text, not a nested object.
    return {{"inviteCode", inviteCode},
            {"spectateCode", spectateCode},
            {"membersGuid", ToValue(members)},
            {"spectatorsGuid", ToValue(spectators)},
            {"pendingGuid", ToValue(invited)},
            {"ownerGuid", Owner()},
            {"data", WriteJson(Value::MakeObject({{"selectedMatch", selectedMatch}}))}};
}

Group* Groups::Of(const std::string& a_guid)
{
    // Being invited does not count as belonging, so an invited player may still be in another
    // group.
    const auto found =
        std::ranges::find_if(m_groups, [&](const Group& a_group) { return Contains(a_group.Audience(), a_guid); });
    return found == m_groups.end() ? nullptr : &*found;
}

Group* Groups::WithCode(std::string Group::*a_kind, const std::string& a_code)
{
    // The member pointer serves as the projection, so the caller chooses whether a_code is matched
    // against inviteCode or spectateCode.
    const auto found = std::ranges::find(m_groups, a_code, a_kind);
    return found == m_groups.end() ? nullptr : &*found;
}

Group& Groups::Create(const std::string& a_owner, std::string a_selectedMatch)
{
    return m_groups.emplace_back(
        Group{NewCode(kCodeLength), NewCode(kCodeLength), std::move(a_selectedMatch), {a_owner}});
}

void Groups::Invite(Group& a_group, const std::string& a_guid)
{
    // A repeated invitation is sent again but listed once.
    if (!Contains(a_group.invited, a_guid))
        a_group.invited.push_back(a_guid);
    SendInvitation(a_group, a_guid);
    Announce(a_group);
}

void Groups::Uninvite(Group& a_group, const std::string& a_guid)
{
    std::erase(a_group.invited, a_guid);
    m_notifier.Send(a_guid, "GROUP_INVITATION_CANCELLED", {{"invitationCode", a_group.inviteCode}});
    Announce(a_group);
}

void Groups::RenewInviteCode(Group& a_group)
{
    // The cancellations must go out first: they need both the old code and the list that is
    // cleared next.
    WithdrawInvitations(a_group);
    a_group.invited.clear();
    a_group.inviteCode = NewCode(kCodeLength);
    Announce(a_group);
}

void Groups::Remove(Group& a_group, const std::string& a_guid)
{
    // This branch is for the last member. Spectators cannot keep a group alive, and they hear of
    // its end because the audience includes them.
    if (a_group.members == std::vector{a_guid}) {
        WithdrawInvitations(a_group);
        m_notifier.Send(a_group.Audience(), "GROUP_DELETE");
        // Groups are told apart by address. After this call a_group refers to a destroyed object,
        // so neither this method nor its caller may touch it again.
        m_groups.remove_if([gone = &a_group](const Group& a_other) { return &a_other == gone; });
        return;
    }

    // Must be read before the erasure, since the owner is simply the first member and the next one
    // moves up.
    const bool wasOwner = a_group.Owner() == a_guid;
    std::erase(a_group.members, a_guid);
    std::erase(a_group.spectators, a_guid);
    // Sent directly, because the player has already left the audience that Announce uses.
    m_notifier.Send(a_guid, "GROUP_KICKED");
    if (wasOwner)
        m_notifier.Send(a_group.members, "GROUP_OWNER_UPDATE", {{"newOwnerGuid", a_group.Owner()}});
    Announce(a_group);
}

void Groups::Announce(const Group& a_group) const
{
    m_notifier.Send(a_group.Audience(), "GROUP_UPDATE", a_group.Describe());
}

void Groups::CatchUp(const std::string& a_guid)
{
    if (const Group* own = Of(a_guid))
        m_notifier.Send(a_guid, "GROUP_UPDATE", own->Describe());
    // Several groups may have invited the same player, so the search does not stop at the first.
    for (const Group& group : m_groups) {
        if (Contains(group.invited, a_guid))
            SendInvitation(group, a_guid);
    }
}

void Groups::SendInvitation(const Group& a_group, const std::string& a_guid) const
{
    m_notifier.Send(a_guid, "GROUP_INVITATION",
                    {{"invitationCode", a_group.inviteCode}, {"senderGuid", a_group.Owner()}});
}

void Groups::WithdrawInvitations(const Group& a_group) const
{
    m_notifier.Send(a_group.invited, "GROUP_INVITATION_CANCELLED", {{"invitationCode", a_group.inviteCode}});
}

} // namespace cb::server
