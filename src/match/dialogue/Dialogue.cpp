/*
 * Plays queued steps through one animation task at a time. DisplayNextStep takes the front step,
 * DisplayStep compares it with the current one to choose slides or a text fade, and
 * AnimationRoutine runs that choice, calling SwapData while the old content is out of view. When
 * the queue has run out, the current step is replaced by none, and OnAnimationEnd closes the view
 * and moves a playing tutorial on. Whether a step is set in m_curStep is what tells a line that
 * stays from one that leaves.
 */
#include "match/dialogue/Dialogue.h"

#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizedText.h"
#include "core/panels/UIManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cb {

namespace {

constexpr float kBubbleInsetX = 350;
// Together with the inset this leaves 25 free on the far side: a root 1600 wide gives a bubble of
// 1225, and 350 + 1225 = 1575.
constexpr float kBubbleWidthMargin = 375; // taken off the root's width
constexpr float kBubbleInsetY = 25;
constexpr float kBubbleHeight = 150;

// The result serves as both anchor and pivot, so x = 1 means right and y = 1 means top. A value
// outside the enumeration falls back to the bottom left.
Vec2 CornerOf(DialogueData::EPosition a_position)
{
    switch (a_position) {
    case DialogueData::EPosition::BottomLeft:
        return {0, 0};
    case DialogueData::EPosition::BottomRight:
        return {1, 0};
    case DialogueData::EPosition::TopLeft:
        return {0, 1};
    case DialogueData::EPosition::TopRight:
        return {1, 1};
    }
    return {0, 0};
}

// Anchors one axis of a rectangle to an edge of its parent, with its near side a_inset away from that edge.
void InsetFromEdge(AnchoredRect& a_rect, int a_axis, bool a_fromFar, float a_inset, float a_size)
{
    Vec2 min = a_rect.AnchorMin();
    Vec2 max = a_rect.AnchorMax();
    // Both anchors meet on one edge, so the length set below is the real size and does not stretch
    // with the parent.
    min[a_axis] = max[a_axis] = a_fromFar ? 1.0f : 0.0f;
    a_rect.SetAnchors(min, max);
    a_rect.SetLength(a_axis, a_size);
    Vec2 position = a_rect.Position();
    const float pivot = a_rect.Pivot()[a_axis];
    // The position is that of the pivot, so the part of the size between the pivot and the near
    // side is added to the inset. With inset 25, size 150 and pivot 0.5 it is 25 + 75 = 100 from
    // the near edge, or -100 from the far one.
    position[a_axis] = a_fromFar ? -a_inset - a_size * (1 - pivot) : a_inset + a_size * pivot;
    a_rect.SetPosition(position);
}

// The anchor and position place the pin inside the bubble, while bubbleY moves the bubble itself.
// No rotation means that the pin keeps the one it has.
struct PinPlace {
    Vec2 anchor;
    Vec2 position;
    std::optional<float> rotation;
    float bubbleY;
};

// By vertical place, for the left side; the right side mirrors x and the angle.
PinPlace PinPlaceOf(DialogueData::EDialogueYPosition a_yPosition, bool a_isRight)
{
    // The top place puts the pin on the bubble's lower edge and the bubble furthest from its
    // screen edge, at 290; the bottom place does the reverse, at 5. Each side has its own angle,
    // so tune both when changing one.
    switch (a_yPosition) {
    case DialogueData::EDialogueYPosition::top:
        return {{a_isRight ? 1.0f : 0.0f, 0}, {a_isRight ? -14.9f : 14.9f, 15.3f}, a_isRight ? -52.0f : 45.0f, 290};
    case DialogueData::EDialogueYPosition::middle:
        return {{a_isRight ? 1.0f : 0.0f, 0.5f}, {a_isRight ? -2.8f : 2.8f, 0}, std::nullopt, 120};
    case DialogueData::EDialogueYPosition::bottom:
        return {{a_isRight ? 1.0f : 0.0f, 1}, {a_isRight ? -9.6f : 9.6f, -21.5f}, a_isRight ? 42.15f : -34.194f, 5};
    }
    return {};
}

} // namespace

