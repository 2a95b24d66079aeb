// One match in full: what it is, what it pays, who leads it, its boosters and, for a story step, the Play button.
#pragma once

#include "core/containers/Pool.h"
#include "core/panels/UIPanel.h"
#include "playerdata/TempStorage.h"
#include "playerdata/views/MenuViews.h"

namespace cb {

class LaunchButton;
class LocalizedText;
class MainMenu_MatchLeaderboard;
class MatchDetailPopupPanel_Booster;
class MatchInfoDisplayer;
class StoryStep;

class MatchDetailPopupPanel : public UIPanel, public LeaderboardView {
public:
    static void Describe(Type<MatchDetailPopupPanel>& a_type);
    // Null outside the start mode.
    static MatchDetailPopupPanel* Find();
    // Shows a match without the Play button. Nothing happens for no match.
    static void Preview(std::shared_ptr<TempStorage::MatchInfo> a_matchInfo);

    void OnDisplay() override;

    // The Play button shows exactly when there is a step.
    void SetMatch(std::shared_ptr<TempStorage::MatchInfo> a_matchInfo, const StoryStep* a_storyData);
    void DisplayPlayButton(bool a_value);
    void RefreshInfo();
    void RefreshBoosters();
    void OnLeaderboardFiltersChanged();
    void ClosePopup() { HideSelf(); }

    void UpdateLeaderboardType(ELeaderboardType a_type) override;
    void DisplayLeaderboard(const std::vector<LeaderboardRow>& a_rows) override;

    Ref<LocalizedText> title;
    Ref<MatchInfoDisplayer> matchInfoDisplayer;
    Ref<MainMenu_MatchLeaderboard> leaderboard;
    Ref<LaunchButton> playButton;
    Ref<Node> boostersObject;
    Ref<MatchDetailPopupPanel_Booster> boosterTemplate;
    std::shared_ptr<TempStorage::MatchInfo> matchInfo;
    const StoryStep* storyData = nullptr;

private:
    Task RequestLeaderboard(int a_scope, std::string a_type);

    Pool<MatchDetailPopupPanel_Booster> m_boosters;
    TaskHandle m_queuedRequest;
};

} // namespace cb
