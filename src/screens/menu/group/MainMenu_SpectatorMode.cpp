/*
 * Fills the view of a watched group when it is enabled, then keeps the chosen match current
 * through the SelectedMatchUpdated event. The members come from the GroupManager and the match
 * from TempStorage. The event redraws only the match; the list of members changes when
 * RefreshGroup is called.
 */
#include "screens/menu/group/MainMenu_SpectatorMode.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "engine/scene/Type.h"
#include "engine/ui/ScrollView.h"
#include "online/ApiManager.h"
#include "playerdata/TempStorage.h"
#include "playerdata/group/GroupManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/records/MatchRecords.h"
#include "screens/menu/battle/MainMenu_MatchItem.h"

namespace cb {

void MainMenu_SpectatorMode::Describe(Type<MainMenu_SpectatorMode>& a_type)
{
    a_type.Field("scrollRect", &MainMenu_SpectatorMode::scrollRect);
    a_type.Field("playerTemplate", &MainMenu_SpectatorMode::playerTemplate);
    a_type.Field("matchItem", &MainMenu_SpectatorMode::matchItem);
    a_type.Action("LeaveSpectatorMode", &MainMenu_SpectatorMode::LeaveSpectatorMode);
    a_type.Action("DisplayMatchInfos", &MainMenu_SpectatorMode::DisplayMatchInfos);
}

void MainMenu_SpectatorMode::OnEnable()
{
    RefreshGroup();
    RefreshSelectedMatch();
    Core::Instance().eventManager->RegisterEvent("SelectedMatchUpdated", *this,
                                                 &MainMenu_SpectatorMode::RefreshSelectedMatch);
}

void MainMenu_SpectatorMode::OnDisable()
{
    // Undoes the registration made in OnEnable, so that switching the view off and on doesn't
    // leave two.
    if (EventManager* events = Core::Instance().eventManager)
        events->UnregisterAll(*this);
}

void MainMenu_SpectatorMode::RefreshGroup()
{
    const GroupManager& group = *Core::Instance().groupManager;
    m_membersItems.SetKeys(*playerTemplate, group.GetGroupMembersInSpectatorMode());
    for (const std::string& guid : group.GetGroupMembersInSpectatorMode()) {
        // SetKeys has made the rows for all members, but one whose profile is still being fetched
        // isn't filled until a later RefreshGroup.
        if (const std::shared_ptr<Profile> profile = FindOrRequestProfile(guid))
            m_membersItems[guid].SetProfile(profile, guid == group.GetGroupOwnerInSpectatorMode());
    }
    scrollRect->ScrollToTop();
}

void MainMenu_SpectatorMode::RefreshSelectedMatch()
{
    matchItem->Show(Core::Instance().tempStorage->GetSelectedMatchInfo(EMatchType::Battle));
    matchItem->SetActive(matchItem->matchInfo != nullptr);
}

void MainMenu_SpectatorMode::LeaveSpectatorMode()
{
    // Leaving is the removal of our own guid from the group. The local spectator group is cleared
    // at once, without waiting for the answer.
    Api().RequestAPI(EApiRequest::DeleteGroupMember, {Self().Guid()});
    Core::Instance().groupManager->ClearGroupInSpectatorMode();
}

void MainMenu_SpectatorMode::DisplayMatchInfos()
{
    matchItem->DisplayDetail();
}

} // namespace cb
