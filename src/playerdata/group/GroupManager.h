// The group of up to four that the player queues with, the invitations received, and the group being watched.
#pragma once

#include "core/Manager.h"
#include "engine/base/Signal.h"

#include <array>
#include <string>
#include <vector>

namespace cb {

class GroupManager : public Manager {
public:
    static constexpr size_t kSlotCountMax = 4;

    struct Slot {
        enum class EState { Empty, Waiting, Full };

        std::string playerGuid;
        EState state = EState::Empty;
    };

    // A pause drops the group and the invitations: the notifier that keeps them true is closed meanwhile.
    void ApplicationPause(bool a_paused) override;

    bool HasGroup() const { return !groupOwnerGuid.empty(); }
    bool IsLeader() const;
    bool HasWaitingPlayers() const;
    // Whether anybody but the player holds a slot.
    bool HasPlayers() const;
    int GetPlayerCount() const;
    // The slots that no member holds, which is the figure that the analytics know as the group's size.
    int GetConnectedPlayerCount() const;
    bool ContainPlayer(const std::string& a_guid) const { return GetSlotFromPlayerGuid(a_guid) != nullptr; }
    const Slot* GetSlotFromPlayerGuid(const std::string& a_guid) const;
    const Slot& GetSlotFromIndex(size_t a_index) const { return m_slots.at(a_index); }
    const std::array<Slot, kSlotCountMax>& GetAllSlots() const { return m_slots; }

    void SetGroupOwner(const std::string& a_guid) { groupOwnerGuid = a_guid; }
    void SetInvitationCodes(const std::string& a_inviteCode, const std::string& a_spectatorCode);
    void AddPlayer(const std::string& a_guid, Slot::EState a_state);
    void RemovePlayer(const std::string& a_guid);
    // Takes the server's whole picture of the group. Those who stay keep their slots.
    void UpdateGroup(const std::string& a_ownerGuid, const std::string& a_inviteCode,
                     const std::string& a_spectatorCode, const std::vector<std::string>& a_members,
                     const std::vector<std::string>& a_pending);
    // Tells nobody.
    void Clear();
    void CallOnGroupUpdated();

    // The code and the guid are empty when there is no such invitation.
    std::string GetInvitationCode(const std::string& a_inviterGuid) const;
    std::string GetLastInvitationPlayerGuid() const;
    int GetInvitationCount() const { return static_cast<int>(m_invitations.size()); }
    void AddInvitation(const std::string& a_inviterGuid, const std::string& a_code);
    void RemoveInvitationByInviteCode(const std::string& a_code);
    void RemoveInvitationByPlayerGuid(const std::string& a_inviterGuid);
    void ClearInvitations();

    const std::vector<std::string>& GetGroupMembersInSpectatorMode() const { return m_membersGuidInSpectatorMode; }
    const std::string& GetGroupOwnerInSpectatorMode() const { return m_ownerGuidInSpectatorMode; }
    void SetSpectatorMode(bool a_spectator) { isSpectator = a_spectator; }
    void AddPlayerInSpectatorMode(const std::string& a_guid);
    void RemovePlayerInSpectatorMode(const std::string& a_guid);
    void SetGroupOwnerInSpectatorMode(const std::string& a_guid) { m_ownerGuidInSpectatorMode = a_guid; }
    void ClearGroupInSpectatorMode();

    // Creates the group first when there is none.
    void RequestInvitePlayer(const std::string& a_guid);
    // Excludes a member or withdraws an invitation; with the player's own guid, leaves the group.
    void RequestPlayerExclusion(const std::string& a_guid);

    bool isSpectator = false;
    std::string groupOwnerGuid; // Empty without a group.
    std::string inviteCode;
    std::string spectatorCode;
    Signal<> OnGroupUpdatedAction;
    Signal<> OnInvitationsUpdatedAction;

private:
    struct Invitation {
        std::string inviterGuid;
        std::string code;
    };

    std::array<Slot, kSlotCountMax> m_slots;
    std::vector<Invitation> m_invitations;
    std::string m_lastInvitationBy;
    std::vector<std::string> m_membersGuidInSpectatorMode;
    std::string m_ownerGuidInSpectatorMode;
};

} // namespace cb
