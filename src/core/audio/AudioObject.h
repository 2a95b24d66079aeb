// The player of one audio type. Whoever starts a sound may move its node to where the sound is.
#pragma once

#include "core/audio/AudioData.h"

namespace cb {

class AudioSource;

class AudioObject : public Component {
public:
    static void Describe(Type<AudioObject>& a_type);

    void Play(const AudioPref& a_audioPref);
    // A fade leaves the player running in silence; without one it is paused.
    void Stop(bool a_useFadeOut);

    Ref<AudioSource> audioSrc;
    AudioPref data; // What it played last.

private:
    bool m_isFadedOut = false;
};

} // namespace cb
