/*
 * Decides which reward screen the player sees next and pools the gains that the reward screen
 * shows. DisplayGainNotification tries division, level-up and rewards in turn and stops at the
 * first that opens or is already up. AddNewGains fills the pool by origin, and ShowRewards empties
 * one origin at a time. What is pending lives in TempStorage, so it outlasts a call that finds
 * another screen in the way.
 */
#include "core/Core.h"
#include "core/panels/UIManager.h"
#include "engine/base/Lists.h"
#include "playerdata/Announce.h"
#include "playerdata/TempStorage.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/views/CollectionViews.h"
#include "playerdata/views/MenuViews.h"

#include <utility>

namespace cb {
namespace {

// Due means above the claimed mark and within the experience reached: with 100 claimed and 250
// reached, a reward at 200 counts, while those at 100 and 300 do not.
bool IsMidLevelRewardDue()
{
    for (const LevelData& level : GameUtility::ExpData())
        for (const MidLevelRewards& reward : level.rewards)
            if (reward.xp > GameUtility::CurrentRewardExp() && reward.xp <= Self().experience)
                return true;
    return false;
}

void ShowExperienceBadge(UIManager& a_ui, bool a_shown)
{
    if (auto* home = a_ui.FindPanel<ExperienceBadgeView>("MainMenuTabPanel"))
        home->ShowExperienceBadge(a_shown);
}

// Each of these tells whether its screen is up, in which case the rest must wait.

bool ShowDivision(UIManager& a_ui, TempStorage& a_storage)
{
    // The pending badges are swapped for an empty value before the panel opens, so a repeated call
    // does not show them twice. Without the panel they stay pending.
    if (auto* panel = a_ui.FindPanel<DivisionView>("DivisionPanel"); panel && a_storage.badgesToNotify.badges > 0) {
        const auto [badges, leagueGuid] = std::exchange(a_storage.badgesToNotify, {});
        a_ui.DisplayPanel("DivisionPanel");
        panel->SetData(badges, leagueGuid);
        return true;
    }
    return a_ui.IsPanelDisplayed("DivisionPanel");
}

bool ShowLevelUp(UIManager& a_ui, TempStorage& a_storage)
{
    // Recomputed even when no level-up is pending, which keeps the home badge in step with the
    // rewards claimed since the last call.
    a_storage.newMidLevelToNotify = IsMidLevelRewardDue();
    ShowExperienceBadge(a_ui, a_storage.newMidLevelToNotify);
    if (auto* panel = a_ui.FindPanel<LevelUpView>("PlayerLvlUpPanel"); panel && a_storage.newLevelToNotify != 0) {
        panel->SetNewLevel(a_storage.newLevelToNotify);
        ShowExperienceBadge(a_ui, true);
        a_ui.DisplayPanel("PlayerLvlUpPanel");
        return true;
    }
    return a_ui.IsPanelDisplayed("PlayerLvlUpPanel");
}

bool ShowRewards(UIManager& a_ui, TempStorage& a_storage)
{
    auto* panel = a_ui.FindPanel<RewardRevealView>("RewardPanel");
    // An emptied entry stays in the pool, so later gains of its origin join it at its old place in
    // the order.
    for (auto& [pooledOrigin, pooledGains] : a_storage.progress.pooledGains) {
        if (!panel || pooledGains.empty())
            continue;
        // Taken out first: opening the screen may pool more.
        const EGainOrigin origin = pooledOrigin;
        const auto gains = std::exchange(pooledGains, {});
        a_ui.DisplayPanel("RewardPanel");
        panel->DisplayRewards(gains, origin, "", true);
        return true;
    }
    return a_ui.IsPanelDisplayed("RewardPanel");
}

} // namespace

void GameUtility::AddNewGains(const std::vector<JsonGains::Gain>& a_gains, EGainOrigin a_origin)
{
    if (a_origin == EGainOrigin::None)
        return;
    auto& pool = Core::Instance().tempStorage->progress.pooledGains;
    if (auto* entry = FindBy(pool, a_origin, [](const auto& a_entry) { return a_entry.first; }))
        entry->second.insert(entry->second.end(), a_gains.begin(), a_gains.end());
    else
        pool.emplace_back(a_origin, a_gains);
}

void GameUtility::DisplayGainNotification()
{
    UIManager& ui = *Core::Instance().uiManager;
    TempStorage& storage = *Core::Instance().tempStorage;
    // Short-circuiting matters: each Show function may open a panel, so none may run once an
    // earlier one has returned true.
    if (ui.IsPanelDisplayed("UpgradeCardPanel") || ShowDivision(ui, storage) || ShowLevelUp(ui, storage) ||
        ShowRewards(ui, storage))
        return;
    Announce::Event("CheckResourcesToNotify");
}

} // namespace cb