void Dialogue::Describe(Type<Dialogue>& a_type)
{
    a_type.Field("clickZone", &Dialogue::clickZone);
    a_type.Field("safeAreaRtrsf", &Dialogue::safeAreaRtrsf);
    a_type.Field("speechBubbleRtrsf", &Dialogue::speechBubbleRtrsf);
    a_type.Required("speechBubblePinImages", &Dialogue::speechBubblePinImages);
    a_type.Field("speechBubblePinLeftColor", &Dialogue::speechBubblePinLeftColor);
    a_type.Field("speechBubblePinRightColor", &Dialogue::speechBubblePinRightColor);
    a_type.Field("characterRtrsf", &Dialogue::characterRtrsf);
    a_type.Field("characterImg", &Dialogue::characterImg);
    a_type.Field("characterShadow", &Dialogue::characterShadow);
    a_type.Field("fadeImg", &Dialogue::fadeImg);
    a_type.Field("textDisplayer", &Dialogue::textDisplayer);
    a_type.Required("dialogueAnim_Left", &Dialogue::dialogueAnim_Left);
    a_type.Required("dialogueAnim_Right", &Dialogue::dialogueAnim_Right);
    a_type.Field("dialogueAnimObject", &Dialogue::dialogueAnimObject);
    a_type.Field("tapToContinueTxt", &Dialogue::tapToContinueTxt);
    a_type.Action("DisplayNextStep", &Dialogue::DisplayNextStep);
    a_type.Action("StopDialogue", &Dialogue::StopDialogue);
    a_type.Action("CloseDialogue", &Dialogue::CloseDialogue);
}

void Dialogue::OnCreate()
{
    // The tap area stays off until Refresh or SetActiveRaycast turns it on.
    clickZone->GetNode().SetActive(false);
    m_textRctTrsfr = textDisplayer->GetNode().Get<AnchoredRect>();
}

bool Dialogue::isDisplayed() const
{
    // Follows the root node, which AnimationRoutine switches on and CloseDialogue switches off;
    // lines that are only queued do not count as displayed.
    return safeAreaRtrsf->GetNode().IsActive();
}

void Dialogue::AddDialogueData(const DialogueData& a_data)
{
    // Appends behind what is already waiting and starts nothing, so adding the same data twice
    // plays it twice.
    steps.insert(steps.end(), a_data.steps.begin(), a_data.steps.end());
}

void Dialogue::AddDialogueStep(std::shared_ptr<const Sprite> a_sprite, const std::string& a_locKey,
                               DialogueData::EPosition a_imagePosition, DialogueData::EDialogueYPosition a_yPosition)
{
    // The size factor is not given and keeps its default of 1, so these lines get the full bubble
    // width.
    steps.push_back({.sprite = std::move(a_sprite),
                     .locKeyText = Loc(a_locKey),
                     .imagePosition = a_imagePosition,
                     .dialogueYPosition = a_yPosition});
}

void Dialogue::ClearDialogueSteps()
{
    steps.clear();
    m_curStep.reset();
    m_previousStep.reset();
    m_animationTask.Stop();
    // The stopped task may have been halfway through a text fade, which would leave the alpha
    // below 1.
    textDisplayer->TextComponent().SetAlpha(1);
}

void Dialogue::DisplayNextStep()
{
    if (m_animationTask.IsRunning())
        return;
    // With no current line either, DisplayStep returns without starting anything, so a call on an
    // idle dialogue is harmless.
    if (steps.empty()) {
        DisplayStep(std::nullopt);
        return;
    }
    DialogueStep next = std::move(steps.front());
    steps.pop_front();
    DisplayStep(std::move(next));
    PlayUiSound("BubbleAppear");
}

