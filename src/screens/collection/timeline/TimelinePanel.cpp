/*
 * Runs a progress bar along the stages up to the player's tickets and holds it at each unclaimed
 * stage on the way. RefreshTimeline draws the stages, puts the bar at the last seen tickets and
 * queues the steps; UpdateAnimation, called from Update, plays the front step and hands over to
 * HaltAtStage at its end. A click on the offered item comes back as ClaimRewards, and the answer
 * as ClaimRewardsCallback. HaltAtStage learns of the claim by polling lastClaimedStage on the
 * shared Timeline, then lets the queue go on.
 */
#include "screens/collection/timeline/TimelinePanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/panels/UIManager.h"
#include "core/popups/PopUpPanel.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "online/ApiManager.h"
#include "playerdata/TempStorage.h"
#include "playerdata/api/EApiRequest.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/records/RewardRecords.h"
#include "playerdata/timeline/Timeline.h"
#include "playerdata/timeline/TimelineManager.h"
#include "screens/collection/timeline/TimelineItemUI.h"
#include "screens/shared/rewards/Copies.h"

namespace cb {
namespace {

constexpr float kStepSeconds = 1;
constexpr float kStageSpacing = 250;
constexpr float kEmptyWidth = 840;

// Whether a claim's gains are on show, or still wait behind another notice.
bool IsRevealDue()
{
    // Two signs are read because gains may be pooled before the reward panel opens. Pools of other
    // origins do not hold the engine, but an open reward panel does, whatever it shows.
    const Core& core = Core::Instance();
    const auto waits = [](const auto& a_pool) {
        return a_pool.first == EGainOrigin::Timeline && !a_pool.second.empty();
    };
    return core.uiManager->IsPanelDisplayed("RewardPanel") ||
           std::ranges::any_of(core.tempStorage->progress.pooledGains, waits);
}

void RevealPreviousSeason()
{
    // The list is emptied as it is read, so a later redraw does not announce the same gains again.
    const auto gains = std::exchange(Core::Instance().tempStorage->previousTimelineRewardsToNotify, {});
    if (gains.empty())
        return;
    GameUtility::AddNewGains(gains, EGainOrigin::Timeline);
    GameUtility::DisplayGainNotification();
}

} // namespace

void TimelinePanel::Describe(Type<TimelinePanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("titleText", &TimelinePanel::titleText);
    a_type.Field("timelineRtrsf", &TimelinePanel::timelineRtrsf);
    a_type.Field("timelineItemTemplate", &TimelinePanel::timelineItemTemplate);
    a_type.Field("progressSlider", &TimelinePanel::progressSlider);
    a_type.Field("currentProgressValueText", &TimelinePanel::currentProgressValueText);
    a_type.Field("timelineScrollRect", &TimelinePanel::timelineScrollRect);
    a_type.Field("emptyNotice", &TimelinePanel::emptyNotice);
    a_type.Field("locoAnimationCurve", &TimelinePanel::m_locoAnimationCurve);
    a_type.Action("ClosePanel", &TimelinePanel::ClosePanel);
}

void TimelinePanel::OnDisplay()
{
    UIPanel::OnDisplay();
    RefreshTimeline();
}

// The views of the stages, which the first showing would otherwise make.
bool TimelinePanel::Prepare()
{
    // Uses the same list and template as DisplayStages, so the copies made here are the ones
    // filled later.
    const std::shared_ptr<Timeline> timeline = Core::Instance().timelineManager->GetTimeline();
    if (timeline)
        FitCopies(m_items, timelineItemTemplate, timeline->GetAllTimelineStage().size());
    return timeline != nullptr;
}

void TimelinePanel::RegisterEvents()
{
    EventManager& events = *Core::Instance().eventManager;
    events.RegisterEvent("Self_TimelineUpdate", *this, &TimelinePanel::RefreshTimeline);
    events.RegisterEvent("OnRewardPanelClosed", *this, &TimelinePanel::AnnounceNewTimeline);
}

void TimelinePanel::UnregisterEvents()
{
    Core::Instance().eventManager->UnregisterAll(*this);
}

void TimelinePanel::RefreshTimeline()
{
    // The order matters: DisplayTimeline sets m_timeline and may move lastSeenTickets back, and
    // PrepareAnimation starts its first step from that value.
    DisplayTimeline(Core::Instance().timelineManager->GetTimeline());
    PrepareAnimation();
}

void TimelinePanel::DisplayTimeline(std::shared_ptr<Timeline> a_timeline)
{
    m_timeline = std::move(a_timeline);
    remainsRewardsToClaim = m_timeline && m_timeline->HasStageToClaim();
    emptyNotice->SetActive(!m_timeline);
    timelineRtrsf->SetActive(m_timeline != nullptr);
    if (m_timeline) {
        titleText->SetText(Loc(m_timeline->name));
        DisplayStages();
        if (remainsRewardsToClaim) {
            // While a claim is open the bar goes back to the last claimed stage, so the run to the
            // waiting stage plays again at each showing. With lastClaimedStage at 2 it starts from
            // the tickets of stage 1; if no such stage is found, it starts from 0.
            const TimelineStage* claimed = m_timeline->GetTimelineStage(m_timeline->lastClaimedStage - 1);
            m_timeline->SetLastSeenTickets(claimed ? claimed->tickets : 0);
        }
        ShowProgress(ProgressOf(m_timeline->lastSeenTickets));
    } else {
        titleText->SetText("-");
        currentProgressValueText->SetText("-");
        timelineRtrsf->SetWidth(kEmptyWidth);
    }
    // Also reached without a timeline, since rewards of the previous one can be waiting then too.
    RevealPreviousSeason();
}

void TimelinePanel::DisplayStages()
{
    const std::vector<TimelineStage>& stages = m_timeline->GetAllTimelineStage();
    FitCopies(m_items, timelineItemTemplate, stages.size());
    for (size_t index = 0; index < stages.size(); ++index) {
        TimelineItemUI& item = *m_items[index];
        item.SetData(stages[index]);
        // lastClaimedStage is the index of the next stage to claim: a value of 3 marks 0, 1 and 2
        // as done. The comparison is sign-aware, so a negative value marks none.
        item.SetDone(std::cmp_less(index, m_timeline->lastClaimedStage));
        item.relativePos = ProgressOf(stages[index].tickets);
        // Both anchors share one x, so the item keeps its fraction of the bar when the width is
        // set below. A stage at 50 of 200 tickets sits at 0.25.
        item.rTrsf->SetAnchors({item.relativePos, 0}, {item.relativePos, 1});
        item.rTrsf->SetPosition({0, 0});
    }
    // The width grows so that a gap of minStageDelta tickets never gets less than the spacing.
    // With maxTickets 100 and a delta of 10 there are 10 gaps, a width of 2750, and such a gap
    // takes 275. A delta of zero would divide by zero, so it counts as no gaps and gives 250.
    const int32_t gaps = m_timeline->minStageDelta > 0 ? m_timeline->maxTickets / m_timeline->minStageDelta : 0;
    timelineRtrsf->SetWidth((static_cast<float>(gaps) + 1) * kStageSpacing);
}

float TimelinePanel::ProgressOf(int32_t a_tickets) const
{
    // Needs m_timeline, which the callers check first.
    return InverseLerp(0, static_cast<float>(m_timeline->maxTickets), static_cast<float>(a_tickets));
}

void TimelinePanel::ShowProgress(float a_progress)
{
    // The slider changes without its notice, and the view scrolls by the same fraction to follow
    // the engine.
    progressSlider->SetValue(a_progress, ENotify::No);
    timelineScrollRect->SetNormalized(kAxisX, a_progress);
    currentProgressValueText->SetText(
        Format("{0:0} <sprite name=ticket>", a_progress * static_cast<float>(m_timeline->maxTickets)));
}

void TimelinePanel::PrepareAnimation()
{
    m_animSteps.clear();
    // Redrawn items have lost their offer, so HaltAtStage must be free to make it again.
    playRewardAnim = false;
    if (!m_timeline)
        return;
    float from = ProgressOf(m_timeline->lastSeenTickets);
    for (const TimelineStage& stage : m_timeline->GetAllTimelineStage()) {
        // Claimed stages and those beyond the player's tickets get no halt. With none claimed, 45
        // tickets and stages at 20, 40 and 60, the bar starts at 0 and gets the steps 0 to 20 and
        // 20 to 40, each with a halt, then 40 to 45 without one.
        if (stage.ID < m_timeline->lastClaimedStage || stage.tickets > m_timeline->currentTickets)
            continue;
        m_animSteps.push_back({from, ProgressOf(stage.tickets), stage.ID});
        from = m_animSteps.back().maxProgressValue;
    }
    // Exact comparison works here because equal tickets give equal fractions from ProgressOf.
    if (const float to = ProgressOf(m_timeline->currentTickets); to != from)
        m_animSteps.push_back({from, to, std::nullopt});
    // Comes last, since the first step was built from the tickets seen before.
    m_timeline->MarkAsSeen();
}

void TimelinePanel::UpdateAnimation()
{
    if (m_animSteps.empty())
        return;
    AnimationStep& step = m_animSteps.front();
    if (step.elapsed < kStepSeconds) {
        // The halt or the removal waits for a later frame, so the end of the run is drawn first.
        step.elapsed += Time::Delta();
        ShowProgress(Lerp(step.minProgressValue, step.maxProgressValue,
                          m_locoAnimationCurve.Evaluate(step.elapsed / kStepSeconds)));
    } else if (step.stage) {
        HaltAtStage(*step.stage);
    } else {
        m_animSteps.pop_front();
    }
}

// The engine goes on once this stage's own claim has succeeded, and what it gave has been seen.
void TimelinePanel::HaltAtStage(int a_stage)
{
    TimelineItemUI& item = Require(GetTimelineItemUiById(a_stage));
    // Called on each frame of the halt, but the offer is made once, as the exchange sets
    // playRewardAnim. A claim under way blocks it as well, so a redraw before the answer does not
    // offer the stage twice.
    if (a_stage >= m_timeline->lastClaimedStage) {
        if (!m_claimedTimeline && !std::exchange(playRewardAnim, true))
            item.CanClickToClaim(true);
    } else if (!IsRevealDue()) {
        // The done mark waits until the gains have been seen. Dropping the step and clearing
        // playRewardAnim then lets the next stage be reached and offered.
        item.SetDone(true);
        m_animSteps.pop_front();
        playRewardAnim = false;
        remainsRewardsToClaim = m_timeline->HasStageToClaim();
        AnnounceNewTimeline();
    }
}

TimelineItemUI* TimelinePanel::GetTimelineItemUiById(int a_index) const
{
    // Stage IDs serve as indexes into m_items, which DisplayStages has fitted to the stage count.
    return m_timeline && m_timeline->GetTimelineStage(a_index) ? m_items.at(static_cast<size_t>(a_index)).Get()
                                                               : nullptr;
}

void TimelinePanel::ClaimRewards()
{
    // A refused request leaves the item clickable and no claim recorded.
    if (!m_timeline || !Api().RequestAPI(EApiRequest::ClaimTimelineRewards, {m_timeline->guid}))
        return;
    m_claimedTimeline = m_timeline;
    m_claimedStage = m_timeline->lastClaimedStage;
    if (TimelineItemUI* item = GetTimelineItemUiById(m_claimedStage))
        item->CanClickToClaim(false);
}

void TimelinePanel::ClaimRewardsCallback(bool a_success)
{
    // Works on the timeline that was claimed, even if the panel now shows another. If its
    // lastClaimedStage has already moved, say from 2 to 3, the claim is not counted a second time.
    const std::shared_ptr<Timeline> timeline = std::exchange(m_claimedTimeline, nullptr);
    if (!a_success)
        playRewardAnim = false; // The stage is offered again.
    else if (timeline && timeline->lastClaimedStage == m_claimedStage)
        timeline->PlayerClaimRewards();
}

void TimelinePanel::AnnounceNewTimeline()
{
    const Core& core = Core::Instance();
    // Reached both when the reward panel closes and when a halt ends; taking the label out makes
    // the popup appear once.
    const std::string label = std::exchange(core.tempStorage->nextTimelineLabel, {});
    if (label.empty())
        return;
    core.popupPanel->DisplayPopup("KEY_TIMELINE_NEW_TIMELINE", "KEY_TIMELINE_NEW_TIMELINE_MSG", {Loc(label)}, 700, 400,
                                  PopUpPanel::EIcon::None, "KEY_GENERIC_OK", "");
    Api().RequestAPI(EApiRequest::RetrievePlayerTimelines);
}

void TimelinePanel::ClosePanel()
{
    // The finished timeline goes before the event is fired, so listeners that ask the manager no
    // longer find it.
    if (m_timeline && m_timeline->IsFinished())
        Core::Instance().timelineManager->DeleteTimeline(m_timeline->guid);
    HideSelf();
    FireEvent("Self_TimelineUpdate");
}

} // namespace cb
