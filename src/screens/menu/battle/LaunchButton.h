// Queues for the selected match, and turns into Cancel meanwhile. A group's members wait for their leader instead.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/TempStorage.h"

namespace cb {

class Image;
class StoryStep;

class LaunchButton : public Component {
public:
    static void Describe(Type<LaunchButton>& a_type);

    // With a step the button plays that step; with none, the selected battle match.
    void SetStoryMatchInfo(const StoryStep* a_step);
    void OnLaunchClicked();
    void OnCancelMatchmakingClicked();
    void UpdatePlayButtonState();
    void UpdateButton(bool a_play, bool a_waitLeader, bool a_cancel);
    void StartWaitingMatchmakingRoutine();
    void StopWaitingMatchmakingRoutine() { m_waitingMatchmakingRoutine.Stop(); }

    Ref<Node> playButton;
    Ref<Node> waitLeaderButton;
    Ref<Node> cancelButton;
    float matchFallbackTiming = 15;         // seconds
    Ref<Image> matchItemActiveBackground;   // optional
    Ref<Image> matchItemInactiveBackground; // optional
    EMatchType matchType = EMatchType::Battle;

private:
    void OnEnable() override;
    void OnDisable() override;

    // Each tells whether it sent its request.
    bool RequestBattleMatch(const MatchRecord& a_match);
    bool RequestStoryMatch(const MatchRecord& a_match);

    Task OfferFallbackLater();
    void PlayAcceptedFallback();

    TaskHandle m_waitingMatchmakingRoutine;
    std::shared_ptr<TempStorage::MatchInfo> m_selectedMatchInfo;
    const StoryStep* m_step = nullptr;
};

} // namespace cb
