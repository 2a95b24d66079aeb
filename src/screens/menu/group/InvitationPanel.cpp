/*
 * Lets the player invite clan mates, create a group, or join one by code or invitation. While the
 * panel is shown, a clan update rebuilds the lines and a group update rewrites the codes; OnHide
 * ends both subscriptions. Requests are sent and not waited for: a new group's codes appear when
 * the group manager reports the change. Joining and inviting close the panel once the request is
 * made.
 */
#include "screens/menu/group/InvitationPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizedText.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/text/RichText.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/ApiManager.h"
#include "playerdata/Announce.h"
#include "playerdata/TempStorage.h"
#include "playerdata/clan/Clan.h"
#include "playerdata/group/GroupManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/records/MatchRecords.h"

#include <algorithm>

namespace cb {
namespace {

// Those who are online first, then by name.
std::vector<std::shared_ptr<Profile>> SortedClanMates()
{
    if (!Self().HasClan())
        return {};
    std::vector<std::shared_ptr<Profile>> mates = Self().clan->GetMemberProfiles();
    // The player is a member too, but cannot be invited by themselves.
    std::erase_if(mates, [](const std::shared_ptr<Profile>& a_mate) { return a_mate->Guid() == Self().Guid(); });
    std::ranges::stable_sort(mates, {}, [](const std::shared_ptr<Profile>& a_mate) {
        // Pairs compare the first part first, and false sorts before true, hence the negation.
        // With Wolf and bear online and ant offline, the order is bear, Wolf, ant; without
        // ToLower, Wolf would come before bear.
        return std::pair(!a_mate->IsOnline(), ToLower(a_mate->Name()));
    });
    return mates;
}

void AcceptInvitation(std::string_view a_code)
{
    // A code typed as ab12 is sent as AB12, so the player need not mind the case.
    Api().RequestAPI(EApiRequest::AcceptGroupInvitation, {}, {{"invitationCode", ToUpper(a_code)}});
}

} // namespace

void InvitationPanel::Describe(Type<InvitationPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("invitationLineTemplate", &InvitationPanel::invitationLineTemplate);
    a_type.Field("createGroupButton", &InvitationPanel::createGroupButton);
    a_type.Field("groupCodeText", &InvitationPanel::groupCodeText);
    a_type.Field("noClanText", &InvitationPanel::noClanText);
    a_type.Field("groupJoinPopup", &InvitationPanel::groupJoinPopup);
    a_type.Field("joinGroupCodeField", &InvitationPanel::joinGroupCodeField);
    a_type.Action("RequestGroupCode", &InvitationPanel::RequestGroupCode);
    a_type.Action("DisplayGroupJoinPopup", &InvitationPanel::DisplayGroupJoinPopup);
    a_type.Action("CloseGroupJoinPopup", &InvitationPanel::CloseGroupJoinPopup);
    a_type.Action("RequestJoinGroupWithCode", &InvitationPanel::RequestJoinGroupWithCode);
    a_type.Action("Close", &InvitationPanel::Close);
}

void InvitationPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    const Core& core = Core::Instance();
    // These belong to the time the panel is shown, so OnHide must remove each one; otherwise a
    // hidden panel would go on refreshing.
    core.eventManager->RegisterEvent("Self_ClanUpdate", *this, &InvitationPanel::Refresh);
    core.groupManager->OnGroupUpdatedAction.Connect(*this, &InvitationPanel::RefreshGroupCode);
    // Both run once by hand, as changes made while the panel was hidden were not heard.
    Refresh();
    RefreshGroupCode();
}

void InvitationPanel::OnHide()
{
    UIPanel::OnHide();
    const Core& core = Core::Instance();
    core.eventManager->UnregisterAll(*this);
    core.groupManager->OnGroupUpdatedAction.Disconnect(*this);
}

