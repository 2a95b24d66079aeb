// Players who queue together, and those who watch them. Groups end with the server's process.
#pragma once

#include "tools/server/social/Notifier.h"

#include <list>

namespace cb::server {

struct Group {
    static constexpr size_t kMaxSize = 4;

    const std::string& Owner() const { return members.front(); }
    // Members and spectators.
    std::vector<std::string> Audience() const;
    // The client's record of the group.
    Value::Members Describe() const;

    std::string inviteCode;
    std::string spectateCode;
    std::string selectedMatch;
    std::vector<std::string> members; // the owner first
    std::vector<std::string> spectators;
    std::vector<std::string> invited;
};

class Groups {
public:
    explicit Groups(const Notifier& a_notifier) : m_notifier(a_notifier) {}

    // The group that a player belongs to or watches.
    Group* Of(const std::string& a_guid);
    Group* WithCode(std::string Group::*a_kind, const std::string& a_code);

    Group& Create(const std::string& a_owner, std::string a_selectedMatch);
    void Invite(Group& a_group, const std::string& a_guid);
    void Uninvite(Group& a_group, const std::string& a_guid);
    void RenewInviteCode(Group& a_group);
    // The next member inherits from an owner, and the last one takes the group along.
    void Remove(Group& a_group, const std::string& a_guid);

    void Announce(const Group& a_group) const;
    // Tells a player who has just come online of the group and the invitations.
    void CatchUp(const std::string& a_guid);

private:
    void SendInvitation(const Group& a_group, const std::string& a_guid) const;
    void WithdrawInvitations(const Group& a_group) const;

    const Notifier& m_notifier;
    std::list<Group> m_groups;
};

} // namespace cb::server
