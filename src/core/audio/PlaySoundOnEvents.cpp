/*
 * Plays one interface sound when the component is enabled, disabled or both, as its two flags
 * choose.
 */
#include "core/audio/PlaySoundOnEvents.h"

#include "core/audio/AudioManager.h"
#include "engine/scene/Type.h"

namespace cb {

void PlaySoundOnEvents::Describe(Type<PlaySoundOnEvents>& a_type)
{
    a_type.Field("soundId", &PlaySoundOnEvents::soundId);
    a_type.Field("onEnable", &PlaySoundOnEvents::onEnable);
    a_type.Field("onDisable", &PlaySoundOnEvents::onDisable);
}

void PlaySoundOnEvents::OnEnable()
{
    if (onEnable)
        PlayUiSound(soundId);
}

void PlaySoundOnEvents::OnDisable()
{
    // Objects can also be disabled while the game quits; PlayUiSound plays nothing then.
    if (onDisable)
        PlayUiSound(soundId);
}

} // namespace cb
