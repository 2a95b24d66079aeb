/*
 * Switches a star between lit and dark, with its image, number, sound and particles. SetValue
 * drops a repeated state and otherwise shows the new one at once or starts StarAnimationRoutine.
 * That routine can take an origin from the shared queue in TempStorage and play a flight from
 * there, or else it punches the image's scale; UpdateStarDisplay comes last in both cases. The
 * owning gauge must have set tierDisplayer before the first SetValue.
 */
#include "match/hud/tier/TierDisplayer_Star.h"

#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "engine/animation/Tween.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelink/protocol/ProtocolEnums.h"
#include "match/GameMode.h"
#include "match/hud/tier/TierDisplayer.h"
#include "match/hud/tier/TierDisplayer_StarAnimation.h"

namespace cb {
namespace {

// The score may arrive a little before the release of the entity that earned it.
constexpr int kMaxQueueWaits = 10;
// Ten waits of this length let a star look for its origin for about one second before it goes on
// without one.
constexpr double kQueueWaitSeconds = 0.1;

} // namespace

void TierDisplayer_Star::Describe(Type<TierDisplayer_Star>& a_type)
{
    a_type.Field("rtrsf", &TierDisplayer_Star::rtrsf);
    a_type.Field("valueText", &TierDisplayer_Star::valueText);
    a_type.Field("starTrsf", &TierDisplayer_Star::starTrsf);
    a_type.Field("image", &TierDisplayer_Star::image);
    a_type.Field("activeImage", &TierDisplayer_Star::activeImage);
    a_type.Field("inactiveImage", &TierDisplayer_Star::inactiveImage);
    a_type.Field("activeTextColor", &TierDisplayer_Star::activeTextColor);
    a_type.Field("inactiveTextColor", &TierDisplayer_Star::inactiveTextColor);
    a_type.Field("pSystems", &TierDisplayer_Star::pSystems);
    a_type.Field("animFromWorldPosition", &TierDisplayer_Star::animFromWorldPosition);
    a_type.Optional("winAnim", &TierDisplayer_Star::winAnim);
    a_type.Optional("lossAnim", &TierDisplayer_Star::lossAnim);
}

void TierDisplayer_Star::SetValue(bool a_isLit, bool a_animated)
{
    // The first call always passes, as m_value starts out false and a dark star would otherwise
    // never get its look.
    if (m_init && m_value == a_isLit)
        return;
    m_init = true;
    m_value = a_isLit;
    // A punch still under way is completed rather than cut off, so the image isn't left at a scale
    // in between.
    CompleteTweens(image->GetNode());
    m_starAnimationTask.Stop();
    if (a_animated && IsRunning())
        m_starAnimationTask = StartTask(StarAnimationRoutine());
    else
        UpdateStarDisplay();
}

// Hiding the star ends its animation, which must not leave it showing the former state.
void TierDisplayer_Star::OnDisable()
{
    // Before the first SetValue there is no state to show, and tierDisplayer may still be empty.
    if (m_init)
        ShowLook();
}

Task TierDisplayer_Star::StarAnimationRoutine()
{
    std::optional<TempStorage::StarAnimData> origin;
    if (animFromWorldPosition) {
        std::deque<TempStorage::StarAnimData>& queue = Core::Instance().tempStorage->starAnimDataQueue;
        for (int waits = 0; queue.empty() && waits < kMaxQueueWaits; ++waits)
            co_await WaitSeconds(kQueueWaitSeconds);
        if (!queue.empty()) {
            // Copied before the pop destroys it. Each entry serves one star, so two stars that
            // change together use the two oldest entries.
            origin = queue.front();
            queue.pop_front();
        }
    }
    image->GetNode().SetUniformScale(1);

    Ref<TierDisplayer_StarAnimation> flight;
    // Without a winAnim a gain falls through to the punch, unless its mask also matches the loss
    // test. An unset lossAnim leaves flight empty, which ends in the punch too.
    if (origin && winAnim && HasAny(origin->mask, EEntityMask::StarGain | EEntityMask::Victory))
        flight = winAnim;
    else if (origin && HasAny(origin->mask, EEntityMask::StarLoss | EEntityMask::Defeat))
        flight = lossAnim;

    if (flight) {
        flight->StartAnim(*origin);
        // The star keeps its former look until the flight is over; flight lives in the coroutine,
        // so the reference stays valid during the wait.
        co_await WaitUntil([&] { return !flight->IsPlaying(); });
    } else {
        PunchScale(image->GetNode(), Vec2(1), 0.5f, 1, 1);
    }
    UpdateStarDisplay();
}

void TierDisplayer_Star::UpdateStarDisplay()
{
    ShowLook();
    PlaySound();
    for (const Ref<ParticleEffect>& effect : pSystems)
        m_value ? effect->Play() : effect->Stop();
}

void TierDisplayer_Star::ShowLook()
{
    image->sprite = m_value ? activeImage : inactiveImage;
    valueText->color = m_value ? activeTextColor : inactiveTextColor;
    valueText->SetEnabled(m_value ? tierDisplayer->displayTextWhenActive : tierDisplayer->displayTextWhenInactive);
}

void TierDisplayer_Star::PlaySound() const
{
    const GameMode* mode = GameMode::Current();
    if (!mode)
        return;
    // A running match has a sound for both directions. Once it is finished only a star that lights
    // up is heard, and in other states or without a mode nothing is.
    if (mode->matchState == EMatchState::InProgress)
        PlayUiSound(m_value ? "StarUpOnUi" : "StarDownOnUi");
    else if (mode->matchState == EMatchState::Finished && m_value)
        PlayUiSound("StarUpOnUi");
}

} // namespace cb
