// The battle screen: the battle league's matches to choose from, the player's standing, and Play.
#pragma once

#include "core/panels/UIPanel.h"
#include "playerdata/TempStorage.h"

#include <map>

namespace cb {

class AnchoredRect;
class LeagueDisplayer;
class MainMenu_MatchItem;

class BattlePanel : public UIPanel {
public:
    static void Describe(Type<BattlePanel>& a_type);

    void OnDisplay() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    // Lists the league's matches and settles the selection on one of them, unless a leader has made it.
    void LoadMatches();
    MainMenu_MatchItem& AddMatch(const std::shared_ptr<TempStorage::MatchInfo>& a_matchInfo);
    // Null for a match that has no row.
    MainMenu_MatchItem* GetMatch(const std::string& a_matchName) const;
    void DesactivateAll();
    void DestroyAllDesactivatedMatch();
    void RebuildLayout();

    void OnMatchSelected(const std::string& a_matchName);
    void UpdateSelectedMatch();
    void UpdateRewardState();
    // Claims the league's reward when it is due, and otherwise opens the ladder.
    void OnLeagueClicked();
    void CloseBattlePanel() { HideSelf(); }

    Ref<LeagueDisplayer> leagueDisplayer;
    Ref<MainMenu_MatchItem> matchItemTemplate;
    Ref<AnchoredRect> matchItemParent;

private:
    std::map<std::string, Ref<MainMenu_MatchItem>> m_items;
};

} // namespace cb
