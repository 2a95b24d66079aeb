/*
 * Shows a clan in a pop-up and sends the request to join it. Open displays the panel in its
 * loading state and asks the server; UpdateClanInfo receives the clan and swaps the loading sign
 * for the displayer. A tap on the join button is checked against that displayed clan before a
 * request goes out, and the join event closes the pop-up.
 */
#include "screens/menu/clan/ClanInfoPopupPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/panels/UIManager.h"
#include "engine/scene/Type.h"
#include "engine/text/RichText.h"
#include "online/ApiManager.h"
#include "playerdata/Announce.h"
#include "playerdata/clan/Clan.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/menu/clan/ClanInfoDisplayer.h"

namespace cb {

void ClanInfoPopupPanel::Describe(Type<ClanInfoPopupPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("loadingObj", &ClanInfoPopupPanel::loadingObj);
    a_type.Field("clanInfoDisplayer", &ClanInfoPopupPanel::clanInfoDisplayer);
    a_type.Field("joinClanButton", &ClanInfoPopupPanel::joinClanButton);
    a_type.Action("OnJoinClanButton", &ClanInfoPopupPanel::OnJoinClanButton);
    a_type.Action("ClosePopup", &ClanInfoPopupPanel::ClosePopup);
}

void ClanInfoPopupPanel::Open(const std::string& a_clanGuid)
{
    // Displayed before the request is made, because UpdateClanInfo discards an answer that finds
    // the panel hidden.
    Core::Instance().uiManager->DisplayPanel("ClanInfoPopupPanel");
    Api().RequestAPI(EApiRequest::RetrieveClanInfo, {a_clanGuid});
}

void ClanInfoPopupPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    // Hides the clan from the previous opening until the new answer arrives.
    SetloadingState(true);
}

void ClanInfoPopupPanel::RegisterEvents()
{
    UIPanel::RegisterEvents();
    Core::Instance().eventManager->RegisterEvent("OnClanJoined", *this, &ClanInfoPopupPanel::OnClanJoined);
}

void ClanInfoPopupPanel::UnregisterEvents()
{
    Core::Instance().eventManager->UnregisterAll(*this);
    UIPanel::UnregisterEvents();
}

void ClanInfoPopupPanel::SetloadingState(bool a_isLoading)
{
    loadingObj->SetActive(a_isLoading);
    clanInfoDisplayer->SetActive(!a_isLoading);
}

void ClanInfoPopupPanel::UpdateClanInfo(const std::shared_ptr<Clan>& a_clan)
{
    // The player may have closed the pop-up while the request was under way.
    if (!isDisplay)
        return;
    SetloadingState(false);
    clanInfoDisplayer->UpdateClanInfo(a_clan);
    // A null clan still ends the loading state, but leaves an emptied block without the button.
    joinClanButton->SetActive(a_clan && !a_clan->isPrivate && !Self().HasClan());
}

void ClanInfoPopupPanel::OnJoinClanButton()
{
    // The button shows only after a clan has been delivered, so one is required here.
    const Clan& clan = Require(clanInfoDisplayer->DisplayedClan().get());
    // The minimum itself is enough: with minLevel 5, level 4 is refused and level 5 goes on to the
    // member count.
    if (Self().level < clan.minLevel)
        Announce::Text(Loc("KEY_CLAN_FORBIDDEN_MIN_LEVEL", {std::to_string(clan.minLevel)}));
    else if (clan.memberCount >= Clan::kMaxMemberCount)
        Announce::Message("KEY_CLAN_FORBIDDEN_CLAN_FULL");
    else
        Api().RequestAPI(EApiRequest::JoinClan, {}, {{"clanGuid", clan.guid}});
}

void ClanInfoPopupPanel::OnClanJoined()
{
    // Closing does not reset the displayer's clan, so its name can still be read for the
    // announcement.
    ClosePopup();
    // The player's own clan has no name yet: its information is still on its way.
    if (const std::shared_ptr<Clan>& joined = clanInfoDisplayer->DisplayedClan())
        Announce::Text(Loc("KEY_CLAN_JOIN_SUCCESS", {Literal(joined->name)}));
}

} // namespace cb