void InvitationPanel::Refresh()
{
    const std::vector<std::shared_ptr<Profile>> mates = SortedClanMates();
    // Lines are keyed by guid, so SetKeys must run before the loop looks them up.
    m_lines.SetKeys(*invitationLineTemplate, GuidsOf(mates));
    for (const std::shared_ptr<Profile>& mate : mates) {
        InvitationPanel_InvitationLine& line = m_lines[mate->Guid()];
        // Cleared first, so that nothing from an earlier refresh remains under the new data.
        line.ClearData();
        line.SetData(mate);
    }
    // The text is chosen in any case but seen only when the list is empty; it tells having no clan
    // from having no other members in it.
    noClanText->SetKey(Self().HasClan() ? "KEY_INVITATION_PANEL_NO_CLAN_MEMBER" : "KEY_INVITATION_PANEL_NO_CLAN");
    noClanText->SetActive(mates.empty());
}

void InvitationPanel::RefreshGroupCode()
{
    const GroupManager& group = *Core::Instance().groupManager;
    createGroupButton->SetActive(!group.HasGroup());
    // Codes of a group the player has left must not stay on screen.
    if (!group.HasGroup())
        return groupCodeText->SetText({});
    // Gives two lines, the invite code above the spectator code, each after its localized label.
    groupCodeText->SetText(Format("{0} {1}\n{2} {3}", Loc("KEY_GROUP_INVITE_CODE"), Literal(group.inviteCode),
                                  Loc("KEY_GROUP_SPECTATOR_CODE"), Literal(group.spectatorCode)));
}

void InvitationPanel::RequestGroupCode()
{
    // The group is created for the battle match the player has selected at that moment.
    const std::string match = Core::Instance().tempStorage->GetSelectedMatchName(EMatchType::Battle);
    Api().RequestAPI(EApiRequest::CreateGroup, {}, {{"selectedMatch", match}});
}

void InvitationPanel::InvitePlayer(InvitationPanel_InvitationLine& a_line)
{
    // A second click on the same line sends nothing, and a line without a profile has no guid to
    // invite.
    if (a_line.IsInvitationSent() || !a_line.GetProfile())
        return;
    Core::Instance().groupManager->RequestInvitePlayer(a_line.GetProfile()->Guid());
    // Marks the line before the panel closes, which is what the check above relies on.
    a_line.OnInvitationSent();
    Close();
}

void InvitationPanel::DisplayGroupJoinPopup(bool a_joinAsSpectator)
{
    if (Core::Instance().groupManager->HasPlayers())
        return Announce::Message("KEY_GROUP_FORBIDDEN_ACTION_ALREADY_IN_GROUP");
    // Remembered until the code is confirmed, because the popup is the same for players and
    // spectators and RequestJoinGroupWithCode must know which request to send.
    m_joinAsSpectator = a_joinAsSpectator;
    groupJoinPopup->SetActive(true);
    // Emptied on opening, so a code from an earlier attempt does not linger.
    joinGroupCodeField->SetText({});
    joinGroupCodeField->Focus();
}

void InvitationPanel::CloseGroupJoinPopup()
{
    groupJoinPopup->SetActive(false);
}

void InvitationPanel::RequestJoinGroupWithCode()
{
    const std::string& code = joinGroupCodeField->GetText();
    if (m_joinAsSpectator)
        Api().RequestAPI(EApiRequest::JoinGroupAsSpectator, {}, {{"spectatorCode", ToUpper(code)}});
    else
        AcceptInvitation(code);
    Close();
}

void InvitationPanel::RequestJoinGroupWithInvitation(const InvitationPanel_InvitationLine& a_line)
{
    const std::string code = a_line.JoinCode();
    // Without a code there is nothing to accept, and the panel stays open.
    if (code.empty())
        return;
    AcceptInvitation(code);
    Close();
}

void InvitationPanel::Close()
{
    // The popup is closed along with the panel, or it would still be active when the panel is next
    // shown.
    CloseGroupJoinPopup();
    HideSelf();
}

} // namespace cb
