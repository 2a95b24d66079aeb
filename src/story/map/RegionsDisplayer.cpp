/*
 * Moves the camera and the player's portrait over the strip of regions. UpdateCurrentRegionID
 * waits for the progression and centres the strip; when loading ends, InitCam makes the first
 * placement, and until then FollowProgression does nothing. The camera is moved through
 * MoveCamera, which keeps it in bounds, while Scroll also recentres the strip when the camera
 * enters another region. A new layout reports how far the centre region moved, and the camera
 * moves as far, so that the view doesn't jump. Both camera and portrait aim for m_currentStep.
 */
#include "story/map/RegionsDisplayer.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/modes/AbstractMode.h"
#include "core/modes/ModeManager.h"
#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Type.h"
#include "playerdata/Announce.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/story/StoryManager.h"
#include "screens/shared/avatar/AvatarPortraitItem.h"
#include "story/StoryPanel.h"
#include "story/map/RegionObject.h"
#include "story/map/RegionStrip.h"
#include "story/map/StepObject.h"
#include "story/overlay/Story_RegionInfo.h"
#include "story/overlay/Story_RegionUnlockedPopUp.h"

namespace cb {
namespace {

constexpr float kRestingSpeed = 0.01f; // pixels a frame
constexpr float kRightEdgeMargin = 1;  // map units
constexpr float kFarAway = 50;         // map units
constexpr float kPortraitSeconds = 0.5f;
constexpr float kPortraitAboveReward = 70;
constexpr float kPortraitAboveStep = 100;

StoryManager& Story()
{
    return *Core::Instance().storyManager;
}

float XOf(const StepObject& a_view)
{
    return a_view.GetNode().WorldPosition().x;
}

// The sign tells where the camera is: positive to the right of the current step, negative to the
// left, and zero once it has snapped to it.
void DisplaySnapBtn(float a_dir)
{
    if (StoryPanel* panel = StoryPanel::Find())
        panel->DisplaySnapBtn(a_dir);
}

void AnnounceRegion(const StoryRegion& a_region)
{
    if (StoryPanel* panel = StoryPanel::Find()) {
        panel->regionUnlockedPopUp->AddToDisplay(a_region.staticData.preview, a_region.staticData.label);
        panel->regionUnlockedPopUp->Display();
    }
}

} // namespace

void RegionsDisplayer::Describe(Type<RegionsDisplayer>& a_type)
{
    a_type.Field("cam", &RegionsDisplayer::cam);
    a_type.Field("strip", &RegionsDisplayer::strip);
    a_type.Field("playerPortraitItem", &RegionsDisplayer::playerPortraitItem);
    a_type.Field("inertiaDamping", &RegionsDisplayer::inertiaDamping);
    a_type.Field("camMoveXDuration", &RegionsDisplayer::camMoveXDuration);
    a_type.Action("CentreOnRegion", &RegionsDisplayer::CentreOnRegion);
}

RegionsDisplayer* RegionsDisplayer::Find()
{
    const AbstractMode* mode = Core::Instance().modeManager->CurrentMode();
    return mode ? mode->GetNode().GetInChildren<RegionsDisplayer>() : nullptr;
}

void RegionsDisplayer::OnCreate()
{
    // The size is half of the height in view, so one region fills the screen from top to bottom.
    cam->size = RegionObject::kRegionHeight / 2;
    playerPortraitItem->GetNode().SetUniformScale(0);
    strip->onReplaced.Connect(*this, [this](float a_shift) { MoveCamera(CameraX() + a_shift); });
    strip->onUnloading.Connect(*this, &RegionsDisplayer::RescuePortrait);
    strip->onLoadingEnded.Connect(*this, &RegionsDisplayer::OnLoadingEnded);

    EventManager& events = *Core::Instance().eventManager;
    // Both events lead to the same method, which returns early when the current step hasn't
    // changed.
    events.RegisterEvent("RewardHasClaimed", *this, &RegionsDisplayer::FollowProgression);
    events.RegisterEvent("PlayerStoryProgressionTreated", *this, &RegionsDisplayer::FollowProgression);
    events.RegisterEvent("Self_AvatarUpdate", *this, &RegionsDisplayer::Self_AvatarUpdate);
}

void RegionsDisplayer::Update()
{
    // Scroll stores the damped value, so the speed falls from frame to frame: at a damping of 0.9,
    // 20 pixels become 18, then 16.2, and drop below the resting speed after about 73 frames.
    if (m_useInertia && std::abs(m_lastScrollValue) > kRestingSpeed)
        Scroll(m_lastScrollValue * inertiaDamping, false, true);
    else
        MoveCamera(CameraX()); // The bounds follow the window's shape.
}

void RegionsDisplayer::SetCovered(bool a_isCovered)
{
    cam->SetEnabled(!a_isCovered);
    // Otherwise a glide begun earlier would go on while the map is out of view.
    ResetScrollInertia();
}

StepObject* RegionsDisplayer::GetStepObjectRegionLoaded(const StoryStep* a_step) const
{
    const RegionObject* region = a_step ? strip->GetRegion(a_step->region->id) : nullptr;
    return region ? region->GetStepObject(a_step->id) : nullptr;
}

Task RegionsDisplayer::UpdateCurrentRegionID()
{
    while (!Story().progressionHasTreated)
        co_await NextFrame();
    m_currentStep = Story().GetCurrentStep();
    // Only the first entry places the camera; after that, the regions follow it.
    if (!m_initCam)
        CentreOnRegion(m_currentStep ? m_currentStep->region->id : 0);
    Self_AvatarUpdate();
    // With nothing left to load, the strip may send no signal, so the end is handled here.
    if (!strip->IsLoading())
        OnLoadingEnded();
}

void RegionsDisplayer::CentreOnRegion(int a_regionId)
{
    strip->CentreOn(a_regionId);
    // The header takes the region's colour, which comes with its template.
    if (StoryPanel* panel = StoryPanel::Find(); panel && !strip->IsLoading())
        panel->regionInfo->SetCurrentRegion(0, a_regionId);
}

void RegionsDisplayer::OnLoadingEnded()
{
    // When InitCam has to wait, the end of the load that it started leads back here.
    if (!m_initCam && !InitCam())
        return;
    if (StoryPanel* panel = StoryPanel::Find())
        panel->regionInfo->SetCurrentRegion(0, strip->CentreId());
    // A shrinking portrait calls PlacePortrait itself when it is done.
    if (!IsTweening(playerPortraitItem->GetNode()))
        PlacePortrait();
    onRegionsInitialized.Emit();
    Announce::Event("InitTutoPhase");
    Announce::Event("CheckResourcesToNotify");
}

bool RegionsDisplayer::InitCam()
{
    m_currentStep = Story().GetCurrentStep();
    // Looked up only when there is a current step, so a last step that isn't null means that
    // m_currentStep isn't either; the comparison of regions below relies on it.
    const StoryStep* lastPlayed = m_currentStep ? Story().GetLastStepPlayedInPreferences() : nullptr;
    // The last step may lie outside the window: with the current step in region 6, regions from 4
    // on are loaded, and a last step in region 2 needs the strip centred there. A broken template
    // isn't asked for again, so this can't wait for it forever.
    if (lastPlayed && !GetStepObjectRegionLoaded(lastPlayed)) {
        CentreOnRegion(lastPlayed->region->id);
        if (strip->IsLoading())
            return false;
    }

    // Set before the camera moves, since a scroll can recentre the strip and start a load, whose
    // end must not come back to this method.
    m_initCam = true;
    if (SlideFrom(lastPlayed))
        return true;
    const StepObject* current = GetCurrentStep();
    if (const StepObject* played = GetStepObjectRegionLoaded(lastPlayed)) {
        // The distance is chosen to land on the step: from 300 to a step at 500 it is -200, and
        // Scroll subtracts it. Unlike MoveCamera, Scroll also recentres the strip.
        Scroll(CameraX() - XOf(*played), true, false);
        // Scroll can't measure the distance to a step that isn't loaded, so the order of the
        // regions gives the side and a fixed distance stands in.
        if (!current)
            DisplaySnapBtn(lastPlayed->region->id < m_currentStep->region->id ? -kFarAway : kFarAway);
    } else if (current) {
        MoveCamera(XOf(*current));
    }
    return true;
}

void RegionsDisplayer::FollowProgression()
{
    if (!m_initCam)
        return;
    StoryStep* current = Story().GetCurrentStep();
    if (!current || current == m_currentStep)
        return;
    // Set before the calls below, which all aim for this step.
    m_currentStep = current;
    // The same centre is asked for again because the fog's limit depends on the current step, and
    // more regions may now be loaded.
    CentreOnRegion(strip->CentreId()); // The fog draws back.
    RefreshPortraitPosition();
    // A slide needs both steps loaded and directly linked; the snap waits for loading instead.
    if (!SlideFrom(Story().GetLastStepPlayedInPreferences()))
        SnapToLastStep();
}

// Needs a current step, which SlideFrom has checked. Within a region, the last step must be the
// first entry of the current one's "from" list. Across regions, it must be the exit of the region
// just before: from the exit of region 2 into region 3, but not into 4.
bool RegionsDisplayer::HasLerp(const StoryStep& a_lastPlayed) const
{
    const StoryRegion& oldRegion = *a_lastPlayed.region;
    const std::vector<int32_t>& from = m_currentStep->staticData.from;
    if (m_currentStep->region == &oldRegion)
        return !from.empty() && from.front() == a_lastPlayed.id;
    return a_lastPlayed.id == oldRegion.staticData.exitStepId && m_currentStep->region->id == oldRegion.id + 1;
}

bool RegionsDisplayer::SlideFrom(const StoryStep* a_lastPlayed)
{
    const StepObject* played = GetStepObjectRegionLoaded(a_lastPlayed);
    const StepObject* current = GetCurrentStep();
    if (!played || !current || !HasLerp(*a_lastPlayed))
        return false;
    // Two moves at once would add up, as each scrolls by differences.
    m_cameraMove.Stop();
    m_cameraMove = StartTask(DoMoveCamera(XOf(*played), XOf(*current)));
    // Announced on arrival at the first step of another region, not on moves inside it.
    if (m_currentStep->region != a_lastPlayed->region && m_currentStep->id == 0 && m_currentStep->IsReached())
        AnnounceRegion(*m_currentStep->region);
    return true;
}

// By differences, since the strip is laid out anew when the camera crosses into another region.
Task RegionsDisplayer::DoMoveCamera(float a_from, float a_to)
{
    // Both ends are tried on the camera, so that the distance lies between positions within the
    // bounds: from 400 to 1000, with a limit of 900, 500 units remain.
    MoveCamera(a_to);
    const float goal = CameraX();
    MoveCamera(a_from);
    float remaining = CameraX() - goal;
    for (float timeLeft = camMoveXDuration; timeLeft > 0; timeLeft -= Time::Delta()) {
        // The shrinking factor is applied to what is left, so the move slows down towards its end.
        // At 0.1 seconds a frame over 0.5 seconds, 500 units go 500, 400, 240, 96, 19.2.
        const float before = std::exchange(remaining, remaining * timeLeft / camMoveXDuration);
        Scroll(before - remaining, true, false);
        co_await NextFrame();
    }
    // Covers what the last frame left over, or the whole way when the duration is zero.
    Scroll(remaining, true, false);
}

void RegionsDisplayer::SnapToLastStep()
{
    m_cameraMove.Stop();
    m_cameraMove = StartTask(WaitAndSnap());
}

Task RegionsDisplayer::WaitAndSnap()
{
    ResetScrollInertia();
    CentreOnRegion(m_currentStep ? m_currentStep->region->id : 0);
    // The step's view doesn't exist before its region is loaded.
    while (strip->IsLoading())
        co_await EndOfFrame();
    const StepObject* current = GetCurrentStep();
    // If the step is still not there, 0 is brought within bounds and shows the left end of the
    // strip.
    MoveCamera(current ? XOf(*current) : 0);
    DisplaySnapBtn(0);
}

void RegionsDisplayer::Scroll(float a_value, bool a_isDragged, bool a_pixelMode)
{
    m_lastScrollValue = a_value;
    m_useInertia = !a_isDragged;
    // Twice the size is the height in view: 1000 units on a screen of 2000 pixels make 0.5 units a
    // pixel.
    const float unitsPerPixel = 2 * cam->size / static_cast<float>(Screen::Size().y);
    const float target = CameraX() - (a_pixelMode ? a_value * unitsPerPixel : a_value);
    MoveCamera(target);
    if (const StepObject* current = GetCurrentStep())
        DisplaySnapBtn(target - XOf(*current));

    const RegionObject* region = strip->GetRegionAt(cam->GetNode().WorldPosition());
    // Done only on crossing into another region, since each recentring lays out the whole strip
    // again.
    if (region && region->regionID != strip->CentreId())
        CentreOnRegion(region->regionID);
}

void RegionsDisplayer::ResetScrollInertia()
{
    m_useInertia = false;
    m_lastScrollValue = 0;
}

float RegionsDisplayer::CameraX() const
{
    return cam->GetNode().Position().x;
}

void RegionsDisplayer::MoveCamera(float a_x)
{
    const float leftmost = cam->size * cam->Aspect();
    // With half a view of 800 units and a strip of 3000, the camera stays between 800 and 2999;
    // the margin keeps its middle off the strip's right edge. The left bound is applied last and
    // wins when the strip is narrower than the view.
    cam->GetNode().SetPosition({std::max(std::min(a_x, strip->Width() - kRightEdgeMargin), leftmost), 0});
}

// The portrait leaves its step, and then appears on the current one.
void RegionsDisplayer::RefreshPortraitPosition()
{
    Node& portrait = playerPortraitItem->GetNode();
    KillTweens(portrait);
    TweenScale(portrait, 0, kPortraitSeconds).Ease(EEase::InBack).OnComplete(*this, &RegionsDisplayer::PlacePortrait);
}

void RegionsDisplayer::PlacePortrait()
{
    const StepObject* current = GetCurrentStep();
    Node& portrait = playerPortraitItem->GetNode();
    // Nothing to do when the portrait already shows on the step. If the step isn't loaded, it
    // stays as it is, and the end of the next load tries again.
    if (!current || (portrait.Parent() == &current->GetNode() && portrait.Scale().x > 0))
        return;
    // As a child of the step, the portrait moves with the region at each layout.
    portrait.SetParent(current->GetNode());
    portrait.SetPosition(
        {0, m_currentStep->type == StoryStep::EType::reward ? kPortraitAboveReward : kPortraitAboveStep});
    TweenScale(portrait, 1, kPortraitSeconds).Ease(EEase::OutBack);
}

// The portrait would be destroyed along with the region that holds it, so it is moved under this
// node first.
void RegionsDisplayer::RescuePortrait(RegionObject& a_unloaded)
{
    Node& portrait = playerPortraitItem->GetNode();
    if (!a_unloaded.GetNode().Contains(portrait))
        return;
    KillTweens(portrait);
    portrait.SetParent(GetNode());
    // A scale of zero hides it and lets PlacePortrait grow it again later.
    portrait.SetUniformScale(0);
}

void RegionsDisplayer::Self_AvatarUpdate()
{
    playerPortraitItem->SetData(Self().portrait);
}

} // namespace cb
