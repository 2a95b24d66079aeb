/*
 * Flies a star from a place in the world to its place in the interface. StartAnim shows the node
 * and starts a task that tweens it in two stages, 2 seconds in total; StopAnim ends the task and
 * the tweens and hides the node. A caller can poll IsPlaying to learn when the flight is over.
 */
#include "match/hud/tier/TierDisplayer_StarAnimation.h"

#include "core/audio/AudioManager.h"
#include "engine/animation/Tween.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "gamelink/protocol/ProtocolEnums.h"

namespace cb {
namespace {

constexpr Vec2 kRise{0, 2}; // cells
constexpr float kRiseSeconds = 1.3f;
constexpr float kFlightSeconds = 0.7f;

} // namespace

void TierDisplayer_StarAnimation::Describe(Type<TierDisplayer_StarAnimation>& a_type)
{
    a_type.Optional("trailPSystem", &TierDisplayer_StarAnimation::trailPSystem);
}

void TierDisplayer_StarAnimation::StartAnim(const TempStorage::StarAnimData& a_origin)
{
    // Clears an earlier flight. It also hides the node, so SetActive(true) has to come after it.
    StopAnim();
    SetActive(true);
    const bool isLoss = HasAny(a_origin.mask, EEntityMask::Defeat | EEntityMask::StarLoss | EEntityMask::HalfStarLoss);
    PlayUiSound(isLoss ? "StarDown" : "StarUp");
    m_animTask = StartTask(AnimationRoutine(Vec2(a_origin.wPos)));
}

void TierDisplayer_StarAnimation::StopAnim()
{
    m_animTask.Stop();
    KillTweens(GetNode());
    SetActive(false);
}

Task TierDisplayer_StarAnimation::AnimationRoutine(Vec2 a_worldPosition)
{
    Node& node = GetNode();
    const Camera& camera = Require(Camera::Showing());
    node.SetUniformScale(1);
    node.SetWorldPosition(camera.WorldToScreen(a_worldPosition));
    // Both screen points are worked out once, at the start, so the path doesn't follow a camera
    // that moves later.
    TweenWorldPosition(node, camera.WorldToScreen(a_worldPosition + kRise), kRiseSeconds);
    TweenScale(node, 2, kRiseSeconds);
    if (trailPSystem)
        trailPSystem->Restart();
    co_await WaitSeconds(kRiseSeconds);

    // The target is the origin of the node's parent, wherever the rise has ended on the screen.
    TweenPosition(node, Vec2(0), kFlightSeconds);
    TweenScale(node, 1, kFlightSeconds);
    co_await WaitSeconds(kFlightSeconds);

    if (trailPSystem)
        trailPSystem->Stop();
    // Must stay last, since it stops the very task that is running here.
    StopAnim();
}

} // namespace cb
