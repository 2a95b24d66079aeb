/*
 * Holds a queue of dialogue lines and shows them one at a time. DisplayNextStep takes the front
 * line and passes it to DisplayStep, which shows the bubble and lets SwapData fill in and lay out
 * the picture and the text. An empty queue reaches DisplayStep as null, which closes the bubble
 * and moves a playing lesson on through the overlay's NextStep. Lines therefore have to be added
 * before DisplayNextStep is called for them. The safe area's node serves as the shown or hidden
 * state, while the tap area is switched separately.
 */
#include "story/tutorial/TutoBubble.h"

#include "core/audio/AudioManager.h"
#include "core/localization/LocalizedText.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "story/tutorial/TutoPhase.h"
#include "story/tutorial/TutoUIPanel.h"

namespace cb {
namespace {

using EPosition = TutoDialogueData::EPosition;

constexpr float kSideInset = 320; // The guide's room beside the bubble.
constexpr float kEdgeInset = 24;
constexpr float kBubbleHeight = 150;

bool IsOnLeft(EPosition a_position)
{
    return a_position == EPosition::BottomLeft || a_position == EPosition::TopLeft;
}

bool IsAtBottom(EPosition a_position)
{
    return a_position == EPosition::BottomLeft || a_position == EPosition::BottomRight;
}

} // namespace

void TutoDialogueData::DialogueStep::Describe(Type<DialogueStep>& a_type)
{
    a_type.Field("sprite", &DialogueStep::sprite);
    a_type.Required("locKeyText", &DialogueStep::locKeyText);
    a_type.Field("imagePosition", &DialogueStep::imagePosition);
    a_type.Field("dialogueYPosition", &DialogueStep::dialogueYPosition);
    a_type.Field("divideSizeFactor", &DialogueStep::divideSizeFactor);
}

void TutoDialogueData::Describe(Type<TutoDialogueData>& a_type)
{
    a_type.Field("steps", &TutoDialogueData::steps);
}

void TutoBubble::Describe(Type<TutoBubble>& a_type)
{
    a_type.Field("clickZone", &TutoBubble::clickZone);
    a_type.Field("safeAreaRtrsf", &TutoBubble::safeAreaRtrsf);
    a_type.Field("speechBubbleRtrsf", &TutoBubble::speechBubbleRtrsf);
    a_type.Field("characterRtrsf", &TutoBubble::characterRtrsf);
    a_type.Field("characterImg", &TutoBubble::characterImg);
    a_type.Field("fadeImg", &TutoBubble::fadeImg);
    a_type.Field("textDisplayer", &TutoBubble::textDisplayer);
    a_type.Field("tapToContinueTxt", &TutoBubble::tapToContinueTxt);
    a_type.Action("DisplayNextStep", &TutoBubble::DisplayNextStep);
    a_type.Action("StopDialogue", &TutoBubble::StopDialogue);
}

void TutoBubble::OnCreate()
{
    clickZone->GetNode().SetActive(false);
}

bool TutoBubble::IsDisplayed() const
{
    return safeAreaRtrsf->GetNode().IsActive();
}

void TutoBubble::AddDialogueData(const TutoDialogueData& a_data)
{
    // Appends behind lines that still wait; nothing shows until DisplayNextStep is called.
    m_steps.insert(m_steps.end(), a_data.steps.begin(), a_data.steps.end());
}

void TutoBubble::ClearDialogueSteps()
{
    m_steps.clear();
    // The bubble itself stays on screen here, which is why DisplayStep also asks IsDisplayed
    // before it decides that there is nothing to close.
    m_curStep.reset();
}

void TutoBubble::DisplayNextStep()
{
    if (m_steps.empty())
        return DisplayStep(nullptr);
    // A copy, because pop_front destroys the queued line and a reference to it would dangle.
    const TutoDialogueData::DialogueStep line = m_steps.front();
    m_steps.pop_front();
    DisplayStep(&line);
    PlayUiSound("BubbleAppear");
}

void TutoBubble::StopDialogue()
{
    // Comes before DisplayNextStep, which may itself close the bubble and call NextStep on this
    // same overlay.
    if (TutoUIPanel* overlay = TutoUIPanel::Find())
        overlay->ShowInputBlocker();
    DisplayNextStep();
}

void TutoBubble::CloseDialogue()
{
    // Lines still waiting are dropped too, and the lesson is not moved on: that is left to
    // DisplayStep.
    ClearDialogueSteps();
    characterImg->sprite = nullptr;
    safeAreaRtrsf->GetNode().SetActive(false);
}

void TutoBubble::SetActiveRaycast(bool a_value)
{
    clickZone->GetNode().SetActive(a_value);
}

void TutoBubble::Refresh(bool a_raycastIsActive, const std::vector<const TutoStep*>* a_steps)
{
    // The node stays active whatever the argument; only its reaction to presses changes.
    // SetActiveRaycast, by contrast, switches the whole node.
    clickZone->GetNode().SetActive(true);
    clickZone->SetInteractable(a_raycastIsActive);
    if (Image* picture = clickZone->GetNode().Get<Image>())
        picture->pointerTarget = a_raycastIsActive;

    // A highlight matters here only beside another step of the same phase; null or a single step
    // takes the other branch. The first highlight found decides: the backdrop goes, and the hint
    // shows if either the bubble or the highlight's areas can be pressed. With a_raycastIsActive
    // false and btnsInteractable true, the hint still shows.
    if (a_steps && a_steps->size() > 1) {
        for (const TutoStep* step : *a_steps) {
            if (step->eGenericType != TutoStep::EGenericType::highligter)
                continue;
            tapToContinueTxt->SetActive(a_raycastIsActive || step->highligterData.settings.raycast.btnsInteractable);
            fadeImg->SetActive(false);
            break;
        }
    } else {
        tapToContinueTxt->SetActive(a_raycastIsActive);
        fadeImg->SetActive(true);
    }
}

void TutoBubble::DisplayStep(const TutoDialogueData::DialogueStep* a_line)
{
    if (!a_line) {
        // Read before the reset below. With no line and no bubble on show, the early return keeps
        // a stray call from moving the lesson a step on.
        const bool hadLine = m_curStep.has_value();
        m_curStep.reset();
        if (!hadLine && !IsDisplayed())
            return;
        // The last line has gone: the lesson goes on.
        CloseDialogue();
        // The bubble is closed before this, since closing empties the queue and would wipe any
        // lines that the next step had just added.
        if (TutoUIPanel* overlay = TutoUIPanel::Find(); overlay && overlay->IsPlayingTutorial())
            overlay->NextStep();
        return;
    }
    m_curStep = *a_line;
    safeAreaRtrsf->GetNode().SetActive(true);
    SwapData(*a_line);
}

void TutoBubble::SwapData(const TutoDialogueData::DialogueStep& a_line)
{
    characterImg->sprite = a_line.sprite;
    // A line without a picture hides the guide, but the layout below still keeps its room free.
    characterImg->GetNode().SetActive(a_line.sprite != nullptr);
    textDisplayer->SetKey(a_line.locKeyText);

    const bool left = IsOnLeft(a_line.imagePosition);
    const bool bottom = IsAtBottom(a_line.imagePosition);
    // Used as both anchor and pivot, so position 0 puts the picture's own corner in the matching
    // corner of its parent: BottomLeft gives (0, 0), TopRight gives (1, 1).
    const Vec2 corner(left ? 0.0f : 1.0f, bottom ? 0.0f : 1.0f);
    characterRtrsf->SetAnchors(corner, corner);
    characterRtrsf->SetPivot(corner);
    characterRtrsf->SetPosition(Vec2(0));

    float width = safeAreaRtrsf->Width() - kSideInset - kEdgeInset;
    // A safe area 1000 wide leaves 1000 - 320 - 24 = 656, and a factor of 2 makes that 328.
    // Factors of 1 or less, zero included, change nothing, so the bubble is never widened or
    // divided by zero.
    if (a_line.divideSizeFactor > 1)
        width /= a_line.divideSizeFactor;
    speechBubbleRtrsf->SetAnchors(corner, corner);
    speechBubbleRtrsf->SetPivot(corner);
    speechBubbleRtrsf->SetBaseSize({width, kBubbleHeight});
    // Offsets point inward from the corner: x is 320 from the left or -320 from the right, y is 96
    // up from the bottom or -96 down from the top.
    speechBubbleRtrsf->SetPosition({left ? kSideInset : -kSideInset, bottom ? kEdgeInset + 72 : -kEdgeInset - 72});
}

} // namespace cb
