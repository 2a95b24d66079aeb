/*
 * Puts a frame on a tutorial target, takes the player's press in its place and passes on to the
 * next phase. Display may wait first; it then fades the frame in, while SetSelectorPosition starts
 * the flight to the target. PlaceFrame measures the target anew at each call, and LateUpdate calls
 * it so that the frame follows a target that moves. A press runs ClickItem, then Next, which hands
 * over to TutoUIPanel. Buttons disabled for a highlight are kept in a list until
 * ReactivateBtnRaycast gives them back.
 */
#include "story/tutorial/Highlighter.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/Logger.h"
#include "core/audio/AudioManager.h"
#include "core/panels/UIManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "story/tutorial/TutoUIPanel.h"

namespace cb {
namespace {

constexpr float kHandHideSeconds = 0.1f;
constexpr double kBumpSeconds = 0.1;

// The corners are blended separately, so place and size change together: at 0.5, an edge going
// from 10 to 30 stands at 20.
Rect Blend(const Rect& a_from, const Rect& a_to, float a_progress)
{
    return {Lerp(a_from.min, a_to.min, a_progress), Lerp(a_from.max, a_to.max, a_progress)};
}

} // namespace

void Highlighter::RaycastSettings::Describe(Type<RaycastSettings>& a_type)
{
    a_type.Field("displayBlocks", &RaycastSettings::displayBlocks);
    a_type.Field("btnsInteractable", &RaycastSettings::btnsInteractable);
}

void Highlighter::HandSettings::Describe(Type<HandSettings>& a_type)
{
    a_type.Field("display", &HandSettings::display);
    a_type.Field("playAnimation", &HandSettings::playAnimation);
    a_type.Field("angle", &HandSettings::angle);
    a_type.Field("offset", &HandSettings::offset);
}

void Highlighter::Settings::Describe(Type<Settings>& a_type)
{
    a_type.Field("transitionDuration", &Settings::transitionDuration);
    a_type.Field("raycast", &Settings::raycast);
    a_type.Field("hand", &Settings::hand);
    a_type.Field("btnsToDeactivatedNames", &Settings::btnsToDeactivatedNames);
}

void Highlighter::FullData::Describe(Type<FullData>& a_type)
{
    a_type.Field("rectTrsfrName", &FullData::rectTrsfrName);
    a_type.Field("settings", &FullData::settings);
}

void Highlighter::Describe(Type<Highlighter>& a_type)
{
    a_type.Field("content", &Highlighter::content);
    a_type.Field("hand", &Highlighter::hand);
    a_type.Field("clickItemBtn", &Highlighter::clickItemBtn);
    a_type.Field("raycastBtns", &Highlighter::raycastBtns);
    a_type.Action("ClickItem", &Highlighter::ClickItem);
    a_type.Action("Next", &Highlighter::Next);
    a_type.Action("SnapToLastStep", &Highlighter::SnapToLastStep);
}

void Highlighter::OnCreate()
{
    m_canvasGroup = GetNode().Get<CanvasGroup>();
    m_handAnim = hand ? hand->GetNode().Get<ClipPlayer>() : nullptr;
    Core::Instance().eventManager->RegisterEvent("SnapToLastStep", *this, &Highlighter::SnapToLastStep);
}

void Highlighter::OnDestroy()
{
    // The disabled buttons belong to other nodes and would stay dead once this list is gone.
    ReactivateBtnRaycast();
    Core::Instance().eventManager->UnregisterAll(*this);
}

void Highlighter::OnDisable()
{
    Logger::Log("Disable", "Highlighter");
}

AnchoredRect& Highlighter::Rtrsf()
{
    return AnchoredRect::Of(GetNode());
}

// Showing.

void Highlighter::Display(bool a_value, const Settings& a_settings, const TutoRef::Object& a_target,
                          double a_waitDuration)
{
    // Kept for ClickItem, since the target's description isn't stored.
    m_soundName = a_target.audioToPlayAfterClick;
    // The panel is just a condition here: if it isn't found, no buttons are disabled for this
    // highlight.
    if (UIPanel* panel = Core::Instance().uiManager->FindPanel(a_target.uiPanelName))
        SetDeactivationRaycastBtn(panel, a_settings);
    // An earlier wait would otherwise end later and put its own target over this one.
    m_displayTask.Stop();
    if (a_waitDuration <= 0) {
        SetSelectorPosition(a_target.rectTransform, a_settings);
        Display(a_value, a_settings);
    } else {
        m_displayTask = StartTask(DisplayTask(a_value, a_settings, a_target.rectTransform, a_waitDuration));
    }
}

// The settings are copied and the target is held by a Ref, because the caller's references may be
// gone when the wait ends.
Task Highlighter::DisplayTask(bool a_value, Settings a_settings, Ref<AnchoredRect> a_target, double a_waitDuration)
{
    // Looked up at each check, as the overlay may close or its phase may end during the wait.
    const auto isPlaying = [] {
        const TutoUIPanel* overlay = TutoUIPanel::Find();
        return overlay && overlay->phaseIsPlaying;
    };
    clickItemBtn->SetInteractable(false);
    if (TutoUIPanel* overlay = TutoUIPanel::Find())
        overlay->SetActiveNoRaycastImg(true);
    const double start = Time::Seconds();
    // The wait ends when its time is up, or in the first frame that finds no phase playing.
    while (Time::Seconds() - start < a_waitDuration && isPlaying())
        co_await NextFrame();

    clickItemBtn->SetInteractable(true);
    TutoUIPanel* overlay = TutoUIPanel::Find();
    // When this is true the overlay was found, so the pointer needs no test of its own in this
    // branch.
    if (isPlaying()) {
        overlay->SetActiveNoRaycastImg(false);
        Display(a_value, a_settings);
        SetSelectorPosition(a_target, a_settings);
    } else {
        // The lesson ended or was skipped meanwhile.
        Clear();
        if (overlay)
            overlay->DeactivateAllRaycast();
    }
}

void Highlighter::Display(bool a_value, const Settings& a_settings)
{
    if (!m_canvasGroup)
        m_canvasGroup = GetNode().Get<CanvasGroup>();
    m_transitionDuration = a_settings.transitionDuration;
    // Without these stops, an old fade would fight the new one, and a hand still due from the last
    // highlight could appear on this one.
    m_fade.Kill();
    m_handDelay.Stop();
    if (m_canvasGroup) {
        CanvasGroup& group = *m_canvasGroup;
        // The fade starts from the present alpha, so turning back halfway makes no jump.
        m_fade = TweenValue(group, group.alpha, a_value ? 1.0f : 0.0f, m_transitionDuration,
                            [&group](float a_alpha) { group.alpha = a_alpha; });
    }
    // Hiding lowers the alpha but leaves the content active and the frame following its target;
    // Clear is what ends both.
    if (!a_value) {
        HideHand();
        return;
    }
    content->GetNode().SetActive(true);
    clickItemBtn->SetInteractable(true);
    // The hand starts to appear once the frame has finished its flight, which takes the same time.
    if (a_settings.hand.display)
        m_handDelay = CallLater(m_transitionDuration, {*this, [this] { DisplayHand(); }});
    else
        HideHand();
    if (a_settings.hand.playAnimation)
        PlayHandAnim();
    else
        StopHandAnim();
    SetRaycastImgSettings(a_settings.raycast);
}

void Highlighter::SetSelectorPosition(AnchoredRect* a_target, const Settings& a_settings)
{
    // The frame grows out of nothing where it stands into the target's outline; one that was hidden starts on it.
    const AnchoredRect& frame = Rtrsf();
    // Read before m_following is set below, or a frame that was hidden would count as shown.
    const bool wasShown = m_following && IsContentActive();
    // The position is relative to the parent's centre, while TargetRect gives the parent's local
    // space. With that centre at 100, a position of 20 becomes 120 here, and PlaceFrame subtracts
    // the 100 again.
    m_flightFrom = Rect::FromCenter(frame.Position() + frame.ParentRect().Center(), frame.Size());
    m_startsOnTarget = !wasShown;
    m_rectTargetTransform = a_target;
    m_following = true;
    m_flight = 0;
    m_flightTween.Kill();
    // Without a duration, m_flight is 1 at once and the PlaceFrame below lands the frame in this
    // same call.
    if (a_settings.transitionDuration > 0)
        m_flightTween = TweenValue(*this, 0.0f, 1.0f, a_settings.transitionDuration,
                                   [this](float a_progress) { m_flight = a_progress; });
    else
        m_flight = 1;
    PlaceFrame();

    if (hand) {
        Node& handNode = hand->GetNode();
        handNode.SetRotation(a_settings.hand.angle);
        handNode.SetScale(Vec2(1));
        AnchoredRect::Of(handNode).SetPosition(a_settings.hand.offset);
    }
}

// Converts the target's outline from the screen to the space of the frame's parent. It returns
// false and leaves a_rect alone when there is no target, when the target is hidden or when the
// parent has no rectangle.
bool Highlighter::TargetRect(Rect& a_rect) const
{
    const AnchoredRect* target = m_rectTargetTransform;
    const Node* parent = GetNode().Parent();
    const AnchoredRect* space = parent ? AnchoredRect::Find(*parent) : nullptr;
    if (!target || !space || !target->GetNode().IsActiveInTree())
        return false;
    const Rect screen = target->ScreenRect();
    const Vec2 low = space->ScreenToLocal(screen.min);
    const Vec2 high = space->ScreenToLocal(screen.max);
    // The conversion may swap the corners, so they are sorted: (10, 80) and (60, 20) give a
    // minimum of (10, 20) and a maximum of (60, 80).
    a_rect = {glm::min(low, high), glm::max(low, high)};
    return true;
}

void Highlighter::PlaceFrame()
{
    Rect target;
    if (!TargetRect(target))
        return;
    AnchoredRect& frame = Rtrsf();
    // The flag stays set until the target can be measured, which may be some frames after
    // SetSelectorPosition. From then on start and goal agree, and the frame just grows in place.
    if (std::exchange(m_startsOnTarget, false))
        m_flightFrom = target;
    // The goal is measured afresh, so a moving target bends the flight, and at 1 the frame lies
    // exactly on it.
    const Rect rect = Blend(m_flightFrom, target, m_flight);
    frame.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    frame.SetPivot(Vec2(0.5f));
    frame.SetBaseSize(rect.Size());
    frame.SetPosition(rect.Center() - frame.ParentRect().Center());
    // The scale comes on top of the blended size: at 0.25 the frame is drawn at a quarter of it.
    GetNode().SetScale(Vec2(m_flight));
}

void Highlighter::LateUpdate()
{
    // A target that is gone leaves the frame where it last stood.
    if (m_following && content && content->GetNode().IsActive())
        PlaceFrame();
}

void Highlighter::SnapToLastStep()
{
    // The map has moved under the frame: it lands on the target at once.
    m_flightTween.Kill();
    // The tween had to be stopped first, or its next step would write its own progress over this.
    m_flight = 1;
    PlaceFrame();
}

// Pressing.

void Highlighter::SetDeactivationRaycastBtn(UIPanel*, const Settings& a_settings)
{
    // What the previous highlight disabled is given back first.
    ReactivateBtnRaycast();
    for (const std::string& name : a_settings.btnsToDeactivatedNames) {
        TutoRef::Button* group = Core::Instance().uiManager->GetTutoRefButtons(name);
        if (!group)
            continue;
        m_deactivateRaycastBtns.push_back(group);
        for (const Ref<Button>& button : group->buttons) {
            // A button that was already disabled is not listed, so ReactivateBtnRaycast can't
            // enable it by mistake.
            if (button && button->IsInteractable()) {
                button->SetInteractable(false);
                m_disabledButtons.push_back(button);
            }
        }
    }
}

void Highlighter::SetRaycastImgSettings(const RaycastSettings& a_raycast)
{
    for (const Ref<Button>& block : raycastBtns) {
        if (!block)
            continue;
        block->GetNode().SetActive(a_raycast.displayBlocks);
        // Blocks can be shown without taking presses, but hidden ones are disabled whatever
        // btnsInteractable says.
        block->SetInteractable(a_raycast.displayBlocks && a_raycast.btnsInteractable);
    }
}

void Highlighter::SetActiveContent(bool a_value)
{
    if (content)
        content->GetNode().SetActive(a_value);
}

bool Highlighter::IsContentActive() const
{
    return content && content->GetNode().IsActive();
}

// The lists are emptied at the end, so a repeated call does nothing. The Refs are tested because a
// button may have gone since it was disabled.
void Highlighter::ReactivateBtnRaycast()
{
    for (const Ref<Button>& button : m_disabledButtons) {
        if (button)
            button->SetInteractable(true);
    }
    m_disabledButtons.clear();
    m_deactivateRaycastBtns.clear();
}

// This also gives back the buttons that the highlight disabled, even when there is no hand.
void Highlighter::HideHand()
{
    ReactivateBtnRaycast();
    if (hand) {
        Image& image = *hand;
        KillTweens(image);
        TweenValue(image, image.Alpha(), 0.0f, kHandHideSeconds, [&image](float a_alpha) { image.SetAlpha(a_alpha); });
    }
}

void Highlighter::DisplayHand()
{
    DisplayHand(true);
}

void Highlighter::DisplayHand(bool a_value)
{
    if (!a_value)
        return HideHand();
    if (hand) {
        Image& image = *hand;
        KillTweens(image);
        // The duration is the one that Display stored, as the delayed call comes without settings.
        TweenValue(image, image.Alpha(), 1.0f, m_transitionDuration,
                   [&image](float a_alpha) { image.SetAlpha(a_alpha); });
    }
}

void Highlighter::PlayHandAnim()
{
    // A clip that is already running goes on, so the hand doesn't jump back to its start.
    if (m_handAnim && !m_handAnim->IsPlaying())
        m_handAnim->Play();
}

void Highlighter::StopHandAnim()
{
    // A bob stopped halfway would leave the hand off the place that its highlight gives it.
    if (m_handAnim) {
        m_handAnim->SampleAt(0);
        m_handAnim->Stop();
    }
}

void Highlighter::Clear()
{
    m_displayTask.Stop();
    // A wait that is cut short must not leave the press area dead for the next highlight.
    clickItemBtn->SetInteractable(true);
    if (IsContentActive()) {
        m_transitionDuration = 0.5f;
        HideHand();
        SetActiveContent(false);
    }
    // The next SetSelectorPosition then treats the frame as hidden and starts it on its target.
    m_following = false;
    // Needed for inactive content, where the HideHand above is skipped.
    ReactivateBtnRaycast();
}

void Highlighter::ClickItem()
{
    // Taking the name out makes the sound play once for each Display, however often the area is
    // pressed.
    if (!m_soundName.empty())
        PlayUiSound(std::exchange(m_soundName, {}));
    // A target that is gone or has no button moves on at once, without the bump.
    Button* button = m_rectTargetTransform ? m_rectTargetTransform->GetNode().Get<Button>() : nullptr;
    if (!button)
        return Next();
    button->PlayPressLook();
    if (auto* clip = button->GetNode().Get<ClipPlayer>())
        clip->Play();
    // A second press during the bump counts once.
    clickItemBtn->SetInteractable(false);
    m_bump.Stop();
    m_bump = CallLater(kBumpSeconds, {*this, [this] { WaitBumpBtn(); }});
}

void Highlighter::WaitBumpBtn()
{
    // Done before Next, so that if the next phase disables the press area for a wait, that setting
    // stands.
    clickItemBtn->SetInteractable(true);
    HideHand();
    Next();
}

void Highlighter::Next()
{
    // The buttons are given back before the overlay moves on, so the next phase can disable its
    // own from a clean start.
    HideHand();
    if (TutoUIPanel* overlay = TutoUIPanel::Find())
        overlay->HighligterNext();
}

} // namespace cb
