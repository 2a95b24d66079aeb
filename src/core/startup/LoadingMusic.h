// Plays music before the audio manager exists, straight from the stored volumes.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

struct AudioData;
class AudioSource;

class LoadingMusic : public Component {
public:
    static void Describe(Type<LoadingMusic>& a_type);

    // Activates the player and fades the music in.
    void Play(std::shared_ptr<const AudioData> a_musicData);
    void PlayFadeOut();
    void DeactiveObject();

    bool isPlaying = false;

private:
    Ref<AudioSource> m_audioSource;
    std::shared_ptr<const AudioData> m_musicData;
};

} // namespace cb
