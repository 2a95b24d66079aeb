/*
 * Plays on one source in two ways: a one-shot with a volume of its own, or a loop that takes over
 * the source's clip and volume. A fading Stop sets m_isFadedOut, which tells the next loop to
 * bring the volume back.
 */
#include "core/audio/AudioObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Type.h"

namespace cb {

void AudioObject::Describe(Type<AudioObject>& a_type)
{
    a_type.Field("audioSrc", &AudioObject::audioSrc);
}

void AudioObject::Play(const AudioPref& a_audioPref)
{
    data = a_audioPref;
    AudioSource& source = *audioSrc;
    source.pitch = data.GetPitch();
    source.loop = data.loop;
    if (!data.loop)
        return source.PlayOneShot(data.clip, data.relativeVolume);

    // A fade that is still running belongs to the previous loop.
    CompleteTweens(source);
    // Must follow CompleteTweens, which can leave the volume at the 0 of a fade-out; a loop
    // without a fade-in would then stay silent.
    if (std::exchange(m_isFadedOut, false))
        source.volume = data.relativeVolume;
    if (data.useFade && data.fadeInDuration > 0) {
        source.volume = 0;
        TweenField(source, "volume", data.relativeVolume, data.fadeInDuration);
    }
    source.clip = data.clip;
    source.Play();
}

void AudioObject::Stop(bool a_useFadeOut)
{
    if (!a_useFadeOut || data.fadeOutDuration <= 0)
        return audioSrc->Pause();
    // Ends a running fade where it is, so the fade-out starts from the volume now heard.
    KillTweens(*audioSrc);
    TweenField(*audioSrc, "volume", 0, data.fadeOutDuration);
    m_isFadedOut = true;
}

} // namespace cb
