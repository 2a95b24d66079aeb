/*
 * Runs the results screen. OnDisplay starts the banner with the other parts hidden, and when it
 * ends OnAnimationEnd reveals them, starts the gauge and shows the rewards. The gauge then drives
 * itself: each finished fill calls ShowNextBonus, which adds one bonus to m_score and starts
 * another fill until the list runs out. SetPlayerSummary must come before the banner ends, since
 * score, bonuses and rewards are read from its stored copy. SetMatchSummary builds the team blocks
 * separately.
 */
#include "match/hud/results/EndGamePanel.h"

#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/utility/GameUtility.h"
#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "match/GameMode.h"
#include "match/hud/results/EndGameAnim.h"
#include "match/hud/results/EndGameRewardAnim.h"
#include "match/hud/results/EndGameTeamContainer.h"
#include "match/hud/tier/TierDisplayer.h"
#include "match/players/PlayerManager.h"
#include "match/players/TeamManager.h"

namespace cb {

namespace {

using PlayerStats = stc_MatchSummary::PlayerStats;

constexpr float kPartSeconds = 0.5f;

void ScalePart(Node& a_part, bool a_isShown)
{
    // A tween still running towards the other scale would fight the new one.
    KillTweens(a_part);
    TweenScale(a_part, a_isShown ? 1.0f : 0.0f, kPartSeconds);
}

void ShowButton(Button& a_button, bool a_isShown, float a_x)
{
    // This takes effect at once, so a button that is still shrinking can no longer be pressed.
    a_button.SetInteractable(a_isShown);
    ScalePart(a_button.GetNode(), a_isShown);
    AnchoredRect& rect = AnchoredRect::Of(a_button.GetNode());
    // The position is tweened on the rect and the scale on the node, so stopping the node's tweens
    // does not stop this one.
    KillTweens(rect);
    TweenTo(rect, &AnchoredRect::Position, &AnchoredRect::SetPosition, Vec2(a_x, 75), kPartSeconds);
}

// What a team's bot did is credited to each of its players, and the bot gets a line only where it has none.
std::vector<PlayerStats> LinesOf(const stc_MatchSummary& a_summary)
{
    std::map<uint8_t, PlayerStats> botsByTeam;
    std::vector<PlayerStats> lines;
    for (const PlayerStats& stats : a_summary.playerStatsArray) {
        const TeamInfo* team = Core::Instance().teamManager->GetTeamInfoById(stats.team);
        if (!team)
            continue;
        // The bot is set aside only when its team has players; a team made up of the bot alone
        // keeps its line.
        if (!team->playersId.empty() && team->botId == stats.playerIndex)
            botsByTeam[stats.team] = stats;
        else
            lines.push_back(stats);
    }
    // This needs a second pass, as a bot may come after its players in the array. A bot with 3
    // spawned units turns players with 10 and 4 into 13 and 7. For a team without a bot, the
    // lookup creates a blank entry.
    for (PlayerStats& line : lines) {
        const PlayerStats& bot = botsByTeam[line.team];
        line.spawnedUnitsCount += bot.spawnedUnitsCount;
        line.killedUnitsCount += bot.killedUnitsCount;
        line.killedBuildingsCount += bot.killedBuildingsCount;
    }
    return lines;
}

std::string SpriteTag(std::string_view a_name)
{
    return Format("<sprite name={0}>", a_name);
}

} // namespace

void EndGamePanel::Describe(Type<EndGamePanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("endGameAnim", &EndGamePanel::endGameAnim);
    a_type.Field("teamContainerTemplate", &EndGamePanel::teamContainerTemplate);
    a_type.Field("scrollview", &EndGamePanel::scrollview);
    a_type.Field("continueButton", &EndGamePanel::continueButton);
    a_type.Field("detailButton", &EndGamePanel::detailButton);
    a_type.Field("spectateButton", &EndGamePanel::spectateButton);
    a_type.Field("matchDurationText", &EndGamePanel::matchDurationText);
    a_type.Field("rewardContent", &EndGamePanel::rewardContent);
    a_type.Field("rewardAnimationText", &EndGamePanel::rewardAnimationText);
    a_type.Field("endGameRewardAnim", &EndGamePanel::endGameRewardAnim);
    a_type.Field("tierDisplayerRtrsf", &EndGamePanel::tierDisplayerRtrsf);
    a_type.Optional("tierDisplayer", &EndGamePanel::tierDisplayer);
    a_type.Field("tierBonusText", &EndGamePanel::tierBonusText);
    a_type.Action("Continue", &EndGamePanel::Continue);
    a_type.Action("SetScrollViewPos", &EndGamePanel::SetScrollViewPos);
    a_type.Action("SwitchDetails", &EndGamePanel::SwitchDetails);
}

void EndGamePanel::SetPlayerSummary(const stc_PlayerSummary& a_summary)
{
    m_playerSummary = a_summary;
    matchDurationText->SetText(
        Loc("KEY_MATCH_DURATION", {GameUtility::GetFormattedScore(a_summary.matchDuration, EScoreUnit::Time)}));
}

void EndGamePanel::SetMatchSummary(const stc_MatchSummary& a_summary)
{
    // Without this, the lines of a second summary would be added to the blocks of the first.
    ClearAllTeamContainer();
    for (const PlayerStats& line : LinesOf(a_summary))
        TeamContainer(line.team).SetPlayerInfo(line);

    int place = 0;
    for (const uint8_t teamId : a_summary.teamRanks) {
        // The place advances only for teams that have a block, so the order has no gaps: with
        // ranks 3, 1, 2 and no block for 1, team 3 gets 0 and team 2 gets 1.
        if (const auto block = m_teamContainers.find(teamId); block != m_teamContainers.end())
            block->second->GetNode().SetSiblingIndex(place++);
    }
    for (const auto& [teamId, block] : m_teamContainers) {
        block->SetTeamInfo(teamId);
        block->UpdateTeamContainerWidth();
    }
}

EndGameTeamContainer& EndGamePanel::TeamContainer(uint8_t a_teamId)
{
    Ref<EndGameTeamContainer>& block = m_teamContainers[a_teamId];
    if (!block) {
        block = &Instantiate(*teamContainerTemplate, teamContainerTemplate->GetNode().Parent());
        block->SetActive(true);
    }
    return *block;
}

void EndGamePanel::ClearAllTeamContainer()
{
    // The map is emptied before the nodes are destroyed, so it never holds a block that is gone.
    for (const auto& [teamId, block] : std::exchange(m_teamContainers, {}))
        block->GetNode().Destroy();
}

void EndGamePanel::OnLoad()
{
    UIPanel::OnLoad();
    if (!scrollview)
        return;
    // Loading again must not connect twice, or each drag would snap twice.
    scrollview->dragEnded.Disconnect(*this);
    scrollview->dragEnded.Connect(*this, &EndGamePanel::SnapToPage);
}

void EndGamePanel::OnDisplay()
{
    UIPanel::OnDisplay();
    endGameAnim->SetActive(true);
    endGameAnim->PlayAnim();
    // Set at once, because DisplayParts alone would let a gauge left from an earlier showing
    // shrink in view.
    tierDisplayerRtrsf->SetUniformScale(0);
    spectateButton->SetActive(false);
    DisplayParts({});
}

void EndGamePanel::DisplayParts(Parts a_parts)
{
    // Together the buttons stand at 175 and -175; one alone moves to the middle.
    const float apart = a_parts.continueButton && a_parts.detailButton ? 175 : 0;
    ShowButton(*continueButton, a_parts.continueButton, apart);
    ShowButton(*detailButton, a_parts.detailButton, -apart);
    ScalePart(*tierDisplayerRtrsf, a_parts.tiers);
    KillTweens(*matchDurationText);
    TweenField(*matchDurationText, "color.a", a_parts.matchDuration ? 1 : 0, kPartSeconds);
    // Until the teams are there, nothing lies below the score.
    scrollview->SetEnabled(a_parts.detailButton);
}

void EndGamePanel::OnAnimationEnd()
{
    const GameMode& mode = Require(GameMode::Current());
    // The gauge is set up first, since its result decides whether the tiers are shown at all.
    const bool hasTiers = SetUpGauge();
    DisplayParts(
        {.matchDuration = true, .continueButton = true, .tiers = hasTiers, .detailButton = mode.matchSummaryReceived});
    spectateButton->SetActive(!mode.playerSummary && mode.matchState == EMatchState::InProgress);
    if (hasTiers) {
        m_score = m_playerSummary.teamScore;
        m_curBonusIndex = 0;
        tierDisplayer->OnValueAnimationRoutineEnd.Disconnect(*this);
        // Connected before the first fill starts, so that its end already leads to the first
        // bonus. The disconnect above keeps a repeated showing from running the chain twice.
        tierDisplayer->OnValueAnimationRoutineEnd.Connect(*this, &EndGamePanel::ShowNextBonus);
        FillGauge();
    }
    ShowRewards();
}

bool EndGamePanel::SetUpGauge()
{
    const TempStorage::MatchInfo* match = Core::Instance().playerManager->matchInfo.get();
    if (!tierDisplayer)
        return false;
    if (!match || match->info.tiersToDisplay == 0 || match->info.tiers.empty()) {
        tierDisplayer->SetValue(0);
        return false;
    }
    tierDisplayer->SetTiers(match->info);
    // The gauge starts from the score of the first tier, and FillGauge moves it on from there.
    tierDisplayer->SetValue(static_cast<int32_t>(match->info.tiers.front().score));
    return true;
}

void EndGamePanel::FillGauge()
{
    constexpr float kSeconds = 2;
    constexpr float kDelay = 1;
    // With the delay, each step takes about three seconds, so two bonuses add about six to the
    // first fill.
    tierDisplayer->StartValueAnimation(m_score, kSeconds, kDelay);
}

void EndGamePanel::ShowNextBonus()
{
    // With a team score of 1200 and bonuses of 50 and 30, the gauge fills to 1200, 1250 and 1280,
    // and the third call ends here.
    const auto& bonuses = m_playerSummary.endGameBonusScore;
    if (m_curBonusIndex >= bonuses.size()) {
        tierDisplayer->OnValueAnimationRoutineEnd.Disconnect(*this);
        ScalePart(tierBonusText->GetNode(), false);
        return;
    }

    // The index moves on before the fill starts, so the next call finds the following bonus.
    const stc_PlayerSummary::BonusScoreData& bonus = bonuses[m_curBonusIndex++];
    // An empty bonus ends the list, and those after it are never shown.
    if (bonus.points == 0) {
        tierDisplayer->OnValueAnimationRoutineEnd.Disconnect(*this);
        KillTweens(tierBonusText->GetNode());
        tierBonusText->SetActive(false);
        return;
    }
    // Added in 64 bits and capped, so a score close to the limit stops at INT32_MAX instead of
    // overflowing.
    m_score = static_cast<int32_t>(std::min<int64_t>(int64_t{m_score} + bonus.points, INT32_MAX));
    tierBonusText->SetLiteral(Format("Bonus {0} +{1}", bonus.type, bonus.points));
    // The end of an earlier list may have shrunk the text to nothing, so its scale is restored
    // before the punch.
    tierBonusText->GetNode().SetUniformScale(1);
    tierBonusText->SetActive(true);
    PunchScale(tierBonusText->GetNode(), Vec2(0.25f), kPartSeconds, 4, 0);
    PlayUiSound("TierUp");
    FillGauge();
}

void EndGamePanel::ShowRewards()
{
    std::vector<EndGameRewardAnim::EndGameReward> rewards{{m_playerSummary.thune, SpriteTag("thune")},
                                                          {m_playerSummary.ticket, SpriteTag("ticket")},
                                                          {m_playerSummary.xp, SpriteTag("xp")}};
    // Rewards of zero are dropped; when none is left, or for a spectator, the animation does not
    // start.
    std::erase_if(rewards, [](const auto& a_reward) { return a_reward.finalValue == 0; });
    if (!rewards.empty() && !Core::Instance().playerManager->isSpectator)
        endGameRewardAnim->PlayAnimation(std::move(rewards));
}

void EndGamePanel::Continue()
{
    GameMode::Leave(GameMode::EExitReason::GameComplete);
    // The click is heard; what the menus play while they load is not. The story map turns the sounds back on. The
    // audio manager holds the mute, since the change of mode unloads this panel first.
    Core::Instance().audioManager->MuteLater(EAudioType::ui, 0.25);
}

void EndGamePanel::SetScrollViewPos(float a_position)
{
    // A new target replaces a scroll still under way and carries on from wherever the view is now.
    KillTweens(*scrollview);
    TweenValue(*scrollview, scrollview->NormalizedPosition().y, a_position, kPartSeconds,
               [view = scrollview](float a_y) { view->SetNormalized(kAxisY, a_y); });
}

void EndGamePanel::SnapToPage()
{
    SetScrollViewPos(scrollview->NormalizedPosition().y >= 0.5f ? 1 : 0);
}

void EndGamePanel::SwitchDetails()
{
    // The page is judged from the position and not from a stored flag, so this also works after a
    // drag: 0.8 goes to 0, and 0.2 goes to 1. Pressed again early in a scroll, it picks the same
    // page.
    SetScrollViewPos(scrollview->NormalizedPosition().y > 0.5f ? 0 : 1);
}

void EndGamePanel::InstantiateRewardTextAnim(int a_amount, std::string_view a_spriteName)
{
    // Each call adds its own copy under rewardContent, so several rewards can stand side by side.
    Text& text = Instantiate(*rewardAnimationText, rewardContent);
    text.SetText(std::to_string(a_amount) + " " + SpriteTag(a_spriteName));
    text.SetActive(true);
}

} // namespace cb
