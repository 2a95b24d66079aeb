/*
 * Remembers whether a reward waits and sets the glow, the particles and the looping clip to match.
 */
#include "screens/shared/chests/RewardChest.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Type.h"

namespace cb {

void RewardChest::Describe(Type<RewardChest>& a_type)
{
    a_type.Field("glowObj", &RewardChest::glowObj);
    a_type.Field("particles", &RewardChest::particles);
    a_type.Field("anim", &RewardChest::anim);
    a_type.Field("alwaysGlowing", &RewardChest::alwaysGlowing);
    a_type.Action("ToggleGlowActivity", &RewardChest::ToggleGlowActivity);
}

void RewardChest::AvailableReward(bool a_available)
{
    m_isAvailable = a_available;
    // alwaysGlowing keeps the glow lit without a reward, while the particles and the clip follow
    // the reward alone.
    glowObj->SetActive(a_available || alwaysGlowing);
    particles->SetActive(a_available);
    SetLooping(*anim, a_available);
}

void RewardChest::ToggleGlowActivity()
{
    // Flips only what is shown; the next AvailableReward sets the glow anew.
    glowObj->SetActive(!glowObj->IsActive());
}

void SetLooping(ClipPlayer& a_player, bool a_isPlaying)
{
    a_player.playOnEnable = a_isPlaying;
    if (!a_isPlaying) {
        a_player.SampleAt(0);
        a_player.Stop();
    } else if (a_player.IsRunning() && !a_player.IsPlaying()) {
        // A clip that is already playing is left alone, so repeated calls do not start it over.
        a_player.Play();
    }
}

} // namespace cb
