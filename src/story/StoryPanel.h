// What lies over the story map: the region's header, the buttons back to the current step, and the steps' pop-ups.
#pragma once

#include "core/panels/UIPanel.h"
#include "playerdata/views/MenuViews.h"

#include <array>

namespace cb {

class AvatarPortraitItem;
class RegionsDisplayer;
class Story_RegionInfo;
class Story_RegionUnlockedPopUp;
class Story_RewardClaimedPopUp;
class Story_TollPopUp;

class StoryPanel : public UIPanel, public StoryView {
public:
    static void Describe(Type<StoryPanel>& a_type);
    // Null outside the start mode.
    static StoryPanel* Find();
    void CheckContent() const override;

    void OnDisplay() override;
    void OnHide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    // a_dir is how far the camera stands to the right of the current step, in map units.
    void DisplaySnapBtn(float a_dir);
    void SnapTolastStep();

    void RewardsHasClaimed(StoryStep* a_step, const std::vector<JsonGains::Gain>& a_gains) override;
    void ReactivateRewardBtn(const StoryStep* a_step) override;
    void TollPaymentHasSuccessed(StoryStep& a_step) override;

    Ref<Story_RegionInfo> regionInfo;
    // The first shows while the camera is to the right of the current step, the second while it is to the left.
    std::vector<Ref<AvatarPortraitItem>> snapBtns;
    float snapBtnDisplayGap = 12; // Map units, on a square screen.
    Ref<Story_TollPopUp> tollPopUp;
    Ref<Story_RewardClaimedPopUp> rewardClaimedPopUp;
    Ref<Story_RegionUnlockedPopUp> regionUnlockedPopUp;

private:
    void Self_AvatarUpdate();
    void HideSnapBtns(bool a_atOnce);
    void ScaleSnapBtn(size_t a_index, bool a_shown, bool a_atOnce);
    void CompleteSteps();

    std::array<bool, 2> m_snapBtnIsShown{};
    std::vector<StoryStep*> m_claimedSteps; // Those whose reward is still being revealed.
};

} // namespace cb
