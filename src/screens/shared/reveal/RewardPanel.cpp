/*
 * Leads the reveal from queue to closing. DisplayRewards queues gains, and DisplayCurrentReward
 * hands the next turn to the reward view. A tap makes the view open the chest again, and the view
 * then asks for the next turn through the event registered here. Once the queue is empty, a tap
 * plays the way out and ClosePanel follows a second later. m_isRevealing tells whether the view
 * still has to be hidden.
 */
#include "screens/shared/reveal/RewardPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/audio/AudioManager.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/shared/TutorialView.h"
#include "screens/shared/reveal/RewardView.h"

namespace cb {
namespace {

constexpr int kSortingOrder = 300;
constexpr double kCloseDelay = 1;

} // namespace

void RewardPanel::Describe(Type<RewardPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("canvas", &RewardPanel::canvas);
    a_type.Field("rewardView", &RewardPanel::rewardView);
    a_type.Action("OnClickNext", &RewardPanel::OnClickNext);
}

void RewardPanel::OnUnload()
{
    // What was held back for rewards that will now never be shown goes to the bar.
    if (std::exchange(m_isRevealing, false))
        rewardView->OnHide();
    while (const auto turn = m_queue.Take())
        RewardView::ReleaseCurrency(turn->reward);
}

void RewardPanel::OnHide()
{
    // A change of state may hide the panel in the middle of a showing. The rewards still queued are shown at the next
    // showing, and until then the bar goes on holding back their currencies.
    m_closing.Stop();
    if (std::exchange(m_isRevealing, false))
        rewardView->OnHide();

    UIPanel::OnHide();
    // The signal is emptied before it is raised, so a handler that is added during the call stays
    // for the next hiding.
    std::exchange(onRewardAnimationEnd, {}).Emit();
    GameUtility::DisplayGainNotification();
}

void RewardPanel::InputRegister()
{
    Core::Instance().eventManager->RegisterEvent("DisplayCurrentReward", *this, &RewardPanel::DisplayCurrentReward);
}

void RewardPanel::InputUnregister()
{
    Core::Instance().eventManager->UnregisterEvent("DisplayCurrentReward", *this);
}

void RewardPanel::DisplayRewards(const std::vector<JsonGains::Gain>& a_gains, EGainOrigin a_origin,
                                 const std::string& a_animName, bool a_autoDisplay)
{
    // Gains may arrive in the second before closing, and that close would hide their showing.
    m_closing.Stop();
    m_rewardOrigin = a_origin;
    // Kept until ClosePanel, even if gains of another origin follow.
    m_emptiedASlot |= a_origin == EGainOrigin::SlottableChests;
    // CoversTutorial reads the origin stored above.
    SetCanvasSortingOrder(TutorialView::Playing() && CoversTutorial() ? TutorialView::kOrderAbove : kSortingOrder);
    m_queue.Add(a_gains, a_origin, a_animName);
    if (a_autoDisplay && !m_isRevealing)
        DisplayCurrentReward();
}

void RewardPanel::DisplayCurrentReward()
{
    if (const auto turn = m_queue.Take()) {
        m_isRevealing = true;
        rewardView->OnDisplay(*turn);
    } else {
        InvokeClosePanel();
    }
}

void RewardPanel::OnClickNext()
{
    // The view lowers this flag when it opens or hides, so repeated taps are ignored.
    if (!rewardView->rewardIsReadyToOpen)
        return;
    if (GetTotalRewardToDisplay() > 0) {
        rewardView->OnClickNext();
    } else {
        if (TutorialView* tutorial = TutorialView::Playing(); tutorial && !CoversTutorial())
            tutorial->SetHighlightActive(true);
        InvokeClosePanel();
    }
    PlayUiSound("NormalClick");
}

void RewardPanel::InvokeClosePanel()
{
    // Lowered now, so that gains arriving during the way out start a new showing instead of only
    // being queued, and OnHide does not hide the view a second time.
    m_isRevealing = false;
    rewardView->OnHide();
    m_closing.Stop();
    m_closing = CallLater(kCloseDelay, {*this, &RewardPanel::ClosePanel});
}

void RewardPanel::ClosePanel()
{
    FireEvent("OnRewardPanelClosed");
    if (std::exchange(m_emptiedASlot, false))
        FireEvent("SlottableChestSetOrder");
    HideSelf();
}

void RewardPanel::SetCanvasSortingOrder(int a_value)
{
    canvas->sortingOrder = a_value;
}

bool RewardPanel::CoversTutorial() const
{
    return m_rewardOrigin == EGainOrigin::LevelUp || m_rewardOrigin == EGainOrigin::ConnectionReward;
}

} // namespace cb
