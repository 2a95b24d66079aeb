/*
 * Shows the player's own clan in two steps. OnDisplay puts up what the profile already knows and
 * asks the server for the rest, then UpdateClanInfo fills the page when the clan arrives.
 * ClanTabPanel drives both, and m_isInit keeps the loading sign away from later displays.
 */
#include "screens/menu/clan/ClanInfoSubTab.h"

#include "core/popups/PopUpPanel.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "online/ApiManager.h"
#include "online/rest/ApiAnswer.h"
#include "playerdata/Announce.h"
#include "playerdata/clan/Clan.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/records/ClanRecords.h"
#include "screens/menu/clan/ClanInfoDisplayer.h"

namespace cb {

void ClanInfoSubTab::Describe(Type<ClanInfoSubTab>& a_type)
{
    a_type.Field("clanInfoDisplayer", &ClanInfoSubTab::clanInfoDisplayer);
    a_type.Field("loadingObject", &ClanInfoSubTab::loadingObject);
    a_type.Field("quitClanButton", &ClanInfoSubTab::quitClanButton);
    a_type.Field("settingsClanButton", &ClanInfoSubTab::settingsClanButton);
    a_type.Action("QuitClanButtonClicked", &ClanInfoSubTab::QuitClanButtonClicked);
}

void ClanInfoSubTab::OnDisplay()
{
    const std::shared_ptr<Clan>& clan = Self().clan;
    clanInfoDisplayer->SetActive(clan != nullptr);
    // With no clan there is no guid to ask for, so the page stays empty.
    if (!clan)
        return;
    Api().RequestAPI(EApiRequest::RetrieveClanInfo, {clan->guid});
    loadingObject->SetActive(!m_isInit);
    clanInfoDisplayer->clanName->SetLiteral(clan->name);
}

void ClanInfoSubTab::UpdateClanInfo(const std::shared_ptr<Clan>& a_clan)
{
    clanInfoDisplayer->UpdateClanInfo(a_clan);
    loadingObject->SetActive(false);
    m_isInit = true;
    // Ranks are compared by enum order: a Recruit gets no settings button, every later role does.
    settingsClanButton->SetActive(Self().clanRole > EClanRole::Recruit);
    quitClanButton->SetActive(a_clan && a_clan->guid == Self().clanGuid);
}

void ClanInfoSubTab::QuitClanButtonClicked()
{
    // Only a Valid response sends the request; the page itself changes later, when ClanTabPanel
    // hears of the departure.
    const auto quit = [](PopUpPanel::EResponse a_response) {
        if (a_response == PopUpPanel::EResponse::Valid)
            Api().RequestAPI(EApiRequest::DeleteClanMember, {kMe});
    };
    Announce::Popup({"KEY_GENERIC_CONFIRMATION",
                     "KEY_CLAN_NEW_LEADER_CONFIRMATION",
                     700,
                     400,
                     "KEY_GENERIC_YES",
                     "KEY_GENERIC_NO",
                     {*this, quit}});
}

} // namespace cb
