/*
 * Keeps a row's two buttons and its message in step with the group and its invitations. SetData
 * gives the row its profile and subscribes it to invitation updates; each update then runs
 * RefreshDisplay, as OnInvitationSent does for the row's own mark. Clicks don't act here but go up
 * to the enclosing InvitationPanel with the row.
 */
#include "screens/menu/group/InvitationPanel_InvitationLine.h"

#include "core/Core.h"
#include "core/localization/LocalizedText.h"
#include "engine/scene/Type.h"
#include "playerdata/group/GroupManager.h"
#include "playerdata/profile/Profile.h"
#include "screens/menu/group/InvitationPanel.h"

namespace cb {

void InvitationPanel_InvitationLine::Describe(Type<InvitationPanel_InvitationLine>& a_type)
{
    a_type.Base<PlayerRow>();
    a_type.Field("inviteButton", &InvitationPanel_InvitationLine::inviteButton);
    a_type.Field("joinButton", &InvitationPanel_InvitationLine::joinButton);
    a_type.Field("messageText", &InvitationPanel_InvitationLine::messageText);
    a_type.Action("OnInviteClicked", &InvitationPanel_InvitationLine::OnInviteClicked);
    a_type.Action("OnJoinClicked", &InvitationPanel_InvitationLine::OnJoinClicked);
}

void InvitationPanel_InvitationLine::SetData(const std::shared_ptr<Profile>& a_profile)
{
    ShowProfile(a_profile);
    Signal<>& invitationsUpdated = Core::Instance().groupManager->OnInvitationsUpdatedAction;
    // Disconnecting first keeps a row that gets data a second time from being connected twice.
    invitationsUpdated.Disconnect(*this);
    invitationsUpdated.Connect(*this, &InvitationPanel_InvitationLine::RefreshDisplay);
    RefreshDisplay();
}

void InvitationPanel_InvitationLine::OnDisable()
{
    // The manager can be null by the time a row is disabled, so it is tested first.
    if (GroupManager* group = Core::Instance().groupManager)
        group->OnInvitationsUpdatedAction.Disconnect(*this);
    PlayerRow::OnDisable();
}

void InvitationPanel_InvitationLine::OnInvitationSent()
{
    m_invitationSent = true;
    RefreshDisplay();
}

std::string InvitationPanel_InvitationLine::JoinCode() const
{
    const GroupManager& group = *Core::Instance().groupManager;
    if (!GetProfile() || group.ContainPlayer(GetProfile()->Guid()))
        return {};
    return group.GetInvitationCode(GetProfile()->Guid());
}

void InvitationPanel_InvitationLine::RefreshDisplay()
{
    // A row without a profile counts as outside the group, but JoinCode is empty for it, so it
    // can't offer to join. Joining and inviting are decided apart: a player who has invited ours,
    // and whom we haven't invited, shows both buttons.
    const bool isInGroup = GetProfile() && Core::Instance().groupManager->ContainPlayer(GetProfile()->Guid());
    const bool canInvite = !isInGroup && !m_invitationSent;
    joinButton->SetActive(!JoinCode().empty());
    inviteButton->SetActive(canInvite);
    messageText->SetActive(!canInvite);
    messageText->SetKey(isInGroup ? "KEY_GROUP_ALREADY_IN" : "KEY_GROUP_INVITATION_SENT");
}

void InvitationPanel_InvitationLine::OnInviteClicked()
{
    Require(GetNode().GetInParents<InvitationPanel>()).InvitePlayer(*this);
}

void InvitationPanel_InvitationLine::OnJoinClicked()
{
    Require(GetNode().GetInParents<InvitationPanel>()).RequestJoinGroupWithInvitation(*this);
}

} // namespace cb
