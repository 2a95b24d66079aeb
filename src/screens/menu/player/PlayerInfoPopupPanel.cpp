/*
 * Fills the player card from a Profile and keeps it current through named events. Open looks up
 * the profile and the panel, displays the panel and calls SetInfo, which stores the profile in
 * m_profile; the event handlers read that field afresh each time. For another player SetInfo also
 * requests the leagues, and a later RefreshLeagueData event redraws the scores. Closing goes
 * through the membership view, so that a change of role is dealt with before the card hides.
 */
#include "screens/menu/player/PlayerInfoPopupPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/panels/UIManager.h"
#include "core/widgets/ProfileAvatar.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/ApiManager.h"
#include "playerdata/TempStorage.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/menu/clan/ClanInfoPopupPanel.h"
#include "screens/menu/player/InfoBarSeason.h"
#include "screens/menu/player/ProfileEditor.h"
#include "screens/shared/clan/ClanMembershipView.h"
#include "screens/shared/clan/ClanTexts.h"
#include "screens/shared/notices/LeagueDivisionData.h"

namespace cb {
namespace {

// Content reaches SetActiveLeagueWindow through its action, so these numbers have to agree with
// the ones it passes.
constexpr int kPvpWindow = 2;
constexpr int kPveWindow = 3;
constexpr int kStoryWindow = 4;

} // namespace

void PlayerInfoPopupPanel::Describe(Type<PlayerInfoPopupPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("loadingObj", &PlayerInfoPopupPanel::loadingObj);
    a_type.Field("profilBadge", &PlayerInfoPopupPanel::profilBadge);
    a_type.Field("profileAvatar", &PlayerInfoPopupPanel::profileAvatar);
    a_type.Field("nameText", &PlayerInfoPopupPanel::nameText);
    a_type.Field("profileEditButton", &PlayerInfoPopupPanel::profileEditButton);
    a_type.Field("playerTotalRankText", &PlayerInfoPopupPanel::playerTotalRankText);
    a_type.Field("emojiSpriteTotalRankName", &PlayerInfoPopupPanel::emojiSpriteTotalRankName);
    a_type.Field("membership", &PlayerInfoPopupPanel::membership);
    a_type.Field("displayClanBtn", &PlayerInfoPopupPanel::displayClanBtn);
    a_type.Field("infoBarCardLvl", &PlayerInfoPopupPanel::infoBarCardLvl);
    a_type.Field("infoBarPvp", &PlayerInfoPopupPanel::infoBarPvp);
    a_type.Field("infoBarPve", &PlayerInfoPopupPanel::infoBarPve);
    a_type.Field("infoBarStory", &PlayerInfoPopupPanel::infoBarStory);
    a_type.Required("leagueDivisionData", &PlayerInfoPopupPanel::leagueDivisionData);
    a_type.Action("SetActiveLeagueWindow", &PlayerInfoPopupPanel::SetActiveLeagueWindow);
    a_type.Action("OnDisplayClanPanel", &PlayerInfoPopupPanel::OnDisplayClanPanel);
    a_type.Action("DisplayPlayerSettings", &PlayerInfoPopupPanel::DisplayPlayerSettings);
    a_type.Action("ClosePopup", &PlayerInfoPopupPanel::ClosePopup);
}

void PlayerInfoPopupPanel::Open(const std::string& a_playerGuid)
{
    const Core& core = Core::Instance();
    const std::shared_ptr<Profile> profile = core.profilManager->GetProfile(a_playerGuid);
    auto* card = core.uiManager->GetPanel<PlayerInfoPopupPanel>("PlayerInfoPopupPanel");
    // Tested before DisplayPanel, so that an unknown player does not bring up a card that still
    // shows the previous one.
    if (!profile || !card)
        return;
    core.uiManager->DisplayPanel(card);
    card->SetInfo(profile);
}

void PlayerInfoPopupPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    // Each display starts on the pvp tab, whichever tab was left open the last time.
    SetActiveLeagueWindow(kPvpWindow);
}

void PlayerInfoPopupPanel::RegisterEvents()
{
    UIPanel::RegisterEvents();
    EventManager& events = *Core::Instance().eventManager;
    events.RegisterEvent("RefreshLeagueData", *this, &PlayerInfoPopupPanel::DisplayLeagueData);
    // All three events lead to the same redraw, which reads m_profile and so works whichever
    // player the card shows.
    for (const char* event : {"Self_NameUpdate", "Self_AvatarUpdate", "Self_ResourcesUpdated"})
        events.RegisterEvent(event, *this, &PlayerInfoPopupPanel::UpdateDisplayedPlayerData);
}