void Dialogue::StopDialogue()
{
    // Must come before DisplayNextStep, which returns at once while the task is running.
    m_animationTask.Stop();
    // A text fade cut short would leave every later line pale.
    textDisplayer->TextComponent().SetAlpha(1);
    if (TutorialOverlayView* overlay = FindOverlay())
        overlay->ShowInputBlocker();
    if (!steps.empty()) {
        DisplayNextStep();
    } else if (m_curStep) {
        DisplayStep(std::nullopt);
    } else {
        // The last line was already on its way out: it ends as if the exit had run to its close.
        OnAnimationEnd();
    }
}

void Dialogue::CloseDialogue()
{
    // The task is stopped before the node is hidden, so no exit clip plays, and the tutorial is
    // not moved on from here.
    ClearDialogueSteps();
    characterImg->sprite = nullptr;
    characterShadow->sprite = nullptr;
    safeAreaRtrsf->GetNode().SetActive(false);
}

void Dialogue::SetActiveRaycast(bool a_value)
{
    clickZone->GetNode().SetActive(a_value);
}

void Dialogue::Refresh(bool a_raycastIsActive, const DialogueStepsHint& a_steps)
{
    // Has to precede the anchor changes below, or the stretched layout could be remembered as the
    // original one.
    RememberTextLayout();
    clickZone->GetNode().SetActive(true);
    clickZone->SetInteractable(a_raycastIsActive);
    if (Image* picture = clickZone->GetNode().Get<Image>())
        picture->pointerTarget = a_raycastIsActive;

    // With several steps the hint also shows when the highlighted buttons can be pressed: count 2,
    // no raycast and a highlighter value of true give a visible hint and no fade. Without a
    // highlighter value, both the hint and the fade stay as they were.
    if (a_steps.count > 1) {
        if (a_steps.highlighterButtonsInteractable) {
            tapToContinueTxt->GetNode().SetActive(a_raycastIsActive || *a_steps.highlighterButtonsInteractable);
            fadeImg->SetActive(false);
        }
    } else {
        tapToContinueTxt->GetNode().SetActive(a_raycastIsActive);
        fadeImg->SetActive(true);
    }

    if (!m_textRctTrsfr)
        return;
    // Asks the node and not the arguments, since the branch above may have left the hint
    // untouched. A visible hint gives the text its original layout; otherwise the text stretches
    // over its whole parent.
    if (tapToContinueTxt->GetNode().IsActive()) {
        m_textRctTrsfr->SetAnchors(m_starAnchorMinTxtBubble, m_starAnchorMaxTxtBubble);
        m_textRctTrsfr->SetPivot(m_starPivotTxtBubble);
    } else {
        m_textRctTrsfr->SetAnchors(Vec2(0), Vec2(1));
        m_textRctTrsfr->SetPivot(Vec2(0.5f));
    }
    m_textRctTrsfr->SetPosition(Vec2(0));
}

void Dialogue::RememberTextLayout()
{
    // Runs once only, so that later calls cannot replace the original layout with one that Refresh
    // has set.
    if (m_rememberedTextLayout || !m_textRctTrsfr)
        return;
    m_rememberedTextLayout = true;
    m_starAnchorMinTxtBubble = m_textRctTrsfr->AnchorMin();
    m_starAnchorMaxTxtBubble = m_textRctTrsfr->AnchorMax();
    m_starPivotTxtBubble = m_textRctTrsfr->Pivot();
}

void Dialogue::DisplayStep(std::optional<DialogueStep> a_step)
{
    // A moved-from optional still counts as filled, so the assignment on the next line is what
    // really empties m_curStep when there is no new step.
    m_previousStep = std::move(m_curStep);
    m_curStep = std::move(a_step);
    if (!m_previousStep && !m_curStep)
        return;

    // The first line has nothing to slide out, so it only comes in. The same sprite in the same
    // corner clears both flags, which selects the text fade. A last line that leaves keeps both
    // set, but with no current step only the exit clip plays.
    bool fadeOut = true;
    bool fadeIn = true;
    if (!m_previousStep) {
        fadeOut = false;
    } else if (m_curStep && m_curStep->sprite == m_previousStep->sprite &&
               m_curStep->imagePosition == m_previousStep->imagePosition) {
        fadeOut = fadeIn = false;
    }
    RememberTextLayout();
    m_animationTask = StartTask(AnimationRoutine(fadeOut, fadeIn));
}

