// The clan screen: the player's clan, its form, or the search, under two tab headers.
#pragma once

#include "core/panels/UIPanel.h"
#include "core/widgets/TabGroup.h"
#include "playerdata/records/ClanRecords.h"
#include "playerdata/views/SocialViews.h"

namespace cb {

class Clan;
class ClanInfoSubTab;
class EditClanSubTab;
class ListClanSubTab;
class LocalizedText;
struct EventArgs;

class ClanTabPanel : public UIPanel, public ClanTabView {
public:
    // None shows no page, and counts as the search when the panel is next displayed.
    enum class EClanTab { None, YourClan, EditClan, ListClan };

    static void Describe(Type<ClanTabPanel>& a_type);

    void OnDisplay() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    // The only place that changes m_isInClanList and m_currentTab, so both match the page last
    // shown.
    void DisplayTab(EClanTab a_tab);
    void OnYourClanTabSelected();
    void OnListClanTabSelected() { DisplayTab(EClanTab::ListClan); }
    // True opens the form; false leaves it for the clan's page, or for the search if there is no
    // clan.
    void DisplayClanSettings(bool a_value);
    void ClosePanel() { HideSelf(); }

    // Also called by Self_ClanUpdate with the profile's clan.
    void UpdateOwnClanInfo(const std::shared_ptr<Clan>& a_clan) override;
    void UpdateClanList(const std::vector<ClanSummary>& a_clans) override;

    Ref<LocalizedText> yourClanText;
    Ref<TabGroup> tabGroup;
    Ref<Tab> yourClanTab;
    Ref<Tab> listClanTab;
    Ref<EditClanSubTab> editClanSubTab;
    Ref<ClanInfoSubTab> yourClanInfoSubTab;
    Ref<ListClanSubTab> listClanSubTab;

private:
    void RefreshHeader();
    void OnClanCreationResult(const EventArgs& a_args);
    void OnClanEditionResult();
    void Self_ClanUpdate();
    // Joining leaves whichever page is open for that of the new clan.
    void OnClanJoined() { DisplayTab(EClanTab::YourClan); }
    void OnClanQuit();

    bool m_isInClanList = false; // The next showing returns to the search.
    // Tells OnClanQuit whether the clan's page is in view.
    EClanTab m_currentTab = EClanTab::None;
};

} // namespace cb