void PlayerInfoPopupPanel::UnregisterEvents()
{
    UIPanel::UnregisterEvents();
    // Drops all the registrations made on the event manager in RegisterEvents, so an event added
    // there needs no counterpart here.
    Core::Instance().eventManager->UnregisterAll(*this);
}

void PlayerInfoPopupPanel::SetInfo(const std::shared_ptr<Profile>& a_profile)
{
    // Stored first, because the display methods called below read m_profile and not a parameter.
    // The profile must not be null, as its guid is read right away.
    m_profile = a_profile;
    const bool isOwn = m_profile->Guid() == Self().Guid();
    profileEditButton->SetActive(isOwn);
    UpdateDisplayedPlayerData();
    membership->SetInfos(m_profile);
    // Read after SetInfos, so that the guid belongs to this player and not to the one shown
    // before.
    displayClanBtn->SetInteractable(!membership->ClanGuid().empty());

    // What is known of this player replaces the previous one's figures while the answer is awaited.
    infoBarPvp->windowInfosSeason->ClearDivisions();
    // Only the pvp and pve pages are cleared, as they are the two that DisplayLeagueData fills
    // again.
    infoBarPve->windowInfosSeason->ClearDivisions();
    DisplayLeagueData();
    if (!isOwn)
        Api().RequestAPI(EApiRequest::RetrievePlayerLeagues, {m_profile->Guid()});
    // Does not wait for the leagues requested above, since the card already shows what is known.
    SetloadingState(false);
}

void PlayerInfoPopupPanel::SetloadingState(bool a_isLoading)
{
    loadingObj->SetActive(a_isLoading);
}

void PlayerInfoPopupPanel::SetActiveLeagueWindow(int a_index)
{
    // The four conditions exclude one another, so at most one tab is open: 1 opens the cards, 3
    // opens pve, and 5 would close all four.
    infoBarCardLvl->SetWindowActive(a_index < kPvpWindow);
    infoBarPvp->SetWindowActive(a_index == kPvpWindow);
    infoBarPve->SetWindowActive(a_index == kPveWindow);
    infoBarStory->SetWindowActive(a_index == kStoryWindow);
}

void PlayerInfoPopupPanel::UpdateDisplayedPlayerData()
{
    const TempStorage& storage = *Core::Instance().tempStorage;
    // The badge depends on the local storage and not on m_profile, so it is refreshed even when an
    // event arrives before a player has been set.
    profilBadge->SetActive(!storage.newFramesUnlocked.empty() || !storage.newPortraitsUnlocked.empty());
    if (!m_profile)
        return;
    nameText->SetLiteral(m_profile->Name());
    profileAvatar->SetProfile(*m_profile, "KEY_GENERIC_LEVEL");
}

void PlayerInfoPopupPanel::DisplayLeagueData()
{
    // The event can come before SetInfo has run. It names no player either, so the scores are
    // always drawn from the profile the card holds.
    if (!m_profile)
        return;
    infoBarPvp->SetLeagueScore(*m_profile, *leagueDivisionData);
    infoBarPve->SetLeagueScore(*m_profile, *leagueDivisionData);
    playerTotalRankText->SetText(PointsText(m_profile->GetTotalLeaguesPoint(), emojiSpriteTotalRankName));
}

void PlayerInfoPopupPanel::OnDisplayClanPanel()
{
    // The button is only enabled or disabled in SetInfo, whereas the guid is read again here, so
    // the action checks for itself.
    if (membership->ClanGuid().empty())
        return;
    ClanInfoPopupPanel::Open(membership->ClanGuid());
    ClosePopup();
}

void PlayerInfoPopupPanel::DisplayPlayerSettings()
{
    // Passes the local player's own profile and not m_profile. SetInfo shows the edit button only
    // when the two have the same guid.
    OpenProfileEditor(Core::Instance().profilManager->selfProfile);
}

void PlayerInfoPopupPanel::ClosePopup()
{
    // HideSelf is handed over as a callback and not called here, so the card stays until the
    // membership view has dealt with the role and calls it.
    membership->ApplyRoleChange({*this, &UIPanel::HideSelf});
}

} // namespace cb
