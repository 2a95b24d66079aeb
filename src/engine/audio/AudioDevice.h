// The stage's sound output: a fixed number of voices on OpenAL. Until it is opened, and on a machine without a sound
// device, everything plays in silence.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Object.h"

#include <array>
#include <map>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace cb {

enum class EAudioOutput {
    Speakers,
    Loopback, // Mixed only on request, by Render.
};

class AudioDevice : public Object {
public:
    using VoiceId = uint32_t; // 0 names none.

    struct VoiceLevels {
        float gain = 1;
        float pitch = 1;
        float pan = 0; // From -1, left, to 1.
    };

    static constexpr int kLoopbackRate = 44'100;
    // The sounds that can play at once; the sources each ask for no more than a few copies of a sound.
    static constexpr int kVoiceCount = 48;

    AudioDevice();
    ~AudioDevice() override;

    static AudioDevice& Current();

    // Returns whether there is such an output.
    bool Open(EAudioOutput a_output);
    // Holds every voice where it is, while the window is minimised.
    void SetSuspended(bool a_suspended);
    // The next seconds of a loopback device's mix, as interleaved stereo.
    std::vector<float> Render(double a_seconds);

    // Gives 0 when every voice is in use. A voice stays taken until it is released. A long clip is decoded as it plays,
    // a little ahead; a short one is decoded whole, and kept for as long as someone else holds the clip, so that a
    // sound that plays often is decoded once.
    VoiceId Start(const std::shared_ptr<const AudioClip>& a_clip, bool a_loops, const VoiceLevels& a_levels);
    void SetLevels(VoiceId a_voice, const VoiceLevels& a_levels);
    void SetPaused(VoiceId a_voice, bool a_paused);
    void Release(VoiceId a_voice);

private:
    static constexpr int kStreamBuffers = 4;

    struct Voice {
        std::shared_ptr<const AudioClip> clip; // Null while the voice is free.
        bool paused = false;
        bool loops = false;
        // A long clip is played as it is read, through a few short buffers that take turns.
        std::unique_ptr<AudioStream> stream;
        std::array<uint32_t, kStreamBuffers> streamBuffers{};
    };

    // Fills the buffers that the long clips have played, and starts again one whose buffers ran dry.
    void FeedStreams();
    void Queue(VoiceId a_voice, Voice& a_playing, uint32_t a_buffer);
    void ForgetUnheardSamples();
    void Close();

    ALCdevice_struct* m_device = nullptr;
    ALCcontext_struct* m_context = nullptr;
    EAudioOutput m_output = EAudioOutput::Speakers;
    std::map<VoiceId, Voice> m_voices;
    std::map<std::shared_ptr<const AudioClip>, uint32_t> m_buffers; // the short clips' samples
};

} // namespace cb
