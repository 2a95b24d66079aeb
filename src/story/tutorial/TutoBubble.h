// The speech bubble that a lesson talks through: a guide in a corner of the screen and, beside it, one line at a time
// from a queue. A tap shows the next line; once the last one has gone, the lesson goes on.
#pragma once

#include "engine/scene/Component.h"
#include "story/tutorial/TutoDialogue.h"

#include <deque>
#include <optional>

namespace cb {

class AnchoredRect;
class Button;
class Image;
class LocalizedText;

class TutoBubble : public Component, public TutoDialogue {
public:
    static void Describe(Type<TutoBubble>& a_type);

    bool IsDisplayed() const override;
    void AddDialogueData(const TutoDialogueData& a_data) override;
    void ClearDialogueSteps() override;
    void DisplayNextStep() override;
    void StopDialogue() override;
    void CloseDialogue() override;
    void SetActiveRaycast(bool a_value) override;
    void Refresh(bool a_raycastIsActive, const std::vector<const TutoStep*>* a_steps) override;

    Ref<Button> clickZone;
    Ref<AnchoredRect> safeAreaRtrsf;
    Ref<AnchoredRect> speechBubbleRtrsf;
    Ref<AnchoredRect> characterRtrsf;
    Ref<Image> characterImg;
    Ref<Node> fadeImg;
    Ref<LocalizedText> textDisplayer;
    Ref<Node> tapToContinueTxt;

protected:
    void OnCreate() override;

private:
    void DisplayStep(const TutoDialogueData::DialogueStep* a_line);
    void SwapData(const TutoDialogueData::DialogueStep& a_line);

    std::deque<TutoDialogueData::DialogueStep> m_steps;
    std::optional<TutoDialogueData::DialogueStep> m_curStep;
};

} // namespace cb
