// What takes the match camera over for a while: shakes, transitions and cinematics.
#include "match/world/camera/CameraManager.h"

#include "core/Core.h"
#include "engine/base/Random.h"
#include "match/world/camera/CinematicAnimator.h"
#include "match/world/terrain/TerrainManager.h"

namespace cb {

void CameraManager::ShakeCamera(float a_force, float a_duration)
{
    m_shakeCameraRoutine.Stop();
    m_shakeCameraRoutine = StartTask(ShakeRoutine(a_force, IsFinite({a_force, a_duration}) ? a_duration : 0));
}

void CameraManager::ShakeCameraFrom(float a_force, float a_duration, Vec2 a_position, float a_rangeMin,
                                    float a_rangeMax)
{
    const float distance = glm::distance(m_precisePosition, a_position);
    const float share = distance <= a_rangeMin ? 1 : InverseLerp(a_rangeMax, a_rangeMin, distance);
    ShakeCamera(a_force * share, share > 0 ? a_duration : 0);
}

Task CameraManager::ShakeRoutine(float a_force, float a_duration)
{
    for (float left = a_duration; left > 0; left -= Time::Delta()) {
        m_shakeOffset = Vec2(Random::Range(-1, 1), Random::Range(0, 1)) * a_force * (left / a_duration);
        co_await NextFrame();
    }
    // The camera may have been disabled meanwhile, and would then stay where the shake left it.
    m_shakeOffset = Vec2(0);
    Place();
}

void CameraManager::Transition(Vec2 a_from, Vec2 a_to, float a_duration)
{
    m_transitionCameraRoutine.Stop();
    m_transitionCameraRoutine = StartTask(TransitionRoutine(a_from, a_to, a_duration));
}

Task CameraManager::TransitionRoutine(Vec2 a_from, Vec2 a_to, float a_duration)
{
    m_allowInput = false;
    for (float left = a_duration; left > 0; left -= Time::Delta()) {
        m_precisePosition = Lerp(a_to, a_from, glm::smoothstep(0.0f, a_duration, left));
        co_await NextFrame();
    }
    m_allowInput = !m_playingAnim;
}

void CameraManager::SetCinematicAnimator(CinematicAnimator* a_animator)
{
    m_cinematicAnimator = a_animator;
}

bool CameraManager::IsAnimationPlaying() const
{
    return m_cinematicAnimator && m_cinematicAnimator->IsPlaying();
}

void CameraManager::PlayCinematicAnimation(uint8_t a_index, bool a_displaySkipButton)
{
    if (m_animationCameraRoutine)
        StopCinematicAnimation();
    if (!m_cinematicAnimator)
        return;
    // One with nothing to play has ended already, and a listener of its end may have started the next one.
    if (TaskHandle routine = StartTask(AnimationRoutine(a_index)); routine.IsRunning())
        m_animationCameraRoutine = routine;
    if (a_displaySkipButton && IsAnimationPlaying())
        OnSkipAvailable.Emit(true);
}

Task CameraManager::AnimationRoutine(uint8_t a_index)
{
    m_allowInput = false;
    m_playingAnim = true;
    m_cinematicAnimator->PlayCinematic(a_index);
    while (IsAnimationPlaying()) {
        co_await NextFrame();
        AnimationUpdate();
    }
    // Ended by itself: the next start has nothing to stop, and must not end this one a second time.
    m_animationCameraRoutine.reset();
    AnimationEnd();
}

void CameraManager::StopCinematicAnimation()
{
    if (!m_cinematicAnimator)
        return;
    if (std::optional<TaskHandle> routine = std::exchange(m_animationCameraRoutine, {}))
        routine->Stop();
    if (IsAnimationPlaying())
        m_cinematicAnimator->JumpToEnd();
    AnimationUpdate();
    AnimationEnd();
}

void CameraManager::AnimationUpdate()
{
    if (const CinematicAnimator* framing = m_cinematicAnimator) {
        m_precisePosition = (framing->p1 + framing->p2) / 2.0f + framing->offset;
        SetCameraOrthographicSize(framing->cameraSize, framing->cameraMode, false);
    }
}

void CameraManager::AnimationEnd()
{
    const float lastSize = m_cinematicAnimator ? m_cinematicAnimator->cameraSize : 0;
    m_zoomLevel = 0;
    for (int level = 1; level < std::ssize(zoomSizes); ++level) {
        if (zoomSizes[m_zoomLevel] <= lastSize && zoomSizes[level] <= lastSize)
            m_zoomLevel = level;
    }

    m_allowInput = true;
    m_playingAnim = false;
    OnSkipAvailable.Emit(false);
    if (const TerrainManager* terrain = Core::Instance().terrainManager; terrain && terrain->dialogueController)
        terrain->dialogueController->SkipDialogue();
    // Last, so that a listener finds the camera free, and what it starts, another clip say, is not undone here.
    OnCinematicFinishAction.Emit();
}

} // namespace cb
