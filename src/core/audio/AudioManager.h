// Plays the game's music and sounds through the mixer, at the volumes that the player has chosen.
#pragma once

#include "core/Manager.h"
#include "core/audio/AudioData.h"
#include "engine/scene/Task.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace cb {

class AudioMixer;
class AudioObject;

class AudioManager : public Component, public ManagerHooks {
public:
    struct VolumeSetting {
        static void Describe(Type<VolumeSetting>& a_type);

        EAudioType audioType = EAudioType::master;
        float value = 1;
    };

    static void Describe(Type<AudioManager>& a_type);

    void Init() override;

    // A loop replaces what the type was looping; any other sound plays once, over the rest.
    AudioObject* Play(const AudioPref& a_audioPref, EAudioType a_type);
    // These two log an error, and play nothing, for a name that is unknown.
    AudioObject* PlayMusic(std::string_view a_audioDataName);
    void PlayFromSoundBank(std::string_view a_name, EAudioType a_type);
    void Stop(EAudioType a_type, bool a_useFadeOut);

    // "unpaused", "paused", "endGameFx" or "reinitGameFx".
    void SnapshotTransitionTo(std::string_view a_snapshotName, float a_duration);

    // Both are about the player's slider, from 0 to 1.
    float GetTypeVolume(EAudioType a_type) const;
    void SaveVolume(float a_volume, EAudioType a_type);
    // Mutes or restores a type, and leaves the stored volume alone. Restoring it drops a mute still to come.
    void PlayOrNotAudioType(EAudioType a_type, bool a_isPlaying);
    // Mutes a type in a_seconds of scaled time, unless something turns it back on before then.
    void MuteLater(EAudioType a_type, double a_seconds);

    // In decibels; silence is -80.
    static float GetMixerVolume(float a_volume);
    // These three are empty for a type that has none.
    static std::string_view GetAudioMixerGroup(EAudioType a_type);
    static std::string_view GetMixerExposedParamVolume(EAudioType a_type);
    static std::string_view GetPlayerPrefName(EAudioType a_type);
    // The stored volume of a type times the general one, for what plays before the mixer is set up.
    static float GetStoredVolume(EAudioType a_type);

    // Null brings the listener back to the manager.
    void SetAudioListenerParent(Node* a_parent);
    void SetInitialAudioListenerParent() { SetAudioListenerParent(nullptr); }

    Ref<AudioMixer> mixer;
    Ref<AudioObject> audioObjectTemplate;
    Ref<AudioObject> inGameFxTemplate;
    Ref<Node> audioListener;
    std::vector<VolumeSetting> initialVolumes;

private:
    struct Channel {
        std::optional<float> initialVolume;
        float volume = 1; // The initial volume times the slider.
        Ref<AudioObject> player;
        TaskHandle pendingMute;
    };

    void ApplyVolume(EAudioType a_type, float a_volume);
    Channel& ChannelOf(EAudioType a_type) { return m_channels.at(static_cast<size_t>(a_type)); }

    std::array<Channel, 6> m_channels;
    std::map<std::string, std::shared_ptr<AudioData>, std::less<>> m_musicDatas;
};

// Plays an entry of the sound bank as an interface sound; nothing before start-up has reached the audio manager.
void PlayUiSound(std::string_view a_name);

} // namespace cb
