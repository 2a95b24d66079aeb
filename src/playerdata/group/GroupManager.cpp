/*
 * Keeps the player's group in a fixed set of slots, along with the invitations received and a
 * separate list of members for spectating. RequestInvitePlayer and RequestPlayerExclusion ask the
 * server and leave occupied slots as they are; UpdateGroup then brings the slots in line with the
 * picture it is given. SetGroupOwner, AddPlayer, RemovePlayer and Clear emit no signal, so code
 * that uses them directly must call CallOnGroupUpdated for listeners to hear of it.
 */
#include "playerdata/group/GroupManager.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "engine/base/Lists.h"
#include "playerdata/Announce.h"
#include "playerdata/TempStorage.h"
#include "playerdata/api/RequestSender.h"
#include "playerdata/profile/ProfileManager.h"

#include <algorithm>

namespace cb {

using EState = GroupManager::Slot::EState;

void GroupManager::ApplicationPause(bool a_paused)
{
    if (!a_paused)
        return;
    // Clear emits nothing and ClearInvitations emits the invitation signal alone, so
    // OnGroupUpdatedAction does not fire on a pause.
    Clear();
    ClearInvitations();
}

bool GroupManager::IsLeader() const
{
    // Without HasGroup, an empty owner would equal a player guid that is still empty.
    return HasGroup() && groupOwnerGuid == Self().Guid();
}

bool GroupManager::HasWaitingPlayers() const
{
    return std::ranges::count(m_slots, EState::Waiting, &Slot::state) > 0;
}

bool GroupManager::HasPlayers() const
{
    // Invited players count too: the player and one waiting guest give 2 > 1, while the player
    // alone gives 1 > 1, which is false.
    return GetPlayerCount() > (ContainPlayer(Self().Guid()) ? 1 : 0);
}

int GroupManager::GetPlayerCount() const
{
    return static_cast<int>(kSlotCountMax - std::ranges::count(m_slots, EState::Empty, &Slot::state));
}

int GroupManager::GetConnectedPlayerCount() const
{
    return static_cast<int>(kSlotCountMax - std::ranges::count(m_slots, EState::Full, &Slot::state));
}

const GroupManager::Slot* GroupManager::GetSlotFromPlayerGuid(const std::string& a_guid) const
{
    // Free slots have an empty guid, so an empty argument would otherwise match one of them.
    return a_guid.empty() ? nullptr : FindBy(m_slots, a_guid, &Slot::playerGuid);
}

void GroupManager::SetInvitationCodes(const std::string& a_inviteCode, const std::string& a_spectatorCode)
{
    inviteCode = a_inviteCode;
    spectatorCode = a_spectatorCode;
}

void GroupManager::AddPlayer(const std::string& a_guid, EState a_state)
{
    // The guid is looked up before a free slot, so a known player keeps the slot and only the
    // state changes, as when Waiting becomes Full. A fifth player is logged and dropped.
    Slot* slot = FindBy(m_slots, a_guid, &Slot::playerGuid);
    if (!slot)
        slot = FindBy(m_slots, EState::Empty, &Slot::state);
    if (slot)
        *slot = {a_guid, a_state};
    else
        Logger::LogError("No empty slot found to add a new player !", "GroupManager");
}

void GroupManager::RemovePlayer(const std::string& a_guid)
{
    if (Slot* slot = FindBy(m_slots, a_guid, &Slot::playerGuid))
        *slot = {};
}

void GroupManager::UpdateGroup(const std::string& a_ownerGuid, const std::string& a_inviteCode,
                               const std::string& a_spectatorCode, const std::vector<std::string>& a_members,
                               const std::vector<std::string>& a_pending)
{
    // Asked before SetGroupOwner, which makes HasGroup true and would suppress the message on
    // joining.
    if (!HasGroup())
        Announce::Message("KEY_GROUP_JOINED");
    SetGroupOwner(a_ownerGuid);
    SetInvitationCodes(a_inviteCode, a_spectatorCode);
    // Leavers go before anyone is added, or a full group would have no room. If A, B, C, D becomes
    // A, C, D, E, the slot of B is freed and E takes it while the others stay put. A guid in both
    // lists ends as Waiting, since the pending ones are added last.
    for (Slot& slot : m_slots)
        if (!Contains(a_members, slot.playerGuid) && !Contains(a_pending, slot.playerGuid))
            slot = {};
    for (const std::string& guid : a_members)
        AddPlayer(guid, EState::Full);
    for (const std::string& guid : a_pending)
        AddPlayer(guid, EState::Waiting);
    // Uses the code just stored, so the invitation that led into this group disappears from the
    // list.
    RemoveInvitationByInviteCode(inviteCode);
    CallOnGroupUpdated();
}

void GroupManager::Clear()
{
    SetGroupOwner({});
    SetInvitationCodes({}, {});
    m_slots = {};
}

void GroupManager::CallOnGroupUpdated()
{
    OnGroupUpdatedAction.Emit();
    OnInvitationsUpdatedAction.Emit();
}

std::string GroupManager::GetInvitationCode(const std::string& a_inviterGuid) const
{
    const Invitation* invitation = FindBy(m_invitations, a_inviterGuid, &Invitation::inviterGuid);
    return invitation ? invitation->code : std::string();
}

std::string GroupManager::GetLastInvitationPlayerGuid() const
{
    // The remembered inviter may have been removed since, as removal does not reset
    // m_lastInvitationBy. The front of the list, the earliest one left, then stands in.
    if (FindBy(m_invitations, m_lastInvitationBy, &Invitation::inviterGuid))
        return m_lastInvitationBy;
    return m_invitations.empty() ? std::string() : m_invitations.front().inviterGuid;
}

void GroupManager::AddInvitation(const std::string& a_inviterGuid, const std::string& a_code)
{
    if (Invitation* invitation = FindBy(m_invitations, a_inviterGuid, &Invitation::inviterGuid))
        invitation->code = a_code;
    else
        m_invitations.push_back({a_inviterGuid, a_code});
    m_lastInvitationBy = a_inviterGuid;
    OnInvitationsUpdatedAction.Emit();
}

void GroupManager::RemoveInvitationByInviteCode(const std::string& a_code)
{
    // Emits only when something was removed, unlike removal by player guid, which emits in either
    // case.
    if (std::erase_if(m_invitations, [&](const Invitation& a_other) { return a_other.code == a_code; }) > 0)
        OnInvitationsUpdatedAction.Emit();
}

void GroupManager::RemoveInvitationByPlayerGuid(const std::string& a_inviterGuid)
{
    std::erase_if(m_invitations, [&](const Invitation& a_other) { return a_other.inviterGuid == a_inviterGuid; });
    OnInvitationsUpdatedAction.Emit();
}

void GroupManager::ClearInvitations()
{
    m_invitations.clear();
    OnInvitationsUpdatedAction.Emit();
}

void GroupManager::AddPlayerInSpectatorMode(const std::string& a_guid)
{
    AddUnique(m_membersGuidInSpectatorMode, a_guid);
}

void GroupManager::RemovePlayerInSpectatorMode(const std::string& a_guid)
{
    std::erase(m_membersGuidInSpectatorMode, a_guid);
}

// Leaves isSpectator as it is; SetSpectatorMode changes that separately.
void GroupManager::ClearGroupInSpectatorMode()
{
    m_membersGuidInSpectatorMode.clear();
    m_ownerGuidInSpectatorMode.clear();
}

void GroupManager::RequestInvitePlayer(const std::string& a_guid)
{
    Core& core = Core::Instance();
    if (HasGroup()) {
        core.requestSender->RequestAPI(EApiRequest::InvitePlayerInGroup, {}, {{"targetGuid", a_guid}});
        core.tempStorage->playerToInviteAfterGroupCreation.clear();
        return;
    }
    // Stored before the request goes out, so the guid is in place when the answer comes. There is
    // room for one: a second call before the group exists replaces the first guid.
    core.tempStorage->playerToInviteAfterGroupCreation = a_guid;
    core.requestSender->RequestAPI(EApiRequest::CreateGroup, {},
                                   {{"selectedMatch", core.tempStorage->GetSelectedMatchName(EMatchType::Battle)}});
}

void GroupManager::RequestPlayerExclusion(const std::string& a_guid)
{
    const Slot* slot = GetSlotFromPlayerGuid(a_guid);
    if (!slot)
        return;
    // Members and guests keep their slots here and only a request is sent. A slot in state Empty
    // that still carries a guid has nothing to cancel on the server, so it is cleared locally and
    // listeners are told at once.
    switch (slot->state) {
    case EState::Full:
        Core::Instance().requestSender->RequestAPI(EApiRequest::DeleteGroupMember, {a_guid});
        break;
    case EState::Waiting:
        Core::Instance().requestSender->RequestAPI(EApiRequest::CancelGroupInvitation, {a_guid});
        break;
    case EState::Empty:
        RemovePlayer(a_guid);
        CallOnGroupUpdated();
        break;
    }
}

} // namespace cb