Task Dialogue::AnimationRoutine(bool a_fadeOut, bool a_fadeIn)
{
    // The root may still be hidden from the last close, so it is shown before anything is
    // animated.
    safeAreaRtrsf->GetNode().SetActive(true);
    if (m_curStep && textDisplayer->GetKey() == m_curStep->locKeyText)
        textDisplayer->SetKey(m_curStep->locKeyText);

    if (a_fadeOut && m_previousStep) {
        // Leaving is the entry clip played backwards, on the side of the old step, because
        // SwapData has not yet moved the character.
        co_await PlayClip(m_previousStep->IsOnRightSide() ? dialogueAnim_Right : dialogueAnim_Left, false);
    } else if (!a_fadeOut && !a_fadeIn) {
        // The text is changed at alpha 0, between two fades of 0.2 seconds each, while the
        // character stays in place.
        co_await FadeText(0);
        SwapData();
        co_await FadeText(1);
        if (m_textRctTrsfr)
            m_textRctTrsfr->SetPosition(Vec2(0));
        a_fadeIn = false;
    }

    if (a_fadeIn && m_curStep) {
        SwapData();
        // A text fade that a tap cut short would otherwise leave the new line faint.
        textDisplayer->TextComponent().SetAlpha(1);
        co_await PlayClip(m_curStep->IsOnRightSide() ? dialogueAnim_Right : dialogueAnim_Left, true);
    }

    // The handle is cleared first because OnAnimationEnd can lead to ClearDialogueSteps, which
    // stops the task in the handle: that must not be this routine while it is still executing. It
    // also lets the overlay ask for a next line from there.
    m_animationTask = {};
    OnAnimationEnd();
}

// By real time, whatever the game's time scale, one sample a frame.
Task Dialogue::PlayClip(std::shared_ptr<const Clip> a_clip, bool a_forwards)
{
    m_playback.Start(a_clip, *dialogueAnimObject);
    const float length = m_playback.Length();
    // The clip is held by value in the coroutine, so it stays alive across the frames.
    float time = a_forwards ? 0 : length;
    while (a_forwards ? time < length : time > 0) {
        m_playback.Seek(time);
        m_playback.Sample();
        co_await NextFrame();
        time += (a_forwards ? 1 : -1) * Time::Delta(ETimeBase::Real);
    }
    // Frame steps rarely land on the end, so it is sampled on its own. A clip of 0.5 seconds with
    // frames of 0.2 is sampled at 0, 0.2 and 0.4, then 0.6 leaves the loop and 0.5 is shown. A
    // clip of length 0 gets this sample alone.
    m_playback.Seek(a_forwards ? length : 0);
    m_playback.Sample();
    m_playback.Stop();
}

Task Dialogue::FadeText(float a_to)
{
    Text& text = textDisplayer->TextComponent();
    // Starts from the present alpha, not from a fixed end. From 1 to 0, after 0.05 of the 0.2
    // seconds, the alpha is 1 - 0.25 = 0.75.
    const float from = text.Alpha();
    double elapsed = 0;
    while (elapsed < kTextFadeSeconds) {
        text.SetAlpha(from + (a_to - from) * static_cast<float>(elapsed / kTextFadeSeconds));
        co_await NextFrame();
        elapsed += Time::Delta(ETimeBase::Real);
    }
    text.SetAlpha(a_to);
}

