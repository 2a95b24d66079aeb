// Plays one main clip, and any number of one-shots over it. Whether it is playing follows the clock, so the game
// behaves the same with and without a sound device. Disabling it stops everything.
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"

namespace cb {

class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& a_type);

    // Starts `clip` from its beginning.
    void Play();
    // At the present pitch, and at a_volume times the source's.
    void PlayOneShot(std::shared_ptr<const AudioClip> a_clip, float a_volume = 1);
    // Holds the main clip, and drops the one-shots.
    void Pause();
    void Resume();
    void Stop();
    bool IsPlaying() const;

    std::shared_ptr<const AudioClip> clip;
    Ref<AudioMixer> mixer;
    std::string group;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    // Above 0, the sound is positional: this many cells from the listener, it is at one side and half as loud. A
    // one-shot stays where the source was at the end of the frame in which it started.
    float range = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Sound {
        std::shared_ptr<const AudioClip> clip;
        AudioDevice::VoiceId voice = 0;
        double secondsLeft = 0;
        float volume = 1;
        float pitch = 1;
        Vec2 position{0};
        uint64_t startFrame = 0;
        bool isMain = false;
        bool paused = false;
    };

    void LateUpdate() override;
    void Start(Sound a_sound, bool a_loops);
    void SetMainPaused(bool a_paused);
    void Drop(bool (*a_matches)(const Sound&));
    AudioDevice::VoiceLevels LevelsOf(const Sound& a_sound) const;

    std::vector<Sound> m_sounds;
};

} // namespace cb
