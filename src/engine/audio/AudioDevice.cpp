/*
 * Plays clips on a fixed pool of OpenAL sources, whose ids serve as the voice ids. Start takes a
 * free voice and either attaches a buffer shared by all voices of that clip or, for a long clip,
 * fills a small queue of buffers from a stream. FeedStreams then runs at the end of each frame to
 * refill what has been played. A voice whose sound has ended stays taken until Release, which also
 * drops decoded samples that nobody needs. Without an open device there are no voices, so Start
 * gives 0 and calls on a voice do nothing.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/scene/Stage.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace cb {
namespace {

// A longer clip would cost a frame to decode, and megabytes to hold: it is streamed.
constexpr double kLongestImmediateSeconds = 3;
// Each of a stream's buffers; together they outlast a frame that comes very late.
constexpr double kStreamBufferSeconds = 0.25;

} // namespace

AudioDevice::AudioDevice()
{
    Stage::Current().On(EPhase::EndOfFrame).Connect(*this, &AudioDevice::FeedStreams);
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
    // Opening again starts afresh: earlier voices and decoded samples are gone, and their ids must
    // not be used any more.
    Close();
    // Having no sound card is no fault, so the library is asked not to complain of it.
    setenv("ALSOFT_LOGLEVEL", "0", 0);

    m_output = a_output;
    const bool isLoopback = a_output == EAudioOutput::Loopback;
    // Only as many sources as there are voices, all of them mono since every clip is, and no effect sends: each
    // voice the library makes ready costs it tens of kilobytes.
    std::vector<ALCint> attributes = {ALC_MONO_SOURCES, kVoiceCount, ALC_STEREO_SOURCES, 0, ALC_MAX_AUXILIARY_SENDS, 0};
    if (isLoopback) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
    }
    // The attributes are pairs of a key and a value, and a single 0 ends the list.
    attributes.push_back(0);
    m_device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    m_context = m_device ? alcCreateContext(m_device, attributes.data()) : nullptr;
    if (!m_context) {
        Close();
        return false;
    }

    // The al calls act on the current context, so this has to come before the sources are made.
    alcMakeContextCurrent(m_context);
    // Positions serve only to pan, so distance must not change the gain.
    alDistanceModel(AL_NONE);
    std::array<ALuint, kVoiceCount> sources{};
    alGenSources(kVoiceCount, sources.data());
    for (const ALuint source : sources) {
        // The array starts as zeros, so an id that was not handed out stays 0 and makes no voice,
        // as 0 is Start's answer for failure.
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
    // Half a second is 22,050 frames, and 44,100 floats with two channels. A streamed clip has
    // about one second queued at normal pitch and is refilled only by FeedStreams, so a longer
    // single call can run it dry.
    const auto frames = static_cast<int>(a_seconds * kLoopbackRate);
    std::vector<float> mix(static_cast<size_t>(frames) * 2);
    alcRenderSamplesSOFT(m_device, mix.data(), frames);
    return mix;
}

AudioDevice::VoiceId AudioDevice::Start(const std::shared_ptr<const AudioClip>& a_clip, bool a_loops,
                                        const VoiceLevels& a_levels)
{
    // A voice is free exactly when its clip is null, so a_clip must not be null.
    const auto free = std::ranges::find_if(m_voices, [](const auto& a_entry) { return !a_entry.second.clip; });
    if (free == m_voices.end())
        return 0;

    Voice& voice = free->second;
    voice = {.clip = a_clip, .loops = a_loops};
    SetLevels(free->first, a_levels);
    // A clip of exactly 3 seconds is still decoded whole.
    if (a_clip->Seconds() > kLongestImmediateSeconds) {
        // The source's own looping would repeat the buffers in its queue, not the clip.
        alSourcei(free->first, AL_LOOPING, AL_FALSE);
        voice.stream = a_clip->OpenStream();
        alGenBuffers(kStreamBuffers, voice.streamBuffers.data());
        for (const uint32_t buffer : voice.streamBuffers)
            Queue(free->first, voice, buffer);
    } else {
        alSourcei(free->first, AL_LOOPING, a_loops);
        // A clip not seen before is inserted with buffer 0, which OpenAL never hands out, so 0
        // means that it has still to be decoded.
        if (uint32_t& buffer = m_buffers[a_clip]; buffer == 0) {
            alGenBuffers(1, &buffer);
            const AudioClip::Samples samples = a_clip->Decode();
            alBufferData(buffer, AL_FORMAT_MONO16, samples.values.data(),
                         static_cast<ALsizei>(samples.values.size() * sizeof(int16_t)), samples.rate);
        }
        alSourcei(free->first, AL_BUFFER, static_cast<ALint>(m_buffers[a_clip]));
    }
    alSourcePlay(free->first);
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
    // OpenAL's listener by default stands at the origin and faces down the negative z axis. A pan
    // of 0.5 puts the source 15 degrees to the side.
    alSource3f(a_voice, AL_POSITION, bearing.y, 0, -bearing.x);
}

void AudioDevice::SetPaused(VoiceId a_voice, bool a_paused)
{
    const auto found = m_voices.find(a_voice);
    // A repeated request must stop here: alSourcePlay on a source that is already playing starts
    // it again from the beginning.
    if (found == m_voices.end() || std::exchange(found->second.paused, a_paused) == a_paused)
        return;
    a_paused ? alSourcePause(a_voice) : alSourcePlay(a_voice);
}

void AudioDevice::Release(VoiceId a_voice)
{
    const auto found = m_voices.find(a_voice);
    if (found == m_voices.end())
        return;
    // The order matters: a queue can be detached only from a source that is not playing, and
    // OpenAL refuses to delete a buffer that is still attached to one.
    alSourceStop(a_voice);
    alSourcei(a_voice, AL_BUFFER, 0);
    if (found->second.stream)
        alDeleteBuffers(kStreamBuffers, found->second.streamBuffers.data());
    // Freed before the samples are looked over, or this voice would still count as a user of its
    // clip.
    found->second = {};
    ForgetUnheardSamples();
}

void AudioDevice::ForgetUnheardSamples()
{
    std::erase_if(m_buffers, [this](auto& a_entry) {
        auto& [clip, buffer] = a_entry;
        const bool isHeard =
            std::ranges::any_of(m_voices, [&clip](const auto& a_voice) { return a_voice.second.clip == clip; });
        // The map's own key is one holder, so a count above 1 means that someone else still has
        // the clip and may play it again.
        if (isHeard || clip.use_count() > 1)
            return false;
        alDeleteBuffers(1, &buffer);
        return true;
    });
}

void AudioDevice::FeedStreams()
{
    for (auto& [source, voice] : m_voices) {
        if (!voice.stream)
            continue;
        ALint played = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
        // Each played buffer is refilled and goes to the back of the queue. Once a clip that does
        // not loop is used up, Queue leaves the buffer out and the queue shrinks to nothing.
        for (; played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            Queue(source, voice, buffer);
        }
        ALint state = 0;
        ALint queued = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
        // A source that stops with buffers queued ran dry before this refill, while one with an
        // empty queue has ended. The played buffers are already out of the queue, so nothing is
        // heard twice. A paused voice waits for SetPaused.
        if (state == AL_STOPPED && queued > 0 && !voice.paused)
            alSourcePlay(source);
    }
}

void AudioDevice::Queue(VoiceId a_voice, Voice& a_playing, uint32_t a_buffer)
{
    AudioStream& stream = *a_playing.stream;
    const auto count = static_cast<size_t>(stream.Rate() * kStreamBufferSeconds);
    std::vector<int16_t> samples = stream.Read(count);
    // At 44,100 Hz a buffer takes 11,025 samples. If only 4,000 are left, the other 7,025 come
    // from the start of the clip, so the loop has no gap. One rewind is enough, as a streamed clip
    // is longer than 3 seconds and a buffer lasts a quarter of one.
    if (samples.size() < count && a_playing.loops) {
        stream.Rewind();
        const std::vector<int16_t> more = stream.Read(count - samples.size());
        samples.insert(samples.end(), more.begin(), more.end());
    }
    if (samples.empty())
        return; // It has ended; the buffer waits for the voice's release.
    alBufferData(a_buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                 stream.Rate());
    alSourceQueueBuffers(a_voice, 1, &a_buffer);
}

void AudioDevice::Close()
{
    // Also runs when Open fails halfway or nothing was opened, so each part is tested. Sources go
    // before the buffers attached to them, and the context before its device.
    if (m_context) {
        for (const auto& [source, voice] : m_voices) {
            alDeleteSources(1, &source);
            if (voice.stream)
                alDeleteBuffers(kStreamBuffers, voice.streamBuffers.data());
        }
        for (const auto& buffer : m_buffers)
            alDeleteBuffers(1, &buffer.second);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(m_context, nullptr));
    }
    if (m_device)
        alcCloseDevice(std::exchange(m_device, nullptr));
    m_voices.clear();
    m_buffers.clear();
}

} // namespace cb
