/*
 * Keeps the home's Battle button in step with the player's level, the matchmaking wait, the group,
 * the rewards and the selected match. The host calls Display to refresh everything, and between
 * RegisterEvents and UnregisterEvents each event refreshes only the part it concerns. Nothing is
 * cached: each update reads the managers and TempStorage again, so the updates can run in any
 * order and be repeated.
 */
#include "screens/menu/battle/MainMenu_BattleButton.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/localization/LocalizedText.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "playerdata/TempStorage.h"
#include "playerdata/group/GroupManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/timeline/TimelineManager.h"
#include "screens/menu/battle/BattleRules.h"
#include "screens/menu/battle/MainMenu_MatchItem.h"
#include "screens/menu/home/LevelGate.h"
#include "screens/menu/leagues/LeagueDisplayer.h"

namespace cb {
namespace {

constexpr float kQuickSeconds = 0.25f;
constexpr float kSlowSeconds = 0.5f;
constexpr float kLeaderPopoverHeight = 50;
constexpr float kMemberPopoverHeight = 260;

// True while tickets are below their maximum and the next stage is not the last one claimed. With
// 3 tickets of 10 and next stage 2, it is true when lastClaimedStage is 1 and false once that is
// 2.
bool IsTimelineRewardWaiting()
{
    const auto timeline = Core::Instance().timelineManager->GetTimeline();
    return timeline && timeline->currentTickets < timeline->maxTickets &&
           timeline->GetNextStageIndex() != timeline->lastClaimedStage;
}

// The callback reads the scale again at each step and replaces one axis only. The two axes are
// tweened at the same time with different durations, and writing back a scale captured at the
// start would undo the other tween's progress.
void TweenAxis(Node& a_node, int a_axis, float a_to, float a_seconds)
{
    TweenValue(a_node, a_node.Scale()[a_axis], a_to, a_seconds, [&a_node, a_axis](float a_value) {
        Vec2 scale = a_node.Scale();
        scale[a_axis] = a_value;
        a_node.SetScale(scale);
    });
}

} // namespace

void MainMenu_BattleButton::Describe(Type<MainMenu_BattleButton>& a_type)
{
    a_type.Field("leagueDisplayer", &MainMenu_BattleButton::leagueDisplayer);
    a_type.Field("matchItem", &MainMenu_BattleButton::matchItem);
    a_type.Field("popoverRtrsf", &MainMenu_BattleButton::popoverRtrsf);
    a_type.Field("popoverText", &MainMenu_BattleButton::popoverText);
    a_type.Field("infoText", &MainMenu_BattleButton::infoText);
    a_type.Field("activeBackgroundImage", &MainMenu_BattleButton::activeBackgroundImage);
    a_type.Field("inactiveBackgroundImage", &MainMenu_BattleButton::inactiveBackgroundImage);
    a_type.Action("DisplaySelectedMatchDetail", &MainMenu_BattleButton::DisplaySelectedMatchDetail);
}

void MainMenu_BattleButton::Display(bool a_value)
{
    if (!a_value)
        return;
    UpdateButtonState();
    UpdateRewardState();
    UpdateSelectedMatch();
}

void MainMenu_BattleButton::RegisterEvents()
{
    // The group action is separate from the event manager, which is why UnregisterEvents has to
    // disconnect it as well.
    Core::Instance().groupManager->OnGroupUpdatedAction.Connect(*this, &MainMenu_BattleButton::UpdateButtonState);
    EventManager& events = *Core::Instance().eventManager;
    for (const char* event : {"WaitingMatchmakingUpdate", "Self_ExperienceUpdated"})
        events.RegisterEvent(event, *this, &MainMenu_BattleButton::UpdateButtonState);
    // Either the timeline or the league can light the reward mark, so changes to both lead to the
    // same update.
    for (const char* event :
         {"ResetLeagueRewardTimers", "RefreshLeagueData", "Self_TimelineUpdate", "Self_ResourcesUpdated"})
        events.RegisterEvent(event, *this, &MainMenu_BattleButton::UpdateRewardState);
    events.RegisterEvent("SelectedMatchUpdated", *this, &MainMenu_BattleButton::UpdateSelectedMatch);
}

void MainMenu_BattleButton::UnregisterEvents()
{
    Core::Instance().groupManager->OnGroupUpdatedAction.Disconnect(*this);
    Core::Instance().eventManager->UnregisterAll(*this);
}

// The lock comes before the wait, and the wait before the group. The popover is updated only in
// the last case, so it keeps its form while an info text is shown.
void MainMenu_BattleButton::UpdateButtonState()
{
    const bool isOpen = Self().level >= kMultiplayerLevel;
    SetBackgroundActive(isOpen);
    if (!isOpen) {
        DisplayInfoText("KEY_BATTLE_LOCK_MSG", {std::to_string(kMultiplayerLevel)});
    } else if (Core::Instance().tempStorage->WaitingMatchmaking()) {
        DisplayInfoText("KEY_MATCH_WAITING_MATCHMAKING");
    } else {
        DisplayInfoText({});
        UpdateGroupPopover();
    }
}

void MainMenu_BattleButton::UpdateGroupPopover()
{
    const GroupManager& group = *Core::Instance().groupManager;
    Node& popover = popoverRtrsf->GetNode();
    // A group update can come while the popover is still moving; tweens left running would pull it
    // towards the old target. This ends the height tween too, as it also runs on this node.
    KillTweens(popover);
    if (!group.HasGroup()) {
        // Closing brings the width to 0 in 0.25 s and the height in 0.5 s. Opening swaps the
        // durations, so the height is there first.
        TweenAxis(popover, kAxisX, 0, kQuickSeconds);
        TweenAxis(popover, kAxisY, 0, kSlowSeconds);
        return;
    }
    TweenAxis(popover, kAxisX, 1, kSlowSeconds);
    TweenAxis(popover, kAxisY, 1, kQuickSeconds);

    const bool leads = group.IsLeader();
    KillTweens(matchItem->GetNode());
    // A leader picks the match on the battle screen, so the row shrinks away and the popover goes
    // to a height of 50; a member sees the leader's match at full size in a height of 260.
    TweenScale(matchItem->GetNode(), leads ? 0.0f : 1.0f, kSlowSeconds);
    // Rounding keeps the height whole during the tween: 154.6 is set as 155.
    TweenValue(popover, popoverRtrsf->Height(), leads ? kLeaderPopoverHeight : kMemberPopoverHeight, kSlowSeconds,
               [this](float a_height) { popoverRtrsf->SetHeight(std::round(a_height)); });
    popoverText->SetKey(leads ? "KEY_GROUP_LEADER_INSTRUCTION" : "KEY_MATCH_WAIT_LEADER");
}

void MainMenu_BattleButton::UpdateRewardState()
{
    leagueDisplayer->DisplayRewards(IsTimelineRewardWaiting() || IsBattleLeagueRewardAvailable());
}

void MainMenu_BattleButton::UpdateSelectedMatch()
{
    matchItem->Show(Core::Instance().tempStorage->GetSelectedMatchInfo(EMatchType::Battle));
    // Reads matchInfo after Show has replaced it, so having no selection hides the row instead of
    // leaving the previous match on view.
    matchItem->SetActivationState(matchItem->matchInfo != nullptr);
}

void MainMenu_BattleButton::DisplaySelectedMatchDetail()
{
    matchItem->DisplayDetail();
}

void MainMenu_BattleButton::DisplayInfoText(std::string_view a_key, std::vector<std::string> a_params)
{
    // With an empty key the old text stays in place, unseen, because the node is hidden just
    // below.
    if (!a_key.empty())
        infoText->SetKey(a_key, std::move(a_params));
    infoText->SetActive(!a_key.empty());
    leagueDisplayer->SetActive(a_key.empty());
}

void MainMenu_BattleButton::SetBackgroundActive(bool a_value)
{
    activeBackgroundImage->SetActive(a_value);
    inactiveBackgroundImage->SetActive(!a_value);
}

} // namespace cb
