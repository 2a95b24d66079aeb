/*
 * Lists the battle league's matches as rows, handles the choice of one, and shows or claims the
 * league's reward. LoadMatches fills the rows at each showing and settles which match is chosen. A
 * choice is written to the temporary storage and not to the rows; UpdateSelectedMatch reads it
 * back and marks the row, and is registered for the SelectedMatchUpdated event. Rows are kept in
 * m_items by match name, so a match shown before gets its old row again.
 */
#include "screens/menu/battle/BattlePanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/panels/UIPanel.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "online/ApiManager.h"
#include "playerdata/Announce.h"
#include "playerdata/api/EApiRequest.h"
#include "screens/menu/battle/BattleRules.h"
#include "screens/menu/battle/MainMenu_MatchItem.h"
#include "screens/menu/leagues/LeagueDisplayer.h"

namespace cb {

void BattlePanel::Describe(Type<BattlePanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("leagueDisplayer", &BattlePanel::leagueDisplayer);
    a_type.Field("matchItemTemplate", &BattlePanel::matchItemTemplate);
    a_type.Field("matchItemParent", &BattlePanel::matchItemParent);
    a_type.Action("OnLeagueClicked", &BattlePanel::OnLeagueClicked);
    a_type.Action("CloseBattlePanel", &BattlePanel::CloseBattlePanel);
}

void BattlePanel::OnDisplay()
{
    UIPanel::OnDisplay();
    LoadMatches();
    leagueDisplayer->RefreshLeagueInfo();
    UpdateRewardState();
}

void BattlePanel::RegisterEvents()
{
    UIPanel::RegisterEvents();
    EventManager& events = *Core::Instance().eventManager;
    events.RegisterEvent("ResetLeagueRewardTimers", *this, &BattlePanel::UpdateRewardState);
    events.RegisterEvent("RefreshLeagueData", *this, &BattlePanel::UpdateRewardState);
    events.RegisterEvent("SelectedMatchUpdated", *this, &BattlePanel::UpdateSelectedMatch);
}

void BattlePanel::UnregisterEvents()
{
    Core::Instance().eventManager->UnregisterAll(*this);
    UIPanel::UnregisterEvents();
}

void BattlePanel::LoadMatches()
{
    const TempStorage& storage = *Core::Instance().tempStorage;
    const std::string stored = storage.GetSelectedMatchName(EMatchType::Battle);
    std::string choice;
    for (const std::shared_ptr<TempStorage::MatchInfo>& match : storage.GetAllMatchInfo()) {
        if (match->info.league != kBattleLeagueGuid)
            continue;
        AddMatch(match);
        // The first match of the league is the fallback, and the stored one replaces it if it is
        // still listed. With A, B and C and B stored, the choice goes from A to B and C leaves it
        // alone; if the stored name is gone, A remains.
        if (choice.empty() || match->info.name == stored)
            choice = match->info.name;
    }
    // A player who may not choose only gets the marks redrawn, since OnMatchSelected would answer
    // with an error message.
    if (ChoosesTheMatch())
        OnMatchSelected(choice);
    else
        UpdateSelectedMatch();
}

MainMenu_MatchItem& BattlePanel::AddMatch(const std::shared_ptr<TempStorage::MatchInfo>& a_matchInfo)
{
    const std::string& name = a_matchInfo->info.name;
    // The lookup inserts an empty reference for a new name, which the branch below fills; a known
    // name skips it.
    Ref<MainMenu_MatchItem>& row = m_items[name];
    if (!row) {
        row = &Instantiate(*matchItemTemplate, matchItemTemplate->GetNode().Parent());
        row->GetNode().SetName(name);
        // Connected only when the row is made, so showing the match again does not add a second
        // handler. The handler takes its own copy of the name, as the reference belongs to the
        // match info.
        Require(row->GetNode().Get<Button>()).clicked.Connect(*this, [this, name] { OnMatchSelected(name); });
    }
    row->Show(a_matchInfo);
    // Also brings back a row that DesactivateAll switched off, and so keeps it from being
    // destroyed by DestroyAllDesactivatedMatch.
    row->SetActivationState(true);
    return *row;
}

MainMenu_MatchItem* BattlePanel::GetMatch(const std::string& a_matchName) const
{
    const auto found = m_items.find(a_matchName);
    return found == m_items.end() ? nullptr : found->second.Get();
}

void BattlePanel::DesactivateAll()
{
    for (const auto& [name, row] : m_items)
        row->SetActivationState(false);
}

void BattlePanel::DestroyAllDesactivatedMatch()
{
    for (const auto& [name, row] : m_items) {
        if (!row->activeItem)
            row->GetNode().Destroy();
    }
    // Entries go in a separate pass, because erasing inside the loop above would break its
    // iteration.
    std::erase_if(m_items, [](const auto& a_entry) { return !a_entry.second->activeItem; });
}

void BattlePanel::RebuildLayout()
{
    matchItemParent->RebuildLayout();
}

void BattlePanel::OnMatchSelected(const std::string& a_matchName)
{
    // Checked here as well as in LoadMatches, because a click on a row comes straight to this
    // method.
    if (ChoosesTheMatch())
        Core::Instance().tempStorage->SetSelectedMatchName(a_matchName, EMatchType::Battle);
    else
        Announce::Message("KEY_MATCH_NOT_GROUP_OWNER_SELECTION_ERROR");
}

void BattlePanel::UpdateSelectedMatch()
{
    const std::string selected = Core::Instance().tempStorage->GetSelectedMatchName(EMatchType::Battle);
    // Goes over every row, so the old mark is removed in the same pass; a name without a row
    // leaves none marked.
    for (const auto& [name, row] : m_items)
        row->selection->SetActive(name == selected);
}

void BattlePanel::UpdateRewardState()
{
    leagueDisplayer->DisplayRewards(IsBattleLeagueRewardAvailable());
}

void BattlePanel::OnLeagueClicked()
{
    // The same test as in UpdateRewardState, so a click claims when the displayer was told of a
    // reward, unless that has changed since the last update.
    if (IsBattleLeagueRewardAvailable())
        Api().RequestAPI(EApiRequest::ClaimLeagueRewards, {kBattleLeagueGuid});
    else
        leagueDisplayer->DisplayLeagueInfo();
}

} // namespace cb
