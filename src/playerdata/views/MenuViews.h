// What the player's data and the server's answers ask of the main menu and the story map. Each interface is
// implemented by the panel it names, and found with UIManager::FindPanel: a panel that is not loaded is skipped.
#pragma once

#include "playerdata/records/MatchRecords.h"

#include <string>
#include <vector>

namespace cb {

class StoryStep;

// "MainMenuTabPanel"
class ExperienceBadgeView {
public:
    virtual ~ExperienceBadgeView() = default;
    virtual void ShowExperienceBadge(bool a_shown) = 0;
};

// "MainMenuTabPanel", on behalf of its browser and its creator of custom matches.
class MatchInstancesView {
public:
    virtual ~MatchInstancesView() = default;
    virtual void UpdateCreatableMatches(const std::vector<CreatableMatch>& a_matches) = 0;
    virtual void OnMatchInstanceCreationResult(bool a_success, const std::string& a_reason) = 0;
    virtual void UpdateMatchInstances(const std::vector<MatchInstance>& a_instances) = 0;
    virtual void StopRetrieveMatchInstances() = 0;
};

// "MatchDetailPopupPanel", on behalf of its leaderboard.
class LeaderboardView {
public:
    virtual ~LeaderboardView() = default;
    virtual void UpdateLeaderboardType(ELeaderboardType a_type) = 0;
    // By ascending position.
    virtual void DisplayLeaderboard(const std::vector<LeaderboardRow>& a_rows) = 0;
};

// "StoryPanel". The step is the one that was sent; null when the story has none such.
class StoryView {
public:
    virtual ~StoryView() = default;
    // The gains are applied already; the panel pools them under EGainOrigin::Story to show them.
    virtual void RewardsHasClaimed(StoryStep* a_step, const std::vector<JsonGains::Gain>& a_gains) = 0;
    virtual void ReactivateRewardBtn(const StoryStep* a_step) = 0;
    virtual void TollPaymentHasSuccessed(StoryStep& a_step) = 0;
};

} // namespace cb
