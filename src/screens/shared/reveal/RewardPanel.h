// The screen on which every gain is revealed, one reward a tap.
#pragma once

#include "core/panels/UIPanel.h"
#include "engine/base/Signal.h"
#include "engine/scene/Task.h"
#include "playerdata/records/RewardRecords.h"
#include "playerdata/views/CollectionViews.h"
#include "screens/shared/reveal/RevealQueue.h"

namespace cb {

class Canvas;
class RewardView;

class RewardPanel : public UIPanel, public RewardRevealView {
public:
    static void Describe(Type<RewardPanel>& a_type);

    void OnUnload() override;
    void OnHide() override;
    void InputRegister() override;
    void InputUnregister() override;

    // Gains that come during a showing wait behind the others.
    void DisplayRewards(const std::vector<JsonGains::Gain>& a_gains, EGainOrigin a_origin,
                        const std::string& a_animName, bool a_autoDisplay) override;
    void DisplayCurrentReward();
    void OnClickNext();
    // Plays the way out, then closes.
    void InvokeClosePanel();
    void ClosePanel();

    // The reward on show is not counted.
    int GetTotalRewardToDisplay() const { return m_queue.Count(); }
    void SetCanvasSortingOrder(int a_value);

    Ref<Canvas> canvas;
    Ref<RewardView> rewardView;
    // Raised when the panel next hides, and then cleared.
    Signal<> onRewardAnimationEnd;

private:
    bool CoversTutorial() const;

    RevealQueue m_queue;
    EGainOrigin m_rewardOrigin = EGainOrigin::None; // Of the latest gains.
    bool m_isRevealing = false;
    bool m_emptiedASlot = false;
    TaskHandle m_closing;
};

} // namespace cb
