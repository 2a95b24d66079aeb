// The season's railway: an engine runs up to the player's tickets, and halts at each stage until it is claimed.
#pragma once

#include "core/panels/UIPanel.h"
#include "engine/animation/Curve.h"
#include "playerdata/views/CollectionViews.h"

#include <deque>
#include <optional>

namespace cb {

class AnchoredRect;
class ScrollView;
class Slider;
class Text;
class Timeline;
class TimelineItemUI;

class TimelinePanel : public UIPanel, public TimelineView {
public:
    static void Describe(Type<TimelinePanel>& a_type);

    void OnDisplay() override;
    bool Prepare() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    void RefreshTimeline();
    // Null beyond the stages.
    TimelineItemUI* GetTimelineItemUiById(int a_index) const;
    void ClaimRewards();
    void ClaimRewardsCallback(bool a_success) override;
    void ClosePanel();

    Ref<Text> titleText;
    Ref<AnchoredRect> timelineRtrsf;
    Ref<TimelineItemUI> timelineItemTemplate;
    Ref<Slider> progressSlider;
    Ref<Text> currentProgressValueText;
    Ref<ScrollView> timelineScrollRect;
    Ref<Node> emptyNotice;

    bool playRewardAnim = false; // The engine stands at a stage that it has offered.
    bool remainsRewardsToClaim = false;

private:
    struct AnimationStep {
        float minProgressValue = 0;
        float maxProgressValue = 0;
        std::optional<int> stage; // Where it ends, if at one.
        float elapsed = 0;
    };

    void Update() override { UpdateAnimation(); }
    void DisplayTimeline(std::shared_ptr<Timeline> a_timeline);
    void DisplayStages();
    void ShowProgress(float a_progress);
    float ProgressOf(int32_t a_tickets) const;
    void PrepareAnimation();
    void UpdateAnimation();
    void HaltAtStage(int a_stage);
    void AnnounceNewTimeline();

    Curve m_locoAnimationCurve = Curve::EaseInOut({0, 0}, {1, 1});
    std::shared_ptr<Timeline> m_timeline;
    std::vector<Ref<TimelineItemUI>> m_items;
    std::deque<AnimationStep> m_animSteps; // The first is the current one.
    // The claim that is under way; the screen may be closed or redrawn before its answer.
    std::shared_ptr<Timeline> m_claimedTimeline;
    int m_claimedStage = 0;
};

} // namespace cb
