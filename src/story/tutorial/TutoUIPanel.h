// The overlay that plays one lesson at a time, phase after phase, and holds what the lessons share: a full-screen
// input blocker, the skip button, the speech bubble, the highlighter and a loose card for the hand's animation.
#pragma once

#include "core/panels/UIPanel.h"
#include "match/dialogue/DialogueViews.h"
#include "screens/shared/TutorialView.h"
#include "story/tutorial/TutoPhase.h"

#include <memory>
#include <vector>

namespace cb {

class Button;
class CardDisplayer;
class CardInfoPopupPanel;
class Dialogue;
class HandEditTabPanel;
class MainMenuTabPanel;
class RewardPanel;
class StoryPanel;
class TimelinePanel;
class TutoListenerManager;
class UICardHandEdit;

class TutoUIPanel : public UIPanel, public TutorialView, public TutorialOverlayView {
public:
    struct TutoObjects {
        static void Describe(Type<TutoObjects>& a_type);

        Ref<Dialogue> dialogue;
        Ref<Highlighter> highligter;
    };

    static void Describe(Type<TutoUIPanel>& a_type);
    // Null while the overlay is not loaded.
    static TutoUIPanel* Find();

    void OnDisplay() override;
    void OnHide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    bool IsPhasePlaying() const override { return phaseIsPlaying; }
    void SetHighlightActive(bool a_isActive) override;

    void PlayPhase(std::shared_ptr<TutoPhase> a_asset);
    void NextStep() override;
    void JumpToStep(int a_index);
    void BackStep();
    void HighligterNext();
    bool GainHasTreated();
    void ClaimRewards();
    void DisplayTutoCard(UICardHandEdit* a_from, UICardHandEdit* a_to, int a_loops, float a_duration);
    void SwapCard();
    void Skip();

    void SetActiveNoRaycastImg(bool a_value);
    // What the dialogue asks of the overlay.
    void ShowInputBlocker() override { SetActiveNoRaycastImg(true); }
    bool IsPlayingTutorial() const override { return phaseIsPlaying; }
    void OnGuideSide(bool a_isOnRight) override;
    void DeactivateAllRaycast();
    bool DialogueIsDisplayed() const;
    void StopDialogue();

    static std::vector<TutoPhase::Phase*> GetCurrentPhases(TutoPhase* a_asset);
    static std::vector<const TutoStep*> GetTutoSteps(TutoPhase* a_asset, int a_index);

    TutoPhase* CurrentAsset() const { return m_currentPhase.get(); }
    HandEditTabPanel* HandEdit();
    CardInfoPopupPanel* CardInfo();
    MainMenuTabPanel* Home();

    Ref<TutoListenerManager> listener;
    TutoObjects tutoObjects;
    Ref<Node> noRaycastImg;
    Ref<Button> skipBtn;
    Ref<CardDisplayer> genericCard;

    int currentStep = -1;
    bool phaseIsPlaying = false;

private:
    Task InitTutoStep(std::shared_ptr<TutoPhase> a_asset);
    static void StoreProgress(const TutoPhase& a_asset);
    void SetPanelsRef();

    Ref<RewardPanel> m_rewardPanel;
    Ref<TimelinePanel> m_timelinePanel;
    Ref<HandEditTabPanel> m_handEditTabPanel;
    Ref<CardInfoPopupPanel> m_cardInfoPopupPanel;
    Ref<MainMenuTabPanel> m_mainMenuTabPanel;
    Ref<StoryPanel> m_storyPanel;

    std::shared_ptr<TutoPhase> m_currentPhase;
    std::vector<TutoPhase::Phase*> m_currentPhases;
    Ref<UICardHandEdit> m_uiCardFrom;
    Ref<UICardHandEdit> m_uiCardTo;
    TaskHandle m_start;
    // The reveal that the lesson has closed is still on screen for its way out.
    bool m_revealClosing = false;
    Tween m_cardFlight;
};

} // namespace cb