void Dialogue::SwapData()
{
    // Filled on first use, in the order of the images, so that one index serves both lists in
    // SetActivePin.
    if (m_speechBubblePinRtrsfs.empty()) {
        for (const Ref<Image>& pin : speechBubblePinImages)
            m_speechBubblePinRtrsfs.push_back(pin->GetNode().Get<AnchoredRect>());
    }
    if (!m_curStep)
        return;
    const DialogueStep& step = *m_curStep;
    characterImg->sprite = step.sprite;
    characterShadow->sprite = step.sprite;
    textDisplayer->SetKey(step.locKeyText);

    const Vec2 corner = CornerOf(step.imagePosition);
    characterRtrsf->SetAnchors(corner, corner);
    characterRtrsf->SetPivot(corner);
    characterRtrsf->SetPosition(Vec2(0));

    if (speechBubbleRtrsf->GetNode().IsActive()) {
        AnchoredRect& bubble = *speechBubbleRtrsf;
        // The pivot has to be set before the insets, since InsetFromEdge reads it to work out the
        // position.
        bubble.SetPivot(corner);
        bubble.SetPosition(Vec2(0));
        InsetFromEdge(bubble, kAxisX, step.IsOnRightSide(), kBubbleInsetX, safeAreaRtrsf->Width() - kBubbleWidthMargin);
        InsetFromEdge(bubble, kAxisY, corner.y == 1, kBubbleInsetY, kBubbleHeight);
    }
    // Comes after the insets because it replaces the bubble's vertical position with the one that
    // suits the pin.
    SetActivePin(step.imagePosition, step.dialogueYPosition);
    // Works on the width set above: 1225 with a factor of 2 becomes 612.5.
    if (step.divideSizeFactor > 1)
        speechBubbleRtrsf->SetWidth(speechBubbleRtrsf->Width() / step.divideSizeFactor);
    if (TutorialOverlayView* overlay = FindOverlay(); overlay && overlay->IsPlayingTutorial())
        overlay->OnGuideSide(step.IsOnRightSide());
}

void Dialogue::SetActivePin(DialogueData::EPosition a_position, DialogueData::EDialogueYPosition a_yPosition)
{
    for (const Ref<Image>& pin : speechBubblePinImages)
        pin->GetNode().SetActive(false);
    const auto index = static_cast<size_t>(a_yPosition);
    // Without a pin for this place, all pins stay hidden and the bubble keeps its vertical
    // position.
    if (index >= speechBubblePinImages.size())
        return;

    const bool isRight =
        a_position == DialogueData::EPosition::BottomRight || a_position == DialogueData::EPosition::TopRight;
    const bool isTop =
        a_position == DialogueData::EPosition::TopLeft || a_position == DialogueData::EPosition::TopRight;
    const PinPlace place = PinPlaceOf(a_yPosition, isRight);
    Image& pin = *speechBubblePinImages[index];
    if (AnchoredRect* rect = index < m_speechBubblePinRtrsfs.size() ? m_speechBubblePinRtrsfs[index].Get() : nullptr) {
        rect->SetAnchors(place.anchor, place.anchor);
        rect->SetPosition(place.position);
    }
    if (place.rotation)
        pin.GetNode().SetRotation(*place.rotation);
    // A bubble of the top corners hangs from the top edge, so it is measured downwards.
    speechBubbleRtrsf->SetY(isTop ? -place.bubbleY : place.bubbleY);
    // Negating both axes turns the picture by half a turn for the right side, on top of the
    // rotation set above.
    pin.GetNode().SetScale(isRight ? Vec2(-2, -1.2f) : Vec2(2, 1.2f));
    pin.color = speechBubblePinLeftColor;
    pin.GetNode().SetActive(true);
}

void Dialogue::OnAnimationEnd()
{
    // A current step means that a line has just come in and stays until the next request; only an
    // exit goes on from here.
    if (m_curStep)
        return;
    // Closing comes before NextStep, since it clears the queue and would wipe any lines that the
    // tutorial adds in that call.
    CloseDialogue();
    if (TutorialOverlayView* overlay = FindOverlay(); overlay && overlay->IsPlayingTutorial())
        overlay->NextStep();
}

TutorialOverlayView* Dialogue::FindOverlay() const
{
    const Core& core = Core::Instance();
    // Looked up on each call and null when there is no UI manager or no such panel, so every
    // caller tests it.
    return core.uiManager ? core.uiManager->FindPanel<TutorialOverlayView>("TutoUIPanel") : nullptr;
}

} // namespace cb
