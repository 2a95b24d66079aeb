/*
 * Keeps a list of started sounds, each tied to a device voice, and counts down their remaining
 * time by the real clock. Play and PlayOneShot add to the list through Start, and Drop takes
 * sounds out and releases their voices. LateUpdate ages the sounds, sends fresh levels to the
 * device and drops what has ended, so changes of volume, mixer or position reach sounds that
 * already play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/scene/Type.h"

namespace cb {
namespace {

// More copies of one sound at once only add up to a roar.
constexpr int kMaxCopies = 4;
// The device plays a little behind the clock; a voice is kept this much longer, so that its end is not cut.
constexpr double kTailSeconds = 0.25;

} // namespace

void AudioSource::Describe(Type<AudioSource>& a_type)
{
    a_type.Field("clip", &AudioSource::clip);
    a_type.Optional("mixer", &AudioSource::mixer);
    a_type.Field("group", &AudioSource::group);
    a_type.Field("volume", &AudioSource::volume);
    a_type.Field("pitch", &AudioSource::pitch);
    a_type.Field("loop", &AudioSource::loop);
    a_type.Field("playOnEnable", &AudioSource::playOnEnable);
    a_type.Field("range", &AudioSource::range);
}

void AudioSource::Play()
{
    // The old main sound goes first, so it stops even when Start then finds no clip.
    Drop([](const Sound& a_sound) { return a_sound.isMain; });
    Start({.clip = clip, .isMain = true}, loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> a_clip, float a_volume)
{
    // Counts the main sound too if it has this clip, but not a sound that only waits out its tail.
    const auto isCopy = [&a_clip](const Sound& a_sound) { return a_sound.clip == a_clip && a_sound.secondsLeft > 0; };
    if (std::ranges::count_if(m_sounds, isCopy) < kMaxCopies)
        Start({.clip = std::move(a_clip), .volume = a_volume}, false);
}

void AudioSource::Pause()
{
    Drop([](const Sound& a_sound) { return !a_sound.isMain; });
    SetMainPaused(true);
}

void AudioSource::Resume()
{
    SetMainPaused(false);
}

void AudioSource::Stop()
{
    Drop([](const Sound&) { return true; });
}

bool AudioSource::IsPlaying() const
{
    return std::ranges::any_of(m_sounds,
                               [](const Sound& a_sound) { return !a_sound.paused && a_sound.secondsLeft > 0; });
}

void AudioSource::OnEnable()
{
    if (playOnEnable)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::LateUpdate()
{
    for (Sound& sound : m_sounds) {
        // The present frame's delta covers time before the sound began, so a new sound is not aged
        // yet.
        const bool isNew = sound.startFrame == Time::Frame();
        if (sound.isMain)
            sound.pitch = pitch;
        if (sound.isMain || isNew)
            sound.position = GetNode().WorldPosition();
        // Counted in seconds of the clip: 2 seconds at pitch 2 are over after 1 real second.
        if (!sound.paused && !isNew)
            sound.secondsLeft -= Time::Delta(ETimeBase::Real) * sound.pitch;
        AudioDevice::Current().SetLevels(sound.voice, LevelsOf(sound));
    }
    Drop([](const Sound& a_sound) { return a_sound.secondsLeft < -kTailSeconds; });
}

void AudioSource::Start(Sound a_sound, bool a_loops)
{
    if (!a_sound.clip || !IsRunning())
        return;
    // Infinity stays infinity whatever is subtracted, so a loop never runs out.
    a_sound.secondsLeft = a_loops ? std::numeric_limits<double>::infinity() : a_sound.clip->Seconds();
    a_sound.pitch = pitch;
    a_sound.position = GetNode().WorldPosition();
    a_sound.startFrame = Time::Frame();
    // LevelsOf reads the pitch and position, so both must be set before this.
    a_sound.voice = AudioDevice::Current().Start(a_sound.clip, a_loops, LevelsOf(a_sound));
    m_sounds.push_back(std::move(a_sound));
}

void AudioSource::SetMainPaused(bool a_paused)
{
    for (Sound& sound : m_sounds) {
        if (sound.isMain) {
            sound.paused = a_paused;
            AudioDevice::Current().SetPaused(sound.voice, a_paused);
        }
    }
}

void AudioSource::Drop(bool (*a_matches)(const Sound&))
{
    // Voices are released before the erasure, which loses their ids.
    for (const Sound& sound : m_sounds) {
        if (a_matches(sound))
            AudioDevice::Current().Release(sound.voice);
    }
    std::erase_if(m_sounds, a_matches);
}

AudioDevice::VoiceLevels AudioSource::LevelsOf(const Sound& a_sound) const
{
    AudioDevice::VoiceLevels levels{volume * a_sound.volume * (mixer ? mixer->Gain(group) : 1), a_sound.pitch};
    if (const AudioListener* listener = AudioListener::Current(); listener && range > 0) {
        // Measured in ranges: with a range of 8, a sound 4 cells to the right has offset 0.5, gain
        // 1 / 1.25 = 0.8 and pan 0.5. At twice the range, the gain is a fifth.
        const Vec2 offset = (a_sound.position - listener->GetNode().WorldPosition()) / range;
        levels.gain /= 1 + glm::dot(offset, offset);
        levels.pan = std::clamp(offset.x, -1.0f, 1.0f);
    }
    return levels;
}

} // namespace cb
