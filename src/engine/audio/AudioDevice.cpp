#include "engine/audio/AudioDevice.h"

#include "engine/scene/Stage.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstdlib>

namespace cb {
namespace {

constexpr int kVoiceCount = 48;

// A longer clip would cost a frame to decode, so it is decoded on another thread and starts a moment late.
constexpr double kLongestImmediateSeconds = 3;

} // namespace

AudioDevice::AudioDevice()
{
    Stage::Current().On(EPhase::EndOfFrame).Connect(*this, &AudioDevice::StartDecodedVoices);
}

AudioDevice::~AudioDevice()
{
    Close();
}

AudioDevice& AudioDevice::Current()
{
    return Stage::Current().Service<AudioDevice>();
}

bool AudioDevice::Open(EAudioOutput a_output)
{
    Close();
    // Having no sound card is no fault, so the library is asked not to complain of it.
    setenv("ALSOFT_LOGLEVEL", "0", 0);

    m_output = a_output;
    const bool isLoopback = a_output == EAudioOutput::Loopback;
    const ALCint loopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     kLoopbackRate,
                                     0};
    m_device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    m_context = m_device ? alcCreateContext(m_device, isLoopback ? loopbackFormat : nullptr) : nullptr;
    if (!m_context) {
        Close();
        return false;
    }

    alcMakeContextCurrent(m_context);
    alDistanceModel(AL_NONE);
    std::array<ALuint, kVoiceCount> sources{};
    alGenSources(kVoiceCount, sources.data());
    for (const ALuint source : sources) {
        if (source != 0)
            m_voices[source] = {};
    }
    return true;
}

void AudioDevice::SetSuspended(bool a_suspended)
{
    if (m_device && m_output == EAudioOutput::Speakers)
        a_suspended ? alcDevicePauseSOFT(m_device) : alcDeviceResumeSOFT(m_device);
}

std::vector<float> AudioDevice::Render(double a_seconds)
{
    if (!m_device || m_output != EAudioOutput::Loopback)
        throw std::logic_error("Only a loopback device can be read");
    const auto frames = static_cast<int>(a_seconds * kLoopbackRate);
    std::vector<float> mix(static_cast<size_t>(frames) * 2);
    alcRenderSamplesSOFT(m_device, mix.data(), frames);
    return mix;
}

AudioDevice::VoiceId AudioDevice::Start(const std::shared_ptr<const AudioClip>& a_clip, bool a_loops,
                                        const VoiceLevels& a_levels)
{
    const auto free = std::ranges::find_if(m_voices, [](const auto& a_entry) { return !a_entry.second.clip; });
    if (free == m_voices.end())
        return 0;

    if (Buffer& buffer = m_buffers[a_clip]; buffer.name == 0) {
        alGenBuffers(1, &buffer.name);
        const bool inBackground = m_output == EAudioOutput::Speakers && a_clip->Seconds() > kLongestImmediateSeconds;
        buffer.decoding = std::async(inBackground ? std::launch::async : std::launch::deferred,
                                     [a_clip] { return a_clip->Decode(); });
    }
    free->second = {.clip = a_clip, .awaitsSamples = true};
    alSourcei(free->first, AL_LOOPING, a_loops);
    SetLevels(free->first, a_levels);
    StartDecodedVoices();
    return free->first;
}

void AudioDevice::SetLevels(VoiceId a_voice, const VoiceLevels& a_levels)
{
    if (!m_voices.contains(a_voice))
        return;
    alSourcef(a_voice, AL_GAIN, a_levels.gain);
    alSourcef(a_voice, AL_PITCH, a_levels.pitch);
    // Stereo speakers stand 30 degrees to either side of straight ahead.
    const Vec2 bearing = Direction(30 * a_levels.pan);
    alSource3f(a_voice, AL_POSITION, bearing.y, 0, -bearing.x);
}

void AudioDevice::SetPaused(VoiceId a_voice, bool a_paused)
{
    const auto found = m_voices.find(a_voice);
    if (found == m_voices.end() || std::exchange(found->second.paused, a_paused) == a_paused)
        return;
    if (!found->second.awaitsSamples)
        a_paused ? alSourcePause(a_voice) : alSourcePlay(a_voice);
}

void AudioDevice::Release(VoiceId a_voice)
{
    if (!m_voices.contains(a_voice))
        return;
    alSourceStop(a_voice);
    alSourcei(a_voice, AL_BUFFER, 0);
    m_voices[a_voice] = {};
    ForgetUnheardSamples();
}

void AudioDevice::ForgetUnheardSamples()
{
    std::erase_if(m_buffers, [this](auto& a_entry) {
        const auto& [clip, buffer] = a_entry;
        const bool isHeard =
            std::ranges::any_of(m_voices, [&clip](const auto& a_voice) { return a_voice.second.clip == clip; });
        const bool isHeldElsewhere = clip.use_count() > 1;
        const bool isDecoding =
            buffer.decoding.valid() && buffer.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
        if (isHeard || isDecoding || (isHeldElsewhere && clip->Seconds() <= kLongestImmediateSeconds))
            return false;
        alDeleteBuffers(1, &buffer.name);
        return true;
    });
}

void AudioDevice::StartDecodedVoices()
{
    for (auto& [source, voice] : m_voices) {
        if (!voice.awaitsSamples)
            continue;
        Buffer& buffer = m_buffers.at(voice.clip);
        if (buffer.decoding.valid()) {
            if (buffer.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
                continue;
            const AudioClip::Samples samples = buffer.decoding.get();
            alBufferData(buffer.name, AL_FORMAT_MONO16, samples.values.data(),
                         static_cast<ALsizei>(samples.values.size() * sizeof(int16_t)), samples.rate);
        }
        voice.awaitsSamples = false;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer.name));
        if (!voice.paused)
            alSourcePlay(source);
    }
}

void AudioDevice::Close()
{
    if (m_context) {
        for (const auto& voice : m_voices)
            alDeleteSources(1, &voice.first);
        for (const auto& buffer : m_buffers)
            alDeleteBuffers(1, &buffer.second.name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(m_context, nullptr));
    }
    if (m_device)
        alcCloseDevice(std::exchange(m_device, nullptr));
    m_voices.clear();
    m_buffers.clear();
}

} // namespace cb
