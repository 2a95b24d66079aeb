/*
 * Links the story map with the panel's buttons and pop-ups, and holds back the completion of
 * claimed steps until their reward has been revealed. The map is looked up anew at each use and
 * may be null, in which case its part is skipped. RewardsHasClaimed queues a step in
 * m_claimedSteps, and CompleteSteps empties that queue when the reward panel signals its end. The
 * snap buttons are shown and hidden through ScaleSnapBtn alone, which keeps m_snapBtnIsShown in
 * step with them.
 */
#include "story/StoryPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/panels/UIManager.h"
#include "core/utility/DeviceUtils.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Type.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/story/StoryStep.h"
#include "screens/shared/avatar/AvatarPortraitItem.h"
#include "screens/shared/reveal/RewardPanel.h"
#include "story/map/RegionsDisplayer.h"
#include "story/map/StepObject.h"
#include "story/overlay/Story_RegionInfo.h"
#include "story/overlay/Story_RegionUnlockedPopUp.h"
#include "story/overlay/Story_RewardClaimedPopUp.h"
#include "story/overlay/Story_TollPopUp.h"

namespace cb {
namespace {

constexpr float kSnapBtnSeconds = 0.25f;

} // namespace

void StoryPanel::Describe(Type<StoryPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("regionInfo", &StoryPanel::regionInfo);
    a_type.Field("snapBtns", &StoryPanel::snapBtns);
    a_type.Field("snapBtnDisplayGap", &StoryPanel::snapBtnDisplayGap);
    a_type.Field("tollPopUp", &StoryPanel::tollPopUp);
    a_type.Field("rewardClaimedPopUp", &StoryPanel::rewardClaimedPopUp);
    a_type.Field("regionUnlockedPopUp", &StoryPanel::regionUnlockedPopUp);
    a_type.Action("SnapTolastStep", &StoryPanel::SnapTolastStep);
}

StoryPanel* StoryPanel::Find()
{
    return Core::Instance().uiManager->FindPanel<StoryPanel>("StoryPanel");
}

void StoryPanel::CheckContent() const
{
    // The flags are an array of two, so exactly two buttons are needed; ScaleSnapBtn indexes both
    // lists with the same side.
    if (snapBtns.size() != m_snapBtnIsShown.size())
        throw DataError("snapBtns needs a button for each side");
}

void StoryPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    // At once, because the flags start as false whatever scale the buttons have: a plain hide
    // would see no change and leave them as they are.
    HideSnapBtns(true);
    Self_AvatarUpdate();
    if (RegionsDisplayer* map = RegionsDisplayer::Find())
        map->SetCovered(false);
}

void StoryPanel::OnHide()
{
    if (RegionsDisplayer* map = RegionsDisplayer::Find())
        map->SetCovered(true);
    UIPanel::OnHide();
}

void StoryPanel::RegisterEvents()
{
    UIPanel::RegisterEvents();
    Core::Instance().eventManager->RegisterEvent("Self_AvatarUpdate", *this, &StoryPanel::Self_AvatarUpdate);
}

void StoryPanel::UnregisterEvents()
{
    UIPanel::UnregisterEvents();
    Core::Instance().eventManager->UnregisterAll(*this);
}

void StoryPanel::Self_AvatarUpdate()
{
    for (const Ref<AvatarPortraitItem>& button : snapBtns)
        button->SetData(Self().portrait);
}

void StoryPanel::DisplaySnapBtn(float a_dir)
{
    const size_t side = a_dir > 0 ? 0 : 1;
    // With a gap of 12 and a screenRatio of 2 the threshold is 24: an a_dir of 30 shows button 0,
    // and -10 selects button 1 but keeps it hidden. The opposite button goes at once, so the two
    // are not seen shrinking and growing together.
    ScaleSnapBtn(side, std::abs(a_dir) >= snapBtnDisplayGap * DeviceUtils::screenRatio, false);
    ScaleSnapBtn(1 - side, false, true);
}

void StoryPanel::HideSnapBtns(bool a_atOnce)
{
    for (size_t side = 0; side < snapBtns.size(); ++side)
        ScaleSnapBtn(side, false, a_atOnce);
}

void StoryPanel::ScaleSnapBtn(size_t a_index, bool a_shown, bool a_atOnce)
{
    // exchange stores the new state and returns the old one. An unchanged state returns early, so
    // repeated calls do not restart a running tween; a_atOnce goes on regardless, to cut such a
    // tween short.
    if (std::exchange(m_snapBtnIsShown.at(a_index), a_shown) == a_shown && !a_atOnce)
        return;
    Node& button = snapBtns.at(a_index)->GetNode();
    const float scale = a_shown ? 1 : 0;
    // A tween still running would go on changing the scale against the new one.
    KillTweens(button);
    if (a_atOnce)
        button.SetUniformScale(scale);
    else
        TweenScale(button, scale, kSnapBtnSeconds);
}

void StoryPanel::SnapTolastStep()
{
    if (RegionsDisplayer* map = RegionsDisplayer::Find()) {
        map->SnapToLastStep();
        FireEvent("SnapToLastStep");
    }
    HideSnapBtns(false);
}

// Without gains nothing is shown and the step is not queued. Without a step the gains are still
// added and announced, but nothing is completed afterwards.
void StoryPanel::RewardsHasClaimed(StoryStep* a_step, const std::vector<JsonGains::Gain>& a_gains)
{
    if (a_gains.empty())
        return;
    auto* reveal = dynamic_cast<RewardPanel*>(Core::Instance().uiManager->DisplayPanel("RewardPanel"));
    if (reveal && a_step) {
        // Queued and connected before the gains are handed over, so that an end signalled during
        // those calls finds the step. The check keeps a single connection when several steps are
        // claimed through the same panel.
        m_claimedSteps.push_back(a_step);
        if (!reveal->onRewardAnimationEnd.IsConnected(*this, &StoryPanel::CompleteSteps))
            reveal->onRewardAnimationEnd.Connect(*this, &StoryPanel::CompleteSteps);
    }
    GameUtility::AddNewGains(a_gains, EGainOrigin::Story);
    GameUtility::DisplayGainNotification();
}

void StoryPanel::CompleteSteps()
{
    // The queue is emptied before the loop, so a claim made by a listener goes into a fresh list
    // and does not disturb this one. The connection stays in place, and a later end with nothing
    // queued does nothing. The steps are held as plain pointers and must outlive the reveal.
    for (StoryStep* step : std::exchange(m_claimedSteps, {})) {
        step->SetStatus(StoryStep::EStatus::complete);
        FireEvent("RewardHasClaimed");
    }
}

void StoryPanel::ReactivateRewardBtn(const StoryStep* a_step)
{
    const RegionsDisplayer* map = RegionsDisplayer::Find();
    if (StepObject* view = map ? map->GetStepObjectRegionLoaded(a_step) : nullptr)
        view->Reactivate();
}

void StoryPanel::TollPaymentHasSuccessed(StoryStep& a_step)
{
    tollPopUp->PaymentHasSuccessed(a_step);
    if (RegionsDisplayer* map = RegionsDisplayer::Find())
        map->FollowProgression();
}

} // namespace cb
