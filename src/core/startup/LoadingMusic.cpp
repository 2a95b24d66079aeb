/*
 * Plays one piece of music on its own source, fades it in from silence, and deactivates itself
 * after the fade-out.
 */
#include "core/startup/LoadingMusic.h"

#include "core/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Type.h"

namespace cb {

void LoadingMusic::Describe(Type<LoadingMusic>& a_type)
{
    a_type.Field("audioSource", &LoadingMusic::m_audioSource);
}

void LoadingMusic::Play(std::shared_ptr<const AudioData> a_musicData)
{
    // Kept beyond this call because PlayFadeOut reads its fade-out time from it.
    m_musicData = std::move(a_musicData);
    isPlaying = true;
    SetActive(true);

    const AudioPref& music = Require(m_musicData.get()).pref;
    AudioSource& source = *m_audioSource;
    source.clip = music.clip;
    source.loop = music.loop;
    source.volume = 0;
    source.Play();
    // A fade-out still under way would pull the volume down against the new fade.
    KillTweens(source);
    // A stored volume of 0.5 and a relative one of 0.8 give a target of 0.4.
    TweenField(source, "volume", AudioManager::GetStoredVolume(EAudioType::music) * music.relativeVolume,
               music.fadeInDuration);
}

void LoadingMusic::PlayFadeOut()
{
    // Past this line a Play has come first, so m_musicData is set.
    if (!std::exchange(isPlaying, false))
        return;
    KillTweens(*m_audioSource);
    TweenField(*m_audioSource, "volume", 0, m_musicData->pref.fadeOutDuration)
        .OnComplete(*this, &LoadingMusic::DeactiveObject);
}

void LoadingMusic::DeactiveObject()
{
    SetActive(false);
}

} // namespace cb
