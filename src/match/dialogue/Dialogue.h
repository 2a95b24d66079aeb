// Shows a queue of lines, one at a time: a character in a corner of the screen, and a speech bubble beside it. A new
// speaker, or the same one in another corner, slides out and in; the same speaker in the same corner only fades the
// text.
#pragma once

#include "engine/animation/ClipPlayback.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "match/dialogue/DialogueData.h"
#include "match/dialogue/DialogueViews.h"

#include <array>
#include <deque>
#include <optional>

namespace cb {

class AnchoredRect;
class Button;
class Clip;
class Image;
class LocalizedText;
class Text;

class Dialogue : public Component {
public:
    using DialogueStep = DialogueData::DialogueStep;

    static constexpr double kTextFadeSeconds = 0.2;

    static void Describe(Type<Dialogue>& a_type);

    bool isDisplayed() const;
    void AddDialogueData(const DialogueData& a_data);
    // The key is translated at once; a text that is no key later shows as it is.
    void AddDialogueStep(std::shared_ptr<const Sprite> a_sprite, const std::string& a_locKey,
                         DialogueData::EPosition a_imagePosition, DialogueData::EDialogueYPosition a_yPosition);
    void ClearDialogueSteps();
    // Ignored while a line is changing. With nothing queued, the current line leaves and the view closes.
    void DisplayNextStep();
    // Cuts a change short and goes on at once.
    void StopDialogue();
    void CloseDialogue();
    void SetActiveRaycast(bool a_value);
    // The tutorial's say over the tap area and the hint.
    void Refresh(bool a_raycastIsActive, const DialogueStepsHint& a_steps);

    void DisplayStep(std::optional<DialogueStep> a_step);
    void SwapData();
    void SetActivePin(DialogueData::EPosition a_position, DialogueData::EDialogueYPosition a_yPosition);
    void OnAnimationEnd();

    const std::deque<DialogueStep>& Steps() const { return steps; }
    const std::optional<DialogueStep>& CurrentStep() const { return m_curStep; }
    bool IsAnimating() const { return m_animationTask.IsRunning(); }

    Ref<Button> clickZone;
    Ref<AnchoredRect> safeAreaRtrsf;
    Ref<AnchoredRect> speechBubbleRtrsf;
    std::vector<Ref<Image>> speechBubblePinImages; // By EDialogueYPosition.
    Color speechBubblePinLeftColor = kWhite;
    Color speechBubblePinRightColor = kWhite; // Read by nothing: both sides take the left colour.
    Ref<AnchoredRect> characterRtrsf;
    Ref<Image> characterImg;
    Ref<Image> characterShadow;
    Ref<Node> fadeImg;
    Ref<LocalizedText> textDisplayer;
    std::shared_ptr<const Clip> dialogueAnim_Left;
    std::shared_ptr<const Clip> dialogueAnim_Right;
    Ref<Node> dialogueAnimObject;
    Ref<Text> tapToContinueTxt;

    std::deque<DialogueStep> steps;

protected:
    void OnCreate() override;

private:
    Task AnimationRoutine(bool a_fadeOut, bool a_fadeIn);
    Task PlayClip(std::shared_ptr<const Clip> a_clip, bool a_forwards);
    Task FadeText(float a_to);
    void RememberTextLayout();
    TutorialOverlayView* FindOverlay() const;

    std::vector<Ref<AnchoredRect>> m_speechBubblePinRtrsfs;
    std::optional<DialogueStep> m_previousStep;
    std::optional<DialogueStep> m_curStep;
    TaskHandle m_animationTask;
    ClipPlayback m_playback;
    Ref<AnchoredRect> m_textRctTrsfr;
    Vec2 m_starAnchorMinTxtBubble{0};
    Vec2 m_starAnchorMaxTxtBubble{0};
    Vec2 m_starPivotTxtBubble{0};
    bool m_rememberedTextLayout = false;
};

} // namespace cb
