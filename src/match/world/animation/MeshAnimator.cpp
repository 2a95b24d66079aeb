/*
 * Plays clips of ready-made meshes by swapping the renderer's mesh as time passes. Init asks for
 * the controller and notes the first state; when the controller arrives, the callback prepares the
 * anchors and starts whichever state was asked for last. Each ManageAnimator then handles a clip
 * that has ended, shows the frame for the current time, advances the time and fires the events it
 * passed. Events are called by name on the node, which is how they reach PlayFX and PlaySound
 * here.
 */
#include "match/world/animation/MeshAnimator.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioObject.h"
#include "core/containers/IListExtensions.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Type.h"

namespace cb {

namespace {

template <class T>
T TrackAt(const std::vector<T>& a_track, size_t a_frame, T a_otherwise)
{
    // A track shorter than the clip holds its last entry: with three entries, frame 5 reads entry
    // 2.
    return a_track.empty() ? a_otherwise : a_track[std::min(a_frame, a_track.size() - 1)];
}

} // namespace

void MeshAnimator::Describe(Type<MeshAnimator>& a_type)
{
    a_type.Required("meshAnimatorControllerPath", &MeshAnimator::meshAnimatorControllerPath);
    a_type.Field("mRenderer", &MeshAnimator::mRenderer);
    a_type.Field("sortingLayerName", &MeshAnimator::sortingLayerName);
    // May be left out of the content, so each use of it checks for null.
    a_type.Optional("shadowMRenderer", &MeshAnimator::shadowMRenderer);
    a_type.Action("PlayFX", &MeshAnimator::PlayFX);
    a_type.Action("PlaySound", &MeshAnimator::PlaySound);
}

void MeshAnimator::Init(bool a_allowEvents)
{
    m_allowEvents = a_allowEvents;
    Core::Instance().assetRepository->GetMeshAnimatorController(meshAnimatorControllerPath, this);
    // Without a controller this only notes the state, and the callback starts it.
    ChangeState(EMeshAnimatorState::Pop);
}

// A speed that was asked for while the controller was on its way still holds.
void MeshAnimator::OnMeshAnimatorControllerLoaded(const std::shared_ptr<Asset>& a_controller)
{
    // Both point into the old controller, which the assignment below may free. Clearing them also
    // keeps ChangeState from taking the old state as still running.
    m_currentData = nullptr;
    m_currentClip = nullptr;
    // An asset of another type gives null: the reset then logs an error, and no clip is chosen.
    m_meshAnimatorController = std::dynamic_pointer_cast<const MeshAnimatorController>(a_controller);

    const float speed = m_animSpeed;
    ResetMeshAnimator();
    m_animSpeed = speed;
    ChangeState(m_currentState);
}

void MeshAnimator::ResetMeshAnimator()
{
    if (!m_meshAnimatorController)
        return Logger::LogError("No MeshAnimatorController linked !", "MeshAnimator");

    // Anchors are only ever added, so those made for an earlier controller are used again. Their
    // place in the list is the id that effects refer to.
    while (m_cachedTransforms.size() < m_meshAnimatorController->AnchorCount())
        m_cachedTransforms.emplace_back(&GetNode().CreateChild(Format("Transform #{0}", m_cachedTransforms.size())));
    mRenderer->sortingLayer = sortingLayerName;
    if (shadowMRenderer)
        shadowMRenderer->sortingLayer = ESortingLayer::Shadow;
    m_animSpeed = 1;
    m_currentAnimTime = 0;
}

void MeshAnimator::ChangeState(EMeshAnimatorState a_state)
{
    // Noted even when there is no data for it, since the callback reads it once a controller is
    // there.
    m_currentState = a_state;
    const bool isRunning = m_currentData && m_currentData->state == a_state;
    if (isRunning && m_currentData->loop)
        return;

    m_currentData = m_meshAnimatorController ? m_meshAnimatorController->Find(a_state) : nullptr;
    // Find returns no state without clips, so there is always one to pick.
    m_currentClip = m_currentData ? &Random::Pick(m_currentData->clips) : nullptr;
    // So that a crowd does not move in step; a state that starts over does so from its beginning.
    const bool startsAnywhere = a_state == EMeshAnimatorState::Walk || a_state == EMeshAnimatorState::Idle;
    m_currentAnimTime = m_currentClip && startsAnywhere && !isRunning ? Random::Range(0, m_currentClip->clipLength) : 0;
}

void MeshAnimator::ManageAnimator()
{
    if (!m_currentClip)
        return;

    const bool hasEnded = m_currentAnimTime >= m_currentClip->clipLength;
    const bool wraps = hasEnded && m_currentData->loop;
    if (wraps) {
        m_currentClip = &Random::Pick(m_currentData->clips);
        // Keeps the time that ran over: 1.05 in a clip of length 1 goes on at 0.05. The newly
        // picked clip may have another length, so the remainder is taken by that one.
        m_currentAnimTime = std::fmod(m_currentAnimTime, m_currentClip->clipLength);
    } else if (hasEnded) {
        // Here the time that ran over is dropped. If the exit state has no clip, playback stops
        // and the last mesh stays on show.
        ChangeState(m_currentData->exitState);
        if (!m_currentClip)
            return;
    }

    // Shown before the time advances, so a clip that starts at 0 shows its first frame, and
    // effects fired below find their anchors in place.
    ShowFrame();
    // After a wrap the start of the clip has not been covered yet: resuming at 0.05, an event at
    // 0.02 must still fire.
    const float from = wraps ? 0 : m_currentAnimTime;
    m_currentAnimTime += Time::Delta() * m_animSpeed * m_currentClip->speedFactor;
    if (m_allowEvents)
        FireEventsBetween(from, m_currentAnimTime);
}

void MeshAnimator::ShowFrame()
{
    const MeshAnimationClip& clip = *m_currentClip;
    size_t frame = 0;
    // A clip without meshes leaves the renderer as it is, and its anchors read the first entry of
    // their tracks.
    if (!clip.meshes.empty()) {
        const size_t last = clip.meshes.size() - 1;
        // With 10 meshes and a length of 2, time 0.5 gives frame 2, or 7 in reverse. The limit
        // covers a time that has reached the length.
        frame = std::min(static_cast<size_t>(m_currentAnimTime / clip.clipLength * static_cast<float>(last + 1)), last);
        if (m_currentData->reverseAnimation)
            frame = last - frame;

        // Copying a shared pointer costs far more than comparing one.
        if (MeshRenderer& renderer = *mRenderer; renderer.mesh != clip.meshes[frame]) {
            renderer.mesh = clip.meshes[frame];
            if (shadowMRenderer)
                shadowMRenderer->mesh = renderer.mesh;
        }
    }

    for (const AdditionalFXInfo& effect : clip.additionalFXInfos) {
        // The anchor exists because the controller counted the highest id when it loaded.
        Node& anchor = *m_cachedTransforms.at(effect.trsfId);
        anchor.SetPosition(TrackAt(effect.positions, frame, Vec2(0)));
        anchor.SetRotation(TrackAt(effect.rotations, frame, 0.0f));
        anchor.SetScale(TrackAt(effect.scales, frame, Vec2(1)));
    }
}

// The window is open at its end: an event on the boundary of two frames, or under a speed of 0, fires only once.
void MeshAnimator::FireEventsBetween(float a_from, float a_to)
{
    // Taken once, so an action that changes the state does not change the list being walked.
    const MeshAnimationClip& clip = *m_currentClip;
    for (const MeshAnimationEvent& event : clip.events) {
        // A step that reaches the end is the last to cover this clip, so it takes all that
        // remains: with length 1, the step from 0.9 to 1 fires an event at 1.
        if (event.callAt >= a_from && (event.callAt < a_to || a_to >= clip.clipLength))
            FireEvent(event.functionName, event.intArg);
    }
}

void MeshAnimator::FireEvent(std::string_view a_functionName, int a_arg)
{
    GetNode().CallAction(a_functionName, a_arg);
}

void MeshAnimator::PlayFX(int a_index)
{
    if (!m_currentClip || !IListExtensions::InBounds(m_currentClip->additionalFXInfos, a_index))
        return;
    const AdditionalFXInfo& effect = m_currentClip->additionalFXInfos[a_index];
    effect.PlayAt(*m_cachedTransforms.at(effect.trsfId));
}

void MeshAnimator::PlaySound(int a_index)
{
    if (!m_currentClip || !IListExtensions::InBounds(m_currentClip->additionalSoundInfo, a_index))
        return;
    const AudioData* sound = m_currentClip->additionalSoundInfo[a_index].Draw();
    // Both the draw and the player may come back null, and then there is nothing to place.
    if (AudioObject* player = sound ? Core::Instance().audioManager->Play(sound->pref, sound->audioType) : nullptr)
        player->GetNode().SetWorldPosition(GetNode().WorldPosition());
}

} // namespace cb
