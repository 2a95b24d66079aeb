// How content describes a sound: its clip, and how it is to be played.
#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace cb {

class AudioClip;

// Each has a group of the mixer and one player.
enum class EAudioType { master, music, ambiant, sound, ui, inGameFx };

struct AudioPref {
    static void Describe(Type<AudioPref>& a_type);

    float GetPitch() const;

    std::string name;
    std::shared_ptr<AudioClip> clip;
    float relativeVolume = 1;
    bool loop = false;
    bool useFade = false;
    float fadeInDuration = 0;
    float fadeOutDuration = 0;
    bool useRandomPitch = false;
    float pitch = 1;
    float pitchMin = 1;
    float pitchMax = 1;
};

struct AudioData : Asset {
    static void Describe(Type<AudioData>& a_type);

    AudioPref pref;
    EAudioType audioType = EAudioType::inGameFx;
};

} // namespace cb
