/*
 * Switches the clan screen between the player's clan, its form and the search. Every change goes
 * through DisplayTab, which shows one page, selects its header and lets the page refresh itself.
 * The pages send their own requests; the outcome comes back here through events or the ClanTabView
 * methods and is passed on to the page concerned. Whether the player has a clan is read from
 * Self() each time, so it is not stored here.
 */
#include "screens/menu/clan/ClanTabPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/localization/LocalizedText.h"
#include "engine/scene/Type.h"
#include "engine/text/RichText.h"
#include "playerdata/clan/Clan.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/menu/clan/ClanInfoSubTab.h"
#include "screens/menu/clan/EditClanSubTab.h"
#include "screens/menu/clan/ListClanSubTab.h"

namespace cb {

void ClanTabPanel::Describe(Type<ClanTabPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("yourClanText", &ClanTabPanel::yourClanText);
    a_type.Field("tabGroup", &ClanTabPanel::tabGroup);
    a_type.Field("yourClanTab", &ClanTabPanel::yourClanTab);
    a_type.Field("listClanTab", &ClanTabPanel::listClanTab);
    a_type.Field("editClanSubTab", &ClanTabPanel::editClanSubTab);
    a_type.Field("yourClanInfoSubTab", &ClanTabPanel::yourClanInfoSubTab);
    a_type.Field("listClanSubTab", &ClanTabPanel::listClanSubTab);
    a_type.Action("OnYourClanTabSelected", &ClanTabPanel::OnYourClanTabSelected);
    a_type.Action("OnListClanTabSelected", &ClanTabPanel::OnListClanTabSelected);
    a_type.Action("DisplayClanSettings", &ClanTabPanel::DisplayClanSettings);
    a_type.Action("ClosePanel", &ClanTabPanel::ClosePanel);
}

void ClanTabPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    RefreshHeader();
    // The condition covers both tests: a player without a clan gets the search, and so does one
    // who left the panel there.
    DisplayTab(!Self().HasClan() || m_isInClanList ? EClanTab::ListClan : EClanTab::YourClan);
}

void ClanTabPanel::RegisterEvents()
{
    UIPanel::RegisterEvents();
    EventManager& events = *Core::Instance().eventManager;
    events.RegisterEvent("ClanCreationResult", *this, &ClanTabPanel::OnClanCreationResult);
    events.RegisterEvent("ClanEditionResult", *this, &ClanTabPanel::OnClanEditionResult);
    events.RegisterEvent("Self_ClanUpdate", *this, &ClanTabPanel::Self_ClanUpdate);
    events.RegisterEvent("OnClanJoined", *this, &ClanTabPanel::OnClanJoined);
    events.RegisterEvent("OnClanQuit", *this, &ClanTabPanel::OnClanQuit);
}

void ClanTabPanel::UnregisterEvents()
{
    // Undoes RegisterEvents in reverse order, this panel's own events before those of the base.
    Core::Instance().eventManager->UnregisterAll(*this);
    UIPanel::UnregisterEvents();
}

// Also runs when the panel opens and when an event moves the player, so the sound is heard then
// too.
void ClanTabPanel::DisplayTab(EClanTab a_tab)
{
    PlayFxSound("ChangeTab");
    m_currentTab = a_tab;
    m_isInClanList = a_tab == EClanTab::None || a_tab == EClanTab::ListClan;
    // Pages are switched before OnDisplay is called, so a page refreshes while it is the active
    // one.
    yourClanInfoSubTab->SetActive(a_tab == EClanTab::YourClan);
    editClanSubTab->SetActive(a_tab == EClanTab::EditClan);
    listClanSubTab->SetActive(a_tab == EClanTab::ListClan);

    switch (a_tab) {
    case EClanTab::None:
        break;
    case EClanTab::YourClan:
        tabGroup->SelectTab(yourClanTab);
        yourClanInfoSubTab->OnDisplay();
        break;
    case EClanTab::EditClan:
        // The form has no header of its own and sits under the one of the player's clan.
        tabGroup->SelectTab(yourClanTab);
        editClanSubTab->OnDisplay();
        break;
    case EClanTab::ListClan:
        tabGroup->SelectTab(listClanTab);
        listClanSubTab->OnDisplay();
        break;
    }
}

void ClanTabPanel::OnYourClanTabSelected()
{
    // Without a clan this header leads to the form, which then founds one; RefreshHeader labels it
    // to match.
    DisplayTab(Self().HasClan() ? EClanTab::YourClan : EClanTab::EditClan);
}

void ClanTabPanel::DisplayClanSettings(bool a_value)
{
    if (a_value)
        DisplayTab(EClanTab::EditClan);
    else
        DisplayTab(Self().HasClan() ? EClanTab::YourClan : EClanTab::ListClan);
}

void ClanTabPanel::UpdateOwnClanInfo(const std::shared_ptr<Clan>& a_clan)
{
    yourClanInfoSubTab->UpdateClanInfo(a_clan);
}

void ClanTabPanel::UpdateClanList(const std::vector<ClanSummary>& a_clans)
{
    listClanSubTab->UpdateList(a_clans);
}

void ClanTabPanel::RefreshHeader()
{
    if (Self().HasClan())
        yourClanText->SetText(Literal(Self().clan->name));
    else
        yourClanText->SetKey("KEY_CLAN_CREATE");
}

void ClanTabPanel::OnClanCreationResult(const EventArgs& a_args)
{
    // The answer ends the wait either way; after a failure the form stays open with its entries.
    editClanSubTab->loadingObject->SetActive(false);
    if (a_args.boolArg)
        DisplayTab(EClanTab::YourClan);
}

void ClanTabPanel::OnClanEditionResult()
{
    editClanSubTab->loadingObject->SetActive(false);
}

void ClanTabPanel::Self_ClanUpdate()
{
    RefreshHeader();
    // With a clan, the info page is updated even if another page is showing, and the tab does not
    // change.
    if (Self().HasClan())
        UpdateOwnClanInfo(Self().clan);
    else
        DisplayTab(EClanTab::ListClan);
}

void ClanTabPanel::OnClanQuit()
{
    RefreshHeader();
    // Only the page of the clan just left is replaced; a player on the form or in the search stays
    // there.
    if (m_currentTab == EClanTab::YourClan)
        DisplayTab(EClanTab::ListClan);
}

} // namespace cb
